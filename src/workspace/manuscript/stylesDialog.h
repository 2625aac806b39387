// stylesDialog.h — the paragraph styles dialog of the manuscript: the pupil changes the font,
// size, bold and italic, alignment and spacing of the chapter, excerpt and text styles, with a
// live preview, over a veil that stands in the document layer while the dialog is shown. OK hands
// the new styles to the page as one undo step; Cancel and Escape leave the story untouched.
//
// Orders: the page's and pgStyle/txStyle's are 0 text, 1 excerpt, 2 chapter; selectedParag counts
// the other way, as the preview and the style menu do (0 chapter, 1 excerpt, 2 text). The style
// edited is always 2 − selectedParag.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/focusABLE.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "geometry/bRect.h"
#include "text/someParams.h"
#include "text/textPresenter.h"

#include <array>
#include <memory>
#include <vector>

class btnRadioCheck;
class btnText;
class menuAnchor;
class paragStyle;
class textStyle;
class uiBitmap;
class uiFieldWithMenu;
class wkspPage;
class stylesDialog;

// The veil: stands in the canvas's document layer while the dialog is shown and draws the
// dialog's background and preview.
class stylesBackground : public uiLayer {
public:
    explicit stylesBackground(const std::shared_ptr<stylesDialog> &dialog);
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &) override { return false; }

private:
    std::weak_ptr<stylesDialog> dialog;
};

class stylesDialog : public uiSprite, public focusABLE, public accessibleContainerABLE {
public:
    explicit stylesDialog(const std::shared_ptr<wkspPage> &page);
    // Made through this, so that the veil and the controls can answer to it.
    static std::shared_ptr<stylesDialog> create(const std::shared_ptr<wkspPage> &page);

    // ---- What it shows (tests, the manuscript's view) -----------------------------------------
    int phase() const { return phase_; } // 0 until its first frame, then 1
    std::shared_ptr<wkspPage> master() const { return myMaster.lock(); }
    bool hasChanges() const { return thereIsChanges; }
    int selectedParagraph() const { return selectedParag; } // 0 chapter, 1 excerpt, 2 text
    const bRect &paragraphZone(int i) const { return zoneParag[size_t(i)]; }
    std::shared_ptr<uiLayer> veil() const { return voileNoir; }
    const textPresenter &preview() const { return *display; }
    // The styles being edited: 0 chapter, 1 excerpt, 2 text.
    const paragStyle &paragraphStyle(int i) const { return *pgStyle[size_t(i)]; }
    const textStyle &characterStyle(int i) const { return *txStyle[size_t(i)]; }
    // Its controls: the buttons (0 Cancel, 1 OK), the check boxes (0 left, 1 centred, 2 right,
    // 3 bold, 4 italic), the fields, and the fields in Tab order.
    btnText &button(int i) const { return *btn[size_t(i)]; }
    btnRadioCheck &check(int i) const { return *checks[size_t(i)]; }
    uiFieldWithMenu &styleField() const { return *fieldStyle; }
    uiFieldWithMenu &sizeField() const { return *fieldSize; }
    uiFieldWithMenu &indentField(int i) const { return *fieldDX[size_t(i)]; } // 0 left, 1 right, 2 first line
    uiFieldWithMenu &spaceField(int i) const { return *fieldDY[size_t(i)]; }  // 0 before, 2 after
    const std::vector<std::shared_ptr<uiFieldWithMenu>> &tabOrder() const { return tabNavig; }

    static constexpr int panelWidth = 300, panelHeight = 336;

    void open(uiEvent &event);
    void close(uiEvent &event);
    void firstFrame(uiEvent &event);
    void freezeStageSprites(uiEvent &event);
    void initMenuFont();
    void updatePanel(uiEvent &event, bool withStyleField);
    void updateChecks();
    int locate() const;
    void drawBack(uiEvent &event, bGraphics &g, bGraphics *finder);

    // The number a typed value starts with, 0 when none.
    static double leadingNumber(const QString &text);
    // The styles as the page takes them: text, excerpt, chapter.
    std::vector<someParams> styleSets() const;

    // Sprite
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &event) override;
    bool keyDown(uiEvent &event, const QString &key) override;
    bool mouseDown(uiEvent &event) override;
    void mouseMove(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    bool mouseWheel(uiEvent &, int, int) override { return false; }
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;

    // Its buttons and check boxes, OK first.
    std::vector<std::shared_ptr<uiSprite>> accessibleChildren() const override;

    // Focus
    bool focusGetting(uiEvent &) override { return true; }
    void focusLoosing(uiEvent &) override {}
    void nextBlinking(uiEvent &, bool) override {}

private:
    int rendu = 0, phase_ = 0, width = 0, height = 0, frame = 0;
    std::weak_ptr<uiLayer> backupDocument; // saved by the first frame, none before
    std::weak_ptr<focusABLE> backupEditor;
    bool frozen = false; // the document layer and focus were saved
    std::shared_ptr<stylesBackground> voileNoir;
    bool thereIsChanges = false;
    std::weak_ptr<wkspPage> myMaster;
    std::shared_ptr<uiBitmap> fond;
    std::array<std::shared_ptr<btnText>, 2> btn; // 0 Cancel, 1 OK
    std::shared_ptr<textPresenter> display;
    std::array<std::shared_ptr<paragStyle>, 3> pgStyle;
    std::array<std::shared_ptr<textStyle>, 3> txStyle;
    std::array<bRect, 3> zoneParag;
    double mx = 0, my = 0;
    int isOverZone = -1;
    int selectedParag = 2;
    int widthPanel = 632, widthTexte = 300;
    std::shared_ptr<uiFieldWithMenu> fieldStyle, fieldFont, fieldSize;
    std::array<std::shared_ptr<uiFieldWithMenu>, 3> fieldDX, fieldDY;
    std::array<std::shared_ptr<btnRadioCheck>, 5> checks; // 0 left, 1 centred, 2 right, 3 bold, 4 italic
    bool atLeastOnce = false;                             // the font menu has been filled
    std::vector<std::shared_ptr<uiFieldWithMenu>> tabNavig;

    void constructPanel();
    void layOutPreview();
    void placeControls(bGraphics &g);
    void changed(uiEvent &event);
    std::shared_ptr<uiFieldWithMenu> focusedField(uiEvent &event) const;
    std::shared_ptr<uiFieldWithMenu> makeField(int w, int h);
    void setFieldText(uiEvent &event, uiFieldWithMenu &field, const QString &text);
    void drawLabel(bGraphics &g, const QString &key, double x, double y, bool bold = false);
    double panelX() const;
    double panelY() const;
    double previewX() const;
    double previewY() const;
};
using stylesDialogPtr = std::shared_ptr<stylesDialog>;
