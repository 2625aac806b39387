// hazDialog.cpp — the random idea dialog, its buckets and its show cards.
#include "ideas/hazDialog.h"

#include <QRegularExpression>

#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/globWksp.h"
#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "canvas/btnText.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazListLayout.h"
#include "ideas/hazMachine.h"
#include "workspace/wkspDocument.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString text(const QString &key) { return docTexts::text(key); }
QColor listColour() { return mathAndGraphics::HSB(230, 90, 40); }
QColor headingColour() { return mathAndGraphics::HSB(230, 40, 80); }
QColor cardTextColour() { return mathAndGraphics::HSB(35, 62, 22); }
QColor cardSoftColour() { return mathAndGraphics::HSB(35, 62, 62); }

// The text split into lines no wider than width (words longer than a line stand alone).
QStringList wrap(bGraphics &g, const QString &paragraph, double width, double firstIndent) {
    QStringList lines;
    QString line;
    for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + u' ' + word;
        const double room = width - (lines.isEmpty() ? firstIndent : 0);
        if (!line.isEmpty() && g.stringWidth(tried) > room) {
            lines << line;
            line = word;
        } else {
            line = tried;
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

// Draws the lines of a show card from y, in width from x, their type scaled by scale; answers the y
// below them.
double drawLines(bGraphics &g, const std::vector<hazLine> &lines, double x, double y, double width,
                 double bottom, double scale, bool measureOnly = false) {
    for (const hazLine &l : lines) {
        g.textSettings(globWksp::theFontWriting, l.size * scale, l.bold, l.italic, false);
        g.setForeColor(l.colour);
        const double lineHeight = g.textHeight() + (l.size >= 30 ? 3 : 1) * scale;
        const QStringList wrapped = wrap(g, l.text, width, l.indent * scale);
        for (qsizetype i = 0; i < wrapped.size(); ++i) {
            if (y + lineHeight > bottom + lineHeight / 3) return y;
            const double indent = i == 0 ? l.indent * scale : 0;
            const double lw = g.stringWidth(wrapped[i]);
            const double lx = l.align == 2 ? x + (width - lw) / 2 : x + indent;
            if (!measureOnly && l.size * scale >= 5) g.drawString(wrapped[i], lx, y + g.textAscent());
            y += lineHeight;
        }
    }
    return y;
}

// Kept clear inside the dialog's area, and between two of its pieces.
constexpr double edge = 12, gap = 8;
// The list's type and the cards are never made smaller than this.
constexpr double smallestListScale = 0.3, smallestCardScale = 0.2;

} // namespace

// ---- buckets ---------------------------------------------------------------------------------

hazBucket::hazBucket(int v, const QString &tag, const QString &key, int index, const QString &picture)
    : viewNo(v), fieldTag(tag), labelKey(key), label(text(key)), deckIndex(index), cardPicture(picture) {
    active();
}

std::shared_ptr<hazDeck> hazBucket::deck() const { return globWksp::hazDeckAt(deckIndex); }

bool hazBucket::listed() const {
    const auto d = deck();
    return d && d->uBound() >= 0;
}

double hazBucket::labelWidth(bGraphics &g) const {
    g.textSettings(globWksp::theFontWriting, 21, false, false, false);
    return g.stringWidth(label);
}

void hazBucket::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    g.textSettings(globWksp::theFontWriting, 21 * scale, false, false, false);
    const double lw = g.stringWidth(label), th = g.textHeight();
    box = QRectF(x - 2, y - 1, lw + 12, th + 4);
    if (finder) {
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
    g.drawString(label, x + 4, y + g.textAscent());
}

void hazBucket::mouseEnter(uiEvent &event) {
    over = true;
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
    if (!d || d->phase != 1 || overEvent.receiver().get() != this) return;
    over = false;
    if (deal(overEvent))
        d->bucketIsChosen(overEvent, std::static_pointer_cast<hazBucket>(shared_from_this()));
}

bool hazBucket::deal(uiEvent &) {
    const auto d = deck();
    picked = d ? d->pickOne() : std::nullopt;
    if (picked) return true;
    dialogs::service().alert(DialogService::Icon::Stop, text(QStringLiteral("errHaz")), QString());
    return false;
}

void hazBucket::drawCardPicked(uiEvent &event, bGraphics &g, bGraphics *finder, int shown) {
    for (int i = 0; i < int(showcard.size()) && i < shown; ++i)
        showcard[size_t(i)]->draw(event, g, finder);
}

void hazBucket::bringToFront(const hazShowcard *card) {
    const auto it =
        std::find_if(showcard.begin(), showcard.end(), [card](const auto &c) { return c.get() == card; });
    if (it == showcard.end()) return;
    auto keep = *it;
    showcard.erase(it);
    showcard.push_back(keep);
}

hazBucketShowTextOnly::hazBucketShowTextOnly(int v, const QString &tag, const QString &key, int index,
                                             bool para)
    : hazBucket(v, tag, key, index, QStringLiteral("card4one")), paragraph(para) {}

void hazBucketShowTextOnly::buildShowcards(double, double cx, double cy) {
    showcard.clear();
    if (!picked) return;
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
    lines.push_back({picked->text(0), 24, true, false, cardTextColour(), 1, 0});
    const auto d = deck();
    for (int i = 1; i <= picked->uBoundText(); ++i) {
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
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i)
        offsets.emplace_back(xs[i], ys[i]);
    return offsets;
}

QString hazBucketShowTextAndPic::defaultHeader() const {
    // "Word Trio - Daily" shows "Daily"; French sets the dash as an en dash.
    static const QRegularExpression dash(QStringLiteral(" [-\u2013] "));
    if (const auto found = dash.match(label); found.hasMatch()) return label.mid(found.capturedEnd());
    return label.section(u' ', 0, 0);
}

void hazBucketShowTextAndPic::buildShowcards(double w, double cx, double cy) {
    showcard.clear();
    if (!picked) return;
    const auto d = deck();
    for (int i = 0; i < qty; ++i) {
        QString header = label;
        if (qty == 3) header = defaultHeader();
        if (qty == 5) header = d ? d->fields.text(i).trimmed() : QString();
        if (header.endsWith(u':')) header = header.chopped(1).trimmed();
        const bool oneText = qty == 1;
        hazLine l{
            picked->text(i), oneText && styleMode == 3 ? 24.0 : 21.0, true, !oneText, cardTextColour(), 2, 0};
        std::vector<hazLine> lines;
        if (!scaleImage) lines.push_back(l);
        showcard.push_back(std::make_shared<hazShowcard>(this, cx + xs[size_t(i)] * w, cy + ys[size_t(i)],
                                                         cardPicture, picked->image(i), header, lines,
                                                         styleMode, scaleImage));
    }
}

hazBucketSection::hazBucketSection(std::weak_ptr<hazBucket> b, const QString &t)
    : bucket(std::move(b)), text(t), col(headingColour()) {}

void hazBucketSection::draw(uiEvent &, bGraphics &g, bGraphics *) {
    if (box.isEmpty()) return;
    g.textSettings(globWksp::theFontWriting, 42 * scale, false, true, false);
    g.setForeColor(col);
    g.drawString(text, box.x(), box.y() + g.textAscent());
}

// ---- show cards ------------------------------------------------------------------------------

hazShowcard::hazShowcard(hazBucket *r, double x, double y, const QString &backPicture, picFilePtr picture,
                         const QString &header, std::vector<hazLine> lines, int style, bool scale)
    : resp(r), cx(x), cy(y), affi(header), ima(std::move(picture)), texte(std::move(lines)), styleCard(style),
      scaleImage(scale), DKCOLOR(globWksp::theHazardColorDK) {
    back = std::make_shared<uiBitmap>(backPicture);
    active();
    calcDimensions();
}

void hazShowcard::setScale(double s) {
    scale = s;
    calcDimensions();
}

void hazShowcard::calcDimensions() {
    if (back && back->hasPicture()) {
        w = back->width();
        h = back->height();
    } else {
        w = 320;
        h = scaleImage ? 480 : 240;
    }
    h += extra;
    w *= scale;
    h *= scale;
}

void hazShowcard::fitText(bGraphics &g, double tallest) {
    extra = 0;
    if (ima || texte.empty()) return; // a card with a picture keeps its size
    const double keep = scale;
    setScale(1);
    const double top = 62, room = h - top - 34;
    const double need = drawLines(g, texte, 0, top, w - 80, 1e9, 1, true) - top;
    // No taller than the room: a card that had to shrink for its text would become unreadable.
    extra = std::clamp(std::ceil(need - room), 0.0, std::max(0.0, tallest - h));
    setScale(keep);
}

void hazShowcard::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    const double s = scale;
    const double left = std::round(cx - w / 2), top = std::round(cy - h / 2);
    if (finder) {
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(left, top, w, h);
    }
    if (back && back->pic && extra > 0 && back->height() > 120) {
        // A taller card: the picture's top and bottom as they are, its middle stretched between them.
        const auto &pic = back->pic;
        const double k = double(pic->height()) / back->height(), bandTop = 70, bandBottom = 50;
        const double middle = back->height() - bandTop - bandBottom;
        g.drawPicture(pic, left, top, w, bandTop * s, 0, 0, pic->width(), bandTop * k);
        g.drawPicture(pic, left, top + bandTop * s, w, h - (bandTop + bandBottom) * s, 0, bandTop * k,
                      pic->width(), middle * k);
        g.drawPicture(pic, left, top + h - bandBottom * s, w, bandBottom * s, 0, (bandTop + middle) * k,
                      pic->width(), bandBottom * k);
    } else if (back && back->pic) {
        g.drawPicture(back->pic, left, top, w, h);
    } else {
        g.setForeColor(QColor(0xFFFBF0));
        g.fillRect(left, top, w, h);
        g.setPen(2);
        g.setForeColor(DKCOLOR);
        g.drawRect(left, top, w, h);
    }
    // The header band (16, 16, w − 32, 34) holds the kind of idea.
    g.textSettings(globWksp::theFontWriting, (affi.size() > 24 ? 15 : 17) * s, true, false, false);
    g.setForeColor(DKCOLOR.isValid() ? DKCOLOR : QColor(Qt::black));
    g.drawStringCropped(affi, left + w / 2 - std::min(g.stringWidth(affi), w - 44 * s) / 2,
                        top + 33 * s + g.textAscent() / 2 - 2 * s, w - 44 * s, 30 * s);
    double y = top + 62 * s;
    const double bottom = top + h - 34 * s;
    if (ima) {
        const QImage picture = ima->picture();
        if (!picture.isNull()) {
            const auto pic = bPicture::fromImage(picture);
            if (scaleImage) {
                // The cover picture card's window (15, 60, w − 30, h − 82): the picture covers it.
                const double ww = w - 30 * s, wh = h - 82 * s;
                if (ww > 0 && wh > 0) {
                    const double k = std::max(ww / picture.width(), wh / picture.height());
                    const double sw = ww / k, sh = wh / k;
                    g.drawPicture(pic, left + 15 * s, top + 60 * s, ww, wh, (picture.width() - sw) / 2,
                                  (picture.height() - sh) / 2, sw, sh);
                }
                y = bottom;
            } else {
                const double room = std::min(w - 60 * s, (h - 96 * s) * 0.55);
                if (room > 0) {
                    const double k = std::min(room / picture.width(), room / picture.height());
                    const double pw = picture.width() * k, ph = picture.height() * k;
                    g.drawPicture(pic, left + (w - pw) / 2, y, pw, ph);
                    y += ph + 6 * s;
                }
            }
        }
    }
    if (w <= 80 * s) return;
    // Centred text without a picture stands in the middle of the card's free space.
    const bool centred =
        std::all_of(texte.begin(), texte.end(), [](const hazLine &l) { return l.align == 2; });
    if (centred && y == top + 62 * s) {
        const double height = drawLines(g, texte, left + 40 * s, y, w - 80 * s, bottom, s, true) - y;
        y += std::max(0.0, (bottom - y - height) / 2);
    }
    drawLines(g, texte, left + 40 * s, y, w - 80 * s, bottom, s);
}

bool hazShowcard::mouseDown(uiEvent &event) {
    const auto d = resp ? resp->dialog.lock() : nullptr;
    if (!d || d->phase < 3) return false;
    resp->bringToFront(this);
    deltaX = event.mousex - cx;
    deltaY = event.mousey - cy;
    dragging = false;
    mustRedraw(event, 1);
    return true;
}

void hazShowcard::mouseDrag(uiEvent &, uiEvent &over) {
    if (!dragging) {
        dragging = true;
        if (const auto canvas = over.canvas()) canvas->cursor(theCursorUTILS::cursTraine);
    }
    cx = over.mousex - deltaX;
    cy = over.mousey - deltaY;
    // The card stays inside the dialog's area, clear of the tool bar and the zone bar.
    if (const auto d = resp ? resp->dialog.lock() : nullptr) {
        const QRectF room = d->area().adjusted(edge, edge, -edge, -edge);
        if (room.width() >= w) cx = std::clamp(cx, room.left() + w / 2, room.right() - w / 2);
        if (room.height() >= h) cy = std::clamp(cy, room.top() + h / 2, room.bottom() - h / 2);
    }
    mustRedraw(over, 1);
}

void hazShowcard::mouseUp(uiEvent &, uiEvent &over) {
    dragging = false;
    if (const auto canvas = over.canvas()) canvas->cursor(theCursorUTILS::cursMain);
    mustRedraw(over, 1);
}

void hazShowcard::mouseEnter(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursMain);
}

void hazShowcard::mouseLeave(uiEvent &event) {
    if (dragging) return;
    if (const auto canvas = event.canvas()) canvas->cursor(std::nullopt);
}

// ---- the veil --------------------------------------------------------------------------------

void hazBackground::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (const auto d = dialog.lock()) d->drawBack(event, g, finder);
}

// ---- the dialog ------------------------------------------------------------------------------

hazDialog::hazDialog(std::weak_ptr<hazardable> master)
    : backCol(mathAndGraphics::HSB(222, 80, 20)), myMaster(std::move(master)) {
    active();
    chapeau = std::make_shared<uiBitmap>(QStringLiteral("chapeaumagique"));
    fond = std::make_shared<uiBitmap>(QStringLiteral("fond marqrela"));
}

hazDialogPtr hazDialog::create(std::weak_ptr<hazardable> master) {
    auto d = std::make_shared<hazDialog>(std::move(master));
    d->voileNoir = std::make_shared<hazBackground>(d);
    const auto self = std::weak_ptr<ActionnABLE>(std::static_pointer_cast<uiSprite>(d));
    const char *keys[3] = {"B annul", "B index", "B inser"};
    for (size_t i = 0; i < 3; ++i)
        d->btn[i] = std::make_shared<btnText>(self, text(QString::fromLatin1(keys[i])), 100);
    using T = hazBucketShowTextOnly;
    using P = hazBucketShowTextAndPic;
    using R = hazBucketShowRecord;
    d->addBlindly(std::make_shared<T>(1, "tplTit", "Haz1-1", 0, false));
    d->addBlindly(std::make_shared<T>(1, "tplSuj", "Haz1-2", 1, false));
    d->addBlindly(std::make_shared<T>(5, "A", "Haz1-3", 2, true));
    d->addBlindly(std::make_shared<P>(1, "tplAbs", "Haz1-4", 3, "card4five", 5, 2, false));
    d->addBlindly(std::make_shared<P>(1, "tplIMA1", "Haz1-5", 4, "card4cover", 1, 4, true));
    d->addBlindly(nullptr);
    d->addBlindly(std::make_shared<R>(31, "P", "Haz2-1", 5));
    d->addBlindly(std::make_shared<R>(32, "O", "Haz2-2", 6));
    d->addBlindly(std::make_shared<R>(33, "L", "Haz2-3", 7));
    d->addBlindly(nullptr);
    d->addBlindly(std::make_shared<P>(5, "A", "Haz3-1", 8, "card4three", 1, 3, false));
    d->addBlindly(std::make_shared<P>(5, "3", "Haz3-2", 9, "card4five", 3, 2, false));
    d->addBlindly(std::make_shared<P>(5, "3", "Haz3-3", 10, "card4five", 3, 2, false));
    d->addBlindly(std::make_shared<P>(5, "3", "Haz3-4", 11, "card4five", 3, 2, false));
    d->decor.push_back(std::make_shared<hazBucketSection>(d->choices[0], text("HazSECT1")));
    d->decor.push_back(std::make_shared<hazBucketSection>(d->choices[6], text("HazSECT2")));
    d->decor.push_back(std::make_shared<hazBucketSection>(d->choices[10], text("HazSECT3")));
    return d;
}

void hazDialog::addBlindly(const std::shared_ptr<hazBucket> &bucket) {
    if (bucket) bucket->dialog = std::static_pointer_cast<hazDialog>(shared_from_this());
    choices.push_back(bucket);
}

std::vector<std::shared_ptr<hazBucket>> hazDialog::listedChoices() const {
    std::vector<std::shared_ptr<hazBucket>> shown;
    for (const auto &c : choices)
        if (!c || c->listed()) shown.push_back(c);
    return shown;
}

void hazDialog::openPanel(uiEvent &event) {
    if (globWksp::hazDataFolder.isEmpty()) {
        dialogs::service().alert(DialogService::Icon::Caution, text(QStringLiteral("hazMissing")), QString());
        return;
    }
    screenGrabControl(event);
}

void hazDialog::screenGrabControl(uiEvent &event) {
    const auto canvas = event.canvas();
    if (!canvas || canvas->theDialog()) return;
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
    backupDocument = canvas->theDocument;
    backupInterface = canvas->theInterface;
    backupEditor = canvas->theEditor();
    frozen = true;
    canvas->theDocument = voileNoir;
    canvas->showPopup(nullptr);
    canvas->activateEditor(event, nullptr);
}

void hazDialog::firstFrame(uiEvent &event) {
    freezeStageSprites(event);
    phase = 1;
    frame = 0;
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
        if (frame > 0) firstFrame(event);
        return;
    }
    ++frame;
    if (phase == 3) {
        mustRedraw(event, 1);
        if (frame > 6) phase = 4;
    }
}

void hazDialog::screenRelease(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto bucket = chosen;
    chosen.reset();
    up = false;
    phase = 0;
    if (canvas) {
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
    if (!up) return;
    chosen.reset();
    screenRelease(event);
}

void hazDialog::insert(uiEvent &event) {
    if (phase < 2 || !chosen) return;
    screenRelease(event);
}

void hazDialog::cancel(uiEvent &event) {
    chosen.reset();
    screenRelease(event);
}

void hazDialog::index(uiEvent &event) {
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
    bucket->buildShowcards(canvasW, canvasW / 2.0, 2.0 * canvasH / 5.0);
    placeButtons();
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

bool hazBucket::accessiblePress(uiEvent &event) {
    const auto d = dialog.lock();
    return d && d->choose(event, labelKey);
}

QString hazShowcard::accessibleText() const {
    QStringList lines;
    for (const hazLine &l : texte)
        lines << l.text;
    return lines.join(QLatin1Char('\n'));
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
    cardsPlacedFor = g ? QSize(canvasW, canvasH) : QSize();
    if (!chosen || chosen->showcard.empty()) return;
    auto &cards = chosen->showcard;

    const size_t n = cards.size();
    auto fan = chosen->fanOffsets();
    fan.resize(n, {0.0, 0.0});
    // The room: the area inside its edge, left of the buttons.
    QRectF room = area().adjusted(edge, edge, -edge, -edge);
    room.setRight(std::min(room.right(), buttonsBox().left() - 2 * gap));
    if (g)
        for (const auto &c : cards)
            c->fitText(*g, room.height());
    double cardW = 0, cardH = 0;
    for (const auto &c : cards) {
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
        for (size_t i = 0; i + 1 < n; ++i) {
            const double step = (fan[i + 1].first - fan[i].first) * canvasW;
            if (step > 0) need = std::max(need, (w + gap) / step);
        }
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
        if (rows.scale > plan.scale + 0.1) plan = rows;
    }
    // As dealt: around the canvas's centre, 2/5 of its height down, as far as the room allows.
    double x = canvasW / 2.0, y = 2.0 * canvasH / 5.0;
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
    const double x = canvasW - widest / 2 - 36;
    const double bh = btn[0]->height;
    double cancelY =
        (canvasH - globWksp::topPanelHeight - std::round(1.5 * globWksp::botPanelHeight)) - bh / 2 - 6;
    // Inside the area: Insert below the tool bar, Cancel above the zone bar.
    const QRectF inside = area().adjusted(edge, edge, -edge, -edge);
    cancelY = std::max(cancelY, inside.top() + 3 * bh + 12 + bh / 2);
    cancelY = std::min(cancelY, inside.bottom() - bh / 2);
    btn[0]->moveTo(x, cancelY);
    btn[1]->moveTo(x, cancelY - bh - 6);
    btn[2]->moveTo(x, cancelY - 3 * bh - 12);
    btn[0]->inactif = false;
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
    if (phase == 0) {
        ++frame;
        return;
    }
    if (finder) {
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(0, 0, canvasW, canvasH);
    }
    placeButtons();
    if (phase == 1) {
        layoutList(g);
        if (chapeau && chapeau->pic && !hatBox.isEmpty())
            g.drawPicture(chapeau->pic, hatBox.x(), hatBox.y(), hatBox.width(), hatBox.height());
        if (!titleBox.isEmpty()) {
            g.textSettings(globWksp::theFontWriting, 76 * listScale, false, true, false);
            g.setForeColor(headingColour());
            g.drawString(text(QStringLiteral("HazSECT0")), titleBox.x(), titleBox.y() + g.textAscent());
        }
        for (const auto &c : listedChoices())
            if (c) c->draw(event, g, finder);
        for (const auto &section : decor)
            if (const auto b = section->bucket.lock(); b && b->listed()) section->draw(event, g, finder);
    } else if (phase == 2) {
        bucketHasFinished(event);
    }
    if (phase >= 3 && chosen) {
        if (cardsPlacedFor != QSize(canvasW, canvasH)) placeCards(&g);
        chosen->drawCardPicked(event, g, finder, phase == 3 ? frame + 1 : 99);
    }
    placeButtons(); // the phase may have moved on
    for (const auto &b : btn)
        b->draw(event, g, finder);
}

// ---- hooks -------------------------------------------------------------------------------------

namespace globWksp {
void installHazardHooks() {
    wkspDocument::setHazPanelMaker([](wkspDocument &doc) -> std::shared_ptr<hazardPanelABLE> {
        const auto master = std::dynamic_pointer_cast<hazardable>(doc.shared_from_this());
        return hazDialog::create(master);
    });
}
} // namespace globWksp
