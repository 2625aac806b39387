// wkspPlan.cpp — the plan's columns: their texts, geometry, drawing and the Tab between them.
#include "workspace/plan/wkspPlan.h"

#include "base/appIdentity.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zunFieldEditor.h"
#include "docframe/zunView.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include "workspace/globWkspViews.h"

#include <algorithm>
#include <cmath>

// Column i is stored under this key followed by i + 1, so the first column is "PLANSECTION1".
const QString wkspPlan::sectionProperty = QStringLiteral("PLANSECTION");

namespace {
constexpr double textTopGap = 48; // under the plan's top, room for the section's name

// A column's editor: Tab goes to the next column; every edit tells the plan (as a field's editor does).
class planColumnEditor : public zunFieldEditor {
public:
    using zunFieldEditor::zunFieldEditor;
    // Tab goes to the next column through the plan. On the last column tabFrom returns false, and
    // the editor then reports Tab as not handled. Other keys, or an editor without a plan, use the
    // field editor's handling.
    bool keyDown(uiEvent &event, const QString &key) override {
        if (key == QLatin1String("\t"))
            if (const auto plan = std::dynamic_pointer_cast<wkspPlan>(resp.lock()))
                return plan->tabFrom(event, plan->stageOf(this));
        return zunFieldEditor::keyDown(event, key);
    }
    // The plan only scrolls to the column when focus arrives without a mouse button down, as it
    // does through Tab; a click leaves the view where it is.
    bool focusGetting(uiEvent &event) override {
        const bool taken = zunFieldEditor::focusGetting(event);
        if (const auto plan = std::dynamic_pointer_cast<wkspPlan>(resp.lock())) {
            const auto canvas = event.canvas();
            if (!(canvas && canvas->platform.mouseDown)) plan->scrollToColumn(event, plan->stageOf(this));
        }
        return taken;
    }
};
} // namespace

// The plan is never selected or dragged. Column widths come from totWidth, and each text starts
// wrapping at 100 until placeEditors sets its real width.
wkspPlan::wkspPlan(const std::shared_ptr<zunView> &view) {
    myView = view;
    kind = std::make_shared<pClassID>(QStringLiteral("mPLA"));
    loc = std::make_shared<bPoint>(0, 0);
    dontSelect = true;
    dontDrag = true;
    colWidth = globPlan::columnWidths(totWidth);
    for (auto &ed : myEditor) {
        ed = std::make_shared<planColumnEditor>(globPlan::sty(), bPoint());
        ed->src->setWrapAndWidth(100, true);
    }
    placeEditors();
    recalcBounds();
}

std::shared_ptr<pClassID> wkspPlan::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mPLA"));
    return kind;
}

// resp is a weak reference, so an editor does not keep the plan alive.
void wkspPlan::active() {
    zunObject::active();
    const auto self = weak_from_this();
    for (auto &ed : myEditor) {
        ed->resp = self;
        ed->toolSheep = true; // a press in a column goes to the current tool, which opens the column
        ed->active();
    }
}

// Each column's text is bound to its numbered property. Its default paragraph and character styles
// are reset to the plan's style, so text typed later uses it, and an empty text is given that
// style.
void wkspPlan::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    active();
    const someParams style = globPlan::sty();
    for (int i = 0; i < globPlan::stageCount; ++i) {
        auto &ed = myEditor[size_t(i)];
        ed->linkStuff(sectionProperty + QString::number(i + 1), bPoint(ed->topX, ed->topY));
        const auto &text = ed->src;
        text->defaultParagStyle = textUtils::someParams2paragStyle(&style, nullptr, nullptr, nullptr);
        text->defaultTextStyle = textUtils::someParams2textStyle(&style, nullptr, nullptr, nullptr);
        if (text->length() == 0) text->becomesWith(QString(), &style);
    }
    placeEditors();
    recalcBounds();
}

// Each text starts margeX inside its column, textTopGap below loc->y + margeX. It is rewrapped
// only when its width has changed, so a draw does not reflow every column. With a 200 column and a
// margeX of 6, the text is 188 wide.
void wkspPlan::placeEditors() {
    const double top = loc->y + globPlan::margeX + textTopGap;
    for (int i = 0; i < globPlan::stageCount; ++i) {
        auto &ed = myEditor[size_t(i)];
        ed->topX = loc->x + stageLeft(i) + globPlan::margeX;
        ed->topY = top;
        const double w = textColWidth(i);
        if (ed->src->width() != w) ed->src->setWrapAndWidth(w, true);
        ed->minDim.x = w;
        ed->recalcLocators();
    }
}

// Out-of-range stages are clamped to the first or last column.
double wkspPlan::textColWidth(int stage) const {
    return colWidth[size_t(std::clamp(stage, 0, globPlan::stageCount - 1))] - 2 * globPlan::margeX;
}

// The band's top is bandHeight + 3·margeX above loc->y. The columns start right under the band
// (columnTop), and the texts start lower still, below loc->y.
double wkspPlan::yEchelle() const { return loc->y - globPlan::bandHeight - 3 * globPlan::margeX; }

double wkspPlan::columnTop() const { return yEchelle() + globPlan::bandHeight; }

// Each text is laid out again before its height is read. The column runs from columnTop to the
// tallest text's bottom plus 2·margeX, and is at least minSectionH tall.
double wkspPlan::columnHeight() const {
    double tallest = 0;
    for (const auto &ed : myEditor) {
        ed->src->recalcAfter(false);
        tallest = std::max(tallest, ed->src->height);
    }
    const double textTop = loc->y + globPlan::margeX + textTopGap;
    return std::max<double>(globPlan::minSectionH, textTop - columnTop() + tallest + 2 * globPlan::margeX);
}

// The step is cached in statics shared by every plan, keyed by the font's name, and is measured
// again only when that name changes.
double wkspPlan::lineStep() const {
    // The distance from one line of the columns' text to the next, as the text lays it out.
    static double step = 0;
    static QString measuredFor;
    const someParams style = globPlan::sty();
    const QString key = style.value("font").toString();
    if (step <= 0 || measuredFor != key) {
        // Two lines that wrap, as the columns' text does: the top of the second under the first's
        // (a paragraph's height also counts the spacing after its last line, which no rule follows).
        textPresenter two;
        two.becomesWith(QStringLiteral("M M"), &style);
        const auto chars = textUtils::someParams2textStyle(&style, nullptr, nullptr, nullptr);
        // Wrapping at the width of "MM" puts each M of "M M" on its own line. Character 1 is then
        // on the first line and character 3 on the second, and their gap in y is the line step,
        // never less than 4.
        two.setWrapAndWidth(chars ? textUtils::measurer().width(*chars, QStringLiteral("MM"), 1) : 20, true);
        two.recalcAfter(true);
        textLocator first, second;
        two.char2Loc(1, first);
        two.char2Loc(3, second);
        step = std::max(4.0, second.y - first.y);
        measuredFor = key;
    }
    return step;
}

// Returns -1 for a sprite that is not one of the columns.
int wkspPlan::stageOf(const uiSprite *editor) const {
    for (int i = 0; i < globPlan::stageCount; ++i)
        if (myEditor[size_t(i)].get() == editor) return i;
    return -1;
}

// lastEdited is clamped, so some column's editor is always returned.
uiEditorPtr wkspPlan::hasEditor(uiEvent &) {
    return myEditor[size_t(std::clamp(lastEdited, 0, globPlan::stageCount - 1))];
}

// A negative stage is refused. From the last column, lastEdited goes back to 0 and Tab is not
// taken. Otherwise the next column is activated with the caret at its end: Tab from column 2 opens
// column 3.
bool wkspPlan::tabFrom(uiEvent &event, int stage) {
    if (stage < 0) return false;
    if (stage >= globPlan::stageCount - 1) {
        lastEdited = 0;
        return false;
    }
    lastEdited = stage + 1;
    if (const auto canvas = event.canvas()) {
        const auto &next = myEditor[size_t(lastEdited)];
        canvas->activateEditor(event, next);
        next->selectCaretAtEnd();
    }
    mustRedraw(event, 1);
    return true;
}

// value carries the edited editor, which becomes lastEdited. The view scrolls only while no mouse
// button is down, so a click or a drag does not move it.
void wkspPlan::internalChange(uiEvent &event, const QVariant &value) {
    const int stage = stageOf(value.value<uiSprite *>());
    if (stage >= 0) lastEdited = stage;
    recalcBounds();
    if (const auto view = myView.lock()) {
        view->recalcBounds();
        const auto canvas = event.canvas();
        if (stage >= 0 && !(canvas && canvas->platform.mouseDown)) {
            // The column across and the caret's line down: a caret near a column's edge moves the
            // view only as far as the column needs, never the whole plan to the caret.
            const auto &ed = myEditor[size_t(stage)];
            const textLocator *caret = ed->caret();
            const double y = ed->topY + (caret ? caret->y : 0), h = caret ? std::max(caret->h, 1.0) : 1.0;
            view->scrollForEditor(event,
                                  std::make_shared<bRect>(ed->topX - globPlan::margeX, y,
                                                          textColWidth(stage) + 2 * globPlan::margeX, h),
                                  ed.get());
        }
    }
    mustRedraw(event, 1);
}

// Focus is always taken, and the view scrolls to the last edited column.
bool wkspPlan::focusGetting(uiEvent &event) {
    scrollToColumn(event, lastEdited);
    return true;
}

// The whole column is shown, from columnTop over columnHeight; no editor is passed, unlike the
// caret scroll in internalChange.
void wkspPlan::scrollToColumn(uiEvent &event, int stage) {
    if (stage < 0) return;
    const auto view = myView.lock();
    if (!view) return;
    const auto &ed = myEditor[size_t(stage)];
    auto r = std::make_shared<bRect>(ed->topX - globPlan::margeX, columnTop(),
                                     textColWidth(stage) + 2 * globPlan::margeX, columnHeight());
    view->scrollForEditor(event, r, nullptr);
}

void wkspPlan::moveTo(double x, double y) {
    loc->becomes(x, y);
    placeEditors();
    recalcBounds();
}

bRectPtr wkspPlan::getBounds() { return std::make_shared<bRect>(bounds_); }

// The bounds are totWidth wide, centred on loc->x, and run from the band's top to the columns'
// bottom.
void wkspPlan::recalcBounds() {
    const double left = loc->x - totWidth / 2, top = yEchelle();
    bounds_ = bRect(left, top, totWidth, columnTop() + columnHeight() - top);
}

QString wkspPlan::stageText(int stage) const {
    return myEditor[size_t(std::clamp(stage, 0, globPlan::stageCount - 1))]->text();
}

void wkspPlan::nextFrame(uiEvent &event) {
    for (auto &ed : myEditor)
        ed->nextFrame(event);
}

// The editors are placed again before drawing, so rules, paper and texts agree on the current
// widths.
void wkspPlan::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    placeEditors();
    recalcBounds();
    const double left = loc->x - totWidth / 2, band = yEchelle(), top = columnTop();
    const double H = columnHeight();
    const auto canvas = event.canvas();
    const auto focused = canvas ? canvas->theEditor() : nullptr;

    // The paper of the columns, white under the one being written in.
    for (int i = 0; i < globPlan::stageCount; ++i) {
        const auto &ed = myEditor[size_t(i)];
        // A column turns white only when its editor is the canvas's current editor and is being
        // edited.
        g.setForeColor(focused == ed && ed->inEdition ? QColor(Qt::white) : globPlan::paperColor());
        g.fillRect(loc->x + stageLeft(i), top, colWidth[size_t(i)], H);
        // The whole column is painted with its editor's identity, so a press anywhere in it
        // reaches that editor, not only a press on its text.
        if (finder && ed->CLKID) {
            finder->setForeColor(QColor::fromRgb(QRgb(ed->identity())));
            finder->fillRect(loc->x + stageLeft(i), top, colWidth[size_t(i)], H);
        }
    }
    // The section's name, faint, at the top of the columns.
    g.textSettings(globWksp::theFontWriting, globWksp::tableTitleSize, false, true, false);
    const double ascent = g.textAscent();
    g.setForeColor(globWksp::darkTableColour());
    g.drawString(docTexts::text(QStringLiteral("zon2")), left, band + globPlan::bandHeight + ascent - 16);

    // The rules, every line step from the text's top, and the separators between columns.
    const double step = lineStep();
    const double textTop = loc->y + globPlan::margeX + textTopGap;
    const QColor ruleColour = mathAndGraphics::HSB(42, 18, 80);
    g.setPen(1);
    g.setForeColor(ruleColour);
    // The rule count is rounded from the height below the text's top. Each rule lies 2 above where
    // the next line starts, and none is drawn within 2 of the bottom. With textTop 100, bottom 400
    // and step 15, there are 20 rules and the last is at 398.
    const int rules = int(std::lround((top + H - textTop) / step));
    for (int k = 0; k < rules; ++k) {
        const double y = textTop + step * (k + 1) - 2;
        if (y > top + H - 2) break;
        g.drawLine(left + 2, y, left + totWidth - 2, y);
    }
    g.setForeColor(globWksp::darkTableColour().darker(130));
    // Separators start at the second column; the left edge is drawn with the frame.
    for (int i = 1; i < globPlan::stageCount; ++i) {
        const double x = loc->x + stageLeft(i);
        g.drawLine(x, top, x, top + H);
    }
    // The band naming the stages.
    g.textSettings(globPlan::sectionFont(), globPlan::sectionFontSize, true, false, false);
    // The baseline centres the stage names vertically in the band.
    const double nameBase = band + (globPlan::bandHeight + g.textAscent()) / 2 - 1;
    for (int i = 0; i < globPlan::stageCount; ++i) {
        const double x = loc->x + stageLeft(i);
        g.setForeColor(globPlan::sectionColor(i));
        g.fillRect(x, band, colWidth[size_t(i)], globPlan::bandHeight);
        if (i > 0) {
            g.setForeColor(globPlan::lineColor());
            g.drawLine(x, band, x, band + globPlan::bandHeight);
        }
        g.setForeColor(Qt::black);
        // Each name is cropped to its column less the margins on both sides.
        g.drawStringCropped(globPlan::sectionName(i), x + globPlan::margeX, nameBase,
                            colWidth[size_t(i)] - 2 * globPlan::margeX, globPlan::bandHeight);
    }
    // The frame: the band's box, both outer sides down to the columns' bottom, and the bottom
    // edge.
    g.setForeColor(globPlan::lineColor());
    g.drawRect(left, band, totWidth, globPlan::bandHeight);
    g.drawLine(left, band, left, top + H);
    g.drawLine(left + totWidth, band, left + totWidth, top + H);
    g.drawLine(left, top + H, left + totWidth, top + H);
    // The texts.
    for (auto &ed : myEditor)
        ed->draw(event, g, finder);
}
