// wkspPage.cpp — the manuscript page: its styles, stored form, geometry, drawing and caret.
#include "workspace/manuscript/wkspPage.h"

#include "base/appIdentity.h"
#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zunView.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "text/paragStyle.h"
#include "text/readingComfort.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include "workspace/manuscript/toolElasticker.h"
#include "workspace/manuscript/toolNotetaker.h"
#include "workspace/manuscript/wkspEditView.h"

namespace {
// These keys belong to this file alone; they are separate from wkspNote's constants with the same
// text.
const QString positionProperty = QStringLiteral("POSITION");
const QString textProperty = QStringLiteral("TEXT");
const QString stylesProperty = QStringLiteral("STYLES");

// The page's editor tells the page after every key and click, so that the page follows the text's
// height and keeps the caret in view.
class wkspPageEditor : public zunTextObjectPart {
public:
    using zunTextObjectPart::zunTextObjectPart;

    // The page is told only when the key was handled.
    bool keyDown(uiEvent &event, const QString &key) override {
        const bool done = zunTextObjectPart::keyDown(event, key);
        if (done) tellPage(event);
        return done;
    }
    void mouseUp(uiEvent &click, uiEvent &over) override {
        zunTextObjectPart::mouseUp(click, over);
        tellPage(over);
    }
    void moveCaret(uiEvent &event, const textLocator &locator) override {
        zunTextObjectPart::moveCaret(event, locator);
        tellPage(event);
    }
    void clipPaste(uiEvent &event) override {
        zunTextObjectPart::clipPaste(event);
        tellPage(event);
    }
    void clipCut(uiEvent &event) override {
        zunTextObjectPart::clipCut(event);
        tellPage(event);
    }
    void clipClear(uiEvent &event) override {
        zunTextObjectPart::clipClear(event);
        tellPage(event);
    }
    // With the elasticker or note tool, a press on the story is the tool's.
    bool mouseDown(uiEvent &event) override {
        const auto tool = zunViewTools::current();
        // The press is sent on to the tool as its target, so the story's caret does not move.
        if (tool && (tool == toolElasticker::instance() || tool == toolNotetaker::instance())) {
            event.target = tool;
            return tool->mouseDown(event);
        }
        return zunTextObjectPart::mouseDown(event);
    }
    // Each new paragraph lets the page choose that paragraph's style.
    void paragraphStarted(int paragraph) override {
        if (const auto page = std::dynamic_pointer_cast<wkspPage>(resp.lock()))
            page->styleFollowing(*src, paragraph);
    }
    // The manuscript's elastickers follow every edit, and come back with every undo and redo.
    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override {
        auto redo = zunTextObjectPart::undo(event, ctx);
        // The view gets both the undone context and its redo, so the elastickers come back with
        // either one.
        if (const auto view = manuscript()) view->textUndone(event, ctx, redo);
        return redo;
    }

    // The view scrolls with what it shows, and its page and scrolling follow the story's height,
    // as spare time lays out the rest of a long story.
    void laidOutInSpareTime(uiEvent &event, double moved) override {
        const auto page = std::dynamic_pointer_cast<wkspPage>(resp.lock());
        if (!page) return;
        // moved is how far the layout shifted the text, scaled by the zoom: a shift of 30 at z 2
        // lowers sy by 60, so what was shown stays in place.
        if (const auto view = page->myView.lock(); view && view->ctx && moved != 0)
            view->ctx->sy -= moved * view->ctx->z;
        page->internalChange(event, QVariant());
    }

protected:
    void recordEdit(uiEvent &event, editKind kind, int at, const std::shared_ptr<textObj> &removed,
                    int inserted, int caretBefore) override {
        zunTextObjectPart::recordEdit(event, kind, at, removed, inserted, caretBefore);
        // The view gets the kind of edit, its start, the removed length (0 when nothing was
        // removed), the inserted count and the last undo record.
        if (const auto view = manuscript())
            view->textEdited(event, int(kind), at, removed ? removed->length() : 0, inserted,
                             lastRecord.lock());
    }

private:
    std::shared_ptr<wkspEditView> manuscript() const {
        const auto page = std::dynamic_pointer_cast<wkspPage>(resp.lock());
        return page ? std::dynamic_pointer_cast<wkspEditView>(page->myView.lock()) : nullptr;
    }
    void tellPage(uiEvent &event) {
        if (const auto page = std::dynamic_pointer_cast<wkspPage>(resp.lock())) page->scrollAutoCheck(event);
    }
};

QColor paperColour() { return mathAndGraphics::HSB(40, 4, 100); }
QColor paperLightColour() { return mathAndGraphics::HSB(40, 8, 92); }
QColor borderColour() { return mathAndGraphics::HSB(44, 70, 15); }
QColor titleColour() { return mathAndGraphics::HSB(42, 18, 88); }

// A saved paragraph counts as damaged when it has no paragraph style, no text run, or a first run
// without a character style.
bool damaged(const paragObj &parag) {
    return !parag.pStyle || parag.tString.empty() || !parag.tString.front()->tStyle;
}
} // namespace

// position_ and loc are the same object, so moving the text corner moves loc too.
wkspPage::wkspPage(const std::shared_ptr<zunView> &view) {
    myView = view;
    kind = std::make_shared<pClassID>(QStringLiteral("mPAG"));
    styles =
        defaultStyles(wkspFontsize, wkspInterligne, wkspInterparag, wkspAlinea, globWksp::theFontWriting);
    position_ = std::make_shared<pPoint>(margeX, margeY);
    loc = position_;
    myEditor = std::make_shared<wkspPageEditor>(styles[styleText], *position_);
    myEditor->src->setWrapAndWidth(maxWidth, true);
    recalcBounds();
}

std::array<someParams, 4> wkspPage::defaultStyles(int fontSize, int interligne, int interparag, int alinea,
                                                  const QString &font) {
    const auto style = [&font](const QString &name, int size, int align, int first, int left, int right,
                               int line, int before, int after, bool pageFeed) {
        return someParams({"name",   name,  "font",     font,   "size",    size,  "color",    0,
                           "align",  align, "dxFirst",  first,  "dxLeft",  left,  "dxRight",  right,
                           "dyLine", line,  "dyBefore", before, "dyAfter", after, "pageFeed", pageFeed});
    };
    std::array<someParams, 4> s{
        style("texte", fontSize, 1, alinea, 0, 0, interligne, 0, interparag, false),
        style("extrait", fontSize, 1, 0, 72, 72, interligne + 2, interparag, interparag, false),
        style("chapitre", 2 * fontSize, 2, 0, 0, 0, 0, 2 * fontSize, 2 * fontSize, true), someParams()};
    s[styleText].set("noBIU", true); // the text style leaves the pupil's bold, italic, underline alone
    s[styleExcerpt].set("italic", true);
    s[styleTextOnNewPage] = s[styleText];
    s[styleTextOnNewPage].set("pageFeed", true);
    return s;
}

// Out-of-range indexes clamp: -1 gives "T" and 5 gives "C".
QString wkspPage::shortName(int index) {
    static const QString names[3] = {QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("C")};
    return names[std::clamp(index, 0, 2)];
}

std::shared_ptr<pClassID> wkspPage::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mPAG"));
    return kind;
}

void wkspPage::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    // When the row exists, its point replaces position_, so later moveTo calls rewrite the row.
    // The styles are linked before the editor links "TEXT", so its defaults use them.
    auto stored = stuff()->at(positionProperty).as<pPoint>();
    if (!stored) {
        stored = std::make_shared<pPoint>(*position_);
        stuff()->setAt(positionProperty, stored);
    }
    position_ = stored;
    loc = position_;
    linkStyles();
    myEditor->resp = std::static_pointer_cast<zunObject>(shared_from_this());
    myEditor->linkStuff(textProperty, *position_);
    const auto &text = myEditor->src;
    text->defaultParagStyle = textUtils::someParams2paragStyle(&styles[styleText], nullptr, nullptr, nullptr);
    text->defaultTextStyle = textUtils::someParams2textStyle(&styles[styleText], nullptr, nullptr, nullptr);
    text->setWrapAndWidth(maxWidth, true);
    recalcBounds();
}

void wkspPage::linkStyles() {
    // The defaults are set first, so a failed read leaves them in place. A damaged "STYLES" row is
    // removed and rebuilt from the defaults; a missing one is simply built.
    styles =
        defaultStyles(wkspFontsize, wkspInterligne, wkspInterparag, wkspAlinea, globWksp::theFontWriting);
    if (!stuff()) return;
    if (readStyleSaver()) return;
    if (!stuff()->at(stylesProperty).isNone()) {
        trace::put(myName() + QStringLiteral(" STYLES damaged: the default styles take their place"));
        stuff()->remove(stylesProperty);
    }
    buildStyleSaver();
}

bool wkspPage::readStyleSaver() {
    const auto saver = stuff()->at(stylesProperty).as<pTextPresenter>();
    // At least three paragraphs are needed, and all of the first three must be intact; otherwise
    // nothing is taken.
    if (!saver || saver->chops.size() < 3) return false;
    for (int i = 0; i < 3; ++i)
        if (damaged(*saver->chops[size_t(i)])) return false;
    for (int i = 0; i < 3; ++i) {
        const paragObj &parag = *saver->chops[size_t(i)];
        someParams p;
        parag.pStyle->intoSomeParams(&p);
        parag.tString.front()->tStyle->intoSomeParams(&p);
        // Page feeds are not read from storage: only the chapter gets one, and the new-page style
        // is then derived from text.
        p.set("pageFeed", i == styleChapter); // a chapter always starts a page
        if (i == styleText) p.set("noBIU", true);
        styles[size_t(i)] = p;
    }
    styles[styleTextOnNewPage] = styles[styleText];
    styles[styleTextOnNewPage].set("pageFeed", true);
    styleSaver = saver;
    return true;
}

// One paragraph per style, named by shortName, in the order text, excerpt, chapter.
void wkspPage::buildStyleSaver() {
    auto saver = std::make_shared<pTextPresenter>();
    for (int i = 0; i < 3; ++i) {
        someParams plain = styles[size_t(i)];
        plain.remove("noBIU"); // the stored character style says bold, italic, underline as they are
        saver->addQuick(shortName(i), textUtils::someParams2paragStyle(&plain, nullptr, nullptr, nullptr),
                        textUtils::someParams2textStyle(&plain, nullptr, nullptr, nullptr));
    }
    stuff()->setAt(stylesProperty, saver);
    styleSaver = saver;
}

// The editor's corner is preferred; position_ is used only when there is no editor.
double wkspPage::textLeft() const { return myEditor ? myEditor->topX : position_->x; }
double wkspPage::textTop() const { return myEditor ? myEditor->topY : position_->y; }

// The page is centred on x: with maxWidth 400 and margeX 40 the page is 480 wide, so an x of 500
// puts the text at 300. The text starts 2 + margeY below y.
void wkspPage::prepareNew(double x, double y) {
    const double width = maxWidth + 2 * margeX;
    moveTo(x - width / 2 + margeX, y + 2 + margeY);
}

void wkspPage::moveTo(double x, double y) {
    position_->becomes(x, y);
    myEditor->topX = x;
    myEditor->topY = y;
    recalcBounds();
}

bRectPtr wkspPage::getBounds() { return std::make_shared<bRect>(bounds_); }

void wkspPage::recalcBounds() {
    const double width = maxWidth + 2 * margeX;
    double textHeight = 0;
    if (const auto &text = myEditor->src) {
        text->recalcAfter(false);
        textHeight = text->height;
    }
    // The page is at least 1.3 times as high as it is wide: a width of 480 gives 624 plus both
    // margins. The editor's height is the page height without the margins.
    const double height = std::max(1.3 * width, textHeight) + 2 * margeY;
    bounds_ = bRect(textLeft() - margeX, textTop() - margeY, width, height);
    myEditor->topW = maxWidth;
    myEditor->topH = height - 2 * margeY;
}

void wkspPage::internalChange(uiEvent &event, const QVariant &) {
    recalcBounds();
    if (const auto view = myView.lock()) view->recalcBounds();
    mustRedraw(event, 1);
}

bool wkspPage::focusGetting(uiEvent &event) {
    const auto canvas = event.canvas();
    // During a press the base focus handling is skipped and true is returned.
    if (canvas && canvas->platform.mouseDown) return true; // the press places the caret itself
    return zunObject::focusGetting(event);
}

void wkspPage::scrollAutoCheck(uiEvent &event) {
    recalcBounds();
    const auto view = myView.lock();
    if (!view) return;
    view->recalcBounds();
    const auto canvas = event.canvas();
    // While the button is held, bounds are updated but the view does not scroll.
    if (canvas && canvas->platform.mouseDown) return;
    view->scrollForEditor(event, nullptr, myEditor.get());
}

void wkspPage::styleApplySpecial(uiEvent &event, int index) {
    // Only the first three styles can be chosen; indexes clamp to 0 … 2.
    const int style = std::clamp(index, 0, 2);
    myEditor->restyleParagraphs(event, [this, style](textObj &text, int first, int last) {
        applyPageStyle(text, first, last, style);
    });
    recalcBounds();
    mustRedraw(event, 1);
}

void wkspPage::styleApplyPageBreak(uiEvent &event) {
    myEditor->cancelClose();
    // A paragraph break followed by a form feed.
    myEditor->typeText(event, QStringLiteral("\r\f"));
    myEditor->cancelClose();
    scrollAutoCheck(event);
    mustRedraw(event, 1);
}

void wkspPage::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    recalcBounds();
    const bRect page = bounds_;
    double paperHeight = page.h();
    if (!g.forPrinting) {
        const auto canvas = event.canvas();
        const int windowHeight = canvas ? canvas->height() : 0;
        // On screen the paper runs a window's height further, in document units: a 800-high window
        // at z 2 adds 400. Without a canvas it adds 999, and the zoom is taken as at least 0.01.
        paperHeight += windowHeight > 0 ? windowHeight / std::max(0.01, g.z()) : 999;
    }
    // The section's name above the paper.
    g.textSettings(globWksp::theFontWriting, globWksp::tableTitleSize, false, true, false);
    g.setForeColor(titleColour());
    g.drawString(docTexts::text(QStringLiteral("zon5")), page.x(), page.y() - 8);
    // The paper, its frame and the text column.
    g.setForeColor(g.forPrinting ? paperColour() : readingComfort::paper(paperColour()));
    g.fillRect(page.x(), page.y(), page.w(), paperHeight);
    g.setPen(1);
    g.setForeColor(borderColour());
    g.drawRect(page.x(), page.y(), page.w(), paperHeight);
    g.setForeColor(paperLightColour());
    g.drawRect(textLeft(), textTop(), maxWidth, paperHeight - 2 * margeY);
    if (!g.forPrinting) drawEditline(g, page.y(), paperHeight);
    // The finder area is 4 larger on every side than the page and is painted in the page's
    // identity as a colour.
    if (finder && CLKID) {
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(page.x() - 4, page.y() - 4, page.w() + 8, page.h() + 8);
    }
    myEditor->draw(event, g, finder);
    if (selected() && !dontSelect && !g.forPrinting)
        g.drawHalo(page.x() - 3, page.y() - 3, page.w() + 6, paperHeight + 6, 1, globWksp::theSelectionColor,
                   globWksp::theSelectionColorDK);
}

// Triangles mark the caret's line on both edges of the page, only while editing and only when that
// line lies on the paper; the marker is at least 4 high.
void wkspPage::drawEditline(bGraphics &g, double paperTop, double paperHeight) {
    if (!myEditor->inEdition) return;
    const textLocator &caret = myEditor->chBegin;
    const double y = textTop() + caret.y, h = std::max(4.0, double(caret.h));
    if (y < paperTop || y > paperTop + paperHeight) return;
    const double mid = y + h / 2, left = bounds_.x(), right = bounds_.x() + bounds_.w();
    g.setForeColor(QColor(0xAAAACC));
    // The polygons' first value is a placeholder (1-based points).
    g.fillPolygon({0, left, mid - 4, left + 4, mid, left, mid + 4});
    g.fillPolygon({0, right, mid - 4, right - 4, mid, right, mid + 4});
}
