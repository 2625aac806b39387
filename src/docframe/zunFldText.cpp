// zunFldText.cpp — a text field: binding, flags, copies, templates, looking its words up in the story.
#include "docframe/zunFldText.h"

#include "base/globWksp.h"
#include "docframe/zunFieldEditor.h"
#include "base/trace.h"
#include "canvas/btnRemoteRef.h"
#include "canvas/uiEvent.h"
#include "store/pPoint.h"
#include "textedit/bEContext.h"

#include <QCoreApplication>

const QString zunFldText::valueProperty = QStringLiteral("VALUE");
const QString zunFldText::flagsProperty = QStringLiteral("TXTFLDBOOLEANS");

namespace {
// A reference button's place: a selection in the story's editor.
class storyPlace : public jumpABLE {
public:
    // A place holds a selection of the story's editor. Jumping does nothing once that editor is
    // gone.
    explicit storyPlace(bEContext ctx) : where(std::move(ctx)) {}
    void jumpNow(uiEvent &event) override {
        if (auto ed = where.ed.lock()) {
            where.apply(*ed);
            ed->mustRedraw(event, 1);
        }
    }
    bEContext where;
};
} // namespace

zunFldText::zunFldText() { makeEditors(someParams(), someParams()); }

void zunFldText::makeEditors(const someParams &labelStyle, const someParams &valueStyle) {
    makeLabelEditor(labelStyle);
    // The value editor is built on the field's location point.
    myValue = std::make_shared<zunFieldEditor>(valueStyle, *loc);
    myValue->minDim.x = startWidth;
}

std::shared_ptr<pClassID> zunFldText::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mFDT"));
    return kind;
}

void zunFldText::active() {
    // The field's own activation is skipped unless ISHOULDACTIVATE is set, but the editors always
    // report to this field.
    if (ISHOULDACTIVATE) zunField::active();
    const auto self = weak_from_this();
    // The editors take the clicks on the label and the value.
    if (myLabel) {
        myLabel->resp = self;
        myLabel->active();
    }
    if (myValue) {
        myValue->resp = self;
        myValue->active();
    }
}

void zunFldText::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    active();
    ddStuff &rows = *stuff();
    dataID = rows.at(flagsProperty).as<ddArray>();
    if (!dataID) {
        dataID = std::make_shared<ddArray>();
        // A missing flags array is created empty and stored, so the loop below reads nothing.
        rows.setAt(flagsProperty, dataID);
    }
    // A short list sets the flags it has; the others stay false.
    bool *flags[] = {&dontEdit, &dontSelect, &doClearUnderneath, &hidden, &autoSearch};
    for (int i = 0; i < 5 && i < dataID->a.size(); ++i)
        *flags[i] = dataID->get(i) != 0;
    // This registers the field with the array, so prepareSerialize is called before the array is
    // written.
    dataID->setOups(std::dynamic_pointer_cast<zunFldText>(weak_from_this().lock()));
    linkLabelAndTag();
    myValue->linkStuff(valueProperty, *loc);
    myValue->minDim.x = startWidth;
    recalcBounds();
}

void zunFldText::linkDrop() {
    zunObject::linkDrop();
    dataID.reset();
}

void zunFldText::prepareSerialize(ddSerializable &object) {
    // Only the field's own flags array is rewritten. All five flags are written in a fixed order
    // as 1 or 0, so a short stored array is saved at full length.
    if (&object != dataID.get()) return;
    dataID->empty();
    for (bool f : {dontEdit, dontSelect, doClearUnderneath, hidden, autoSearch})
        dataID->append(qint32(f ? 1 : 0));
}

void zunFldText::recalcBounds() {
    bounds = myValue->getBounds();
    joinLabelBounds();
}

void zunFldText::moveTo(double x, double y) {
    loc->becomes(x, y);
    myValue->topX = x;
    myValue->topY = y;
    if (stuff()) stuff()->setAt(positionProperty, std::make_shared<pPoint>(*loc));
    recalcBounds();
}

// The height argument is ignored, because the text decides the height. The width becomes the value
// editor's minimum width, and the resulting height is returned.
double zunFldText::moveAndResize(double x, double y, double w, double) {
    myValue->minDim.x = w;
    moveTo(x, y);
    return bounds.h();
}

QString zunFldText::value() const { return myValue->text(); }

void zunFldText::setValue(uiEvent &event, const QString &text) {
    myValue->changeSrcData(event, text);
    recalcBounds();
}

void zunFldText::nextFrame(uiEvent &event) {
    if (myLabel) myLabel->nextFrame(event);
    myValue->nextFrame(event);
}

void zunFldText::beZunFldText(const zunFldText &other) {
    beZunField(other);
    bounds = other.bounds;
    selectBounds = other.selectBounds;
    decoBounds = other.decoBounds;
    ISHOULDACTIVATE = other.ISHOULDACTIVATE;
    myLabel = other.myLabel ? other.myLabel->clone() : nullptr;
    if (myLabel) myLabel->singleLineOnly = true;
    // Both editors are cloned, so the copy never edits the source's text. They are then made to
    // report to the copy instead of the source.
    myValue = other.myValue->clone();
    const auto self = weak_from_this();
    if (myLabel) myLabel->resp = self;
    myValue->resp = self;
}

void zunFldText::becomes(const zunObject &other) {
    if (auto f = dynamic_cast<const zunFldText *>(&other)) beZunFldText(*f);
    else beZunObject(other);
}

std::shared_ptr<zunObject> zunFldText::clone() {
    // blank() creates the copy's class, so subclasses such as the check box copy as themselves.
    auto copy = blank();
    copy->becomes(*this);
    return copy;
}

std::shared_ptr<zunField> zunFldText::cloneTemplate() {
    auto copy = std::static_pointer_cast<zunFldText>(clone());
    uiEvent none(nullptr);
    copy->myValue->changeSrcData(none, QString());
    copy->recalcBounds();
    return copy;
}

void zunFldText::startSession(uiEvent &event) {
    // Focus is taken only when the value editor is not already being edited.
    if (!myValue->inEdition) myValue->focusGetting(event);
}

void zunFldText::action(uiEvent &event, uiSprite *sender, const QVariant &value) {
    // Only a value holding a place is acted on. After the jump, the sender's button is shown down
    // and all the others up.
    if (!value.canConvert<jumpABLEPtr>()) return;
    if (auto place = value.value<jumpABLEPtr>()) place->jumpNow(event);
    for (const auto &b : btnLittle)
        b->isDown = b.get() == sender;
}

void zunFldText::dump(const QString &indent) {
    trace::put(indent + myName() + QStringLiteral(" ") + tag() + QStringLiteral(": ") + value());
}

void zunFldText::prepareNew(const QString &labelKey, const someParams &labelStyle, const QString &valueText,
                            const someParams &valueStyle, double width, bool locked) {
    active();
    dontEdit = locked;
    dontSelect = locked;
    makeEditors(labelStyle, valueStyle);
    const auto self = weak_from_this();
    myLabel->resp = self;
    myValue->resp = self;
    uiEvent none(nullptr);
    myLabel->changeSrcData(none, globWksp::MU(labelKey));
    myLabel->minDim.x = startWidthLabel;
    myValue->changeSrcData(none, valueText);
    myValue->minDim.x = width > 0 ? width : startWidth;
    setTag(labelKey);
    recalcBounds();
}

QList<QPair<int, int>> zunFldText::autoSearchHits(const QString &value, const QString &story) {
    QList<QPair<int, int>> hits;
    for (const QString &raw : value.split(QLatin1Char(','))) {
        const QString item = raw.trimmed();
        // Items after the first empty item are not searched. Example: "a,,b" searches for "a"
        // only.
        if (item.isEmpty()) break;
        for (int at = story.indexOf(item, 0, Qt::CaseInsensitive); at >= 0;
             at = story.indexOf(item, at + item.size(), Qt::CaseInsensitive))
            hits.append({at, at + int(item.size())});
    }
    return hits;
}

void zunFldText::startAutoSearch(uiEvent &, const std::shared_ptr<uiTextEditor> &story) {
    // The old buttons go first, so a missing story leaves the field with none.
    btnLittle.clear();
    if (!story) return;
    const auto self = weak_from_this();
    int count = 0;
    for (const auto &[from, to] : autoSearchHits(value(), story->text())) {
        // Pending events are handled on the 1st, 11th, 21st and later hits, so a long list of hits
        // does not freeze the interface.
        if (++count % 10 == 1) QCoreApplication::processEvents();
        auto b = std::make_shared<btnRemoteRef>(self, 0);
        b->bgColor = {palette.card, palette.cardLight};
        b->foColor = {palette.text, palette.text};
        bEContext ctx(story);
        ctx.chEnd.setCH(from + 1); // locators count from 1; the caret ends the occurrence
        ctx.chEnd.inactive = false;
        ctx.chBegin.setCH(to + 1);
        b->labas = std::make_shared<storyPlace>(ctx);
        btnLittle.push_back(b);
    }
}
