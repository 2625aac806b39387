// hazDialog.h — the random idea dialog, drawn over the document's canvas: the list of twelve kinds
// of idea in three groups; choosing one deals a card from its deck and shows it as one to five
// cards that can be brought to the front and dragged about; Insert puts the idea into the document,
// Index goes back to the list, Cancel (or Escape) puts everything back and inserts nothing.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "ideas/hazCard.h"
#include "ideas/hazDeck.h"
#include "workspace/hazardable.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class btnText;
class focusABLE;
class hazDialog;
class hazShowcard;
class uiBitmap;
class uiLayer;

// One line of a show card's text, with its look.
struct hazLine {
    QString text;
    double size = 12;
    bool bold = false, italic = false;
    QColor colour;
    int align = 1;     // 1 left, 2 centred
    double indent = 0; // first line
};

// A piece of the dialog where its last layout put it: what it is ("title", "hat", "label Haz1-1",
// "heading HazSECT2", "button B inser", "card 0") and its box in canvas pixels.
struct hazBox {
    QString what;
    QRectF r;
};

// One kind of idea in the list: its label, its deck and where its idea goes.
class hazBucket : public uiSprite, public accessibleABLE {
public:
    hazBucket(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex,
              const QString &cardPicture);

    int viewNo;
    QString fieldTag;
    QString labelKey, label;
    int deckIndex;
    QString cardPicture;
    std::optional<hazCard> picked;
    double x = 0, y = 0;
    double scale = 1; // of the label's type, when the list is short of room
    QRectF box;       // the label's hover box, as last laid out
    int margin = 40;
    bool over = false;
    std::weak_ptr<hazDialog> dialog;
    std::vector<std::shared_ptr<hazShowcard>> showcard; // back to front

    std::shared_ptr<hazDeck> deck() const;
    bool listed() const; // its deck is there and not empty
    double labelWidth(bGraphics &g) const;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &) override { return true; }
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    // Deals a card; false (and "errHaz" said) when the deck deals nothing.
    bool deal(uiEvent &event);
    // The cards showing the dealt idea, around (cx, cy) on a canvas w wide; the dialog then fits
    // them into its area (hazDialog::placeCards).
    virtual void buildShowcards(double w, double cx, double cy) = 0;
    // The cards' centres as dealt, as offsets from the first card's: fractions of the canvas width
    // across, pixels down.
    virtual std::vector<std::pair<double, double>> fanOffsets() const { return {{0, 0}}; }
    // Draws the first shown cards, back to front.
    void drawCardPicked(uiEvent &event, bGraphics &g, bGraphics *finder, int shown);
    void bringToFront(const hazShowcard *card);
    // For assistive technologies: its label, chosen as a click chooses it.
    QString accessibleName() const override { return label; }
    QRect accessibleRect() const override { return box.toAlignedRect(); }
    bool accessiblePress(uiEvent &event) override;
};

// One text on one card: titles, topics (centred) and story beginnings (a paragraph).
class hazBucketShowTextOnly : public hazBucket {
public:
    hazBucketShowTextOnly(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex,
                          bool paragraph);
    bool paragraph;
    void buildShowcards(double w, double cx, double cy) override;
};

// A record: its name, then each filled field under its name.
class hazBucketShowRecord : public hazBucketShowTextOnly {
public:
    hazBucketShowRecord(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex);
    void buildShowcards(double w, double cx, double cy) override;
};

// One to five cards with text and picture: sudden event, cover picture, word trios, a tale.
class hazBucketShowTextAndPic : public hazBucket {
public:
    hazBucketShowTextAndPic(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex,
                            const QString &backCard, int qty, int styleMode, bool scaleImage);
    int qty;
    int styleMode;
    bool scaleImage;
    std::vector<double> xs, ys; // fan offsets: fractions of the canvas width, pixels
    QString defaultHeader() const;
    void buildShowcards(double w, double cx, double cy) override;
    std::vector<std::pair<double, double>> fanOffsets() const override;
};

// A group heading, drawn left of the first bucket of its group.
class hazBucketSection : public uiSprite {
public:
    hazBucketSection(std::weak_ptr<hazBucket> bucket, const QString &text);
    std::weak_ptr<hazBucket> bucket;
    QString text;
    QColor col;
    double scale = 1;
    QRectF box; // as last laid out; empty when not shown
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
};

// One dealt card on screen: a card picture, a header band, a picture and text. A press brings it to
// the front; it can be dragged about.
class hazShowcard : public uiSprite, public accessibleTextABLE {
public:
    hazShowcard(hazBucket *resp, double x, double y, const QString &backPicture, picFilePtr picture,
                const QString &header, std::vector<hazLine> text, int styleCard, bool scaleImage);

    hazBucket *resp;
    double cx, cy;           // the card's centre
    double w = 320, h = 240; // its box, scaled
    double scale = 1;        // of the card picture and everything on it, when room is short
    double extra = 0;        // added to the card picture's height for a text that needs it (unscaled)
    QString affi;            // header
    picFilePtr ima;
    std::shared_ptr<uiBitmap> back;
    std::vector<hazLine> texte;
    int styleCard;
    bool scaleImage;
    double deltaX = 0, deltaY = 0;
    bool dragging = false;
    QColor DKCOLOR;

    void calcDimensions();
    void setScale(double s); // the box and everything drawn on it
    // Makes a card without picture tall enough for its whole text (measured with g), up to tallest.
    void fitText(bGraphics &g, double tallest);
    QRectF rect() const { return {cx - w / 2, cy - h / 2, w, h}; }
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    // For assistive technologies: its header names it, its lines are its text.
    QString accessibleName() const override { return affi; }
    QString accessibleText() const override;
    int accessibleCaret() const override { return 0; }
    std::pair<int, int> accessibleSelection() const override { return {0, 0}; }
    bool accessibleSingleLine() const override { return false; }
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
