// hazDialog.h — the random idea dialog, drawn over the document's canvas: the list of twelve kinds
// of idea in three groups; choosing one deals a card from its deck and shows it as one to five
// cards that can be brought to the front and dragged about; Insert puts the idea into the document,
// Index goes back to the list, Cancel (or Escape) puts everything back and inserts nothing.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "ideas/hazBucket.h"
#include "ideas/hazShowcard.h"
#include "workspace/hazardable.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <array>
#include <memory>
#include <vector>

class btnText;
class focusABLE;
class uiBitmap;
class uiLayer;

// A piece of the dialog where its last layout put it: what it is ("title", "hat", "label Haz1-1",
// "heading HazSECT2", "button B inser", "card 0") and its box in canvas pixels.
struct hazBox {
    QString what;
    QRectF r;
};

class hazBackground : public uiLayer {
public:
    explicit hazBackground(std::weak_ptr<hazDialog> d) : dialog(std::move(d)) {}
    std::weak_ptr<hazDialog> dialog;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &) override { return false; }
};

class hazDialog : public uiSprite, public hazardPanelABLE, public accessibleContainerABLE {
public:
    explicit hazDialog(std::weak_ptr<hazardable> master);
    static std::shared_ptr<hazDialog> create(std::weak_ptr<hazardable> master);

    std::vector<std::shared_ptr<hazBucket>> choices; // none: a gap
    int phase = 0;                                   // 0 grabbed, 1 list, 2 chosen, 3 dealing, 4 shown
    std::shared_ptr<uiLayer> backupDocument, backupInterface;
    std::weak_ptr<focusABLE> backupEditor;
    bool frozen = false; // the first frame saved the layers
    int frame = 0;
    std::shared_ptr<hazBackground> voileNoir;
    QColor backCol;
    std::shared_ptr<hazBucket> chosen;
    std::vector<int> order;
    std::weak_ptr<hazardable> myMaster;
    std::vector<std::shared_ptr<hazBucketSection>> decor;
    std::shared_ptr<uiBitmap> chapeau, fond;
    std::array<std::shared_ptr<btnText>, 3> btn; // Cancel, Index, Insert
    int canvasW = 800, canvasH = 600;
    QRectF titleBox, hatBox; // the list's, as last laid out; the hat's is empty when it has no room
    double listScale = 1;    // of the list's type: below 1 when the canvas is short of room

    // hazardPanelABLE
    void openPanel(uiEvent &event) override;
    void releaseAsCancel(uiEvent &event) override;
    bool isUp() const override { return up; }

    void screenGrabControl(uiEvent &event);
    void screenRelease(uiEvent &event);
    void freezeStageSprites(uiEvent &event);
    void firstFrame(uiEvent &event);
    void nextFrame(uiEvent &event) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawBack(uiEvent &event, bGraphics &g, bGraphics *finder);
    bool keyDown(uiEvent &event, const QString &key) override;
    bool mouseDown(uiEvent &) override { return true; }
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void bucketIsChosen(uiEvent &event, const std::shared_ptr<hazBucket> &bucket);
    void bucketHasFinished(uiEvent &event);
    void addBlindly(const std::shared_ptr<hazBucket> &bucket); // none: a gap

    // The buckets shown in the list, in order, none for a gap (empty decks give up their row).
    std::vector<std::shared_ptr<hazBucket>> listedChoices() const;
    // Chooses the bucket of that key as a click would (tests, console); false when not listed or
    // nothing dealt.
    bool choose(uiEvent &event, const QString &bucketKey);
    // The part of the canvas the dialog draws in: between the tool bar and the zone bar's tabs.
    QRectF area() const;
    // What the dialog shows now, where its last drawing put it (buttons, then the list or the cards).
    std::vector<hazBox> boxes() const;
    // Scales and places the chosen bucket's cards inside the area, clear of the buttons; with g, first
    // makes each card tall enough for its text.
    void placeCards(bGraphics *g = nullptr);
    void insert(uiEvent &event); // Insert, Return, Enter
    void cancel(uiEvent &event); // Cancel, Escape
    void index(uiEvent &event);  // Index
    // For assistive technologies: the list's choices, or Insert, Index and Cancel then the cards
    // dealt.
    std::vector<std::shared_ptr<uiSprite>> accessibleChildren() const override;

private:
    bool up = false;
    QSize cardsPlacedFor; // the canvas size the cards were placed for
    void placeButtons();
    void layoutList(bGraphics &g);
    QRectF buttonsBox() const;
};
using hazDialogPtr = std::shared_ptr<hazDialog>;

namespace globWksp {
// Makes every workspace document's random idea dialog (its hazPanel). Installed by the program.
void installHazardHooks();
} // namespace globWksp
