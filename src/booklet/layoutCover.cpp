// layoutCover.cpp — the cover and the back cover: their boxes from the paper and the project
// sheet, their drawing, their jump zones. Empty or negative areas are skipped, never drawn into and
// never used to scale a picture.
#include "booklet/layoutCover.h"

#include "base/appIdentity.h"
#include "base/theCursorUTILS.h"
#include "booklet/layoutInfo.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "store/appLibrary.h"
#include "workspace/globWkspViews.h"
#include "workspace/wkspDocument.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// The outline colour for empty places, drawn on screen only.
const QColor frameBlue(0x4444BB);

// A graphics that only measures text.
bGraphics &measurer() {
    // A 4 × 4 scratch picture backs a graphics that only measures text. It is shared by both
    // prepareRect methods, so the text settings each one sets stay in force until the next.
    static bPicturePtr scratch = bPicture::create(4, 4, 24);
    static bGraphics g(scratch ? scratch->surface() : nullptr, std::make_shared<bGContext>());
    return g;
}

bool usable(const bRect &r) { return r.w() > 0 && r.h() > 0; }

// Words wrapped into lines no wider than width with g's current text settings. Every paragraph
// starts a line of its own, whichever line end closes it: the sheet's fields end theirs with a
// carriage return, and a line end left inside a line would be drawn one line lower, over the next.
QStringList wrapLines(bGraphics &g, const QString &text, double width) {
    // CR LF is tried first as one line end; matched as two, it would leave an empty paragraph
    // between them.
    static const QRegularExpression lineEnd(QStringLiteral(R"(\r\n|[\r\n\x{2028}\x{2029}])"));
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    QStringList lines;
    for (const QString &parag : text.split(lineEnd)) {
        QString line;
        // A word wider than width still gets a line of its own, uncut. An empty paragraph yields
        // one empty line, so blank lines keep their height.
        for (const QString &word : parag.split(blanks, Qt::SkipEmptyParts)) {
            const QString tried = line.isEmpty() ? word : line + u' ' + word;
            // The width test is skipped for the first word, so every line holds at least one word.
            if (!line.isEmpty() && g.stringWidth(tried) > width) {
                lines << line;
                line = word;
            } else {
                line = tried;
            }
        }
        lines << line;
    }
    return lines;
}

// Lines drawn from top y, centred on cx (or from x when not centred), at most maxH high.
void drawLines(bGraphics &g, const QStringList &lines, double x, double y, double width, bool centred,
               double lineHeight, double maxH) {
    const double asc = g.textAscent();
    for (int i = 0; i < lines.size(); ++i) {
        if ((i + 1) * lineHeight > maxH + 0.5) break;
        const double lx = centred ? x + (width - g.stringWidth(lines[i])) / 2 : x;
        g.drawString(lines[i], lx, y + i * lineHeight + asc);
    }
}

// The pen goes back to 1 so that later drawing is not thickened.
void frame(bGraphics &g, const bRect &r, double pen, const QColor &c) {
    g.setPen(pen);
    g.setForeColor(c);
    g.drawRect(r);
    g.setPen(1);
}

// Turns a page-relative box into drawing coordinates at offset (x, y).
bRect moved(const bRect &r, double x, double y) { return bRect(r.x() + x, r.y() + y, r.w(), r.h()); }

void drawPaper(bGraphics &g, const bRect &page, double x, double y) {
    g.setForeColor(Qt::white);
    g.fillRect(moved(page, x, y));
    frame(g, moved(page, x, y), 1, Qt::black);
}

// The picture cropped equally on both sides to cover the area; nothing for an empty picture or area.
void drawCovering(bGraphics &g, const bPicturePtr &pic, const bRect &area, const bRect &src) {
    if (!pic || !usable(area) || !usable(src)) return;
    g.drawPicture(pic, area.x(), area.y(), area.w(), area.h(), src.x(), src.y(), src.w(), src.h());
}
} // namespace

coverTexts coverTexts::of(wkspDocument &doc) {
    coverTexts t;
    // The author's name is upper-cased here, so measuring and drawing both use the same text.
    t.author = doc.storyInfo(QStringLiteral("tplNom"), false).toUpper();
    t.title = doc.storyInfo(QStringLiteral("tplTit"), false);
    t.genre = doc.storyInfo(QStringLiteral("tplTypReci"), false);
    t.biography = doc.storyInfo(QStringLiteral("tplBio"), false);
    t.summary = doc.storyInfo(QStringLiteral("tplAbs"), false);
    t.coverImage = doc.storyImage(QStringLiteral("tplIMA1"));
    t.authorPhoto = doc.storyImage(QStringLiteral("tplIMA3"));
    return t;
}

// ---- Jump zones ---------------------------------------------------------------------------------

bool btnJumpAndEditField::mouseDown(uiEvent &) { return true; }

void btnJumpAndEditField::mouseEnter(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursDoigt);
}

void btnJumpAndEditField::mouseLeave(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursFleche);
}

// The jump happens only when the button is released over this zone.
void btnJumpAndEditField::mouseUp(uiEvent &, uiEvent &over) {
    if (!over.isOver(this)) return;
    globWksp::goToProjectField(over, tag, card);
}

// zone is updated even when nothing is painted, so it follows the latest layout. The finder gets
// the zone filled in a colour made from identity().
void btnJumpAndEditField::fillZone(bGraphics *finder, double x, double y, const bRect &r) {
    zone = moved(r, x, y);
    if (!finder || !usable(r)) return;
    active();
    finder->setForeColor(QColor::fromRgb(QRgb(identity())));
    finder->fillRect(zone);
}

// ---- The cover ----------------------------------------------------------------------------------

layoutCover::layoutCover() {
    // drawPage reaches these by index, so the order counts: 0 author, 1 genre, 2 title, 3 picture.
    for (const auto &[tag, card] : {std::pair{"tplNom", 1}, {"tplTypReci", 0}, {"tplTit", 0}, {"tplIMA1", 0}})
        jumpers.push_back(std::make_shared<btnJumpAndEditField>(QString::fromLatin1(tag), card));
    editorLogo = zun::getAppBmp(QStringLiteral("pimSIGNATURE")) ? zun::getAppBmp(QStringLiteral("pimSIGNATURE"))->pic
                                                                : nullptr;
}

// Must run before drawPage: it stores the texts and picture and fixes every box and text size that
// drawPage uses.
void layoutCover::prepareRect(const layoutInfo &info, const coverTexts &t) {
    texts = t;
    image = t.coverImage.isNull() ? nullptr : bPicture::fromImage(t.coverImage);
    const double W = info.paperPageWidth, H = info.paperPageHeight;
    const double M1 = info.inch2pix(1), M2 = info.inch2pix(0.75), M3 = info.pt2pix(12), M4 = info.inch2pix(0.875),
                 M5 = info.inch2pix(1.25), M6 = info.inch2pix(1), M7 = info.inch2pix(2.125);
    pageR = bRect(0, 0, std::max(0.0, W), std::max(0.0, H));
    bGraphics &g = measurer();

    // The author's band: the name as large as fits, from 8 to 32 points.
    const double w = std::max(0.0, W - 2 * M1);
    inWidth = std::max(0.0, w - 2 * M3);
    // The size starts at 22 points. If the name does not fit, it shrinks by one down to 8; if it
    // does, it grows while the next size still fits, up to 32. autBig is true only when even the
    // final size overflows.
    autSize = 22;
    const auto fits = [&](double size) {
        g.textSettings(globWksp::theFontWriting, size, true, false, false);
        return g.stringWidth(t.author) <= inWidth;
    };
    if (!fits(autSize)) {
        while (autSize > 8 && !fits(autSize))
            autSize -= 1;
    } else {
        while (autSize < 32 && fits(autSize + 1))
            autSize += 1;
    }
    autBig = !fits(autSize);
    g.textSettings(globWksp::theFontWriting, autSize, true, false, false);
    autAscent = g.textAscent();
    autR = bRect(M1, M4, w, M3 + g.textHeight());

    // The title: large, smaller when long, never smaller than the author's name.
    const double len = t.title.size();
    // With autSize 22: 1.66667 × 22 ≈ 36.7 is raised to 42. A 30-character title loses (30 − 24) /
    // 2 = 3, giving 39. The result never falls below autSize.
    titSize = std::max(autSize, std::max(42.0, std::min(60.0, 1.66667 * autSize)) - std::max(0.0, len - 24) / 2);
    g.textSettings(globWksp::theFontWriting, titSize, true, false, false);
    const double lineH = std::max(1.0, g.textHeight() - titSize / 16);
    titHeight = t.title.isEmpty() ? 0 : wrapLines(g, t.title, inWidth).size() * lineH;
    const double autBottom = autR.y() + autR.h();
    // The title box is at least twice the author band's height, even for an empty title.
    titR = bRect(M1, autBottom, w, std::max(2 * autR.h(), titHeight + titSize / 16 + 2 * M3));
    const double titBottom = titR.y() + titR.h();

    // The publisher's logo.
    ediR = bRect(0, 0, 0, 0);
    if (editorLogo && editorLogo->height() > 0) {
        // The logo is 0.625 inch high with its width in proportion, centred, and its top sits 1.25
        // inch above the page bottom.
        const double lh = info.inch2pix(0.625), lw = lh * editorLogo->width() / editorLogo->height();
        ediR = bRect((W - lw) / 2, H - M5, lw, lh);
    }

    // The picture covers its area, cropped equally on both sides.
    const double iy = titBottom - autR.h() / 2;
    imaR = bRect(M2, iy, std::max(0.0, W - 2 * M2), std::max(0.0, H - M6 - iy));
    imaSrcR = bRect(0, 0, 0, 0);
    if (image && image->width() > 0 && image->height() > 0 && usable(imaR)) {
        // The larger ratio makes the picture cover the whole area. Area 400 × 600 and image 800 ×
        // 800: scale = max(0.5, 0.75) = 0.75, the source becomes 533.3 × 800, and it starts at x
        // 133.3, y 0.
        const double scale = std::max(imaR.w() / image->width(), imaR.h() / image->height());
        const double sw = imaR.w() / scale, sh = imaR.h() / scale;
        imaSrcR = bRect((image->width() - sw) / 2, (image->height() - sh) / 2, sw, sh);
    }

    // The genre.
    g.textSettings(globWksp::theFontWriting, 18, true, true, false);
    const double gw = g.stringWidth(t.genre), gh = g.textHeight();
    // With a picture, the label sits 3 points above the title box's bottom; without one, 2.125
    // inches above the page bottom.
    const double gy = image ? titBottom - info.pt2pix(3) : H - M7;
    genR = bRect((W - gw) / 2 - M3, gy, gw + 2 * M3, gh);
}

void layoutCover::drawPage(bGraphics &g, bGraphics *finder, double x, double y, bool paper) {
    const bool onScreen = !g.forPrinting;
    if (paper) drawPaper(g, pageR, x, y);
    // The picture, or its place on screen.
    if (usable(imaR)) {
        const bRect area = moved(imaR, x, y);
        if (image && usable(imaSrcR)) {
            drawCovering(g, image, area, imaSrcR);
            if (withImaBorder > 0) frame(g, area, withImaBorder, Qt::black);
        } else if (onScreen) {
            frame(g, area, 1, frameBlue);
        }
        // The zone is filled even with no picture, so the empty place still jumps to the picture
        // field.
        jumpers[3]->fillZone(finder, x, y, imaR);
    }
    // The author's band.
    if (usable(autR)) {
        const bRect band = moved(autR, x, y);
        // The band is filled white only when there is a name; its frame is always drawn.
        if (!texts.author.isEmpty()) {
            g.setForeColor(Qt::white);
            g.fillRect(band);
        }
        frame(g, band, 1, Qt::black);
        g.textSettings(globWksp::theFontWriting, autSize, true, false, false);
        g.setForeColor(Qt::black);
        const double tw = g.stringWidth(texts.author);
        if (!texts.author.isEmpty())
            g.drawString(texts.author, band.x() + (band.w() - tw) / 2, band.y() + autR.h() / 2 - g.textHeight() / 2 + autAscent);
        jumpers[0]->fillZone(finder, x, y, autR);
    }
    // The title's box.
    if (usable(titR)) {
        const bRect box = moved(titR, x, y);
        g.setForeColor(Qt::white);
        g.fillRect(box);
        frame(g, box, 1, Qt::black);
        g.textSettings(globWksp::theFontWriting, titSize, true, false, false);
        g.setForeColor(Qt::black);
        const double lineH = std::max(1.0, g.textHeight() - titSize / 16);
        const QStringList lines = wrapLines(g, texts.title, inWidth);
        // The wrapped lines are centred vertically with titHeight, the height prepareRect measured
        // for them.
        const double top = box.y() + (box.h() - titHeight) / 2;
        drawLines(g, lines, box.x(), top, box.w(), true, lineH, box.h());
        jumpers[2]->fillZone(finder, x, y, titR);
    }
    // The genre's label.
    if (usable(genR) && (!texts.genre.isEmpty() || onScreen)) {
        const bRect box = moved(genR, x, y);
        g.setForeColor(mathAndGraphics::HSB(48, 100, 70));
        g.fillRect(box);
        frame(g, box, 1, Qt::black);
        g.textSettings(globWksp::theFontWriting, 18, true, true, false);
        g.setForeColor(Qt::white);
        g.drawString(texts.genre, box.x() + (box.w() - g.stringWidth(texts.genre)) / 2, box.y() + g.textAscent());
        jumpers[1]->fillZone(finder, x, y, genR);
    }
    // The publisher's logo.
    if (editorLogo && usable(ediR)) {
        const bRect box = moved(ediR, x, y);
        g.drawPicture(editorLogo, box.x(), box.y(), box.w(), box.h());
        frame(g, box, 1, Qt::black);
    }
}

// ---- The back cover -----------------------------------------------------------------------------

layoutBack::layoutBack() {
    // drawPage reaches these by index: 0 photo, 1 biography, 2 summary.
    for (const auto &[tag, card] : {std::pair{"tplIMA3", 1}, {"tplBio", 1}, {"tplAbs", 0}})
        jumpers.push_back(std::make_shared<btnJumpAndEditField>(QString::fromLatin1(tag), card));
}

void layoutBack::prepareRect(const layoutInfo &info, const coverTexts &t) {
    texts = t;
    image = t.authorPhoto.isNull() ? nullptr : bPicture::fromImage(t.authorPhoto);
    const double W = info.paperPageWidth, H = info.paperPageHeight;
    const double N1 = info.inch2pix(0.75), N2 = info.inch2pix(0.75), N3 = info.pt2pix(18), N4 = info.inch2pix(0.75),
                 N5 = info.inch2pix(1.25);
    pagR = bRect(0, 0, std::max(0.0, W), std::max(0.0, H));
    bGraphics &g = measurer();

    // The photo: 1.25 inch wide, in proportion, at most half the page high.
    double iw = N5, ih = 1.5 * N5;
    if (image && image->width() > 0 && image->height() > 0) ih = N5 * image->height() / image->width();
    const double limit = std::max(0.0, H / 2 - N3);
    // A photo taller than the limit is scaled down, width included. With N5 = 120 and limit 504, a
    // 100 × 600 picture gives ih = 720, which becomes 504, and the width becomes 120 × 504 / 720 =
    // 84.
    if (ih > limit) {
        iw = ih > 0 ? iw * limit / ih : 0;
        ih = limit;
    }
    imaR = bRect(N1, N2, std::max(0.0, iw), std::max(0.0, ih));
    resY = N2 + imaR.h() + N3;

    // The biography beside the photo.
    withBio = !t.biography.isEmpty();
    const double bx = N1 + imaR.w() + N3;
    bioR = bRect(bx, N2, std::max(0.0, W - N1 - bx), 0);
    g.textSettings(globWksp::theFontWriting, 17, false, true, false);
    bioH = withBio && bioR.w() > 0 ? wrapLines(g, t.biography, bioR.w()).size() * g.textHeight() : 0;
    bioR.setH(bioH);
    // The summary starts below the taller of the photo and the biography, plus N3.
    resY = std::max(resY, N2 + bioH + N3);

    // The summary below.
    withResume = !t.summary.isEmpty();
    resR = bRect(N1, resY, std::max(0.0, W - 2 * N1), std::max(0.0, H - resY - N4));
    // resLimH leaves N3 for the summary's top and bottom margins.
    resLimH = std::max(0.0, resR.h() - N3);
}

void layoutBack::drawPage(bGraphics &g, bGraphics *finder, double x, double y, bool paper) {
    const bool onScreen = !g.forPrinting;
    if (paper) drawPaper(g, pagR, x, y);
    // 18 points at 96 pixels per inch, 24 pixels, fixed here rather than taken from the layout
    // info.
    const double N3 = 18 * 96 / 72.0;
    if (usable(resR)) {
        const bRect box = moved(resR, x, y);
        g.setForeColor(Qt::white);
        g.fillRect(box);
        frame(g, box, contourCadre, Qt::black);
        g.textSettings(globWksp::theFontWriting, 20, false, false, false);
        g.setForeColor(Qt::black);
        const double width = std::max(0.0, box.w() - 2 * N3);
        // Text is drawn only when there is a summary and room for it; the box and zone are drawn
        // regardless.
        if (withResume && width > 0)
            drawLines(g, wrapLines(g, texts.summary, width), box.x() + N3, box.y() + N3 / 2, width, false,
                      g.textHeight(), resLimH);
        jumpers[2]->fillZone(finder, x, y, resR);
    }
    if (bioR.w() > 0) {
        g.textSettings(globWksp::theFontWriting, 17, false, true, false);
        g.setForeColor(Qt::black);
        if (withBio)
            drawLines(g, wrapLines(g, texts.biography, bioR.w()), x + bioR.x(), y + bioR.y(), bioR.w(), false,
                      g.textHeight(), bioR.h());
        else if (onScreen)
            frame(g, moved(bRect(bioR.x(), bioR.y(), bioR.w(), std::max(imaR.h(), 24.0)), x, y), 1, frameBlue);
        // The zone covers the taller of the biography and the photo, so the whole strip beside the
        // photo jumps to the biography.
        jumpers[1]->fillZone(finder, x, y, bRect(bioR.x(), bioR.y(), bioR.w(), std::max(bioR.h(), imaR.h())));
    }
    if (usable(imaR)) {
        // The photo with its frame; without one, its place is shown on screen only.
        const bRect box = moved(imaR, x, y);
        // The photo is drawn last, over the biography's and summary's areas wherever they meet.
        if (image && image->width() > 0 && image->height() > 0) {
            g.drawPicture(image, box.x(), box.y(), box.w(), box.h());
            frame(g, box, 1, Qt::black);
        } else if (onScreen) {
            frame(g, box, 1, frameBlue);
        }
        jumpers[0]->fillZone(finder, x, y, imaR);
    }
}
