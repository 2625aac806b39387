// rewoDialog.cpp — the linking words picker.
#include "workspace/manuscript/rewoDialog.h"

#include "base/appIdentity.h"
#include "canvas/btnText.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "store/appLibrary.h"
#include "text/bClipboard.h"
#include "text/textObj.h"
#include "text/textStyle.h"
#include "textedit/uiTextEditor.h"
#include "workspace/manuscript/wkspEditView.h"

#include <cmath>

namespace {

// This one colour serves the tile names, the words, the band line and the outlines.
QColor textColour() { return mathAndGraphics::HSB(210, 90, 50); }

// The bottom band holds the example line and the three buttons; tiles and word cells stay above
// it.
constexpr int bandHeight = 50;
// The index shows the twelve kinds as four columns by three rows, filled row by row.
constexpr int indexColumns = 4, indexRows = 3;
constexpr double tileGap = 8, pictureGap = 6;

} // namespace

rewoDialog::rewoDialog(const std::shared_ptr<wkspEditView> &view) : myView(view) {
    active();
    // When the background picture is present, its height sets panelHeight.
    fond = std::make_shared<uiBitmap>(QStringLiteral("fond marqrela"));
}

rewoDialogPtr rewoDialog::create(const std::shared_ptr<wkspEditView> &view) {
    auto d = std::make_shared<rewoDialog>(view);
    // The buttons need a weak pointer to the dialog as their target, which cannot be formed inside
    // the constructor; so they are made here after make_shared, and dialogs must be built through
    // create.
    const auto self = std::weak_ptr<ActionnABLE>(std::static_pointer_cast<uiSprite>(d));
    // As action dispatches them, button 0 copies, button 1 inserts and button 2 goes back to the
    // index.
    const char *keys[3] = {"B copie", "B inser", "B index"};
    for (size_t i = 0; i < 3; ++i)
        d->buttons[i] = std::make_shared<btnText>(self, docTexts::text(QString::fromLatin1(keys[i])), 90);
    return d;
}

std::vector<std::shared_ptr<uiSprite>> rewoDialog::accessibleChildren() const {
    return {buttons.begin(), buttons.end()};
}

int rewoDialog::panelTop() const { return globWksp::topPanelHeight; }
// Without the background picture the panel is 220 high.
int rewoDialog::panelHeight() const { return fond->hasPicture() ? fond->height() : 220; }

const rewoSection *rewoDialog::section() const {
    // selectedZone -1 means the index of kinds is showing, and 0 … 11 means that kind's words are
    // showing. Every method that asks for section() branches on this null.
    if (selectedZone < 0 || selectedZone >= 12) return nullptr;
    return &globWksp::rewoPage()[size_t(selectedZone)];
}

QString rewoDialog::chosenWord() const {
    const rewoSection *s = section();
    if (!s || selectedChoice < 0 || selectedChoice >= s->choices.size()) return QString();
    // The word is lowercased here; spacedForInsertion decides its capital when it is inserted, and
    // a copied word stays lower case.
    return s->choices.at(selectedChoice).toLower();
}

void rewoDialog::open(uiEvent &event) {
    const int language = docTexts::interfaceLanguage() == 1 ? 1 : 0;
    // The words are read again when the interface language changed since they were last read.
    if (globWksp::rewoLanguage() != language) globWksp::initRelationWords(language);
    isOverZone = -1;
    selectedZone = -1;
    selectedChoice = -1;
    petitExNotice = true;
    // The picker opens on the index with nothing pointed at or chosen, laid out for the current
    // window width.
    adjustRects(event);
}

void rewoDialog::close(uiEvent &event) {
    // Clears the pointing-hand cursor that mouseMove may have set.
    if (const auto canvas = event.canvas()) canvas->cursor(std::nullopt);
    if (const auto view = myView.lock()) {
        // With a live view, taking the picker down is left to the view's marqRelaSelect; otherwise
        // the canvas drops the dialog and redraws itself.
        view->marqRelaSelect(event);
    } else if (const auto canvas = event.canvas()) {
        canvas->showDialog(nullptr);
        canvas->pleaseRedraw(1);
    }
}

void rewoDialog::adjustRects(uiEvent &event) {
    if (const auto canvas = event.canvas()) adjustRects(canvas->width());
}

void rewoDialog::adjustRects(int w) {
    // The tiles fill the panel above the bottom band, four a row in the kinds' order.
    const double top = panelTop() + tileGap, bottom = panelTop() + panelHeight() - bandHeight - tileGap;
    // Worked example: at width 800 without the background picture (panel 220 high), tileW =
    // floor((800 − 32 − 24) / 4) = 186. The tiles span 220 − 50 − 16 = 154, so tileH = floor((154
    // − 16) / 3) = 46, and the picture square is min(42, 62) = 42. The floors of 40 and 20 keep
    // tiles usable in a tiny window.
    const double tileW = std::max(40.0, std::floor((w - 2 * 16.0 - (indexColumns - 1) * tileGap) / indexColumns));
    const double tileH = std::max(20.0, std::floor((bottom - top - (indexRows - 1) * tileGap) / indexRows));
    const double side = std::min(tileH - 4, tileW / 3); // the picture's square
    const auto &kinds = globWksp::rewoPage();
    for (size_t i = 0; i < 12; ++i) {
        const double x = 16 + double(i % indexColumns) * (tileW + tileGap);
        const double y = top + double(i / indexColumns) * (tileH + tileGap);
        indexTile &t = tiles[i];
        t.picture = bRect(x + 2, y + (tileH - side) / 2, side, side);
        const double nameX = x + 2 + side + pictureGap, room = std::max(1.0, x + tileW - 4 - nameX);
        // A long name in a narrow window is written smaller rather than cut.
        textMetrics m;
        // Sizes 15 down to 11 are tried. When none fits, the loop ends at 10 without measuring it,
        // and the name is drawn at 10 and cropped.
        for (t.nameSize = 15; t.nameSize > 10; --t.nameSize) {
            m.set(kinds[i].title, globWksp::theFontWriting, int(t.nameSize), true, false);
            m.recalc();
            if (m.width <= room) break;
        }
        // The name is measured again at the size kept, because when nothing fitted m still holds
        // the 11-point measure. Its width is capped at room so the name's rectangle never passes
        // the tile.
        m.set(kinds[i].title, globWksp::theFontWriting, int(t.nameSize), true, false);
        m.recalc();
        const double nameW = std::min<double>(room, m.width), nameH = m.height;
        t.nameAscent = m.ascent;
        t.name = bRect(nameX, y + (tileH - nameH) / 2, nameW, nameH);
        rewoRect[i] = bRect(x, y, tileW, tileH);
    }
    // The word cells form three columns of four, each column a quarter of the window wide and at
    // least 100. The title and picture use the strip left of zonX. At width 800 with a 220 panel,
    // zonW = 196, zonH = 37 and zonX = 204.
    zonW = std::max(100, (w - 16) / 4);
    zonH = (panelHeight() - 72) / 4;
    zonX = zonW + 8;
    zonY = panelTop() + 10;
    // The panel spans the full width under the top panel; a release outside it closes the picker.
    panel = bRect(0, panelTop(), w, panelHeight());
}

// Answers the tile under (mx, my) while the index shows, or the word cell on a kind's page; -1
// over nothing or over a cell with no word.
int rewoDialog::locate() const {
    const rewoSection *s = section();
    if (!s) {
        for (int i = 0; i < 12; ++i)
            if (bRect(rewoRect[size_t(i)]).contains(mx, my)) return i;
        return -1;
    }
    for (int i = 0; i < int(s->choices.size()) && i < 12; ++i) {
        // Cells fill column by column: word 5 is in column 1, row 1, at (zonX + zonW, zonY +
        // zonH).
        bRect cell(zonX + zonW * (i / 4), zonY + (i % 4) * zonH, zonW, zonH);
        if (cell.contains(mx, my)) return i;
    }
    return -1;
}

void rewoDialog::mouseMove(uiEvent &event) {
    mx = event.mousex;
    my = event.mousey;
    const int over = locate();
    // The redraw and the cursor change happen only when the pointer moves to another tile or cell.
    if (over == isOverZone) return;
    isOverZone = over;
    mustRedraw(event, 1);
    if (const auto canvas = event.canvas())
        canvas->cursor(over >= 0 ? std::optional<QCursor>(QCursor(Qt::PointingHandCursor)) : std::nullopt);
}

void rewoDialog::mouseUp(uiEvent &, uiEvent &over) {
    mx = over.mousex;
    my = over.mousey;
    // A release outside the panel closes the picker without copying or inserting.
    if (!panel.contains(mx, my)) {
        close(over);
        return;
    }
    isOverZone = locate();
    if (section()) {
        selectedChoice = isOverZone; // a click on empty space un-chooses
    } else {
        if (isOverZone >= 0) {
            // On the index, a click on a tile opens that kind, while a click between tiles stays
            // on the index; either way no word is chosen.
            selectedZone = isOverZone;
            isOverZone = -1;
        }
        selectedChoice = -1;
        petitExNotice = true;
    }
    mustRedraw(over, 1);
}

void rewoDialog::mouseUpDouble(uiEvent &, uiEvent &over) {
    // A double-click on a word copies it, as the copy button does; on the index it does nothing.
    if (section() && selectedChoice >= 0) selectAndClose(over, false);
}

bool rewoDialog::keyDown(uiEvent &event, const QString &key) {
    switch (keyOf(key)) {
    case uiKey::Return:
    case uiKey::Enter:
        // Return copies the chosen word and closes the picker; with nothing chosen, selectAndClose
        // returns and the picker stays open.
        selectAndClose(event, false);
        break;
    case uiKey::Escape:
        close(event);
        break;
    case uiKey::Up:
        // Up and Down only move the band's example line up or down by one per press.
        --textOffset;
        mustRedraw(event, 1);
        break;
    case uiKey::Down:
        ++textOffset;
        mustRedraw(event, 1);
        break;
    default:
        break;
    }
    return true; // every key is the picker's while it is open
}

void rewoDialog::action(uiEvent &event, uiSprite *sender, const QVariant &) {
    // Senders are matched by identity against the three buttons made in create.
    if (sender == buttons[0].get())
        selectAndClose(event, false);
    else if (sender == buttons[1].get())
        selectAndClose(event, true);
    else if (sender == buttons[2].get())
        goIndex(event);
}

void rewoDialog::goIndex(uiEvent &event) {
    // Goes back to the index: the kinds' tiles show again, and pointing and choice are cleared.
    selectedZone = -1;
    selectedChoice = -1;
    isOverZone = -1;
    petitExNotice = true;
    mustRedraw(event, 1);
}

QString rewoDialog::spacedForInsertion(const QString &word, const QString &text, int at, int n) {
    // Positions are 1-based; a paragraph end counts one character.
    const QChar before = at >= 2 && at - 2 < text.size() ? text.at(at - 2) : QChar();
    const QChar after = at - 1 + n >= 0 && at - 1 + n < text.size() ? text.at(at - 1 + n) : QChar();
    // After these characters the word needs no leading space, and the sentence scan looks through
    // them, so a word after "(" still starts a sentence when the text before the bracket ended
    // one.
    static const QString opening = QStringLiteral("([{«“‘'\"-");
    QString spaced = word;
    bool sentenceStart = true;
    // The scan looks back only within the paragraph. A paragraph start, an empty text or a form
    // feed leaves sentenceStart true, and an ellipsis (U+2026) ends a sentence like '.', '!' and
    // '?'.
    for (int i = std::min<int>(at - 2, int(text.size()) - 1); i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n' || c == QChar(12)) break;
        if (c.isSpace() || opening.contains(c)) continue;
        sentenceStart = c == u'.' || c == u'!' || c == u'?' || c == QChar(0x2026);
        break;
    }
    if (!spaced.isEmpty()) spaced[0] = sentenceStart ? spaced.at(0).toUpper() : spaced.at(0).toLower();
    // A space is prepended after a letter, digit or closing mark. For example, in "walked home"
    // with the caret at 7, before the space, before is 'd', so " then" is inserted in lower case.
    if (!before.isNull() && !before.isSpace() && !opening.contains(before) && before != QChar(12)) spaced.prepend(u' ');
    // A space is appended only when a letter or digit follows directly, so punctuation after the
    // caret stays attached to the word.
    if (after.isLetterOrNumber()) spaced.append(u' ');
    return spaced;
}

void rewoDialog::selectAndClose(uiEvent &event, bool insert) {
    const QString word = chosenWord();
    // With nothing chosen, the picker stays open.
    if (word.isEmpty()) return;
    if (insert) {
        const auto canvas = event.canvas();
        auto editor = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr;
        // The word goes to the editor holding the keyboard if it is a text editor, otherwise to
        // the manuscript page's own editor. With neither, the word goes nowhere, but the picker
        // still closes.
        if (!editor)
            if (const auto view = myView.lock(); view && view->thePage) editor = view->thePage->myEditor;
        // The inserted text replaces the current selection, positioned by the editor's selection
        // start as spacedForInsertion expects.
        if (editor) editor->directInsertReplace(event, spacedForInsertion(word, editor->text(), editor->selStart(),
                                                                          editor->selLength()));
    } else {
        bClipboard &clip = bClipboard::theClipboard();
        clip.open();
        auto styled = std::make_shared<textObj>();
        styled->chopInParags(QString::fromUtf8(word.toUtf8()));
        // The clipboard receives the word both as a text object and as a plain string.
        clip.cText = styled;
        clip.cString = word;
        clip.closeNeeded = true;
        clip.close();
    }
    // The picker closes after a copy or an insertion alike.
    close(event);
}

// ---- drawing ---------------------------------------------------------------------------------

QString rewoDialog::bandText(double *size, bool *italic) const {
    const rewoSection *s = section();
    // On the index, the band shows the purpose of the tile pointed at, italic at 17 points, and
    // nothing when no tile is pointed at; on a kind's page it is upright at 16 points.
    if (size) *size = s ? 16 : 17;
    if (italic) *italic = !s;
    if (!s) return isOverZone >= 0 ? globWksp::rewoPage()[size_t(isOverZone)].nameExamp : QString();
    // The example of the word pointed at, else of the chosen one: pointing at a word always shows
    // its own example, as the hint promises.
    const int shown = isOverZone >= 0 ? isOverZone : selectedChoice;
    if (shown >= 0 && shown < int(s->choicesExamp.size())) return s->choicesExamp.at(shown);
    // With no word pointed at or chosen, the band shows the "petitEx" hint at 13 points instead.
    if (size) *size = 13;
    return docTexts::text(QStringLiteral("petitEx"));
}

void rewoDialog::drawBand(bGraphics &g, double textWidth) {
    const double bandTop = panel.y() + panel.h() - bandHeight;
    double size = 16;
    bool italic = false;
    const QString line = bandText(&size, &italic);
    if (line.isEmpty()) return;
    g.textSettings(globWksp::theFontWriting, size, false, italic, false);
    g.setForeColor(textColour());
    // Centred vertically: one line or, wrapped, two.
    const double lineHeight = size * 1.25;
    // The line count serves only for vertical centring: any line wider than textWidth counts as
    // two.
    const int lines = g.stringWidth(line) > textWidth ? 2 : 1;
    // For example, at size 16 on one line, lineHeight is 20 and the baseline is bandTop + 15 + 16
    // + textOffset.
    const double y = bandTop + (bandHeight - lines * lineHeight) / 2 + size + textOffset;
    g.drawString(line, 18, y, textWidth);
}

void rewoDialog::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    const int w = canvas ? canvas->width() : int(panel.w());
    // The layout is recomputed on every draw so it follows changes of window width.
    adjustRects(w);
    if (finder) {
        // The whole window in the finder takes the dialog's identity colour, so every point,
        // inside or outside the panel, is found as the dialog; mouseUp then closes the picker on
        // clicks outside the panel.
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(0, 0, w, canvas ? canvas->height() : panel.y() + panel.h());
    }
    // Without the background picture, the panel is filled with a light blue.
    if (fond->hasPicture() && fond->pic)
        g.drawPicture(fond->pic, panel.x(), panel.y(), panel.w(), panel.h());
    else {
        g.setForeColor(QColor(0xEEF4FB));
        g.fillRect(panel);
    }
    g.setPen(1);
    const rewoSection *s = section();
    if (!s) {
        const auto &kinds = globWksp::rewoPage();
        for (size_t i = 0; i < 12; ++i) {
            const indexTile &t = tiles[i];
            // Each tile gets a translucent white backing behind its picture and name, and the tile
            // pointed at is outlined afterwards.
            g.setForeColor(QColor(255, 255, 255, 150));
            g.fillRect(rewoRect[i]);
            if (const auto picture = zun::getAppBmp(kinds[i].image); picture && picture->pic)
                g.drawPicture(picture->pic, t.picture.x(), t.picture.y(), t.picture.w(), t.picture.h());
            g.textSettings(globWksp::theFontWriting, t.nameSize, true, false, false);
            g.setForeColor(textColour());
            g.drawStringCropped(kinds[i].title, t.name.x(), t.name.y() + t.nameAscent, t.name.w() + 1,
                                t.name.h());
        }
        if (isOverZone >= 0) {
            g.setForeColor(textColour());
            g.drawRect(rewoRect[size_t(isOverZone)]);
        }
    } else {
        const double bandTop = panel.y() + panel.h() - bandHeight;
        g.textSettings(globWksp::theFontWriting, 17, true, false, false);
        g.setForeColor(textColour());
        // On a kind's page, the title sits left of the word columns, and the kind's picture rests
        // on the bottom band, centred in that strip.
        g.drawStringCropped(s->title, 16, zonY + 22, zonX - 24, 24);
        if (const auto picture = zun::getAppBmp(s->image); picture && picture->pic) {
            const double pw = picture->pic->width(), ph = picture->pic->height();
            g.drawPicture(picture->pic, std::round((zonX - pw) / 2), bandTop - ph);
        }
        for (int i = 0; i < int(s->choices.size()) && i < 12; ++i) {
            const double x = zonX + zonW * (i / 4), y = zonY + (i % 4) * zonH;
            // The chosen word gets a white backing; both the chosen word and the pointed-at word
            // are outlined.
            if (i == selectedChoice) {
                g.setForeColor(QColor(Qt::white));
                g.fillRect(x, y, zonW - 10, zonH - 3);
            }
            if (i == selectedChoice || i == isOverZone) {
                g.setForeColor(textColour());
                g.drawRect(x, y, zonW - 10, zonH - 3);
            }
            // A long word in a narrow window is written smaller rather than cut.
            const QString &word = s->choices.at(i);
            const double room = zonW - 20;
            // As with the tile names, sizes 15 down to 10 are tried; when none fits, the word
            // stays at 10 and is cropped to room.
            for (double size = 15; size >= 10; --size) {
                g.textSettings(globWksp::theFontWriting, size, true, false, false);
                if (g.stringWidth(word) <= room) break;
            }
            g.setForeColor(textColour());
            g.drawStringCropped(word, x + 7, y + 19, room, zonH);
        }
    }
    // The buttons from the right edge leftwards, centred in the bottom band.
    const bool chosen = s && selectedChoice >= 0;
    // Copy and insert need a chosen word; the index button works only away from the index.
    buttons[0]->inactif = buttons[1]->inactif = !chosen;
    buttons[2]->inactif = !s;
    const double centreY = panel.y() + panel.h() - bandHeight / 2.0;
    // The buttons are laid from 18 before the right edge leftwards, 6 apart, so button 0 (copy) is
    // the rightmost.
    double right = w - 18;
    for (const auto &b : buttons) {
        b->moveTo(right - b->width / 2.0, centreY);
        b->draw(event, g, finder);
        right -= b->width + 6;
    }
    // The band text gets the width left from x 18 up to 4 before the leftmost button, and at least
    // 40.
    drawBand(g, std::max(40.0, right + 6 - 22));
}
