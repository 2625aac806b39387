// hazDialog.cpp — the random idea dialog: the list, the deal, the buttons and the layout of the cards.
#include "ideas/hazDialog.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/btnText.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazListLayout.h"
#include "ideas/hazLook.h"
#include "ideas/hazMachine.h"
#include "workspace/wkspDocument.h"

#include <algorithm>
#include <cmath>
#include <functional>

using hazLook::edge;
using hazLook::gap;
using hazLook::headingColour;
using hazLook::smallestCardScale;
using hazLook::smallestListScale;
using hazLook::text;

// ---- the veil --------------------------------------------------------------------------------

void hazBackground::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // Forwards to the dialog only while it still exists; the veil holds the dialog weakly while
    // the dialog owns the veil through voileNoir, so neither keeps the other alive.
    if (const auto d = dialog.lock()) d->drawBack(event, g, finder);
}

// ---- the dialog ------------------------------------------------------------------------------

hazDialog::hazDialog(std::weak_ptr<hazardable> master)
    : backCol(mathAndGraphics::HSB(222, 80, 20)), myMaster(std::move(master)) {
    active();
    chapeau = std::make_shared<uiBitmap>(QStringLiteral("chapeaumagique"));
    fond = std::make_shared<uiBitmap>(QStringLiteral("fond marqrela"));
}

// The wiring is done here and not in the constructor because addBlindly calls shared_from_this,
// which needs the dialog to be owned by a shared_ptr already.
hazDialogPtr hazDialog::create(std::weak_ptr<hazardable> master) {
    auto d = std::make_shared<hazDialog>(std::move(master));
    d->voileNoir = std::make_shared<hazBackground>(d);
    // The buttons report clicks to this dialog's action(), which tells them apart by their slot in
    // btn.
    const auto self = std::weak_ptr<ActionnABLE>(std::static_pointer_cast<uiSprite>(d));
    const char *keys[3] = {"B annul", "B index", "B inser"};
    // Slots 0, 1 and 2 are Cancel, Index and Insert; action, placeButtons, boxes and
    // accessibleChildren all rely on this order.
    for (size_t i = 0; i < 3; ++i)
        d->btn[i] = std::make_shared<btnText>(self, text(QString::fromLatin1(keys[i])), 100);
    using T = hazBucketShowTextOnly;
    using P = hazBucketShowTextAndPic;
    using R = hazBucketShowRecord;
    // Fourteen entries: group one at indices 0 to 4, a gap at 5, group two at 6 to 8, a gap at 9,
    // group three at 10 to 13. The three headings below point at choices[0], [6] and [10], so
    // adding or removing a row here shifts those indices.
    d->addBlindly(std::make_shared<T>(1, "tplTit", "Haz1-1", 0, false));
    d->addBlindly(std::make_shared<T>(1, "tplSuj", "Haz1-2", 1, false));
    d->addBlindly(std::make_shared<T>(5, "A", "Haz1-3", 2, true));
    d->addBlindly(std::make_shared<P>(1, "tplAbs", "Haz1-4", 3, "card4five", 5, 2, false));
    d->addBlindly(std::make_shared<P>(1, "tplIMA1", "Haz1-5", 4, "card4cover", 1, 4, true));
    // A null entry is a gap: addBlindly gives it no back-pointer, and listedChoices keeps it so
    // the layout leaves an empty row.
    d->addBlindly(nullptr);
    d->addBlindly(std::make_shared<R>(31, "P", "Haz2-1", 5));
    d->addBlindly(std::make_shared<R>(32, "O", "Haz2-2", 6));
    d->addBlindly(std::make_shared<R>(33, "L", "Haz2-3", 7));
    d->addBlindly(nullptr);
    d->addBlindly(std::make_shared<P>(5, "A", "Haz3-1", 8, "card4three", 1, 3, false));
    d->addBlindly(std::make_shared<P>(5, "3", "Haz3-2", 9, "card4five", 3, 2, false));
    d->addBlindly(std::make_shared<P>(5, "3", "Haz3-3", 10, "card4five", 3, 2, false));
    d->addBlindly(std::make_shared<P>(5, "3", "Haz3-4", 11, "card4five", 3, 2, false));
    // A heading holds its bucket weakly and is drawn, boxed and laid out only while that bucket is
    // listed.
    d->decor.push_back(std::make_shared<hazBucketSection>(d->choices[0], text("HazSECT1")));
    d->decor.push_back(std::make_shared<hazBucketSection>(d->choices[6], text("HazSECT2")));
    d->decor.push_back(std::make_shared<hazBucketSection>(d->choices[10], text("HazSECT3")));
    return d;
}

void hazDialog::addBlindly(const std::shared_ptr<hazBucket> &bucket) {
    // Only real buckets get the back-pointer to the dialog; gaps are stored as they are.
    if (bucket) bucket->dialog = std::static_pointer_cast<hazDialog>(shared_from_this());
    choices.push_back(bucket);
}

std::vector<std::shared_ptr<hazBucket>> hazDialog::listedChoices() const {
    std::vector<std::shared_ptr<hazBucket>> shown;
    // Gaps are always kept and buckets are dropped when listed() is false, so a dropped bucket
    // leaves no row but the gaps around it stay.
    for (const auto &c : choices)
        if (!c || c->listed()) shown.push_back(c);
    return shown;
}

void hazDialog::openPanel(uiEvent &event) {
    // With no data folder the user gets an alert and the dialog is never shown.
    if (globWksp::hazDataFolder.isEmpty()) {
        dialogs::service().alert(DialogService::Icon::Caution, text(QStringLiteral("hazMissing")), QString());
        return;
    }
    screenGrabControl(event);
}

void hazDialog::screenGrabControl(uiEvent &event) {
    const auto canvas = event.canvas();
    // Does nothing while the canvas already shows a dialog, this one included, so a second open
    // cannot reset a dialog that is up.
    if (!canvas || canvas->theDialog()) return;
    // Phase 0 only shows the dialog; the canvas layers are not swapped yet. That waits until draw
    // has counted a frame and nextFrame calls firstFrame.
    frame = phase = 0;
    frozen = false;
    canvasW = canvas->width();
    canvasH = canvas->height();
    chosen.reset();
    up = true;
    canvas->showDialog(shared_from_this());
    canvas->pleaseRedraw(1);
}

void hazDialog::freezeStageSprites(uiEvent &event) {
    const auto canvas = event.canvas();
    if (!canvas) return;
    // The document layer, interface and editor are saved so that screenRelease can put them back;
    // frozen marks the saved values as valid.
    backupDocument = canvas->theDocument;
    backupInterface = canvas->theInterface;
    backupEditor = canvas->theEditor();
    frozen = true;
    // The veil stands in for the document, so the canvas paints the dialog's background in its
    // place and mouse downs on it are refused.
    canvas->theDocument = voileNoir;
    canvas->showPopup(nullptr);
    canvas->activateEditor(event, nullptr);
}

void hazDialog::firstFrame(uiEvent &event) {
    freezeStageSprites(event);
    phase = 1;
    frame = 0;
    // order covers every entry, gaps included. The loop below is a Fisher–Yates shuffle: with 14
    // entries, i runs from 14 down to 2 and swaps slot i − 1 with a random slot at or below it.
    order.resize(choices.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[size_t(mathAndGraphics::aRandom(qint32(i - 1)))]); // 0 … i − 1
    mustRedraw(event, 1);
}

void hazDialog::nextFrame(uiEvent &event) {
    if (!up) return;
    if (phase == 0) {
        // frame only rises in phase 0 when draw has run, so the layers are frozen after the dialog
        // has been drawn once.
        if (frame > 0) firstFrame(event);
        return;
    }
    ++frame;
    // Phase 3 lasts seven frames: bucketHasFinished sets frame to 0, each call here adds one, and
    // at frame 7 the phase becomes 4.
    if (phase == 3) {
        mustRedraw(event, 1);
        if (frame > 6) phase = 4;
    }
}

void hazDialog::screenRelease(uiEvent &event) {
    const auto canvas = event.canvas();
    // chosen is copied before it is reset because Cancel and Index clear it beforehand, while
    // Insert leaves it set. The copy decides whether the idea is handed to the master.
    const auto bucket = chosen;
    chosen.reset();
    up = false;
    phase = 0;
    if (canvas) {
        // The layers are restored only if firstFrame froze them; a release during phase 0 leaves
        // the canvas's own layers untouched.
        if (frozen) {
            canvas->theDocument = backupDocument;
            canvas->theInterface = backupInterface;
        }
        canvas->showPopup(nullptr);
        canvas->showDialog(nullptr);
        canvas->theRollOver.reset();
        canvas->cursor(std::nullopt);
        if (frozen) canvas->activateEditor(event, backupEditor.lock());
    }
    frozen = false;
    backupDocument.reset();
    backupInterface.reset();
    backupEditor.reset();
    // The master hears about the idea only when a bucket was chosen and a card picked. This
    // happens after the canvas has its document and editor back. The deck's field names are
    // passed, or an empty list when the bucket has no deck.
    if (bucket && bucket->picked)
        if (const auto master = myMaster.lock()) {
            const auto d = bucket->deck();
            master->hazardHasHappened(event, bucket->viewNo, bucket->fieldTag, bucket->picked->txt,
                                      bucket->picked->pic, d ? QStringList(d->fields.txt) : QStringList());
        }
    if (bucket) bucket->showcard.clear();
    if (canvas) canvas->pleaseRedraw(2);
}

void hazDialog::releaseAsCancel(uiEvent &event) {
    // Does nothing when the dialog is not up, so the owner can call it at any time.
    if (!up) return;
    chosen.reset();
    screenRelease(event);
}

void hazDialog::insert(uiEvent &event) {
    // Insert needs a bucket already chosen (phase 2 or later). Before that, Return, Enter and the
    // button do nothing.
    if (phase < 2 || !chosen) return;
    screenRelease(event);
}

void hazDialog::cancel(uiEvent &event) {
    chosen.reset();
    screenRelease(event);
}

void hazDialog::index(uiEvent &event) {
    // Index works only once the cards are being dealt or shown. It clears them and goes back to
    // the list, where a new choice deals again.
    if (phase < 3) return;
    if (chosen) chosen->showcard.clear();
    chosen.reset();
    phase = 1;
    frame = 0;
    mustRedraw(event, 1);
}

void hazDialog::bucketIsChosen(uiEvent &event, const std::shared_ptr<hazBucket> &bucket) {
    chosen = bucket;
    phase = 2;
    frame = 0;
    // The show cards are built around the same anchor placeCards uses: the canvas's centre across
    // and 2/5 of its height down.
    bucket->buildShowcards(canvasW, canvasW / 2.0, 2.0 * canvasH / 5.0);
    // The buttons are placed first because placeCards keeps the cards left of buttonsBox.
    placeButtons();
    // No graphics are passed, so cardsPlacedFor becomes empty, and the first draw in phase 3
    // places the cards again with their text fitted.
    placeCards();
    mustRedraw(event, 1);
}

void hazDialog::bucketHasFinished(uiEvent &event) {
    phase = 3;
    frame = 0;
    mustRedraw(event, 1);
}

std::vector<std::shared_ptr<uiSprite>> hazDialog::accessibleChildren() const {
    std::vector<std::shared_ptr<uiSprite>> out;
    // Phase 0 exposes nothing, phase 1 the listed buckets without gaps, and later phases Insert,
    // Index, Cancel in that order, then the cards.
    if (phase == 1) {
        for (const auto &c : listedChoices())
            if (c) out.push_back(c);
    } else if (phase >= 2) {
        for (const size_t i : {2, 1, 0})
            if (btn[i]) out.push_back(btn[i]);
        if (chosen)
            for (const auto &card : chosen->showcard)
                out.push_back(card);
    }
    return out;
}

bool hazDialog::choose(uiEvent &event, const QString &bucketKey) {
    if (phase != 1) return false;
    for (const auto &c : listedChoices())
        if (c && c->labelKey.compare(bucketKey, Qt::CaseInsensitive) == 0) {
            if (!c->deal(event)) return false;
            bucketIsChosen(event, c);
            return true;
        }
    return false;
}

bool hazDialog::keyDown(uiEvent &event, const QString &key) {
    // In phase 0 keys are swallowed without effect.
    if (phase == 0) return true;
    switch (keyOf(key)) {
    case uiKey::Return:
    case uiKey::Enter:
        insert(event);
        break;
    case uiKey::Escape:
        cancel(event);
        break;
    default:
        break;
    }
    return true; // every key is the dialog's while it is up
}

void hazDialog::action(uiEvent &event, uiSprite *sender, const QVariant &) {
    // In phase 0 the buttons are ignored.
    if (phase == 0) return;
    if (sender == btn[0].get())
        cancel(event);
    else if (sender == btn[1].get())
        index(event);
    else if (sender == btn[2].get())
        insert(event);
}

// ---- drawing ---------------------------------------------------------------------------------

void hazDialog::drawBack(uiEvent &event, bGraphics &g, bGraphics *) {
    const auto canvas = event.canvas();
    const int w = canvas ? canvas->width() : canvasW, h = canvas ? canvas->height() : canvasH;
    if (fond && fond->pic) {
        // The background bitmap is tiled across and stretched to the full height; std::max(1, …)
        // keeps a zero-width bitmap from looping forever.
        for (int x = 0; x < w; x += std::max(1, fond->width()))
            g.drawPicture(fond->pic, x, 0, fond->width(), h);
    } else {
        g.setForeColor(mathAndGraphics::HSB(210, 10, 96));
        g.fillRect(0, 0, w, h);
    }
    if (phase >= 3) {
        // The cards stand out on a darker ground.
        g.setForeColor(QColor(backCol.red(), backCol.green(), backCol.blue(), 90));
        g.fillRect(0, 0, w, h);
    }
}

QRectF hazDialog::area() const {
    // The zone bar's section tabs stand about half its height above it.
    const double bottom = canvasH - std::round(1.5 * globWksp::botPanelHeight);
    return QRectF(0, globWksp::topPanelHeight, canvasW, std::max(0.0, bottom - globWksp::topPanelHeight));
}

QRectF hazDialog::buttonsBox() const {
    QRectF all;
    for (const auto &b : btn)
        all |= QRectF(b->loc.x - b->width / 2.0, b->loc.y - b->height / 2.0, b->width, b->height);
    return all;
}

std::vector<hazBox> hazDialog::boxes() const {
    std::vector<hazBox> all;
    const char *keys[3] = {"B annul", "B index", "B inser"};
    for (size_t i = 0; i < 3; ++i) {
        const auto &b = btn[i];
        all.push_back({QStringLiteral("button ") + QLatin1String(keys[i]),
                       QRectF(b->loc.x - b->width / 2.0, b->loc.y - b->height / 2.0, b->width, b->height)});
    }
    // The buttons are always listed, even when inactive. Phase 1 adds the list, phases 3 and 4 add
    // the cards, and phase 2 adds only the buttons.
    if (phase == 1) {
        if (!titleBox.isEmpty()) all.push_back({QStringLiteral("title"), titleBox});
        if (!hatBox.isEmpty()) all.push_back({QStringLiteral("hat"), hatBox});
        for (const auto &c : listedChoices())
            if (c) all.push_back({QStringLiteral("label ") + c->labelKey, c->box});
        for (const auto &section : decor)
            if (const auto b = section->bucket.lock(); b && b->listed())
                all.push_back({QStringLiteral("heading ") + section->text, section->box});
    } else if (phase >= 3 && chosen) {
        for (size_t i = 0; i < chosen->showcard.size(); ++i)
            all.push_back({QStringLiteral("card %1").arg(i), chosen->showcard[i]->rect()});
    }
    return all;
}

namespace {
// Cards placed around a point: each card's offset from it, and the box around them all.
struct cardPlan {
    double scale = 0;
    std::vector<QPointF> offset;
    QRectF bounds;
};

// Largest scale (down to the smallest) at which the cards of size w × h, offsets(scale) from a
// point, fit inside room.
cardPlan largestFitting(double w, double h, const QRectF &room,
                        const std::function<std::vector<QPointF>(double)> &offsets) {
    cardPlan plan;
    // The scale starts at 1 and drops 0.02 a step until the cards fit. It stops at
    // smallestCardScale and returns that plan even when it still does not fit.
    for (double s = 1;; s = std::max(smallestCardScale, s - 0.02)) {
        plan.scale = s;
        plan.offset = offsets(s);
        plan.bounds = QRectF();
        for (const QPointF &o : plan.offset)
            plan.bounds |= QRectF(o.x() - w * s / 2, o.y() - h * s / 2, w * s, h * s);
        if (s <= smallestCardScale ||
            (plan.bounds.width() <= room.width() && plan.bounds.height() <= room.height()))
            return plan;
    }
}
} // namespace

void hazDialog::placeCards(bGraphics *g) {
    // The size is recorded only when text was fitted with real graphics; otherwise draw redoes the
    // placement.
    cardsPlacedFor = g ? QSize(canvasW, canvasH) : QSize();
    if (!chosen || chosen->showcard.empty()) return;
    auto &cards = chosen->showcard;

    const size_t n = cards.size();
    auto fan = chosen->fanOffsets();
    // fanOffsets gives each card an x as a fraction of canvasW and a y in unscaled pixels. A short
    // list is padded with zeros and a long one is cut to the card count.
    fan.resize(n, {0.0, 0.0});
    // The room: the area inside its edge, left of the buttons.
    QRectF room = area().adjusted(edge, edge, -edge, -edge);
    // The room ends 2 × gap left of the buttons.
    room.setRight(std::min(room.right(), buttonsBox().left() - 2 * gap));
    if (g)
        for (const auto &c : cards)
            c->fitText(*g, room.height());
    double cardW = 0, cardH = 0;
    for (const auto &c : cards) {
        // At scale 1, w and h are a card's full size; the largest width and height stand for every
        // card in the fit.
        c->setScale(1);
        cardW = std::max(cardW, c->w);
        cardH = std::max(cardH, c->h);
    }
    // The fan as dealt, drawn closer together when it is wider than the room and further apart
    // when its cards would cover one another.
    const double across = fan[n - 1].first - fan[0].first;
    cardPlan plan = largestFitting(cardW, cardH, room, [&](double s) {
        const double w = cardW * s;
        double need = 0;
        // need is the smallest spread that keeps neighbouring centres a card width plus a gap
        // apart. Example: canvasW 800 and a step of 0.1 give 80 px; a 120-px card and a gap of 10
        // give need = 130 / 80 = 1.625. That beats a fitting of 1, so the cards spread out, and
        // largestFitting shrinks them if they no longer fit.
        for (size_t i = 0; i + 1 < n; ++i) {
            const double step = (fan[i + 1].first - fan[i].first) * canvasW;
            if (step > 0) need = std::max(need, (w + gap) / step);
        }
        // A single card, or a fan with no width, gets fitting 1, which leaves the fan as dealt.
        const double fitting = across > 0 ? (room.width() - w) / (across * canvasW) : 1;
        const double spread = std::max(need, std::min(1.0, fitting));
        std::vector<QPointF> offset(n);
        for (size_t i = 0; i < n; ++i)
            offset[i] = QPointF(fan[i].first * canvasW * spread, fan[i].second * s);
        return offset;
    });
    // Four cards or more in a room too narrow for them side by side: two rows, the first half on
    // top, when that keeps them larger.
    if (n >= 4) {
        // The top row takes the extra card: with five cards, three go on top and two below. Each
        // row is centred, so three cards sit at −1, 0 and +1 pitch.
        const size_t top = (n + 1) / 2;
        const cardPlan rows = largestFitting(cardW, cardH, room, [&](double s) {
            const double pitch = cardW * s + gap, down = (cardH * s + gap) / 2;
            std::vector<QPointF> offset(n);
            for (size_t i = 0; i < n; ++i) {
                const bool first = i < top;
                const size_t inRow = first ? top : n - top, at = first ? i : i - top;
                offset[i] = QPointF((double(at) - (double(inRow) - 1) / 2) * pitch, first ? -down : down);
            }
            return offset;
        });
        // Two rows replace the fan only when they allow a scale more than 0.1 larger.
        if (rows.scale > plan.scale + 0.1) plan = rows;
    }
    // As dealt: around the canvas's centre, 2/5 of its height down, as far as the room allows.
    double x = canvasW / 2.0, y = 2.0 * canvasH / 5.0;
    // The anchor is moved so the cards' bounds stay inside the room. The max comes last, so when
    // the cards are wider or taller than the room, the left or top edge is kept.
    x = std::max(std::min(x, room.right() - plan.bounds.right()), room.left() - plan.bounds.left());
    y = std::max(std::min(y, room.bottom() - plan.bounds.bottom()), room.top() - plan.bounds.top());
    for (size_t i = 0; i < n; ++i) {
        cards[i]->setScale(plan.scale);
        cards[i]->cx = x + plan.offset[i].x();
        cards[i]->cy = y + plan.offset[i].y();
    }
}

void hazDialog::placeButtons() {
    double widest = 0;
    for (const auto &b : btn)
        widest = std::max(widest, double(b->width));
    // The buttons share one column, centred on the widest button, 36 px in from the right edge.
    const double x = canvasW - widest / 2 - 36;
    const double bh = btn[0]->height;
    double cancelY =
        (canvasH - globWksp::topPanelHeight - std::round(1.5 * globWksp::botPanelHeight)) - bh / 2 - 6;
    // Inside the area: Insert below the tool bar, Cancel above the zone bar.
    const QRectF inside = area().adjusted(edge, edge, -edge, -edge);
    // The first clamp keeps Insert's top inside the area. The second, applied last, keeps Cancel's
    // bottom inside, so on a short canvas Cancel takes priority.
    cancelY = std::max(cancelY, inside.top() + 3 * bh + 12 + bh / 2);
    cancelY = std::min(cancelY, inside.bottom() - bh / 2);
    btn[0]->moveTo(x, cancelY);
    btn[1]->moveTo(x, cancelY - bh - 6);
    // Insert sits 3 × bh + 12 above Cancel, which leaves a free row of bh + 6 between Insert and
    // Index.
    btn[2]->moveTo(x, cancelY - 3 * bh - 12);
    btn[0]->inactif = false;
    // Index becomes active from phase 3, Insert from phase 2, and Cancel is always active.
    btn[1]->inactif = phase < 3;
    btn[2]->inactif = phase < 2;
}

void hazDialog::layoutList(bGraphics &g) {
    const auto shown = listedChoices();
    hazListLayout::input in;
    in.canvas = QSizeF(canvasW, canvasH);
    in.topPanel = globWksp::topPanelHeight;
    in.bottomPanel = globWksp::botPanelHeight;
    in.inner = area().adjusted(edge, edge, -edge, -edge);
    in.buttons = buttonsBox().adjusted(-gap, -gap, gap, gap);
    in.gap = gap;
    for (const auto &b : shown)
        in.rows.push_back(b ? std::optional<QString>(b->label) : std::nullopt);
    // sections runs parallel to in.headings, so best.headings[k] belongs to sections[k]. A heading
    // whose bucket is not shown is skipped and keeps the empty box set just below.
    std::vector<hazBucketSection *> sections; // each heading's, in the same order
    for (const auto &section : decor) {
        section->box = QRectF();
        const auto b = section->bucket.lock();
        const auto it = std::find(shown.begin(), shown.end(), b);
        if (!b || it == shown.end()) continue;
        in.headings.push_back({int(it - shown.begin()), section->text});
        sections.push_back(section.get());
    }
    in.title = text(QStringLiteral("HazSECT0"));
    if (chapeau && chapeau->pic) in.hat = QSizeF(chapeau->width(), chapeau->height());
    in.smallestScale = smallestListScale;

    const hazListLayout::plan best =
        hazListLayout::layout(in, [&g](double points, bool italic, const std::vector<QString> &texts) {
            // The measurer sets the writing font at the requested size and slant before each
            // measurement, because the layout asks for labels, headings and title at different
            // sizes.
            g.textSettings(globWksp::theFontWriting, points, false, italic, false);
            hazListLayout::measured m;
            m.lineHeight = g.textHeight();
            for (const QString &t : texts)
                m.widths.push_back(g.stringWidth(t));
            return m;
        });

    listScale = best.scale;
    titleBox = best.title;
    hatBox = best.hat;
    // best.at and best.labels have one entry per row, gaps included, so the same index i works for
    // them and for shown.
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        shown[i]->scale = best.scale;
        shown[i]->x = best.at[i].x();
        shown[i]->y = best.at[i].y();
        shown[i]->box = best.labels[i];
    }
    for (size_t k = 0; k < sections.size(); ++k) {
        sections[k]->scale = best.scale;
        sections[k]->box = best.headings[k];
    }
}

void hazDialog::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    if (canvas) {
        canvasW = canvas->width();
        canvasH = canvas->height();
    }
    // In phase 0 a draw only counts frames; nextFrame waits for that count before it freezes the
    // canvas.
    if (phase == 0) {
        ++frame;
        return;
    }
    if (finder) {
        // The finder graphics gets the whole canvas in the dialog's identity colour, so every
        // point under the dialog maps to the dialog.
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(0, 0, canvasW, canvasH);
    }
    placeButtons();
    if (phase == 1) {
        layoutList(g);
        if (chapeau && chapeau->pic && !hatBox.isEmpty())
            g.drawPicture(chapeau->pic, hatBox.x(), hatBox.y(), hatBox.width(), hatBox.height());
        if (!titleBox.isEmpty()) {
            // The title is drawn in italic at 76 points times the list's scale.
            g.textSettings(globWksp::theFontWriting, 76 * listScale, false, true, false);
            g.setForeColor(headingColour());
            g.drawString(text(QStringLiteral("HazSECT0")), titleBox.x(), titleBox.y() + g.textAscent());
        }
        for (const auto &c : listedChoices())
            if (c) c->draw(event, g, finder);
        for (const auto &section : decor)
            if (const auto b = section->bucket.lock(); b && b->listed()) section->draw(event, g, finder);
    } else if (phase == 2) {
        // A chosen bucket moves straight to dealing on the next draw, which restarts the frame
        // count.
        bucketHasFinished(event);
    }
    if (phase >= 3 && chosen) {
        // The cards are placed again when the canvas size differs from the one they were last
        // placed for, or when they were placed without text fitting.
        if (cardsPlacedFor != QSize(canvasW, canvasH)) placeCards(&g);
        // While dealing, the bucket gets the frame count plus one; once shown, it gets 99.
        chosen->drawCardPicked(event, g, finder, phase == 3 ? frame + 1 : 99);
    }
    // Needed because bucketHasFinished may just have moved phase 2 to 3, and the Index button must
    // become active in this same draw.
    placeButtons(); // the phase may have moved on
    for (const auto &b : btn)
        b->draw(event, g, finder);
}

// ---- hooks -------------------------------------------------------------------------------------

namespace globWksp {
void installHazardHooks() {
    wkspDocument::setHazPanelMaker([](wkspDocument &doc) -> std::shared_ptr<hazardPanelABLE> {
        // The document is cast to hazardable; if the cast fails, the dialog's master is empty and
        // screenRelease hands the idea to no one.
        const auto master = std::dynamic_pointer_cast<hazardable>(doc.shared_from_this());
        return hazDialog::create(master);
    });
}
} // namespace globWksp
