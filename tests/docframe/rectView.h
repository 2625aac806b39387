// rectView.h — a small stored document to drive views through the canvas: two views, one of code
// "RECT" and one of code "OTHER", holding stored rectangles (their centre is `loc`; size and colour
// are stored too; clonable; `dontDrag` and `dontSelect` kinds), a canvas of 900 × 600 with a fake
// clock and the document as its undo host, scripted dialogs, and a stand-in tool centre.
#pragma once
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"
#include "docframe/zunObject.h"
#include "docframe/zunView.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "store/ddFile.h"
#include "store/pColor.h"
#include "store/pPoint.h"
#include "store/pValueTypes.h"

#include <QTemporaryDir>
#include <ostream>

// Google Test looks up a PrintTo overload for a type when it prints values in a failure message.
// This one shows a QString as quoted text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// A rectangle centred on its stored position. Its size, colour and kind live in its rows too.
class rectObject : public zunObject {
public:
    // These numbers are what the KIND row stores. setKind turns a number into the two flags and
    // kindNumber turns the flags back; plain leaves both flags false.
    enum class Kind { plain = 0, dontDrag = 1, dontSelect = 2 };

    // The constructor makes loc the same pointer as centre, so moving the object's loc moves the
    // rectangle. linkStuff and linkDrop point both at the same new value to keep that true.
    std::shared_ptr<pPoint> centre = std::make_shared<pPoint>();
    // Width in x and height in y; a rectangle made without a size is 20 × 10.
    std::shared_ptr<pPoint> size = std::make_shared<pPoint>(20, 10);
    std::shared_ptr<pColor> colour = std::make_shared<pColor>(QColor(0x3366CC));

    // loc and centre start as one shared point, and kind is set to this class's ID string.
    rectObject() {
        loc = centre;
        kind = std::make_shared<pClassID>(QStringLiteral("vRCT"));
    }
    // Builds a rectangle that is not yet stored. For example, make(100, 100) gives a 20 × 10
    // rectangle with bounds 90 … 110 × 95 … 105.
    static std::shared_ptr<rectObject> make(double cx, double cy, double w = 20, double h = 10,
                                            Kind k = Kind::plain, QColor c = QColor(0x3366CC)) {
        auto r = std::make_shared<rectObject>();
        r->centre->becomes(cx, cy);
        r->size->becomes(w, h);
        r->colour->c = c;
        r->setKind(k);
        return r;
    }
    void setKind(Kind k) {
        dontDrag = k == Kind::dontDrag;
        dontSelect = k == Kind::dontSelect;
    }
    // If both flags were set, dontSelect would win, but setKind never sets both.
    int kindNumber() const { return dontSelect ? 2 : dontDrag ? 1 : 0; }

    // The top-left corner is the centre minus half the size. A centre of (100, 100) with a size of
    // (20, 10) gives x 90, y 95, w 20, h 10.
    bRectPtr getBounds() override {
        return std::make_shared<bRect>(centre->x - size->x / 2, centre->y - size->y / 2, size->x, size->y);
    }
    // A selected rectangle keeps its fill and gets a 3-pixel frame 2 pixels outside its bounds in
    // 0xEE2200; the tests look for that colour on screen. The pen goes back to 1 so later drawing
    // is not thickened.
    void draw(uiEvent &, bGraphics &g, bGraphics *finder) override {
        const bRectPtr b = getBounds();
        g.setForeColor(colour->c);
        g.fillRect(*b);
        if (selected()) { // framed, keeping its colour
            g.setForeColor(QColor(0xEE2200));
            g.setPen(3);
            g.drawRect(b->x() - 2, b->y() - 2, b->w() + 4, b->h() + 4);
            g.setPen(1);
        }
        // In the finder the bounds are filled with CLKID's colour, so a lookup of a pixel there
        // can yield this object. Nothing is painted without a finder or without CLKID.
        if (finder && CLKID) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(*b);
        }
    }
    // Once the object has a stored row, each value is either taken from the row or written into
    // it, so the object and its row share one value.
    void linkStuff() override {
        zunObject::linkStuff();
        if (!stuff()) return;
        // Stored values are shared with the store: moving the rectangle changes its row.
        adopt(QStringLiteral("LOC"), centre);
        // adopt may have swapped centre for the stored point, so loc is pointed at it again.
        // Without this, moving loc would no longer move the stored centre.
        loc = centre;
        adopt(QStringLiteral("SIZE"), size);
        adopt(QStringLiteral("COLOR"), colour);
        // KIND is read as a number, with the current kind as the default when the row has none.
        const ddValue k = stuff()->at(QStringLiteral("KIND"), ddValue(kindNumber()));
        setKind(Kind(k.variant().toInt()));
    }
    // The values are copied so that changes to this object after the unlink no longer reach the
    // old store's values, and loc is kept on the new centre.
    void linkDrop() override {
        zunObject::linkDrop();
        // The other store keeps its values: this object goes on with copies.
        centre = std::make_shared<pPoint>(*centre);
        loc = centre;
        size = std::make_shared<pPoint>(*size);
        colour = std::make_shared<pColor>(colour->c);
    }
    // A clone is a fresh rectangle filled through becomes.
    std::shared_ptr<zunObject> clone() override {
        auto copy = std::make_shared<rectObject>();
        copy->becomes(*this);
        return copy;
    }
    // Size and colour are copied only when the other object is a rectObject; everything else comes
    // from beZunObject.
    void becomes(const zunObject &other) override {
        beZunObject(other);
        if (const auto *r = dynamic_cast<const rectObject *>(&other)) {
            size->becomes(*r->size);
            colour->c = r->colour->c;
        }
    }

private:
    // If the row holds a value of type T under that name, the object drops its own value for the
    // stored one. Otherwise its own value is stored under the name. The pointer is taken by
    // reference because it may be replaced.
    template <class T> void adopt(const QString &name, std::shared_ptr<T> &value) {
        if (auto stored = stuff()->at(name).template as<T>())
            value = stored;
        else
            stuff()->setAt(name, value);
    }
};
using rectObjectPtr = std::shared_ptr<rectObject>;

// A view of rectangles; its bounds are those of its content, its next object the one after.
class rectView : public zunView {
public:
    // The code names the view and its view name; only a view built with layered set is
    // multilayered.
    rectView(ddIDPtr id, const QString &code, bool layered = false) : zunView(std::move(id)) {
        codeOfView = code;
        isMultilayered = layered;
        setNameOfView(code);
    }
    // Each number in contentID becomes a rectangle bound to that depot ID. A number the depot does
    // not resolve (pID stays null) is skipped. Nothing loads without a store.
    void loadContent() override {
        const auto depot = store();
        if (!depot) return;
        for (qint32 no : contentID->a) {
            auto r = std::make_shared<rectObject>();
            r->setPID(depot->toID(no));
            if (!r->pID()) continue;
            r->active();
            content->add(r);
        }
        recalcBounds();
    }
    // The view's bounds are the smallest rectangle around all of its content.
    void recalcBounds() override { bounds = zun::getMinBoundsOf(*content); }
    // Bounds are recomputed after every content change this hook reports.
    void contentPostProcessing(const zunObjects &, bool) override { recalcBounds(); }
    // With no object, i is -1 and the first object, at index 0, comes next; otherwise the object
    // one index further comes next.
    zunObjectPtr getNextObject(uiEvent &, const zunObjectPtr &obj) override {
        const int i = obj ? content->has(obj) : -1;
        return content->getObj(i + 1);
    }
    // Null when the index holds something that is not a rectObject.
    rectObjectPtr at(int i) const { return std::dynamic_pointer_cast<rectObject>(content->getObj(i)); }
};
using rectViewPtr = std::shared_ptr<rectView>;

// A document whose store holds the two views; saved and read with the store's own file.
class rectDocument : public zunDocument {
public:
    // One store holds both views and is what readStore and writeStore work on.
    ddDepotPtr depot = std::make_shared<ddDepot>();
    rectViewPtr rects, others;
    bool layered = false;
    // Returned by storyTitle and storyAuthor; the flag they take is ignored.
    QString title, author; // the story's

    QString storyTitle(bool) override { return title; }
    QString storyAuthor(bool) override { return author; }
    // Only the two views' own IDs match; any other id gives null.
    std::shared_ptr<zunView> viewByID(qint32 id) const override {
        if (rects && rects->pID() == id) return rects;
        if (others && others->pID() == id) return others;
        return nullptr;
    }

protected:
    // Both views get an ID system in the one depot. Only RECT follows the layered flag, and RECT
    // becomes the document's view.
    void linkStuff(bool) override {
        rects = zunView::create<rectView>(depot->asIDsystem(QStringLiteral("VIEW RECT")),
                                          QStringLiteral("RECT"), layered);
        others = zunView::create<rectView>(depot->asIDsystem(QStringLiteral("VIEW OTHER")),
                                           QStringLiteral("OTHER"));
        setView(rects);
    }
    // The store's own file reads the depot from path, and its report is handed back unchanged.
    ddReadReport readStore(const QString &path) override {
        ddFile f(depot);
        f.linkDirect(path);
        return f.read();
    }
    ddWriteReport writeStore(const QString &path) override {
        ddFile f(depot);
        f.linkDirect(path);
        return f.write();
    }
    // The depot's last mark is what the document compares against to know whether the store
    // changed.
    int storeMark() const override { return depot->lastMrk(); }
};
using rectDocumentPtr = std::shared_ptr<rectDocument>;

// Four plain sprites standing for the selection, editing, pan and zoom tools.
struct standInTools {
    // Plain sprites: the tests only compare these by identity.
    std::shared_ptr<uiSprite> selecting = std::make_shared<uiSprite>();
    std::shared_ptr<uiSprite> editing = std::make_shared<uiSprite>();
    std::shared_ptr<uiSprite> panning = std::make_shared<uiSprite>();
    std::shared_ptr<uiSprite> zooming = std::make_shared<uiSprite>();
    uiSpritePtr current;

    // The tool centre gets three callbacks: read the current tool, set it, and look up a tool by
    // name. Any name not listed gives nullptr.
    void install() {
        using zunViewTools::named;
        zunViewTools::install({[this] { return current; }, [this](const uiSpritePtr &t) { current = t; },
                               [this](named n) -> uiSpritePtr {
                                   switch (n) {
                                   case named::selecting:
                                       return selecting;
                                   case named::editing:
                                       return editing;
                                   case named::panning:
                                       return panning;
                                   case named::zooming:
                                       return zooming;
                                   }
                                   return nullptr;
                               }});
    }
    // The callbacks capture this, so an empty centre is installed before the struct goes away.
    ~standInTools() { zunViewTools::install({}); }
};

struct rectFixture {
    // Fake canvas time in microseconds. press adds 300000, and dragTo and release add 20000 each.
    double now = 1e9; // µs
    // Installed as the program's dialogs; the destructor puts the Qt dialogs back.
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(900, 600);
    standInTools tools;
    rectDocumentPtr doc;

    explicit rectFixture(bool layered = false) {
        pValueTypes::registerAll();
        // The dictionary is filled only the first time, since it lives for the whole program.
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        // Hooks from a previous test are cleared.
        zun::hooks() = {};
        dialogs::install(dialogs);
        canvas->setClock([this] { return now; });
        canvas->sleep(); // the test gives the heartbeats
        tools.install();
        doc = makeDocument(layered);
        show(doc);
    }
    ~rectFixture() { dialogs::installQtDialogs(); }

    // Returns null when constructNew fails; the tool tests assert on doc.
    static rectDocumentPtr makeDocument(bool layered) {
        auto d = std::make_shared<rectDocument>();
        d->layered = layered;
        if (!d->constructNew(1)) return nullptr;
        return d;
    }
    // The document also becomes the canvas's undo host, so undo and redo act on its history. The
    // redraw fills the finder before the first press.
    void show(const rectDocumentPtr &d) {
        doc = d;
        canvas->undoHost = d;
        canvas->theDocument = d->rects;
        redraw();
    }
    rectViewPtr view() const { return doc->rects; }
    // A rectangle put straight into the view (no undo).
    rectObjectPtr put(double cx, double cy, double w = 20, double h = 10,
                      rectObject::Kind k = rectObject::Kind::plain) {
        // Inserting at -1 puts rectangles in the order they are put; order() lists them that way.
        auto r = rectObject::make(cx, cy, w, h, k);
        view()->contentObjectInsert(r, -1);
        // Bounds are recalculated here so they cover the new rectangle.
        view()->recalcBounds();
        return r;
    }
    // An event bound to the canvas, carrying only a mouse position.
    uiEvent event(double x = 0, double y = 0) {
        uiEvent e(canvas);
        e.mousex = x;
        e.mousey = y;
        return e;
    }
    void redraw() {
        canvas->forceRedraw = true;
        canvas->drawOwn();
    }
    // platform.mouseDown is set before MouseDown, so the canvas sees the button held during the
    // press.
    void press(int x, int y) {
        now += 300000;
        canvas->platform.mouseDown = true;
        canvas->MouseDown(x, y);
    }
    void dragTo(int x, int y) {
        now += 20000;
        canvas->MouseDrag(x, y);
    }
    // The button is marked up before MouseUp is delivered.
    void release(int x, int y) {
        now += 20000;
        canvas->platform.mouseDown = false;
        canvas->MouseUp(x, y);
    }
    bool key(const QString &k) { return canvas->KeyDown(k); }
    // The undo stack of the document that is the canvas's undo host.
    undoStack &history() { return doc->undoHistory(); }
    // Undo and redo get an event at (0, 0).
    void undo() {
        uiEvent e = event();
        history().undo(e);
    }
    void redo() {
        uiEvent e = event();
        history().redo(e);
    }
    // The content as "x,y" centres in stacking order.
    QStringList order() const {
        // Sprites that are not rectObjects are left out. arg prints whole numbers without
        // decimals, so a centre of (100, 100) reads "100,100".
        QStringList out;
        for (const auto &s : view()->content->spList)
            if (auto r = std::dynamic_pointer_cast<rectObject>(s))
                out << QString("%1,%2").arg(r->centre->x).arg(r->centre->y);
        return out;
    }
};
