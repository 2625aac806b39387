// wkspWPview.cpp — the work schedule: its task template and default tasks, the stage groups and
// their layout, the stage blocks, the task menu, tab order and the text export.
#include "workspace/schedule/wkspWPview.h"

#include "base/globWksp.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/menuPopupText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zunFldChoice.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "workspace/cards/globLiDB.h"

#include <QHash>

// These are the task record's field names: stage (kept hidden), task, date and done.
const QString wkspWPview::STEPTAG = QStringLiteral("z6 phase");
const QString wkspWPview::TASKTAG = QStringLiteral("z6 tache");
const QString wkspWPview::DATETAG = QStringLiteral("z6 date");
const QString wkspWPview::DONETAG = QStringLiteral("z6 fait");

namespace {
// Stages are numbered 1 to 6, and the tables indexed by stage leave index 0 unused.
constexpr int stageCount = 6;
constexpr double blockMinHeight = 64; // room for the stage's number and name
constexpr double groupGap = 10;       // above each stage's rule

QString T(const QString &key) { return globWksp::MU(key); }

// The columns, in order: task, date, done.
const QStringList &columnTags() {
    // Pairs by index with `heads` and `cols` from loadContent, so this order sets which width each
    // field gets.
    static const QStringList tags{wkspWPview::TASKTAG, wkspWPview::DATETAG, wkspWPview::DONETAG};
    return tags;
}

// Null records are skipped.
std::vector<zunRecordPtr> recordsOf(const zunStack &stack) {
    std::vector<zunRecordPtr> out;
    for (int i = 0; i < stack.recordCount(); ++i)
        if (auto r = stack.record(i)) out.push_back(r);
    return out;
}

// How every task's fields behave on the page: no labels (the column headings say what they
// are), and a click on the check box is its own undo step.
void prepareTask(const zunRecord &task) {
    // Applied to the template and, in showIndex, to every stored record, so loaded tasks behave
    // like new ones.
    for (int i = 0; i < task.fieldCount(); ++i) {
        const zunFieldPtr f = task.field(i);
        if (!f) continue;
        f->dontShowLabel = true;
        if (auto box = std::dynamic_pointer_cast<zunFldChoice>(f)) box->toggleLabelKey = QStringLiteral("undoWPchk");
    }
}
} // namespace

// ---- a stage ------------------------------------------------------------------------------------

wkspWPstep::wkspWPstep(int s, const QString &n, LiDBcolorPalettePtr p)
    : stage(s), number(QString::number(s)), name(n), palette(std::move(p)) {}

// Draws nothing without a palette; rule and block are the rectangles set by arrangeIndex.
void wkspWPstep::draw(uiEvent &, bGraphics &g) {
    if (!palette) return;
    g.setForeColor(palette->blockColor);
    g.fillRect(rule);
    g.fillRect(block);
    // The number big and pale, right-aligned in the block; the name over it.
    g.textSettings(globWksp::theFontWriting, 76, true, true, false);
    g.setForeColor(palette->cardColor);
    const double asc = g.textAscent();
    // Right-aligned: x is the block's right edge minus 2 minus the string width; the baseline is
    // the block top plus the ascent minus 16.
    g.drawString(number, block.x() + block.w() - 2 - g.stringWidth(number), block.y() + asc - 16);
    g.textSettings(globWksp::theFontSystem, 13, true, false, false);
    g.setForeColor(palette->textColors[0]);
    g.drawString(name, block.x() + 3, block.y() + g.textAscent() - 2);
}

// ---- the paper ----------------------------------------------------------------------------------

wkspWPdecorator::wkspWPdecorator(std::weak_ptr<wkspLiDBView> v, const LiDBcolorPalettePtr &palette)
    : wkspLiDBdecorator(std::move(v), true), groupingTag(wkspWPview::STEPTAG) {
    // Each stage's name is the text for "WP1" to "WP6".
    for (int s = 1; s <= stageCount; ++s)
        steps[size_t(s)] = std::make_shared<wkspWPstep>(s, T(QStringLiteral("WP") + QString::number(s)), palette);
}

// Tasks keep their record order within a stage; a task whose stage is 0 belongs to no group, so it
// is neither laid out nor exported.
void wkspWPdecorator::arrangeClasser(const std::vector<zunRecordPtr> &records) {
    for (int s = 1; s <= stageCount; ++s)
        steps[size_t(s)]->tasks.clear();
    for (const auto &r : records)
        if (const int s = wkspWPview::stageOf(*r); s > 0) steps[size_t(s)]->tasks.push_back(r);
}

// Headings advance by each column's width plus spacing and stop at the shorter of heads and cols.
// Each row's background extends 3 units beyond it on every side, alternates between two highlight
// colours, and is white when printing; the stage's rule and block are drawn over it.
void wkspWPdecorator::draw(uiEvent &event, bGraphics &g, bGraphics *) {
    const auto v = view.lock();
    if (!v || !v->myPalette) return;
    const LiDBcolorPalette &p = *v->myPalette;
    v->drawPaper(g);
    g.textSettings(globWksp::theFontSystem, 10, true, false, false);
    g.setForeColor(p.textColors[0]);
    double hx = headerRect.x();
    for (int c = 0; c < v->heads.size() && c < int(v->cols.size()); ++c) {
        g.drawString(v->heads[c], hx, headerRect.y() + 10);
        hx += v->cols[size_t(c)] + spacing;
    }
    for (int s = 1; s <= stageCount; ++s) {
        const wkspWPstep &step = *steps[size_t(s)];
        for (size_t i = 0; i < step.rows.size(); ++i) {
            const bRect &row = step.rows[i];
            g.setForeColor(g.forPrinting ? QColor(Qt::white) : p.hiliteColors[i % 2]);
            g.fillRect(row.x() - 3, row.y() - 3, row.w() + 6, row.h() + 6);
        }
        steps[size_t(s)]->draw(event, g);
    }
}

// ---- the task button --------------------------------------------------------------------------

btnMenuTask::btnMenuTask(const std::shared_ptr<wkspWPview> &v, std::shared_ptr<rollOverDisplay> rollover)
    : btnMenuTool(QStringLiteral("ico ADDTASK2"), false, QStringLiteral("ro recMenu"), std::move(rollover), -4, 10),
      view(v) {}

bool btnMenuTask::popupShow(uiEvent &event, double x, double y) {
    const auto v = view.lock();
    if (!v) return false;
    // All buttons share the menu, so this button makes itself the responder before showing it; the
    // choice then comes back to popupSelect.
    v->menuTask->myResp = std::dynamic_pointer_cast<menuPopupTriggable>(shared_from_this());
    return v->menuTask->popupShow(event, x, y);
}

void btnMenuTask::popupSelect(uiEvent &event, menuPopup *, menuPopupable *item) {
    const auto *entry = dynamic_cast<const menuPopupText *>(item);
    const auto v = view.lock();
    // Inactive entries and keys that are not numbers are ignored; the key is the stage number
    // given to addSimple.
    if (!entry || entry->inactif || !v) return;
    bool ok = false;
    const int stage = entry->myKey.toInt(&ok);
    if (ok) v->addTask(event, stage);
}

// ---- the view -----------------------------------------------------------------------------------

wkspWPview::wkspWPview(ddIDPtr id)
    : wkspLiDBView(std::move(id), TASKTAG, QString(), QStringLiteral("zon6"), T(QStringLiteral("zon6"))) {
    // The paper is 700 wide, centred on x = 0, with its top raised by headerSpace. decoCorrX is
    // the room for stage blocks: fields start that far to the right, and blocks are that width
    // minus 6.
    codeOfView = QStringLiteral("zon6");
    setNameOfView(docTexts::text(codeOfView));
    headerSpace = 64;
    paperZone = std::make_shared<bRect>(-350, -200 - headerSpace, 700, 400);
    withTraces = true;
    decoCorrX = 110;
    decoCorrY = 6;
}

// The value is trimmed before it is read: " 3 " gives 3, while "7" or "x" give 0.
int wkspWPview::stageOf(const zunRecord &task) {
    bool ok = false;
    const int s = task.value(STEPTAG).trimmed().toInt(&ok);
    return ok && s >= 1 && s <= stageCount ? s : 0;
}

void wkspWPview::loadContent() {
    wkspLiDBView::loadContent();
    // Built after the base load because it uses myPalette; showIndex comes last since the layout
    // reads cols.
    auto deco = std::make_shared<wkspWPdecorator>(self(), myPalette);
    deco->margeX = 30;
    deco->margeY = 32;
    stkDecorator = deco;
    heads = QStringList{T(TASKTAG), T(DATETAG), T(DONETAG)};
    cols = {320, 130, 28};
    showIndex();
}

// A static cache holds one template per application language, so every view in that language
// shares the same record object; the stage field defaults to "1" and is hidden.
void wkspWPview::initTemplate() {
    // One task template per program run and language, shared by every document.
    static QHash<int, zunRecordPtr> made;
    const int language = globWksp::theApplicationLanguage;
    if (!made.contains(language)) {
        const auto &st = globLiDB::styles();
        const someParams label = labelStyle(false);
        auto task = std::make_shared<zunRecord>();
        globLiDB::addText(*task, STEPTAG, label, st.styOthers, 0, true, QStringLiteral("1"))->hidden = true;
        globLiDB::addText(*task, TASKTAG, label, st.styOthers, 0, true);
        globLiDB::addText(*task, DATETAG, label, st.styOthers, 0, true);
        auto done = std::make_shared<zunFldChoice>();
        done->prepareNew(DONETAG, label, QString(), st.styOthers, zunField::startWidth, true);
        done->toggleLabelKey = QStringLiteral("undoWPchk");
        task->addField(done);
        prepareTask(*task);
        made.insert(language, task);
    }
    templates = {made.value(language)};
}

void wkspWPview::loadDefaultRecord(int stage, const QString &text) {
    zunRecordPtr task = recordNew(nullptr, true);
    if (!task) return;
    // A null event serves for setting values while the default content is built.
    uiEvent none(nullptr);
    task->setValue(none, STEPTAG, QString::number(stage));
    task->setValue(none, TASKTAG, text);
    appendDefault(task);
}

// An empty key gives an empty task. In total the stages hold 4 + 5 × 3 = 19 tasks.
void wkspWPview::loadDefaultContent() {
    // Per stage: its typical tasks, then empty ones, for four tasks in the first stage and three in
    // each other.
    static const std::array<QStringList, stageCount + 1> defaults{{
        {},
        {"WP1-1", "WP1-2", "WP1-3", ""},
        {"WP2-1", "", ""},
        {"WP3-1", "WP3-2", ""},
        {"WP4-1", "", ""},
        {"WP5-1", "WP5-2", ""},
        {"WP6-1", "", ""},
    }};
    for (int s = 1; s <= stageCount; ++s)
        for (const QString &key : defaults[size_t(s)])
            loadDefaultRecord(s, key.isEmpty() ? QString() : T(key));
}

void wkspWPview::ConstructorInitNavigators() { navigators->removeAll(); }

// The menu gets one entry per stage, keyed by its number. The standard add-record and add-field
// buttons are removed, leaving the task button alone.
void wkspWPview::ConstructorInitButtons() {
    menuTask->addStart(nullptr, false);
    for (int s = 1; s <= stageCount; ++s)
        menuTask->addSimple(docTexts::text(QStringLiteral("WPMENU") + QString::number(s)), s);
    btnMenu = std::make_shared<btnMenuTask>(std::static_pointer_cast<wkspWPview>(self()),
                                            globWksp::ROtoptoolDisplay);
    btnAddRecord.reset();
    btnAddField.reset();
    myButtons->removeAll();
    myButtons->add(btnMenu);
}

// Returns without a stack; otherwise the page content becomes taskFields, which is filled by
// arrangeIndex.
void wkspWPview::showIndex() {
    wkspLiDBView::showIndex();
    if (!stack) return;
    for (const auto &r : recordsOf(*stack))
        prepareTask(*r);
    // The page is the stage groups with their tasks' fields.
    content = taskFields;
    setSpriteVisible(1, content);
    needDecoration = true;
    decorate();
}

// Example with the constructor's values: paper top = −264, so the first y = −264 + 32 + 64 + 6 +
// 12 = −150; left = −350 + 30 = −320, and the fields start at x0 = −210.
void wkspWPview::arrangeIndex() {
    const auto d = stages();
    if (!d || !stack) return; // the plain index, before the schedule's own is made
    d->arrangeClasser(recordsOf(*stack));
    bRect &paper = *paperZone;
    const double left = paper.x() + d->margeX, x0 = left + decoCorrX;
    double totalW = 0;
    for (size_t c = 0; c < cols.size(); ++c)
        totalW += cols[c] + (c + 1 < cols.size() ? d->spacing : 0);
    double y = paper.y() + d->margeY + headerSpace + decoCorrY + 12;
    d->headerRect = bRect(x0, y - 14, totalW, 12);
    taskFields->removeAll();
    for (int s = 1; s <= stageCount; ++s) {
        wkspWPstep &step = *d->steps[size_t(s)];
        step.rows.clear();
        y += groupGap;
        step.rule = bRect(left, y - d->spacing / 2 - 6, paper.w() - 2 * d->margeX, 2);
        const double top = y;
        for (size_t i = 0; i < step.tasks.size(); ++i) {
            const zunRecordPtr &task = step.tasks[i];
            double rowH = d->rowHeight, x = x0;
            for (int c = 0; c < columnTags().size(); ++c) {
                const double w = cols[size_t(c)];
                if (const zunFieldPtr f = task->findField(columnTags()[c])) {
                    f->palette.card = myPalette->hiliteColors[i % 2];
                    f->palette.cardLight = QColor(Qt::white);
                    // Each row is as tall as its tallest editor, and never less than rowHeight.
                    if (const auto ed = f->valueEditor()) rowH = std::max(rowH, globLiDB::placeEditor(*ed, x, y, w, 0));
                    f->moveTo(x, y);
                    f->recalcBounds();
                    taskFields->addBlindly(f);
                }
                x += w + d->spacing;
            }
            step.rows.push_back(bRect(x0, y, totalW, rowH));
            task->bounds = step.rows.back();
            y += rowH + d->spacing;
        }
        // An empty stage still gets a block at least blockMinHeight tall, so its number and name
        // fit.
        const double bottom = std::max(y - d->spacing, top + blockMinHeight);
        step.block = bRect(left, top - d->spacing / 2, decoCorrX - 6, bottom - (top - d->spacing / 2));
        y = bottom + d->spacing;
    }
    // The paper grows to hold the stages but never shrinks.
    paper.setH(std::max(paper.h(), y - paper.y() + d->margeY));
}

zunRecordPtr wkspWPview::addTask(uiEvent &event, int stage) {
    if (stage < 1 || stage > stageCount) return nullptr;
    // The new task gets its stage value; showIndex then lays out again so its field has a place
    // before its editor opens.
    const zunRecordPtr task = appendCard(event, {{STEPTAG, QString::number(stage)}});
    if (!task) return nullptr;
    showIndex();
    const zunFieldPtr f = task->findField(TASKTAG);
    const auto ed = f ? f->valueEditor() : nullptr;
    if (const auto canvas = event.canvas(); canvas && ed) {
        toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
        canvas->activateEditor(event, ed);
        // All text is selected, so typing replaces the empty task text, and the field is scrolled
        // into view.
        ed->selectAll(event);
        scrollForEditor(event, f->getBounds(), ed.get());
    }
    mustRedraw(event, 2);
    return task;
}

undoInsertPtr wkspWPview::undoINS(uiEvent &event, const undoInsertPtr &rec) {
    auto redo = wkspLiDBView::undoINS(event, rec);
    // An undone insertion removes a task, so the layout is rebuilt.
    showIndex();
    return redo;
}

void wkspWPview::drawHeader(bGraphics &g) {
    const bRect &paper = *paperZone;
    g.setForeColor(g.forPrinting ? myPalette->cardColorLT : myPalette->cardColorDK);
    // The header band is headerSpace + 10 tall; when placeHeader reports a size of zero or less,
    // no title is drawn.
    g.fillRect(paper.x(), paper.y(), paper.w(), headerSpace + 10);
    // In its own band, left of the paper's right edge.
    headerDrawn = placeHeader(g, headerText, 72, bRect(paper.x() + 17, paper.y(), paper.w() - 22, headerSpace + 10));
    if (headerDrawn.size <= 0) return;
    g.setForeColor(g.forPrinting ? myPalette->cardColorDK : myPalette->textBigColor);
    g.drawString(headerText, headerDrawn.box.x(), headerDrawn.box.y() + g.textAscent());
}

// The headings line is written first, then per stage "number.name", even for a stage with no
// tasks, then one line per task with its task, date and done values, each after a tab.
QString wkspWPview::exportAsTXT(uiEvent &event) {
    QString out = makeExportTXTHeader(event);
    for (const QString &h : heads)
        out += QLatin1Char('\t') + h;
    out += QLatin1Char('\n');
    const auto d = stages();
    if (!d || !stack) return out;
    d->arrangeClasser(recordsOf(*stack));
    for (int s = 1; s <= stageCount; ++s) {
        const wkspWPstep &step = *d->steps[size_t(s)];
        out += step.number + QLatin1Char('.') + step.name + QLatin1Char('\n');
        for (const auto &task : step.tasks) {
            for (const QString &tag : columnTags())
                out += QLatin1Char('\t') + globLiDB::exportValue(task->value(tag));
            out += QLatin1Char('\n');
        }
    }
    return out;
}

zunObjectPtr wkspWPview::getNextObject(uiEvent &, const zunObjectPtr &obj) {
    // decorate() runs first so that taskFields matches the current layout. Only visible fields
    // with editors take part, the order wraps from the last back to the first, and an unknown
    // object leads to the first.
    decorate();
    std::vector<zunObjectPtr> order;
    for (const auto &s : taskFields->spList)
        if (auto f = std::dynamic_pointer_cast<zunField>(s); f && !f->hidden && f->valueEditor()) order.push_back(f);
    if (order.empty()) return nullptr;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == obj) return order[(i + 1) % order.size()];
    return order.front();
}
