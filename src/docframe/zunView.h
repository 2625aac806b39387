// zunView.h — one page of a document (a workspace section): a layer that shows the document
// objects of its ordered content list and keeps a selection (both stored as identifier lists in the
// view's own rows), owns its zoom and scroll, chooses the tool that receives the mouse, and does the
// edit commands, the undoable insertions, removals and moves, keyboard navigation, scrolling,
// zooming, printing with a header and a footer, and the picture export.
//
// Make views with zunView::create<concreteView>(id, …): the construction runs loadContent and
// loadSelection, which concrete views override.
#pragma once
#include "canvas/clipABLE.h"
#include "canvas/scrollABLE.h"
#include "canvas/styleABLE.h"
#include "canvas/uiLayer.h"
#include "canvas/undoABLE.h"
#include "canvas/viewABLE.h"
#include "docframe/bVContext.h"
#include "docframe/undoZUN.h"
#include "docframe/zunList.h"
#include "geometry/bPicture.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"
#include "store/ddArray.h"
#include "store/ddID.h"
#include "store/ddStuff.h"
#include "store/pPlainString.h"

#include <QColor>
#include <QPageLayout>
#include <array>
#include <memory>
#include <vector>

class QPrinter;
class focusABLE;
class pGContext;
class scrollMetrics;
class uiCanvas;
class uiEditor;
class zunObject;
class zunDocument;
using zunObjectPtr = std::shared_ptr<zunObject>;
using zunObjects = std::vector<zunObjectPtr>;

class zunView : public uiLayer,
                public clipABLE,
                public ddSerialNoticable,
                public scrollABLE,
                public styleABLE,
                public undoABLE,
                public viewABLE {
public:
    static const QString contentProperty;       // "CONTENT"
    static const QString selectionProperty;     // "SELECTION"
    static const QString printSettingsProperty; // "PRINTSETTINGS_OSX"
    static const QString contextProperty;       // "CTX": the zoom and scroll kept with the view

    // A view of a stored object; isMultilayered and the like are set by the concrete constructor.
    explicit zunView(ddIDPtr id);
    ~zunView() override;

    // Makes a view and runs its construction; none when id names no stored object (trace).
    template <class V, class... Args> static std::shared_ptr<V> create(ddIDPtr id, Args &&...args) {
        auto view = std::make_shared<V>(id, std::forward<Args>(args)...);
        if (!view->construct()) return nullptr;
        return view;
    }
    // Constructor(id): the stored lists, the page setup, the context, loadContent, loadSelection.
    // False when the view has no stored object.
    bool construct();

    // Fields.
    ddIDPtr privID;
    std::shared_ptr<ddStuff> stuff;
    zunListPtr content; // a zunListLayered when isMultilayered; the layer's slot 1
    std::shared_ptr<ddArray> contentID;
    zunListPtr selection;
    std::shared_ptr<ddArray> selectionID;
    uiSpritePtr lastTool;
    std::vector<double> originX, originY;
    zunListPtr dropRecipients;
    bool autoCentered = false;
    bool isMultilayered = false;
    undoDragPtr cancelDrag;
    zunListPtr dragObjects;
    QColor backgroundColor = QColor(0xFFFFFF);
    std::shared_ptr<QPageLayout> printerSettings;
    bRect bounds;                      // the content's bounds, kept by recalcBounds
    std::array<bGContextPtr, 2> prctx; // printing: 0 the content, 1 header and footer
    QString nameOfViewPro;
    std::weak_ptr<focusABLE> patchLostFocusEditor;
    std::array<std::shared_ptr<scrollMetrics>, 2> viewScrollHelper; // 0 horizontal, 1 vertical
    std::array<double, 5> zoomScale{0.75, 0.875, 1.0, 7.0 / 6.0, 4.0 / 3.0};
    bRect tempB;
    bRect dragOutRect;
    std::shared_ptr<pPlainString> printerSettingsSaved;
    bool CTXwasLoaded = false;
    QString codeOfView;
    bRect betterBounds;
    int curZoom = 2;
    std::vector<std::pair<zunObjectPtr, zunObjectPtr>> contentCloning; // source, clone
    bool printerSettingsReviewed = false;

    // Layer overrides.
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool keyDown(uiEvent &event, const QString &key) override;
    bool mouseWheel(uiEvent &event, int dx, int dy) override;
    void adjustResized(uiEvent &event) override;
    void drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    uiSpritePtr tool(uiEvent &event) override;
    void beforeFirstDraw(uiEvent &) override {}
    using uiLayer::print;

    // Entering and leaving (the document switches views).
    virtual void viewEntering(uiEvent &event);
    virtual void viewLeaving(uiEvent &event);

    // Edit commands.
    void clipCut(uiEvent &event) override;
    void clipPaste(uiEvent &event) override;
    void clipCopy(uiEvent &event) override;
    void clipDuplicate(uiEvent &event) override;
    void clipClear(uiEvent &event) override;
    bool isSomethingThere() override;
    bool isSomethingSelected() override;
    void selectAll(uiEvent &event) override;
    void selectClear(uiEvent &event) override;
    virtual bool clipPasteSpecial(uiEvent &) { return false; }

    // Undo: records of the view kind only.
    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override;
    virtual undoInsertPtr undoINS(uiEvent &event, const undoInsertPtr &rec);
    virtual undoDragPtr undoDRG(uiEvent &event, const undoDragPtr &rec);

    // Styles go to the focused editor.
    void styleApply(uiEvent &event, someParams &params) override;
    someParams styleExtract(uiEvent &event, someParams &params) override;

    virtual qint32 pID() const { return privID ? privID->no() : 0; }
    // The object joins this view and gets an identifier of this view's store: a fresh one when it
    // has none or when its identifier belongs to another store (whose rows are left alone).
    virtual void newIDforObject(const zunObjectPtr &obj);
    // The store is about to write contentID or selectionID: refill it from the live list.
    void prepareSerialize(ddSerializable &what) override;

    // Selection.
    virtual void selectAdd(const zunObjectPtr &obj);
    virtual void selectAddAlone(const zunObjectPtr &obj);
    virtual void selectionToFront(const uiList &list);
    virtual void selectRemove(const zunObjectPtr &obj);
    virtual void selectReplace(const uiList &list);
    virtual bool isThisObjectSelectable(const zunObjectPtr &obj, uiEditor *editor);
    // The object that stands for obj in this view: itself when in the content, else its
    // container's representative; none when nothing stands for it.
    virtual zunObjectPtr respConcerned(const zunObjectPtr &obj);
    virtual void selectAndOpenEditor(uiEvent &event, const zunObjectPtr &obj, bool caretAtStart);

    // The view's rows alive (attach) or dead (detach), for views removed and restored.
    virtual void ddAttach();
    virtual void ddDetach();

    // Dragging the selection (driven by the selection tool).
    virtual void toolSelectDragBegin(uiEvent &event);
    virtual void toolSelectDragDuring(uiEvent &event, const bPoint &p1, const bPoint &p2, double dx,
                                      double dy, const zunObjectPtr &objUnder);
    virtual void toolSelectDragEnd(uiEvent &event);
    virtual void toolSelectDrop(uiEvent &, bool) {}
    virtual void toolSelectPick(uiEvent &, bool) {}
    virtual void toolDoubleClic(uiEvent &, const uiSpritePtr &) {}
    virtual bool toolDoubleClicEdit(uiEvent &event);

    // Tools.
    virtual uiSpritePtr toolWhileModifiers(uiEvent &event, const uiSpritePtr &tool);
    virtual uiSpritePtr toolSensible(uiEvent &, const uiSpritePtr &tool) { return tool; }
    virtual void toolForce(uiEvent &event, const uiSpritePtr &tool);
    virtual void toolJustChangedByUser(uiEvent &event, const uiSpritePtr &tool);

    // Content: hooks of the concrete views, primitives without undo, undoable actions.
    virtual void loadContent() {}
    virtual void loadSelection();
    virtual void contentObjectRemove(const zunObjectPtr &obj);
    virtual void contentPostProcessing(const zunObjects &, bool) {}
    virtual int contentObjectInsert(const zunObjectPtr &obj, int index);
    virtual int contentObjectInsertThere(const zunObjectPtr &obj, double x, double y, int index);
    virtual void contentObjectRemovePreProcessing(const zunObjectPtr &) {}
    virtual void contentObjectInsertPostProcessing(const zunObjectPtr &, int) {}
    virtual void contentObjectReorder(const zunObjectPtr &obj, int index);
    virtual void actionInsert(uiEvent &event, const zunObjectPtr &obj, const QString &label = QString());
    virtual void actionRemove(uiEvent &event, const zunObjectPtr &obj, const QString &label = QString());
    virtual void actionInsertMany(uiEvent &event, const zunObjects &objs, const QString &label = QString());
    virtual void actionRemoveMany(uiEvent &event, const zunObjects &objs, const QString &label = QString());
    virtual void undoAddPostProcessing(uiEvent &, const zunObjects &, bool) {}
    virtual void contentRemoveDependances(uiEvent &event, const zunObjects &objs);
    virtual void translateContent(int, int) {}
    virtual void importStuff(const std::shared_ptr<ddStuff> &) {}

    // Cloning for the clipboard commands.
    virtual void contentClonePrepare();
    virtual void contentCloneRegister(const zunObjectPtr &orig, const zunObjectPtr &clone);
    virtual void contentCloneUpdate();
    virtual zunObjectPtr contentCloneReplace(const zunObjectPtr &obj);

    // Keyboard (key: the key text, code: its first character's code).
    virtual bool keyDown1013return(uiEvent &event, const QString &key, int code);
    virtual bool keyDown27esc(uiEvent &event, const QString &key, int code);
    virtual bool keyDown08127delete(uiEvent &event, const QString &key, int code);
    virtual bool keyDown48to57numbers(uiEvent &event, const QString &key, int code);
    virtual bool keyDownUnmanaged(uiEvent &event, const QString &key, int code);
    virtual bool keyDown32space(uiEvent &event, const QString &key, int code);
    virtual bool keyDown09tab(uiEvent &event, const QString &key, int code);
    virtual bool keyDown1_4_11_12scroll(uiEvent &event, const QString &key, int code);
    // The object after obj in the view's own order (Tab, find): here the content list's order,
    // the first one for none, none after the last. Views whose texts sit inside their objects
    // (cards and their fields) give their own order.
    virtual zunObjectPtr getNextObject(uiEvent &event, const zunObjectPtr &obj);

    // Drawing. On screen a view starts with its background over the whole surface.
    virtual void drawBackground(uiEvent &event, bGraphics &g, bGraphics *finder);
    bool paintsWholeSurface() const override { return true; }

    // Pages.
    virtual int currentPage() const { return -1; }
    virtual void setCurrentPage(int) {}
    virtual bVContextPtr viewInfo() const;

    // Printing and exports (zunViewPrint.cpp).
    virtual void print(uiEvent &event);
    virtual void printSetup(uiEvent &event);
    virtual std::unique_ptr<bGraphics> printPrepare(uiEvent &event);
    virtual void printPages(uiEvent &event, bGraphics &g);
    virtual void printHeaders(uiEvent &event, bGraphics &g);
    // Every object's bounds and the view's again (the texts were laid out in another look).
    void recalcAllBounds();
    virtual void printSetupInternal(uiEvent &event);
    virtual QString exportAsHTML(uiEvent &, const QString &) { return QString(); }
    // The content at zoom 1 with 40 around, as printed, on the view's background; none when empty.
    virtual bPicturePtr exportAsPNG(uiEvent &event);
    virtual QString exportAsTXT(uiEvent &) { return QString(); }
    // The text export's header: the story's title, its author and a tab, the view's name, a blank
    // line (title and author of the document of the event's canvas).
    virtual QString makeExportTXTHeader(uiEvent &event);
    virtual void setNameOfView(const QString &name) { nameOfViewPro = name; }
    virtual QString nameOfView() const { return nameOfViewPro; }

    // Bounds: recalcBounds keeps `bounds`; getBounds grows it by 40 left, right and at the top.
    virtual void recalcBounds() {}
    virtual bRect getBounds();

    // Scrolling and zoom.
    void getScrollData(scrollMetrics &metrics, int axis) override;
    void scrollDirectThumb(uiEvent &event, double position, int axis) override;
    void scrollDeltaLine(uiEvent &event, scrollMetrics &metrics, double delta, int axis) override {
        scrollDeltaLine(event, &metrics, delta, axis);
    }
    void scrollDeltaPage(uiEvent &event, scrollMetrics &metrics, double delta, int axis) override {
        scrollDeltaPage(event, &metrics, delta, axis);
    }
    // A line is lineStep world units, a page pagePixels; both stay within the scrollable range.
    virtual void scrollDeltaLine(uiEvent &event, scrollMetrics *metrics, double delta, int axis);
    virtual void scrollDeltaPage(uiEvent &event, scrollMetrics *metrics, double delta, int axis);
    // Scrolls the content by that many pixels along the axis (positive: towards its end), no
    // further than the scroll bar could take it.
    void scrollByPixels(uiEvent &event, int axis, double pixels);
    // What a page is along the axis, in pixels: the visible part between the panels, less an
    // eighth of it that stays in sight from one page to the next.
    int pagePixels(uiEvent &event, int axis) const;
    static constexpr double lineStep = 20; // one line of scrolling, world units
    // Zooms to step index (clamped) keeping the canvas point (x, y) over the same place.
    void zoomAround(uiEvent &event, int index, double x, double y);
    // Keeps the content centred on a canvas resize; without an event, scrolls to the centre.
    virtual void adjustCentered(uiEvent *event);
    void scrollCentered(uiEvent &event) override;
    virtual bool scrollForEditor(uiEvent &event, const bRectPtr &rect, uiEditor *editor);
    // Where the view's visible part starts on the canvas: under the top panel, and under whatever
    // a subclass shows beneath it.
    virtual int topInset(uiEvent &event) const;
    virtual bool scrollForDragging(uiEvent &event);
    virtual void zoomDirectSet(uiEvent *event, int index);
    virtual int zoomDirectGet(bool b);
    virtual void gotFocusLostEditor(uiEvent &event);

    // The document whose store holds this view; none outside a document.
    std::shared_ptr<ddDepot> store() const { return privID ? privID->dd() : nullptr; }
    // The objects of the stored content list that can be read, in stored order: each one's id and
    // class code.
    std::vector<std::pair<ddIDPtr, QString>> storedObjects() const;

    // The document that holds this view: the one that registered it, else the document of the
    // event's canvas (a view made alone, as in tests); none outside both.
    std::shared_ptr<zunDocument> documentOf(uiEvent &event) const;
    std::shared_ptr<zunDocument> theDocument() const { return owner_.lock(); } // the one that registered it
    void setDocument(std::weak_ptr<zunDocument> document) { owner_ = std::move(document); }
    // The document whose undo history a canvas takes its commands to; none for a canvas of no document.
    static std::shared_ptr<zunDocument> documentOnCanvas(const uiCanvas *canvas);

protected:
    // The canvas size of the event, else the layer's last size.
    int canvasWidth(uiEvent *event) const;
    int canvasHeight(uiEvent *event) const;
    // The canvas's focused editor is dropped.
    static void dropEditor(uiEvent &event);
    // A new record with this view as responder and a snapshot of the view.
    undoInsertPtr newInsertRecord(uiEvent &event, bool isInsert);
    void redraw(uiEvent &event);

    // The content's order before and after the selection was last brought to the front: a drag
    // that starts from there records the stacking from before.
    std::vector<uiSpritePtr> stackingBeforeFront, stackingAfterFront;
    // The print under way, between printPrepare and the end of print.
    struct printRun {
        std::shared_ptr<QPrinter> printer;
        int pw = 0, ph = 0;           // the printable page, device pixels
        int pages = 0;                // 0: no room for content on the page
        int fromPage = 0, toPage = 0; // as the print dialog answered; 0 to 0: every page
        int copies = 1;               // made by the program, the printer's own count kept at 1
        double pageStep = 0;          // device pixels from one page's content to the next
    };
    printRun printing;
    // The page setup to start from: the view's own, else the one confirmed last, else the default.
    QPageLayout startingPageLayout() const;

    std::shared_ptr<pGContext> storedCtx; // the context kept in the view's rows
    bPoint lastCanvasSize;                // for a context that does not remember the canvas size itself

private:
    std::weak_ptr<zunDocument> owner_; // set when a document registers the view
};
using zunViewPtr = std::shared_ptr<zunView>;

namespace zun {
// Lists the identifiers of list's objects into array: only bound objects unless all.
void fillIDlist(ddArray &array, const uiList &list, bool all);
// The normalised union of the objects' bounds.
bRect getMinBoundsOf(const uiList &list);
// The document of the event's canvas re-activates the place recorded in rec.
void doViewActivate(uiEvent &event, const zunPlace &rec);
} // namespace zun
