// wkspLayoutView.h — the page layout section ("WKSP_LAYOUT_VIEW", zone "zon9"): the story of the
// manuscript flowed into book pages, the pages imposed on sheets in folding order, a cover and a
// back cover, and the print run. Three work screens in the bottom panel: the paper and sheets (0),
// the pages with their arrangements and pictures (1), printing (2). The layout is computed one step
// per frame: the text copy, its width, the flow into pages, the sheets and covers.
//
// Stored: "LAYOUTINFO" (the settings), the pages ("layP") in the content list, the page setup.
#pragma once
#include "booklet/layoutCover.h"
#include "booklet/layoutImposition.h"
#include "booklet/layoutInfo.h"
#include "booklet/layoutPage.h"
#include "canvas/uiButton.h"
#include "text/textLocator.h"
#include "textedit/uiField.h"
#include "workspace/wkspView.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class btnRadioCheck;
class btnText;
class btnTool;
class btnJumbo;
class textPresenter;
class wkspLayoutView;

// The strip of the five page arrangements: 40 pixels each, 47 apart.
class btnStylePanel : public uiButton {
public:
    explicit btnStylePanel(std::weak_ptr<ActionnABLE> owner);
    int value = 0;
    int textTop = 0; // 1: the strip with the text on top
    bPicturePtr pictures[2]; // "ico 5pagesBot", "ico 5pagesTop"
    double stripX = 0;       // canvas x of the strip's left edge at the last draw
    static int locate(double d); // the arrangement under an x offset from the strip's left edge
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
};

// The page number of the navigator: a pupil types a number and goes to that page with Return,
// Enter or Tab. Only digits are typed (anything else beeps); a click or Tab selects the number.
class noPageField : public uiField {
public:
    explicit noPageField(std::weak_ptr<ActionnABLE> owner);
    static constexpr int fieldWidth = 35; // right-aligned in a box this wide
    bRect box;                             // where the box was last placed
    QString shown;                         // the selected page's number, as the view last set it
    bool keyDown(uiEvent &event, const QString &key) override;
    void focusLoosing(uiEvent &event) override; // an unconfirmed number goes back to the page's
    bool mouseDown(uiEvent &event) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    // The page that a confirmed text asks for (0-based, not clamped); none when it is no number.
    std::optional<int> asked() const;
};

// The undo record of the view: settings, arrangements or a page's picture.
class undoLayout : public undoZUN {
public:
    enum class Kind { settings, arrangement, picture };
    using undoZUN::undoZUN;
    Kind kind = Kind::settings;
    std::optional<layoutInfo> info;
    std::vector<layoutPagePtr> pages;
    std::vector<int> styles;
    std::vector<bool> tops;
    int countdown = 0;
    QImage picture;
};

class wkspLayoutView : public wkspView {
public:
    static const QString infoProperty; // "LAYOUTINFO"

    explicit wkspLayoutView(ddIDPtr id);

    std::vector<layoutSheet> sheets;
    double zoom = 1;
    paperInfo infoPaper;
    std::shared_ptr<pLayoutInfo> infoLayout;
    std::shared_ptr<textPresenter> textFormated;
    textLocator textPointer;
    int toDo = 0;
    // Fresh pages are added a few per frame, so that a long story shows its pages coming and the
    // pupil can stop it (Escape); the text left over waits for the next computation.
    static constexpr int pagesPerFrame = 8;
    bool addingPages = false, cancelAdding = false;
    int workScreen = 0;
    int phase = 0, framesDrawn = 0;
    bool finishedLoading = false;
    std::weak_ptr<zunObject> justSelectedByTool;
    std::unique_ptr<layoutCover> coverFront;
    std::unique_ptr<layoutBack> coverBack;
    imposition::coverPlan coverSheet;
    QString information;
    int yTop = 0, yBot = 0, hTop = 0, hBot = 102;
    // The print run's own state.
    int suppSheets = 0, oneSide = 1;
    bool allOrOne = true;
    int lastPrintedSides = 0; // sides the last print run printed
    // The manuscript's text for the copy; none: the window's document's manuscript.
    std::function<std::shared_ptr<textPresenter>()> textSource;

    // ---- Computation ----------------------------------------------------------------------
    void changePhase(uiEvent *event, int p, int countdown);
    void nextFrame(uiEvent &event) override;
    // Runs every remaining step now (console, tests).
    void computeNow(uiEvent &event);
    void P00_printerSetup(uiEvent &event, bool force);
    void recalcZoomPaperLayout(uiEvent *event);
    void P00_textInit(uiEvent &event);
    void P01_textResize(uiEvent &event);
    void P02_pagesArrange(uiEvent &event);
    void addFreshPages(uiEvent &event); // up to pagesPerFrame pages while text remains
    void P03_sheetsArrange(uiEvent &event);
    void P04_coversArrange(uiEvent &event);
    bool hasSetup() const { return bool(printerSettings); }
    bool marginAlert() const { return infoPaper.marginAlert() || infoLayout->noTextArea; }

    // ---- Pages ----------------------------------------------------------------------------
    int pagesCount() const; // the last page's index, −1 without pages
    layoutPagePtr pages(int i) const;
    void pagesAppend(const layoutPagePtr &page);
    void pagesRemove(int i);
    int workPage() const;
    layoutPagePtr selectedPage() const;
    std::vector<layoutPagePtr> selectedPages() const;
    layoutPagePtr gimmeFreshPage();
    zunObjectPtr newAnyObject(const QString &classCode);
    void loadContent() override;
    void selectPage(uiEvent &event, int n);
    void selectAdd(const zunObjectPtr &obj) override;
    void selectAddAlone(const zunObjectPtr &obj) override;
    void selectionToFront(const uiList &) override {}
    zunObjectPtr getNextObject(uiEvent &, const zunObjectPtr &obj) override { return obj; }
    void contentPostProcessing(const zunObjects &, bool) override;

    // ---- Editing --------------------------------------------------------------------------
    void setPageStyle(uiEvent &event, int style);
    void setPageTextTop(uiEvent &event, bool onTop);
    void setPageImage(uiEvent &event, bool on);
    void setPageImageDirect(uiEvent &event, const layoutPagePtr &page, const QImage &picture);
    void deletePage(uiEvent &event);
    void setPagesBySheets(uiEvent &event, int n);
    // Two pages side by side on upright paper come out tall and thin: the paper's step then offers
    // to turn the paper on its side, which this does.
    bool suggestsLandscape() const;
    void turnPaperSideways(uiEvent &event);
    void setRectoVerso(uiEvent &event, bool both);
    void setWithCover(uiEvent &event, bool b);
    void setWithBack(uiEvent &event, bool b);
    void setWhichSheetsToPrint(uiEvent &event, int n);
    void setWorkScreen(uiEvent &event, int screen);
    bool clipPasteSpecial(uiEvent &event) override;
    bool toolDoubleClicEdit(uiEvent &event) override;

    // ---- Undo -----------------------------------------------------------------------------
    void undoPrepare(uiEvent &event, const std::vector<layoutPagePtr> &list, int countdown);
    void undoPrepareSettings(uiEvent &event, int countdown);
    void undoPreparePicture(uiEvent &event, const layoutPagePtr &page);
    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override;

    // ---- Keys and controls ----------------------------------------------------------------
    bool keyDown(uiEvent &event, const QString &key) override;
    void keyCode(uiEvent &event, int code);
    bool noPageInEdition(uiEvent &event) const; // the page-number field has the keyboard
    void updateNoPage(uiEvent &event);          // the field shows the selected page's number
    std::shared_ptr<noPageField> pageNumberField() const { return s1_noPage; }
    // The bottom panel's parts for a canvas this wide on the current work screen, left to right:
    // step pictures, controls with their captions, the totals line (canvas coordinates).
    struct panelPart {
        QString name;
        bRect r;
    };
    std::vector<panelPart> panelParts(uiEvent &event);
    // The line at the panel's bottom right: the totals, or while many pages are being added, how
    // to stop that.
    QString panelNote() const;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;

    // ---- Entering, drawing ----------------------------------------------------------------
    void viewEntering(uiEvent &event) override;
    void viewLeaving(uiEvent &event) override;
    void printSetup(uiEvent &event) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void recalcBounds() override;
    void prepareSerialize(ddSerializable &what) override;
    QString exportAsTXT(uiEvent &event) override { return makeExportTXTHeader(event); }

    // ---- Printing -------------------------------------------------------------------------
    void print(uiEvent &event) override;
    void printCovers(bGraphics &g, int slot);
    void printStorySide(bGraphics &g, int side);

    // The settings, pages, sheet sides and totals as text (console).
    QString describe() const;

private:
    void redrawAll(uiEvent &event);
    void drawPanels(uiEvent &event, bGraphics &g, bGraphics *finder);
    void drawDeskWarnings(bGraphics &g, double x, double y);
    void makeControls();
    void placeControls(uiEvent &event);
    bool readyForControls(uiEvent &event, uiSprite *sender);
    std::shared_ptr<undoLayout> newRecord(uiEvent &event, undoLayout::Kind kind);
    std::shared_ptr<wkspLayoutView> self();

    // Controls of the bottom panel.
    std::shared_ptr<uiButton> btnScreenPrev, btnScreenNext;
    std::shared_ptr<btnJumbo> s0_psetup, s2_print;
    std::array<std::shared_ptr<btnRadioCheck>, 2> s0_pgSheet, s0_rectoverso;
    std::shared_ptr<btnText> s0_landscape;
    std::shared_ptr<btnTool> s1_goPrev, s1_goNext, s1_txtTop, s1_txtBot;
    std::shared_ptr<btnStylePanel> s1_pageStyle;
    std::shared_ptr<noPageField> s1_noPage;
    std::shared_ptr<btnRadioCheck> s1_addImage, s2_withCover, s2_withBack;
    std::array<std::shared_ptr<btnRadioCheck>, 3> s2_whichSheets;
    std::array<bPicturePtr, 3> icoLayout, icoHereLayout;
    bPicturePtr panelBackground;
    bGContextPtr panCtx;
    int s1_xInfo = 0, s1_yInfo = 0;
    double rowLeft = 0;      // canvas x where the screen's controls start
    double hereX = 0, hereW = 0, hereH = 0; // the current step's picture
    bRect prevZone, nextZone;    // the previous and the next step's pictures
    std::vector<panelPart> placed; // what placeControls laid out
    bool controlsMade = false;
};
using wkspLayoutViewPtr = std::shared_ptr<wkspLayoutView>;
