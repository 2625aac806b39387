// zunField.cpp — what every card field shares: label and tag, finding by label, drawing.
#include "docframe/zunField.h"

#include "base/globWksp.h"
#include "canvas/btnLiCircle.h"
#include "canvas/uiEvent.h"
#include "docframe/zunFieldEditor.h"
#include "docframe/zunView.h"
#include "geometry/bGraphics.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "text/readingComfort.h"

// Gives every card field its shared behaviour: a label editor with a tag key, stored rows for
// position, label and tag, finding a field by label text, and drawing. linkLabelAndTag reads or
// seeds the position and tag rows and binds the label. commitLabel runs when focus leaves and
// turns a retyped label into a new tag, unless it still reads as the tag's text. isLabel matches a
// text against the tag, the label and the tag's texts in both languages. draw paints the label,
// the little buttons, the value and, when selected, a halo around selectBounds, which
// joinLabelBounds keeps as the union of the field and its label.
const QString zunField::positionProperty = QStringLiteral("POSITION");
const QString zunField::labelProperty = QStringLiteral("LABEL");
const QString zunField::tagProperty = QStringLiteral("LABELTAG");

namespace {
// Turns the typographic apostrophe into a straight one, so that "it’s" and "it's" compare equal.
QString straightQuotes(QString s) { return s.replace(QChar(0x2019), QLatin1Char('\'')); }
} // namespace

zunField::zunField() {
    category = 3;
    dontDrag = true;
    loc = std::make_shared<bPoint>();
}

void zunField::setTag(const QString &key) {
    myTag = key;
    // This snapshot lets commitLabel tell whether the pupil has since changed the label.
    labelAtTag = label();
    if (stuff()) stuff()->setAt(tagProperty, std::make_shared<pPlainString>(key));
}

QString zunField::label() const { return myLabel ? myLabel->text() : QString(); }

// Answers the label's current height, or 0 without a label; the last argument is not used.
double zunField::moveAndResizeLabel(double x, double y, double w, double) {
    if (!myLabel) return 0;
    myLabel->topX = x;
    myLabel->topY = y;
    myLabel->minDim.x = w;
    return myLabel->topH;
}

double zunField::topA() const {
    // valueEditor is called through a non-const self from this const method.
    auto *self = const_cast<zunField *>(this);
    const uiEditorPtr ed = self->valueEditor();
    return ed ? ed->topA : 0;
}

bool zunField::isLabel(const QString &text) const {
    if (text == myTag) return true;
    const QString current = straightQuotes(label());
    if (straightQuotes(text) == current) return true;
    // A label matches when the text's key text equals it, but only when the label is not empty.
    if (globWksp::MU(text) == label() && !label().isEmpty()) return true;
    if (myTag.isEmpty()) return false;
    // The key's text in either language names the field, whatever language the card was made in
    // (asked of the tag itself: another key, of the vocabulary, may have the same text).
    const int here = globWksp::theApplicationLanguage;
    const QString wanted = straightQuotes(text);
    // Both languages are tried, the current one first, taking them as 0 and 1.
    for (const int language : {here, 1 - here}) {
        const QString own = straightQuotes(globWksp::MU(myTag, language));
        // A text that is just the tag itself is not counted as the tag's text.
        if (own != myTag && own.compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
    return globWksp::getTagDictionary(text, here) == myTag || globWksp::getTagDictionary(text, 1 - here) == myTag;
}

void zunField::beZunField(const zunField &other) {
    beZunObject(other);
    dontEdit = other.dontEdit;
    dontSelect = other.dontSelect;
    doClearUnderneath = other.doClearUnderneath;
    hidden = other.hidden;
    autoSearch = other.autoSearch;
    dontShowLabel = other.dontShowLabel;
    palette = other.palette;
    myTag = other.myTag;
    labelAtTag = other.labelAtTag;
}

void zunField::focusLoosing(uiEvent &event) {
    zunObject::focusLoosing(event);
    commitLabel();
}

void zunField::commitLabel() {
    if (!myLabel) return;
    const QString now = label();
    // When the label is unchanged since it was tagged, the tag stays as it is.
    if (now == labelAtTag) return; // nothing typed: the tag stays
    // A label that still reads as its tag's text in either language keeps the tag: keys share texts.
    if (!myTag.isEmpty() && (now == globWksp::MU(myTag, 0) || now == globWksp::MU(myTag, 1))) {
        labelAtTag = now;
        return;
    }
    // Otherwise the tag becomes whatever key the dictionary gives for the new text in the
    // application's language.
    setTag(globWksp::getTagDictionary(now, globWksp::theApplicationLanguage));
}

void zunField::internalChange(uiEvent &event, const QVariant &value) {
    const bRect before = bounds;
    recalcBounds();
    const auto view = myView.lock();
    if (!view) return;
    auto self = std::dynamic_pointer_cast<zunField>(weak_from_this().lock());
    // The view is told only when the width or height changed.
    if (before.w() != bounds.w() || before.h() != bounds.h())
        view->internalChange(event, QVariant::fromValue<uiSprite *>(self.get()));
    const uiEditorPtr valueEd = valueEditor();
    // The scroll follows whichever editor sent the change, or else whichever editor recognises the
    // value as its own.
    auto *sender = value.value<uiSprite *>();
    if (sender && sender == myLabel.get())
        view->scrollForEditor(event, getBounds(), myLabel.get());
    else if (sender && valueEd && sender == valueEd.get())
        view->scrollForEditor(event, getBounds(), valueEd.get());
    else if (valueEd && valueEd->isMine(value))
        view->scrollForEditor(event, getBounds(), valueEd.get());
    else if (myLabel && myLabel->isMine(value))
        view->scrollForEditor(event, getBounds(), myLabel.get());
}

void zunField::joinLabelBounds() {
    selectBounds = bounds;
    if (!withLabel()) return;
    const bRect lb = myLabel->getBounds();
    // For example, a label at (0,0,50,10) and a field at (0,14,80,20) give selectBounds
    // (0,0,80,34).
    const double l = std::min(lb.x(), bounds.x()), t = std::min(lb.y(), bounds.y());
    const double r = std::max(lb.x() + lb.w(), bounds.x() + bounds.w());
    const double b = std::max(lb.y() + lb.h(), bounds.y() + bounds.h());
    selectBounds = bRect(l, t, r - l, b - t);
}

void zunField::linkLabelAndTag() {
    ddStuff &rows = *stuff();
    const ddValue pos = rows.at(positionProperty);
    // A stored position wins; without one, the current location is stored.
    if (auto p = pos.as<pPoint>()) loc->becomes(p->x, p->y);
    else rows.setAt(positionProperty, std::make_shared<pPoint>(*loc));
    if (myLabel) {
        myLabel->resp = weak_from_this();
        // The label sits one font size plus the margin above the field's location.
        myLabel->linkStuff(labelProperty, bPoint(loc->x, loc->y - fontSize - margeXY));
        myLabel->minDim.x = startWidthLabel;
    }
    // A stored tag replaces the current one; without one, the current tag is stored.
    if (auto stored = rows.at(tagProperty).as<pPlainString>()) myTag = stored->text;
    else rows.setAt(tagProperty, std::make_shared<pPlainString>(myTag));
    labelAtTag = label();
}

void zunField::makeLabelEditor(const someParams &style) {
    myLabel = std::make_shared<zunFieldEditor>(style, bPoint());
    myLabel->singleLineOnly = true;
    myLabel->resp = weak_from_this();
}

void zunField::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (hidden) return;
    drawLabel(event, g, finder);
    drawLiButtons(event, selectBounds.x() + selectBounds.w(), selectBounds.y() - 2, 4, g, finder);
    drawValue(event, g, finder);
    // The halo is drawn only in a pass with a finder, around the joined bounds, 4 pixels wider on
    // each side.
    if (finder && selected()) {
        const bRect r = selectBounds;
        g.drawHalo(r.x() - 4, r.y() - 4, r.w() + 8, r.h() + 8, 2, palette.halo, palette.card);
    }
}

namespace {
void clearUnder(uiEditor &ed, bool clear, const zunFieldColors &pal, bGraphics &g) {
    // The rectangle reaches one pixel beyond the larger of the drawn size and the minimum size.
    const bRect r(ed.topX - 1, ed.topY - 1, std::max(ed.topW, ed.minDim.x) + 2,
                  std::max(ed.topH, ed.minDim.y) + 2);
    // An editor in edition always gets paper behind it (white when printing); otherwise the card
    // colour is painted only when asked.
    if (ed.inEdition) {
        g.setForeColor(g.forPrinting ? QColor(0xFFFFFF) : readingComfort::paper(pal.cardLight));
        g.fillRect(r);
    } else if (clear) {
        g.setForeColor(pal.card);
        g.fillRect(r);
    }
}
} // namespace

void zunField::drawLabel(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (!myLabel) return;
    clearUnder(*myLabel, doClearUnderneath && withLabel(), palette, g);
    // With dontEdit the label is drawn without the finder.
    if (!dontShowLabel) myLabel->draw(event, g, dontEdit ? nullptr : finder);
}

void zunField::drawValue(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const uiEditorPtr ed = valueEditor();
    if (!ed) return;
    clearUnder(*ed, doClearUnderneath, palette, g);
    ed->draw(event, g, finder);
}

void zunField::drawLiButtons(uiEvent &event, double right, double top, double gap, bGraphics &g,
                             bGraphics *finder) {
    // Buttons go from right to left. With right at 100, diameters of 10 and a gap of 4, they are
    // drawn at x 90 and then x 76, each centred vertically on top.
    double x = right;
    for (const auto &b : btnLittle) {
        x -= b->diametre;
        b->drawAt(event, g, finder, x, top - b->diametre / 2);
        x -= gap;
    }
}
