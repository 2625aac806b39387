// hazBucket.cpp — the kinds of idea in the random idea dialog's list, and its group headings.
#include "ideas/hazBucket.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/theCursorUTILS.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "ideas/hazDialog.h"
#include "ideas/hazLook.h"
#include "ideas/hazMachine.h"

#include <QRegularExpression>
#include <algorithm>

using hazLook::cardSoftColour;
using hazLook::cardTextColour;
using hazLook::headingColour;
using hazLook::listColour;
using hazLook::text;

// The label text is looked up from its key once, here; labelWidth and draw measure that stored
// text, while accessiblePress passes the key itself on to the dialog.
hazBucket::hazBucket(int v, const QString &tag, const QString &key, int index, const QString &picture)
    : viewNo(v), fieldTag(tag), labelKey(key), label(text(key)), deckIndex(index), cardPicture(picture) {
    active();
}

// The deck is fetched again from globWksp by index on each call and may be null, so every caller
// checks it before use.
std::shared_ptr<hazDeck> hazBucket::deck() const { return globWksp::hazDeckAt(deckIndex); }

bool hazBucket::listed() const {
    const auto d = deck();
    // uBound is the deck's count, so this needs at least one card: one in the first list, or one
    // in each list for a five-list deck. A record deck whose field file failed has count -1 and is
    // not listed either.
    return d && d->uBound() >= 0;
}

double hazBucket::labelWidth(bGraphics &g) const {
    // Measured at the plain size 21, not 21 * scale as draw does, so this is the label's unscaled
    // width.
    g.textSettings(globWksp::theFontWriting, 21, false, false, false);
    return g.stringWidth(label);
}

void hazBucket::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    g.textSettings(globWksp::theFontWriting, 21 * scale, false, false, false);
    const double lw = g.stringWidth(label), th = g.textHeight();
    // The hover box reaches 2 px left of and 1 px above the text, and is 12 px wider and 4 px
    // taller than it. A label 100 px wide with text 20 px high gets a box 112 by 24;
    // accessibleRect reports this same box.
    box = QRectF(x - 2, y - 1, lw + 12, th + 4);
    if (finder) {
        // In finder the whole box is filled with a colour made from identity(), whether or not the
        // label is hovered.
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(box.x(), box.y(), box.width(), box.height());
    }
    if (over) {
        g.setForeColor(QColor(Qt::white));
        g.fillRect(box.x(), box.y(), box.width(), box.height());
        g.setPen(1);
        g.setForeColor(listColour());
        g.drawRect(box.x(), box.y(), box.width(), box.height());
    }
    g.setForeColor(listColour());
    // The ascent is added because y is the top of the text, not its baseline.
    g.drawString(label, x + 4, y + g.textAscent());
}

void hazBucket::mouseEnter(uiEvent &event) {
    over = true;
    // The pointing-hand cursor is set only when the event has a canvas; leaving puts back the
    // default with nullopt.
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursDoigt);
    mustRedraw(event, 1);
}

void hazBucket::mouseLeave(uiEvent &event) {
    over = false;
    if (const auto canvas = event.canvas()) canvas->cursor(std::nullopt);
    mustRedraw(event, 1);
}

void hazBucket::mouseUp(uiEvent &, uiEvent &overEvent) {
    const auto d = dialog.lock();
    // Nothing happens outside phase 1, or when the release lands on another sprite, so a press
    // that slides off the label deals nothing.
    if (!d || d->phase != 1 || overEvent.receiver().get() != this) return;
    over = false;
    // On a successful deal the dialog receives a shared pointer to this bucket, so the bucket must
    // already be owned by a shared_ptr.
    if (deal(overEvent))
        d->bucketIsChosen(overEvent, std::static_pointer_cast<hazBucket>(shared_from_this()));
}

bool hazBucket::deal(uiEvent &) {
    const auto d = deck();
    // Without a deck, picked is reset rather than left holding the previous deal.
    picked = d ? d->pickOne() : std::nullopt;
    if (picked) return true;
    dialogs::service().alert(DialogService::Icon::Stop, text(QStringLiteral("errHaz")), QString());
    return false;
}

void hazBucket::drawCardPicked(uiEvent &event, bGraphics &g, bGraphics *finder, int shown) {
    // The cards are drawn from the front of the vector, back to front, and shown is capped at the
    // number of cards.
    for (int i = 0; i < int(showcard.size()) && i < shown; ++i)
        showcard[size_t(i)]->draw(event, g, finder);
}

void hazBucket::bringToFront(const hazShowcard *card) {
    const auto it =
        std::find_if(showcard.begin(), showcard.end(), [card](const auto &c) { return c.get() == card; });
    if (it == showcard.end()) return;
    // The copy keeps the card alive across the erase; pushing it last makes it drawn last, on top.
    // The other cards keep their order, and a card not found changes nothing.
    auto keep = *it;
    showcard.erase(it);
    showcard.push_back(keep);
}

hazBucketShowTextOnly::hazBucketShowTextOnly(int v, const QString &tag, const QString &key, int index,
                                             bool para)
    : hazBucket(v, tag, key, index, QStringLiteral("card4one")), paragraph(para) {}

void hazBucketShowTextOnly::buildShowcards(double, double cx, double cy) {
    showcard.clear();
    // The old cards are cleared even when nothing is picked, so none from an earlier deal stay on
    // show.
    if (!picked) return;
    // A paragraph is set at 21 instead of 38, with the other paragraph-dependent values passed on
    // to hazLine and hazShowcard as they stand.
    hazLine l{picked->text(),    paragraph ? 21.0 : 38.0, true, true, cardTextColour(),
              paragraph ? 1 : 2, paragraph ? 44.0 : 0.0};
    showcard.push_back(std::make_shared<hazShowcard>(this, cx, cy, cardPicture, nullptr, label,
                                                     std::vector<hazLine>{l}, paragraph ? 1 : 0, false));
}

hazBucketShowRecord::hazBucketShowRecord(int v, const QString &tag, const QString &key, int index)
    : hazBucketShowTextOnly(v, tag, key, index, false) {}

void hazBucketShowRecord::buildShowcards(double, double cx, double cy) {
    showcard.clear();
    if (!picked) return;
    std::vector<hazLine> lines;
    // Text 0 is the record's name, at 24. Each later field adds its name at 10 in the soft colour,
    // then its value at 12.
    lines.push_back({picked->text(0), 24, true, false, cardTextColour(), 1, 0});
    const auto d = deck();
    for (int i = 1; i <= picked->uBoundText(); ++i) {
        // Blank fields are skipped together with their names. With fields Name, Age, Job and the
        // record Ana, (blank), baker, the card shows Ana, Job, baker.
        if (picked->text(i).trimmed().isEmpty()) continue;
        lines.push_back({d ? d->fields.text(i) : QString(), 10, false, false, cardSoftColour(), 1, 0});
        lines.push_back({picked->text(i), 12, false, false, cardTextColour(), 1, 0});
    }
    showcard.push_back(
        std::make_shared<hazShowcard>(this, cx, cy, cardPicture, nullptr, label, lines, 5, false));
}

hazBucketShowTextAndPic::hazBucketShowTextAndPic(int v, const QString &tag, const QString &key, int index,
                                                 const QString &backCard, int q, int style, bool scale)
    : hazBucket(v, tag, key, index, backCard), qty(q), styleMode(style), scaleImage(scale) {
    // Three cards spread 0.244 of the canvas width either side, the outer two 26 px lower. Five
    // cards fan out in two steps, 28 and 64 px lower. Any other qty gets one offset.
    if (qty == 3) {
        xs = {-0.244, 0, 0.244};
        ys = {26, 0, 26};
    } else if (qty == 5) {
        xs = {-0.342, -0.174, 0, 0.174, 0.342};
        ys = {64, 28, 0, 28, 64};
    } else {
        xs = {0};
        ys = {0};
    }
}

std::vector<std::pair<double, double>> hazBucketShowTextAndPic::fanOffsets() const {
    std::vector<std::pair<double, double>> offsets;
    // Pairs run only as far as the shorter of xs and ys.
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i)
        offsets.emplace_back(xs[i], ys[i]);
    return offsets;
}

QString hazBucketShowTextAndPic::defaultHeader() const {
    // "Word Trio - Daily" shows "Daily"; French sets the dash as an en dash.
    static const QRegularExpression dash(QStringLiteral(" [-\u2013] "));
    if (const auto found = dash.match(label); found.hasMatch()) return label.mid(found.capturedEnd());
    // With no spaced dash the first word is used: "Word Trio" gives "Word".
    return label.section(u' ', 0, 0);
}

void hazBucketShowTextAndPic::buildShowcards(double w, double cx, double cy) {
    showcard.clear();
    if (!picked) return;
    const auto d = deck();
    for (int i = 0; i < qty; ++i) {
        QString header = label;
        if (qty == 3) header = defaultHeader();
        // For five cards the heading is the deck's field name for that card's index.
        if (qty == 5) header = d ? d->fields.text(i).trimmed() : QString();
        // A trailing colon is dropped, so "Place:" shows as "Place".
        if (header.endsWith(u':')) header = header.chopped(1).trimmed();
        const bool oneText = qty == 1;
        hazLine l{
            picked->text(i), oneText && styleMode == 3 ? 24.0 : 21.0, true, !oneText, cardTextColour(), 2, 0};
        std::vector<hazLine> lines;
        // A card with a scaled image carries no text lines: only its picture.
        if (!scaleImage) lines.push_back(l);
        // Each card is placed at the centre plus its fan offset. With w = 1000 and three cards, x
        // moves by -244, 0 and 244 and y by 26, 0 and 26.
        showcard.push_back(std::make_shared<hazShowcard>(this, cx + xs[size_t(i)] * w, cy + ys[size_t(i)],
                                                         cardPicture, picked->image(i), header, lines,
                                                         styleMode, scaleImage));
    }
}

// The colour is taken once, at construction.
hazBucketSection::hazBucketSection(std::weak_ptr<hazBucket> b, const QString &t)
    : bucket(std::move(b)), text(t), col(headingColour()) {}

void hazBucketSection::draw(uiEvent &, bGraphics &g, bGraphics *) {
    // An empty box means layout did not place the heading, so it is not drawn; when drawn, its
    // text top sits at box.y.
    if (box.isEmpty()) return;
    g.textSettings(globWksp::theFontWriting, 42 * scale, false, true, false);
    g.setForeColor(col);
    g.drawString(text, box.x(), box.y() + g.textAscent());
}

bool hazBucket::accessiblePress(uiEvent &event) {
    const auto d = dialog.lock();
    // False when the dialog is gone; otherwise the dialog chooses by labelKey, as for a click.
    return d && d->choose(event, labelKey);
}
