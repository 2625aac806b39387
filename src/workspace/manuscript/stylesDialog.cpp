// stylesDialog.cpp — the paragraph styles dialog and its veil.
#include "workspace/manuscript/stylesDialog.h"

#include "base/appIdentity.h"
#include "base/trace.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/menuAnchor.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "text/paragStyle.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include "textedit/uiFieldWithMenu.h"
#include "workspace/manuscript/wkspPage.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace {

// Looks up the interface text for a plain C string key, so the dialog's labels can be written as
// literals and still follow the language shown.
QString text(const char *key) { return docTexts::text(QString::fromLatin1(key)); }

// The three dialog colours share hue 210 and differ only in saturation and brightness: the strong
// frame colour is used for borders, headers, the selected paragraph and the focused field.
QColor frameColour() { return mathAndGraphics::HSB(210, 90, 50); }
QColor previewColour() { return mathAndGraphics::HSB(210, 20, 88); }
QColor panelColour() { return mathAndGraphics::HSB(210, 8, 98); }
// The veil is translucent (alpha 150 of 255), so the tiled background drawn under it still shows
// through, darkened.
QColor veilColour() { return QColor(16, 28, 48, 150); }

// An entry field of the dialog: a press on it gives it the keyboard, and a value typed in it is
// taken when it loses the keyboard, as when Return is pressed.
class stylesField : public uiFieldWithMenu {
public:
    using uiFieldWithMenu::uiFieldWithMenu;
    // Compared in focusLoosing so that leaving a field whose text did not change reports nothing;
    // setFieldText keeps it in step, so values the dialog writes itself never come back as if
    // typed.
    QString taken; // the text last handed to the dialog

    // The field is made the canvas's editor only when it is not one already, so a press in the
    // focused field goes straight to the field's own handling and does not activate it again.
    bool mouseDown(uiEvent &event) override {
        const auto canvas = event.canvas();
        const auto self = std::dynamic_pointer_cast<uiFieldWithMenu>(shared_from_this());
        if (canvas && self && canvas->theEditor() != self) canvas->activateEditor(event, self);
        return uiFieldWithMenu::mouseDown(event);
    }
    // The base class runs first, then the dialog is told with an empty value, which its action
    // treats as "take this value", not as a Tab.
    void focusLoosing(uiEvent &event) override {
        uiFieldWithMenu::focusLoosing(event);
        if (text() == taken) return;
        taken = text();
        if (const auto b = boss.lock()) b->action(event, this, QVariant());
    }
};

// The style the controls' labels and fields are written in.
std::shared_ptr<textStyle> controlStyle() {
    // A new style is made on each call, so no two fields share one object: the system font at 12
    // points, with the three flags off.
    auto s = std::make_shared<textStyle>();
    s->set(globWksp::theFontSystem, 12, false, false, false, 0);
    return s;
}

} // namespace

// ---- the veil --------------------------------------------------------------------------------

stylesBackground::stylesBackground(const std::shared_ptr<stylesDialog> &d) : dialog(d) {}

// The veil holds the dialog only weakly and draws nothing once the dialog is gone; otherwise all
// of its drawing is the dialog's drawBack.
void stylesBackground::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (const auto d = dialog.lock()) d->drawBack(event, g, finder);
}

// ---- construction ----------------------------------------------------------------------------

stylesDialog::stylesDialog(const std::shared_ptr<wkspPage> &page) : myMaster(page) {
    // The three slots get default styles so they are never null before firstFrame replaces them
    // with the page's own.
    active();
    fond = std::make_shared<uiBitmap>(QStringLiteral("fond marqrela"));
    for (int i = 0; i < 3; ++i) {
        pgStyle[size_t(i)] = std::make_shared<paragStyle>();
        txStyle[size_t(i)] = std::make_shared<textStyle>();
    }
}

// Building goes through create because the veil and the controls both need a shared pointer to the
// dialog, which shared_from_this cannot give inside the constructor.
stylesDialogPtr stylesDialog::create(const std::shared_ptr<wkspPage> &page) {
    auto d = std::make_shared<stylesDialog>(page);
    d->voileNoir = std::make_shared<stylesBackground>(d);
    d->constructPanel();
    return d;
}

// Each field starts empty, wraps at w, is held at least w by h, takes at most 60 characters, and
// reports to the dialog as its boss.
std::shared_ptr<uiFieldWithMenu> stylesDialog::makeField(int w, int h) {
    auto presenter = std::make_shared<textPresenter>();
    presenter->defaultTextStyle = controlStyle();
    presenter->chopInParags(QString());
    presenter->setWrapAndWidth(w, false);
    auto f = std::make_shared<stylesField>(presenter, bPoint(0, 0), 0,
                                           std::weak_ptr<ActionnABLE>(
                                               std::static_pointer_cast<uiSprite>(shared_from_this())));
    f->topW = w;
    f->topH = h;
    f->minDim = bPoint(w, h);
    f->fieldMaximumLength = 60;
    f->active();
    return f;
}

void stylesDialog::constructPanel() {
    const auto self = std::weak_ptr<ActionnABLE>(std::static_pointer_cast<uiSprite>(shared_from_this()));
    // btn[0] is Cancel and btn[1] is OK; action, accessibleChildren and draw all rely on this
    // order.
    btn[0] = std::make_shared<btnText>(self, text("B annul"), 120);
    btn[1] = std::make_shared<btnText>(self, QStringLiteral("OK"), 120);

    fieldStyle = makeField(110, 20);
    fieldStyle->dontEdit = true; // the style is chosen, not typed
    // The value of each entry is picked by the key's last digit: "StyDia0" gives "Chapitre",
    // "StyDia1" "Extrait", "StyDia2" "Texte". action decodes the choice from the first letter of
    // the field's shown text, not from this value.
    for (const char *key : {"StyDia0", "StyDia1", "StyDia2"})
        fieldStyle->menu().addSimple(text(key), QStringList{"Chapitre", "Extrait", "Texte"}.at(
                                                    QString::fromLatin1(key).right(1).toInt()));
    fieldFont = makeField(176, 20);
    fieldSize = makeField(64, 20);
    // Each entry shows the number right-aligned over four characters and then "pt", for example "
    // 12 pt", and carries the plain integer.
    for (int size : {8, 10, 12, 14, 16, 18, 21, 24, 32, 48})
        fieldSize->menu().addSimple(QStringLiteral("%1 pt").arg(size, 4), size);
    // For each k, fieldDX[k] and fieldDY[k] form a column: left, right and first line indents
    // above, and space before, space after and leading below, as labelled in draw.
    for (size_t k = 0; k < 3; ++k) {
        fieldDX[k] = makeField(64, 20);
        for (int v : {0, 24, 48, 72})
            fieldDX[k]->menu().addSimple(QStringLiteral("%1 pt").arg(v, 4), v);
        fieldDY[k] = makeField(64, 20);
        for (int v : {0, 1, 3, 6, 12, 24})
            fieldDY[k]->menu().addSimple(QStringLiteral("%1 pt").arg(v, 4), v);
    }
    const char *names[5] = {"Left", "Centered", "Right", "Bold", "Italic"};
    for (size_t k = 0; k < 5; ++k) {
        // The first three checks are the alignment radios (left, centered, right); checks[3] is
        // bold and checks[4] is italic.
        const bool radio = k < 3;
        checks[k] = std::make_shared<btnRadioCheck>(self, text(names[k]),
                                                    radio ? QStringLiteral("litRound") : QStringLiteral("little"),
                                                    radio ? QStringLiteral("ico radio") : QStringLiteral("ico checked"),
                                                    radio);
        checks[k]->active();
    }
    // The Tab order, which wraps from the last field back to the first; the style field is left
    // out because it is chosen from its menu, not typed.
    tabNavig = {fieldFont, fieldSize, fieldDX[0], fieldDX[1], fieldDX[2], fieldDY[0], fieldDY[1], fieldDY[2]};
}

// ---- opening, first frame, closing -----------------------------------------------------------

void stylesDialog::open(uiEvent &event) {
    // phase_ stays 0 until firstFrame runs, and frame is counted in draw, so firstFrame waits
    // until the dialog has been drawn once.
    rendu = phase_ = frame = 0;
    frozen = false;
    backupDocument.reset();
    backupEditor.reset();
    isOverZone = -1;
    if (const auto canvas = event.canvas()) {
        width = canvas->width();
        height = canvas->height();
    }
    thereIsChanges = false;
}

// Saves the canvas's document and editor, then shows the veil in the document's place and makes
// the dialog the editor so keys come to it; frozen tells close that there is something to put
// back.
void stylesDialog::freezeStageSprites(uiEvent &event) {
    const auto canvas = event.canvas();
    if (!canvas) return;
    backupDocument = canvas->theDocument;
    backupEditor = canvas->theEditor();
    frozen = true;
    canvas->theDocument = voileNoir;
    canvas->activateEditor(event, std::dynamic_pointer_cast<focusABLE>(shared_from_this()));
}

void stylesDialog::firstFrame(uiEvent &event) {
    freezeStageSprites(event);
    mustRedraw(event, 1);
    phase_ = 1;
    rendu = 0;
    const auto page = myMaster.lock();
    for (int i = 0; i < 3; ++i) {
        // Without the page, each slot starts from empty parameters.
        someParams set = page ? page->styles[size_t(i)] : someParams();
        // Slots index text 0, excerpt 1, chapter 2, while selectedParag counts down from the
        // chapter as 0, so slot = 2 - selectedParag: choosing the chapter (0) edits slot 2.
        pgStyle[size_t(i)] = textUtils::someParams2paragStyle(&set, nullptr, nullptr, nullptr);
        txStyle[size_t(i)] = textUtils::someParams2textStyle(&set, nullptr, nullptr, nullptr);
    }
    // The chapter's preview shows no page break: no page start, and a name the text does not
    // mark as a chapter (the style sets are named again when they are handed over).
    pgStyle[2]->pageFeed = false;
    pgStyle[2]->name = QStringLiteral("preview");
    // The preview paragraphs are added chapter first, so preview paragraph i matches selectedParag
    // i and the zones drawn in drawBack.
    display = std::make_shared<textPresenter>();
    display->setWrapAndWidth(widthTexte, true);
    display->addQuick(text("Chapter:"), pgStyle[2], txStyle[2]);
    display->addQuick(text("Excerpt:"), pgStyle[1], txStyle[1]);
    display->addQuick(text("Text:"), pgStyle[0], txStyle[0]);
    layOutPreview();
    // The style field is filled as well, since nothing has set it yet.
    updatePanel(event, true);
}

void stylesDialog::close(uiEvent &event) {
    // Read before phase_ is reset, so only a dialog that really opened can hand its styles over.
    const bool wasOpen = phase_ == 1;
    phase_ = 0; // from now on the controls tell nothing
    const auto canvas = event.canvas();
    if (canvas) {
        // Only what the first frame saved is put back.
        if (frozen) {
            canvas->theDocument = backupDocument.lock();
            canvas->activateEditor(event, backupEditor.lock());
        }
        // The hover state, the pointer and the dialog are cleared even when nothing was frozen.
        canvas->theRollOver.reset();
        canvas->cursor(std::nullopt);
        canvas->showDialog(nullptr);
    }
    frozen = false;
    backupDocument.reset();
    backupEditor.reset();
    // Cancel and Escape clear thereIsChanges before calling close, so only OK, Return, or a close
    // with changes pending reaches the page.
    if (wasOpen && thereIsChanges)
        if (const auto page = myMaster.lock()) page->allStylesChanged(event, styleSets());
    thereIsChanges = false;
    if (canvas) canvas->pleaseRedraw(1);
}

std::vector<std::shared_ptr<uiSprite>> stylesDialog::accessibleChildren() const {
    // OK comes first, then Cancel, then the five checks; the entry fields are not listed.
    std::vector<std::shared_ptr<uiSprite>> out = {btn[1], btn[0]};
    out.insert(out.end(), checks.begin(), checks.end());
    return out;
}

std::vector<someParams> stylesDialog::styleSets() const {
    std::vector<someParams> sets(3);
    for (int i = 0; i < 3; ++i) {
        // A copy, so the chapter's preview slot keeps its page break turned off while the
        // handed-over set gets it back.
        paragStyle p = *pgStyle[size_t(i)];
        if (i == 2) p.pageFeed = true; // the chapter breaks pages again
        p.intoSomeParams(&sets[size_t(i)]);
        // pageFeed is written explicitly after intoSomeParams, so the set always carries it.
        sets[size_t(i)].set("pageFeed", p.pageFeed);
        txStyle[size_t(i)]->intoSomeParams(&sets[size_t(i)]);
        // Overwrites any name from the styles, including "preview", with the page's name for slot
        // i: 0 "texte", 1 "extrait", 2 "chapitre".
        sets[size_t(i)].set("name", QStringList{"texte", "extrait", "chapitre"}.at(i));
    }
    return sets;
}

void stylesDialog::initMenuFont() {
    menuAnchor &menu = fieldFont->menu();
    menu.addStart(nullptr, false);
    // Every installed family becomes a menu entry whose value is the family name.
    for (const QString &family : QFontDatabase::families())
        menu.addSimple(family, family);
    // Stops nextFrame from building the font menu again.
    atLeastOnce = true;
}

void stylesDialog::nextFrame(uiEvent &event) {
    if (phase_ == 0) {
        // Opening waits for frame > 0, that is, for a first draw after open.
        if (frame > 0) firstFrame(event);
    } else if (!atLeastOnce) {
        // Once open, the font list is built on a later frame, never inside firstFrame, and only
        // once.
        initMenuFont();
    }
}

// ---- the controls ----------------------------------------------------------------------------

void stylesDialog::setFieldText(uiEvent &event, uiFieldWithMenu &field, const QString &value) {
    // Sets the text without reporting it: lastText and taken are updated too, so focusLoosing sees
    // no change and the dialog does not take its own value back as an edit.
    field.changeSrcData(event, value);
    field.lastText = value;
    if (auto *own = dynamic_cast<stylesField *>(&field)) own->taken = value;
}

void stylesDialog::updatePanel(uiEvent &event, bool withStyleField) {
    // An out-of-range selectedParag is clamped, so the slot is always 0 to 2; the fields show the
    // slot's values rounded to whole points.
    const size_t s = size_t(2 - std::clamp(selectedParag, 0, 2));
    const auto number = [](double v) { return QString::number(qRound(v)); };
    setFieldText(event, *fieldFont, txStyle[s]->tFont);
    setFieldText(event, *fieldSize, number(txStyle[s]->tSize));
    setFieldText(event, *fieldDX[0], number(pgStyle[s]->dxLeft));
    setFieldText(event, *fieldDX[1], number(pgStyle[s]->dxRight));
    setFieldText(event, *fieldDX[2], number(pgStyle[s]->dxFirst));
    setFieldText(event, *fieldDY[0], number(pgStyle[s]->dyBefore));
    setFieldText(event, *fieldDY[1], number(pgStyle[s]->dyAfter));
    setFieldText(event, *fieldDY[2], number(pgStyle[s]->dyLine));
    checks[3]->state = txStyle[s]->tBold ? 1 : 0;
    checks[4]->state = txStyle[s]->tItalic ? 1 : 0;
    // Skipped when the style field sent the change, because its text already shows the choice.
    if (withStyleField)
        setFieldText(event, *fieldStyle,
                     text(selectedParag == 0 ? "StyDia0" : selectedParag == 1 ? "StyDia1" : "StyDia2"));
    updateChecks();
}

void stylesDialog::updateChecks() {
    const size_t s = size_t(2 - std::clamp(selectedParag, 0, 2));
    int a = pgStyle[s]->align;
    // An alignment outside 1 to 3 is shown as left, so exactly one radio is on.
    if (a < 1 || a > 3) a = 1;
    for (int k = 0; k < 3; ++k)
        checks[size_t(k)]->state = a == k + 1 ? 1 : 0;
}

// Accepts a comma or a typographic minus and reads only the leading number, ignoring what follows:
// "12,5 pt" gives 12.5, "-.5" gives -0.5, and "pt" or an empty text gives 0.
double stylesDialog::leadingNumber(const QString &typed) {
    QString t = typed.trimmed();
    t.replace(QChar(0x2212), u'-'); // the typographic minus
    t.replace(u',', u'.');
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const auto match = number.match(t);
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

void stylesDialog::changed(uiEvent &event) {
    // The preview is laid out again, and thereIsChanges enables OK and lets close hand the styles
    // over.
    layOutPreview();
    thereIsChanges = true;
    mustRedraw(event, 1);
}

void stylesDialog::action(uiEvent &event, uiSprite *sender, const QVariant &value) {
    // Checking phase_ also stops the focusLoosing that close's editor change can trigger from
    // editing the styles again.
    if (phase_ != 1 || !sender) return; // nothing is read before the first frame, nor once closed
    const size_t s = size_t(2 - std::clamp(selectedParag, 0, 2));
    if (sender == btn[0].get()) {
        // Changes are dropped before close, so nothing reaches the page.
        thereIsChanges = false;
        close(event);
        return;
    }
    if (sender == btn[1].get()) {
        // A value typed and not yet taken counts.
        if (const auto field = focusedField(event)) action(event, field.get(), QVariant());
        close(event);
        return;
    }
    // A field's Tab, Return or Enter: its value is taken; Tab goes on to the next field.
    const uiKey key = value.typeId() == QMetaType::QString ? keyOf(value.toString()) : uiKey(0);
    if (key == uiKey::Tab) {
        // The value is taken through the plain path first. A sender not in the Tab list leaves
        // next at 0, the first field.
        action(event, sender, QVariant());
        size_t next = 0;
        for (size_t i = 0; i < tabNavig.size(); ++i)
            if (tabNavig[i].get() == sender) next = (i + 1) % tabNavig.size();
        if (const auto canvas = event.canvas()) {
            canvas->activateEditor(event, tabNavig[next]);
            tabNavig[next]->selectText(1, tabNavig[next]->src->length() + 1);
        }
        mustRedraw(event, 1);
        return;
    }
    if (sender == fieldStyle.get()) {
        const QString chosen = fieldStyle->text().trimmed();
        const QChar first = chosen.isEmpty() ? QChar() : chosen.front().toUpper();
        // The first letter of the chosen label decides: C is the chapter (0), E the excerpt (1),
        // anything else, including empty, the body text (2).
        selectedParag = first == u'C' ? 0 : first == u'E' ? 1 : 2;
        updatePanel(event, false);
        mustRedraw(event, 1);
        return;
    }
    // A snapshot of the slot's two styles, compared after the edit to tell a real change from a
    // value taken again.
    const QString styleBefore = pgStyle[s]->toStr() + txStyle[s]->toStr();
    auto *field = dynamic_cast<uiFieldWithMenu *>(sender);
    // The value is rounded, clamped and written back to the field, so the field shows what is
    // used: "200" for the size becomes 120.
    const auto clampedField = [&](double lo, double hi) {
        const int v = int(std::clamp(std::round(leadingNumber(field->text())), lo, hi));
        setFieldText(event, *field, QString::number(v));
        return v;
    };
    if (sender == fieldFont.get()) {
        const QString font = fieldFont->text().trimmed();
        // An empty font is refused and the field shows the slot's font again.
        if (font.isEmpty()) {
            setFieldText(event, *fieldFont, txStyle[s]->tFont);
            return;
        }
        txStyle[s]->tFont = font;
    } else if (sender == fieldSize.get()) {
        txStyle[s]->tSize = clampedField(4, 120);
    } else if (sender == checks[3].get()) {
        txStyle[s]->tBold = checks[3]->state == 1;
        trace::put("Changing BOLD of parag :" + QString::number(s) + "   state==" +
                   QString::number(checks[3]->state));
    } else if (sender == checks[4].get()) {
        txStyle[s]->tItalic = checks[4]->state == 1;
        trace::put("Changing ITALIC of parag :" + QString::number(s) + "   state==" +
                   QString::number(checks[4]->state));
    } else if (sender == checks[0].get() || sender == checks[1].get() || sender == checks[2].get()) {
        // Radio 0 gives alignment 1 (left), radio 1 gives 2 (centered), radio 2 gives 3 (right).
        pgStyle[s]->setAlign(sender == checks[0].get() ? 1 : sender == checks[1].get() ? 2 : 3);
        updateChecks();
    } else if (sender == fieldDX[0].get()) {
        // Indents and spacings are all kept within -60 to 60 points.
        pgStyle[s]->dxLeft = clampedField(-60, 60);
    } else if (sender == fieldDX[1].get()) {
        pgStyle[s]->dxRight = clampedField(-60, 60);
    } else if (sender == fieldDX[2].get()) {
        pgStyle[s]->dxFirst = clampedField(-60, 60);
    } else if (sender == fieldDY[0].get()) {
        pgStyle[s]->dyBefore = clampedField(-60, 60);
    } else if (sender == fieldDY[1].get()) {
        pgStyle[s]->dyAfter = clampedField(-60, 60);
    } else if (sender == fieldDY[2].get()) {
        pgStyle[s]->dyLine = clampedField(-60, 60);
    } else {
        trace::put(QStringLiteral("stylesDialog:: bouton inconnu??"));
        return;
    }
    // thereIsChanges is left as it was when nothing changed, so retyping the same value does not
    // enable OK.
    if (pgStyle[s]->toStr() + txStyle[s]->toStr() == styleBefore) { // a value taken again
        mustRedraw(event, 1);
        return;
    }
    // Renewing the generation makes the preview measure the text again, not only redraw it.
    txStyle[s]->generation.renew(); // the preview measures again
    changed(event);
}

// Only a field in the Tab list counts, so the style field is never returned even when it holds the
// keyboard.
std::shared_ptr<uiFieldWithMenu> stylesDialog::focusedField(uiEvent &event) const {
    const auto canvas = event.canvas();
    const auto editor = canvas ? canvas->theEditor() : nullptr;
    if (!editor) return nullptr;
    for (const auto &f : tabNavig)
        if (f == editor) return f;
    return nullptr;
}

// ---- keys and mouse --------------------------------------------------------------------------

bool stylesDialog::keyDown(uiEvent &event, const QString &key) {
    // Every key is swallowed, even before the first frame, so none reaches the frozen editor
    // underneath.
    if (phase_ != 1) return true; // nothing is read before the first frame
    const auto field = focusedField(event);
    // The focused field gets the key first; what it uses goes no further.
    if (field && field->keyDown(event, key)) {
        mustRedraw(event, 1);
        return true;
    }
    const uiKey code = keyOf(key);
    if (code == uiKey::Return || code == uiKey::LineFeed || code == uiKey::Enter) {
        // Return in a field takes its value; with no field focused it closes and keeps the
        // changes, like OK.
        if (field)
            action(event, field.get(), QVariant());
        else
            close(event);
    } else if (code == uiKey::Escape) {
        if (field) {
            // The first Escape only releases the field; a second one closes without the changes.
            if (const auto canvas = event.canvas()) canvas->activateEditor(event, nullptr);
        } else {
            thereIsChanges = false;
            close(event);
        }
    } else if (code == uiKey::Tab) {
        if (field)
            action(event, field.get(), key);
        else if (const auto canvas = event.canvas(); canvas && !tabNavig.empty())
            canvas->activateEditor(event, tabNavig.front());
    }
    mustRedraw(event, 1);
    return true;
}

// Presses are taken here and acted on in mouseUp.
bool stylesDialog::mouseDown(uiEvent &) {
    return true; // nothing under the dialog can be reached
}

int stylesDialog::locate() const {
    // zoneParag is set in drawBack, so the zones follow the last drawn preview; the index found is
    // a selectedParag value.
    for (int i = 0; i < 3; ++i)
        if (bRect(zoneParag[size_t(i)]).contains(mx, my)) return i;
    return -1;
}

void stylesDialog::mouseMove(uiEvent &event) {
    mx = event.mousex;
    my = event.mousey;
    const int over = phase_ == 1 ? locate() : -1;
    // The redraw and the pointer change happen only when the hovered paragraph changes.
    if (over == isOverZone) return;
    isOverZone = over;
    mustRedraw(event, 1);
    if (const auto canvas = event.canvas())
        canvas->cursor(over >= 0 ? std::optional<QCursor>(QCursor(Qt::PointingHandCursor)) : std::nullopt);
}

void stylesDialog::mouseUp(uiEvent &, uiEvent &over) {
    if (phase_ != 1) return;
    mx = over.mousex;
    my = over.mousey;
    isOverZone = locate();
    if (isOverZone == -1) return;
    selectedParag = isOverZone;
    updatePanel(over, true);
    mustRedraw(over, 1);
    // The hover is cleared after a choice, so the outline returns only on the next move.
    isOverZone = -1;
}

// ---- layout and drawing ----------------------------------------------------------------------

void stylesDialog::layOutPreview() {
    if (!display) return;
    // The wrap width follows widthTexte, which drawBack may have changed since the last layout.
    display->setWrapAndWidth(widthTexte, true);
    display->recalcAfter(true);
}

// Centres the whole block, preview plus gap plus panel, not the preview alone.
double stylesDialog::previewX() const { return std::round(width / 2.0 - widthPanel / 2.0); }

double stylesDialog::previewY() const {
    const double h = display ? display->height : 0;
    const double top = globWksp::topPanelHeight + 16;
    // Centred vertically, but never above 16 points below the top panel.
    return std::round(std::max(top, height / 2.0 - h / 2.0));
}

// The panel stands 32 points right of the preview column.
double stylesDialog::panelX() const { return previewX() + widthTexte + 32; }

double stylesDialog::panelY() const {
    // With a canvas 800 high, 400 - 154 gives 246, unless the top panel pushes it lower.
    return std::round(std::max(double(globWksp::topPanelHeight + 16), height / 2.0 - 130 - 24));
}

void stylesDialog::drawBack(uiEvent &event, bGraphics &g, bGraphics *) {
    if (const auto canvas = event.canvas()) {
        width = canvas->width();
        height = canvas->height();
    }
    // The preview column takes what the panel leaves, so that long styles stay in the window.
    widthTexte = std::clamp(width - panelWidth - 32 - 48, 260, 460);
    widthPanel = widthTexte + 32 + panelWidth;
    if (fond->hasPicture() && fond->pic)
        for (int y = 0; y < height; y += 136)
            g.drawPicture(fond->pic, 0, y, width, 136);
    g.setForeColor(veilColour());
    g.fillRect(0, 0, width, height);
    if (!display) return;
    // The preview is laid out again only when its width no longer matches widthTexte.
    if (display->width() != widthTexte) layOutPreview();
    const double x0 = previewX(), y0 = previewY();
    g.setForeColor(previewColour());
    g.fillRect(x0 - 8, y0 - 8, widthTexte + 16, display->height + 16);
    g.setPen(1);
    g.setForeColor(frameColour());
    g.drawRect(x0 - 8, y0 - 8, widthTexte + 16, display->height + 16);
    for (int i = 0; i < 3 && i < int(display->chops.size()); ++i) {
        // The preview shows the chapter first: its paragraph i is selectedParag's order.
        zoneParag[size_t(i)] = bRect(x0 - 1, y0 + display->paragTop(i), widthTexte + 2, display->paragHeight(i) - 1);
        const bRect &z = zoneParag[size_t(i)];
        // The chosen paragraph gets a white fill and a frame; one that is only hovered gets the
        // frame alone.
        if (i == selectedParag) {
            g.setForeColor(QColor(Qt::white));
            g.fillRect(z);
            g.setForeColor(frameColour());
            g.drawRect(z);
        } else if (i == isOverZone) {
            g.setForeColor(frameColour());
            g.drawRect(z);
        }
    }
    // The text is drawn last, over the highlight fills.
    display->draw(g, x0, y0);
}

void stylesDialog::drawLabel(bGraphics &g, const QString &label, double x, double y, bool bold) {
    // Headers are bold at 13 points in the frame colour; plain labels are 12 points in grey.
    g.textSettings(globWksp::theFontSystem, bold ? 13 : 12, bold, false, false);
    g.setForeColor(bold ? frameColour() : QColor(0x303840));
    g.drawString(label, x, y);
}

void stylesDialog::placeControls(bGraphics &g) {
    // Every control is placed relative to the panel's corner, so the panel can move with the
    // canvas size.
    const double px = panelX(), py = panelY();
    // The style field stands after the header, however long the header is in the language shown.
    g.textSettings(globWksp::theFontSystem, 13, true, false, false);
    const double header = g.stringWidth(text("Modify Style:"));
    const auto placeField = [](uiFieldWithMenu &f, double x, double y) {
        f.topX = x;
        f.topY = y;
    };
    // The style field stands at least 150 from the panel's left edge, or 14 past the header when
    // that is wider: a header 170 wide puts it at 184.
    placeField(*fieldStyle, px + std::max(150.0, std::ceil(header) + 14), py + 14);
    placeField(*fieldFont, px + 80, py + 68);
    placeField(*fieldSize, px + 80, py + 98);
    checks[3]->moveTo(px + 166, py + 108);
    checks[4]->moveTo(px + 226, py + 108);
    checks[0]->moveTo(px + 18, py + 168);
    checks[1]->moveTo(px + 104, py + 168);
    checks[2]->moveTo(px + 204, py + 168);
    for (size_t k = 0; k < 3; ++k) {
        // The spacing fields stand in three columns 96 apart, each under its own label.
        placeField(*fieldDX[k], px + 12 + 96 * double(k), py + 226);
        placeField(*fieldDY[k], px + 12 + 96 * double(k), py + 272);
    }
    // Cancel and OK stand 66 points either side of the panel's centre, near its bottom edge.
    btn[0]->moveTo(px + panelWidth / 2.0 - 66, py + panelHeight - 14);
    btn[1]->moveTo(px + panelWidth / 2.0 + 66, py + panelHeight - 14);
}

void stylesDialog::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // Counted before the phase test, so nextFrame can tell that a frame was drawn before opening.
    ++frame;
    if (phase_ != 1) return;
    if (const auto canvas = event.canvas()) {
        width = canvas->width();
        height = canvas->height();
    }
    if (finder) {
        // Filling the whole hit map with the dialog's identity sends every press on the canvas to
        // the dialog.
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(0, 0, width, height);
    }
    placeControls(g);
    const double px = panelX(), py = panelY();
    g.setForeColor(panelColour());
    g.fillRect(px - 12, py - 12, panelWidth + 24, panelHeight + 24);
    g.setPen(1);
    g.setForeColor(frameColour());
    g.drawRect(px - 12, py - 12, panelWidth + 24, panelHeight + 24);

    btn[0]->inactif = false;
    // OK is only active once a value has really changed.
    btn[1]->inactif = !thereIsChanges;
    // The body text takes its emphasis in the story, not from its style.
    checks[3]->inactif = checks[4]->inactif = selectedParag == 2;

    drawLabel(g, text("Modify Style:"), px, py + 29, true);
    drawLabel(g, text("LOOK"), px, py + 56, true);
    drawLabel(g, text("ALIGNMENT"), px, py + 146, true);
    drawLabel(g, text("SPACING"), px, py + 204, true);
    drawLabel(g, text("Font:"), px + 12, py + 83);
    drawLabel(g, text("Size:"), px + 12, py + 113);
    const char *dx[3] = {"Left:", "Right:", "First Line:"}, *dy[3] = {"Before:", "After:", "Leading:"};
    for (size_t k = 0; k < 3; ++k) {
        drawLabel(g, text(dx[k]), fieldDX[k]->topX, py + 221);
        drawLabel(g, text(dy[k]), fieldDY[k]->topX, py + 267);
    }
    // The style field is added here, so it is drawn with a frame although it is not in the Tab
    // order.
    std::vector<std::shared_ptr<uiFieldWithMenu>> fields = tabNavig;
    fields.push_back(fieldStyle);
    const auto editor = event.canvas() ? event.canvas()->theEditor() : nullptr;
    for (const auto &f : fields) {
        const bool focused = editor == f;
        const bRect b = f->getBounds(); // the text's own size when larger than the field's
        g.setForeColor(QColor(Qt::white));
        g.fillRect(b.x() - 4, b.y() - 3, b.w() + 6, b.h() + 6);
        g.setForeColor(focused ? frameColour() : QColor(0x9AA6B4));
        // The focused field's frame is drawn twice as thick and in the frame colour; the pen is
        // set back to 1 for what follows.
        g.setPen(focused ? 2 : 1);
        g.drawRect(b.x() - 4, b.y() - 3, b.w() + 6, b.h() + 6);
        g.setPen(1);
        f->draw(event, g, finder);
    }
    for (const auto &c : checks)
        c->draw(event, g, finder);
    for (const auto &b : btn)
        b->draw(event, g, finder);
}
