// wkspCardViews.cpp — the six card views: their templates, default cards, tabs and buttons.
#include "workspace/cards/wkspCardViews.h"

#include "base/globWksp.h"
#include "base/trace.h"
#include "canvas/btnTool.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiBitmapEditor.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zunField.h"
#include "docframe/zunFldImage.h"
#include "textedit/uiTextEditor.h"
#include "workspace/btnMagicHat.h"
#include "workspace/cards/globLiDB.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspHazard.h"

#include <QHash>

namespace {
using globLiDB::addImage;
using globLiDB::addText;

// Looks a key up in the program's texts through globWksp::MU.
QString T(const char *key) { return globWksp::MU(QLatin1String(key)); }

// Templates are built once per program run and language, shared by every document.
std::vector<zunRecordPtr> &cachedTemplates(const QString &which,
                                           const std::function<void(std::vector<zunRecordPtr> &)> &build) {
    // Function-local, so it lives for the whole run and only this function fills it.
    static QHash<QString, std::vector<zunRecordPtr>> made;
    // There is one entry per template kind and language, such as "zon1/" followed by the language
    // number. Switching language builds a fresh set while the old one stays cached.
    const QString key = which + QLatin1Char('/') + QString::number(globWksp::theApplicationLanguage);
    auto it = made.find(key);
    if (it == made.end()) {
        std::vector<zunRecordPtr> t;
        // build runs only on a miss, so the styles and labels captured by the caller's lambda
        // matter only on the first call for a key.
        build(t);
        it = made.insert(key, t);
    }
    // Callers copy the vector, but its records are the same shared pointers for every view of that
    // kind.
    return it.value();
}

// The texts of keys prefix + 1 … count, joined by carriage returns.
QString joined(const QString &prefix, int count) {
    QStringList lines;
    // Keys run from 1 to count: prefix "exDIRE" with count 5 reads exDIRE1 to exDIRE5, and a count
    // of 0 or less gives an empty string.
    for (int i = 1; i <= count; ++i)
        lines << globWksp::MU(prefix + QString::number(i));
    return lines.join(QLatin1Char('\r'));
}

// The focus point as the workspace sees it: looked up on the sheet each time it is read, so that it
// follows the sheet's cards however they are rebuilt (read from the file, translated, undone).
class targetField : public wkspField {
public:
    // The sheet is held weakly, so this object does not keep the sheet alive.
    explicit targetField(std::weak_ptr<wkspLiDBView> sheet) : sheet(std::move(sheet)) {}
    QString fieldText() const override {
        const auto s = sheet.lock();
        const zunFieldPtr f = s ? s->findField(QStringLiteral("tplMire")) : nullptr;
        // Empty when the sheet is gone or has no tplMire field at that moment.
        return f ? f->value() : QString();
    }
    std::weak_ptr<wkspLiDBView> sheet;
};
} // namespace

// ---- project sheet ------------------------------------------------------------------------------

wkspProjView::wkspProjView(ddIDPtr id)
    : wkspLiDBView(std::move(id), QString(), QString(), QStringLiteral("zon1"), T("zon1")) {
    // The view code and name come from "zon1", the same key the palette uses.
    codeOfView = QStringLiteral("zon1");
    setNameOfView(docTexts::text(codeOfView));
}

// Builds four template cards. Locked fields take the locked label style and the others the free
// one, and only tplMire, last on the first card, uses the target label and value styles. The
// numbers are minimum heights, where 0 adds nothing beyond the editor's own height.
void wkspProjView::initTemplate() {
    const auto &st = globLiDB::styles();
    const someParams free = labelStyle(false), locked = labelStyle(true);
    someParams targetLabel = st.styTargetLabel;
    templates = cachedTemplates(QStringLiteral("zon1"), [&](std::vector<zunRecordPtr> &t) {
        auto c0 = std::make_shared<zunRecord>();
        addText(*c0, "tplTit", locked, st.styTitle, 0, true);
        addText(*c0, "tplSuj", locked, st.styOthers, 0, true);
        addText(*c0, "tplTypReci", free, st.styOthers, 0, false);
        addText(*c0, "tplIntent", free, st.styOthers, 0, false);
        addText(*c0, "tplDest", free, st.styOthers, 0, false);
        addText(*c0, "tplAbs", locked, st.styOthers, 100, true);
        addImage(*c0, "tplIMA1", locked, true);
        addText(*c0, "tplMire", targetLabel, st.styTarget, 0, true);
        auto c1 = std::make_shared<zunRecord>();
        addText(*c1, "tplNom", locked, st.styTitle, 0, true);
        addText(*c1, "tplAge", free, st.styOthers, 0, false);
        addText(*c1, "tplGrp", free, st.styOthers, 0, false);
        addText(*c1, "tplEcol", free, st.styOthers, 0, false);
        addText(*c1, "tplBio", free, st.styOthers, 80, false);
        addText(*c1, "tplAutres", free, st.styOthers, 80, false);
        addImage(*c1, "tplIMA3", free, false);
        auto c2 = std::make_shared<zunRecord>();
        addText(*c2, "tplDate", locked, st.styOthers, 0, true);
        addText(*c2, "tplConsExi", free, st.styOthers, 80, false);
        addText(*c2, "tplCompHab", free, st.styOthers, 80, false);
        addText(*c2, "tplpub", free, st.styOthers, 80, false);
        auto c3 = std::make_shared<zunRecord>();
        for (const char *k : {"tpl4a", "tpl4b", "tpl4c", "tpl4d"})
            addText(*c3, k, free, st.styOthers, 60, false);
        t = {c0, c1, c2, c3};
    });
    // Set outside the cached build, so it applies on every call, for each view.
    recDecorator->minContentHeight = 80;
}

void wkspProjView::loadDefaultContent() {
    // One clone of each template, in order, so a new sheet starts with four cards.
    for (const auto &t : templates)
        appendDefault(t->cloneTemplate());
}

void wkspProjView::ConstructorInitNavigators() {
    // Cleared first, so running this again does not double the tabs.
    navigators->removeAll();
    int i = 0;
    for (const char *key : {"tplRecit", "tplAut", "tplObjectif", "tpl4Tit"}) {
        // Tabs are numbered 0 to 3 in the order of the keys, matching the count of templates.
        auto tab = std::make_shared<wkspLiDBnavigator>(self(), i++, T(key));
        tab->active();
        navigators->add(tab);
    }
}

void wkspProjView::ConstructorInitButtons() {
    // The base runs first; its list is then emptied and rebuilt from the button members it left in
    // place.
    wkspLiDBView::ConstructorInitButtons();
    // No new cards on the project sheet: the random idea button, a gap, new field.
    myButtons->removeAll();
    myButtons->add(std::make_shared<btnMagicHat>(globWksp::ROtoptoolDisplay));
    myButtons->add(std::make_shared<uiSprite>()); // a gap
    myButtons->add(btnAddField);
    // The sheet drops its new-card button entirely, besides leaving it out of the list.
    btnAddRecord.reset();
}

void wkspCharView::ConstructorInitButtons() {
    // The random idea button, a gap, then the new card and new field buttons, in all three views.
    wkspLiDBView::ConstructorInitButtons();
    // Same layout as the sheet's, except that btnAddRecord is kept and comes before btnAddField.
    myButtons->removeAll();
    myButtons->add(std::make_shared<btnMagicHat>(globWksp::ROtoptoolDisplay));
    myButtons->add(std::make_shared<uiSprite>()); // a gap
    myButtons->add(btnAddRecord);
    myButtons->add(btnAddField);
}

std::shared_ptr<wkspField> wkspProjView::findSourceOfTarget() {
    // The sheet keeps what it hands out: the document only holds it weakly.
    if (!target && findField(QStringLiteral("tplMire"))) target = std::make_shared<targetField>(self());
    // Made the first time the sheet has a tplMire field; before that this answers null, and
    // afterwards it answers the same object on every call.
    return target;
}

// ---- characters, objects, places ---------------------------------------------------------------

namespace {
// Characters, and any other value, fall through to "zon3a".
const char *zoneOf(wkspCharView::kind k) {
    switch (k) {
    case wkspCharView::kind::objects:
        return "zon3c";
    case wkspCharView::kind::places:
        return "zon3b";
    default:
        return "zon3a";
    }
}
} // namespace

wkspCharView::wkspCharView(ddIDPtr id, kind k)
    : wkspLiDBView(std::move(id), QStringLiteral("z3newlb"), QString(), QStringLiteral("zon3"), T(zoneOf(k))),
      what(k) {
    // All three kinds share the "zon3" palette but differ in view code and name.
    codeOfView = QLatin1String(zoneOf(k));
    setNameOfView(docTexts::text(codeOfView));
    colSecondaire = T("z3 rol");
    headKeys = {QStringLiteral("z3newlb"), QStringLiteral("z3 rol")};
    // The tag for new cards is the singular name followed by a space.
    colAutoTag0 = singularName() + QLatin1Char(' ');
}

QString wkspCharView::singularName() const {
    // The key is built from "sgl " and the zone, for example "sgl zon3b" for places.
    return globWksp::MU(QStringLiteral("sgl ") + QLatin1String(zoneOf(what)));
}

void wkspCharView::initTemplate() {
    const auto &st = globLiDB::styles();
    const someParams free = labelStyle(false), locked = labelStyle(true);
    // Cached per zone, so the three kinds keep separate templates although they share this build
    // code.
    templates = cachedTemplates(QLatin1String(zoneOf(what)), [&](std::vector<zunRecordPtr> &t) {
        auto c = std::make_shared<zunRecord>();
        // Every kind opens with the name field, locked and prefilled with the z3newNo text, and
        // closes with the locked z3 rol field.
        addText(*c, "z3newlb", locked, st.styLocked, 0, true, T("z3newNo"));
        // Helper for the kind's free text fields; h is the minimum height.
        const auto text = [&](const char *k, double h) { addText(*c, k, free, st.styOthers, h, false); };
        // Only the middle fields differ: characters get nine, objects four and places five,
        // counting the picture.
        switch (what) {
        case kind::characters:
            text("z3 desc", 60);
            addImage(*c, "z3 pho", free, false);
            for (const char *k :
                 {"z3 sitper", "z3 qua", "z3 def", "z3 aim", "z3 aimpa", "z3 carpar", "z3 evepas"})
                text(k, 0);
            break;
        case kind::objects:
            text("z3 desc", 60);
            addImage(*c, "z3 pho", free, false);
            text("z3 hist", 0);
            text("z3 carpar", 0);
            break;
        case kind::places:
            text("z3 sitgeo", 60);
            text("z3 desc", 60);
            addImage(*c, "z3 pho", free, false);
            text("z3 atmos", 0);
            text("z3 carpar", 0);
            break;
        }
        addText(*c, "z3 rol", locked, st.styLocked, 0, true);
        t = {c};
    });
}

void wkspCharView::loadDefaultContent() {
    // Nothing is added when no template was built.
    if (templates.empty()) return;
    auto card = templates[0]->cloneTemplate();
    // An event with no canvas, used to set values outside any user action.
    uiEvent none(nullptr);
    // The name is set again on the clone; a card without a z3newlb field is still appended.
    if (const auto name = card->findField(QStringLiteral("z3newlb"))) name->setValue(none, T("z3newNo"));
    appendDefault(card);
}

// ---- vocabulary and strategies -----------------------------------------------------------------

wkspVocaView::wkspVocaView(ddIDPtr id)
    : wkspVocaView(std::move(id), QStringLiteral("zon4a"), QStringLiteral("z4newlb"),
                   QStringLiteral("sgl zon4a")) {
    // Fixes the vocabulary zone and keys, then adds its own second column and heads.
    colSecondaire = T("z4 varia");
    headKeys = {QStringLiteral("z4newlb"), QStringLiteral("z4 varia")};
}

// Shared with wkspHintView, which passes its own zone, column key and singular key; both views use
// the "zon4" palette.
wkspVocaView::wkspVocaView(ddIDPtr id, const QString &zone, const QString &colKey, const QString &autoKey)
    : wkspLiDBView(std::move(id), colKey, QString(), QStringLiteral("zon4"), globWksp::MU(zone)) {
    codeOfView = zone;
    setNameOfView(docTexts::text(codeOfView));
    // The new-card tag is the singular text followed by a space.
    colAutoTag0 = globWksp::MU(autoKey) + QLatin1Char(' ');
}

QString wkspVocaView::singularName() const { return T("sgl zon4a"); }

void wkspVocaView::initTemplate() {
    const auto &st = globLiDB::styles();
    const someParams free = labelStyle(false), locked = labelStyle(true);
    templates = cachedTemplates(QStringLiteral("zon4a"), [&](std::vector<zunRecordPtr> &t) {
        auto c = std::make_shared<zunRecord>();
        addText(*c, "z4newlb", locked, st.styLocked, 0, true);
        // loadDefaultContent fills the fields by index, so z4newlb must stay first and z4 varia
        // second.
        addText(*c, "z4 varia", locked, st.styLocked, 130, true);
        addText(*c, "z4 expli", free, st.styOthers, 130, false);
        t = {c};
    });
}

void wkspVocaView::loadDefaultContent() {
    if (templates.empty()) return;
    // Each entry reads NAME.count: DIRE.5 gives a card named by the exDIRE text, whose second
    // field holds exDIRE1 to exDIRE5.
    const QString heads = QStringLiteral(
        "DIRE.5,FAIRE.1,AVOIR.5,VUE.5,OUIE.7,GOUT.9,TOUCHER.3,ODORAT.7,EMOTION.9,PHYSIQUE.3,BEAU.3,PETIT.3,"
        "GENTIL.3,INTELL.1,COURAG.1,CALME.3,FARCEUR.3,AUTRES.7");
    uiEvent none(nullptr);
    for (const QString &entry : heads.split(QLatin1Char(','))) {
        const QStringList parts = entry.split(QLatin1Char('.'));
        // An entry without a dot is skipped; a count that is not a number reads as 0 and leaves
        // the list empty.
        if (parts.size() < 2) continue;
        const QString name = QStringLiteral("ex") + parts[0];
        auto card = templates[0]->cloneTemplate();
        card->field(0)->setValue(none, globWksp::MU(name));
        card->field(1)->setValue(none, joined(name, parts[1].toInt()));
        appendDefault(card);
    }
}

wkspHintView::wkspHintView(ddIDPtr id)
    : wkspVocaView(std::move(id), QStringLiteral("zon4b"), QStringLiteral("z4Bnewlb"),
                   QStringLiteral("sgl zon4b")) {
    colSecondaire = T("z4 comm");
    headKeys = {QStringLiteral("z4Bnewlb"), QStringLiteral("z4 comm")};
    // Two extra columns show the z4 expli and z4 exemp fields.
    colTertiaire = T("z4 expli");
    colQuatro = T("z4 exemp");
}

QString wkspHintView::singularName() const { return T("sgl zon4b"); }

void wkspHintView::initTemplate() {
    const auto &st = globLiDB::styles();
    const someParams free = labelStyle(false), locked = labelStyle(true);
    templates = cachedTemplates(QStringLiteral("zon4b"), [&](std::vector<zunRecordPtr> &t) {
        auto c = std::make_shared<zunRecord>();
        addText(*c, "z4Bnewlb", locked, st.styLocked, 0, true);
        addText(*c, "z4 expli", free, st.styOthers, 130, false);
        addText(*c, "z4 exemp", free, st.styOthers, 70, false);
        // loadDefaultContent fills fields 1 to 3 by index, so z4 expli, z4 exemp and z4 comm must
        // keep this order after the name.
        addText(*c, "z4 comm", locked, st.styLocked, 70, true);
        t = {c};
    });
}

void wkspHintView::loadDefaultContent() {
    if (templates.empty()) return;
    uiEvent none(nullptr);
    // The heads come from the translated text theStrategieHeads, so each language lists its own,
    // and empty entries are dropped.
    for (const QString &entry : T("theStrategieHeads").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('.'));
        // An entry needs a name and three counts, NAME.a.b.c; shorter entries are skipped.
        if (parts.size() < 4) continue;
        const QString name = QStringLiteral("ex") + parts[0];
        auto card = templates[0]->cloneTemplate();
        card->field(0)->setValue(none, globWksp::MU(name));
        // Each field has its own key series: with NAME X and a = 2, field 1 reads exX1.1 and
        // exX1.2.
        card->field(1)->setValue(none, joined(name + QStringLiteral("1."), parts[1].toInt()));
        card->field(2)->setValue(none, joined(name + QStringLiteral("2."), parts[2].toInt()));
        card->field(3)->setValue(none, joined(name + QStringLiteral("3."), parts[3].toInt()));
        appendDefault(card);
    }
}

// ---- dealt ideas ----------------------------------------------------------------------------

bool wkspProjView::takeIdea(uiEvent &event, const dealtIdea &idea) {
    // The view must belong to a wkspDocument; otherwise the idea is refused.
    const auto doc = std::dynamic_pointer_cast<wkspDocument>(documentOf(event));
    if (!doc) return false;
    // The first card is shown and laid out before the field is looked up and opened.
    showRecord(0);
    decorate();
    const QString &tag = idea.fieldTag;
    const zunFieldPtr field = wkspCards::sheetField(*doc, tag);
    if (!field) {
        // A missing field is traced and the idea refused, leaving the sheet as it was.
        trace::put(QStringLiteral("HAZARD: no field ") + tag + QStringLiteral(" on the project sheet"));
        return false;
    }
    // The picture field matches whatever the case of the tag, and it takes the first dealt picture
    // into its editor.
    if (tag.compare(QLatin1String("tplIMA1"), Qt::CaseInsensitive) == 0) {
        const std::shared_ptr<picFile> picture = idea.pictures.empty() ? nullptr : idea.pictures.front();
        const QImage image = picture ? picture->picture() : QImage();
        const auto editor = std::dynamic_pointer_cast<uiBitmapEditor>(field->valueEditor());
        // A missing or null picture, or a field whose editor is not a bitmap editor, refuses the
        // idea without any change.
        if (image.isNull() || !editor) return false;
        editor->directInsertReplace(event, image);
        openFieldEditor(event, tag, 0);
        return true;
    }
    const auto editor = std::dynamic_pointer_cast<uiTextEditor>(field->valueEditor());
    if (!editor) return false;
    // The text built for this field from the idea's texts and field names.
    const QString text = wkspHazard::ideaText(1, tag, idea.texts, idea.fieldNames);
    // The pupil's text stays whole: the idea goes after it. The editor then opens on the field,
    // the card laid out around the longer text, with the caret after the idea and nothing
    // selected, so that the next key adds to the text.
    editor->selectCaretAtEnd();
    // separatorBefore looks at the current value, so the idea is set apart from what the pupil
    // wrote.
    editor->directInsertReplace(event, wkspHazard::separatorBefore(field->value(), tag) + text);
    openFieldEditor(event, tag, 0);
    editor->moveCaretToEnd(event);
    return true;
}

// Same mapping as zoneOf: objects, places, and everything else as characters.
QString wkspCharView::zone() const {
    return what == kind::objects  ? QStringLiteral("zon3c")
           : what == kind::places ? QStringLiteral("zon3b")
                                  : QStringLiteral("zon3a");
}

bool wkspCharView::takeIdea(uiEvent &event, const dealtIdea &idea) {
    const auto doc = std::dynamic_pointer_cast<wkspDocument>(documentOf(event));
    if (!doc) return false;
    // Each text goes to the field the deck names: the name itself finds it (a label in either
    // language), where its dictionary key could be a vocabulary entry of the same text.
    QList<QPair<QString, QString>> values;
    // Names and texts are paired by position, and the shorter list sets the count: three names and
    // two texts give two pairs.
    for (qsizetype i = 0; i < idea.fieldNames.size() && i < idea.texts.size(); ++i)
        values.append({idea.fieldNames.at(i).trimmed(), idea.texts.at(i)});
    // wkspCards::appendCard adds the card to this zone with the given name and text pairs; a null
    // answer refuses the idea.
    const auto card = wkspCards::appendCard(event, *doc, zone(), values);
    if (!card) return false;
    // The pupil sees the new card, even when the view was showing its index.
    showRecord(card);
    mustRedraw(event, 2);
    return true;
}

QImage wkspProjView::sheetPicture(const QString &tag) const {
    // A null QImage when the tag is absent or names a field that is not a picture.
    const auto field = std::dynamic_pointer_cast<zunFldImage>(findField(tag));
    return field ? field->image() : QImage();
}
