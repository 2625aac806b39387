// layoutPage.cpp — a booklet page: its rectangles, its share of the story, its drawing.
#include "booklet/layoutPage.h"

#include "base/appIdentity.h"
#include "booklet/layoutInfo.h"
#include "geometry/bGraphics.h"
#include "text/textPresenter.h"
#include "workspace/globWkspViews.h"

#include <algorithm>

// These are the keys under which stuff() keeps the style array and the picture.
const QString layoutPage::styleProperty = QStringLiteral("STYLE,TXTTOP,BORDER");
const QString layoutPage::imageProperty = QStringLiteral("IMAGE");

namespace {
// This blue is used for guide frames that appear on screen only.
const QColor frameBlue(0x4444BB);
} // namespace

layoutPage::layoutPage(const std::shared_ptr<zunView> &view) {
    myView = view;
    dataID = std::make_shared<ddArray>();
}

void layoutPage::setStyle(int style, bool onTop, bool verso) {
    // The style is clamped to the five heights of layoutInfo::pageHeight and is stored into
    // stuff() right away.
    layStyle = std::clamp(style, 0, 4);
    textOnTop = onTop;
    isVerso = verso;
    storeStyle();
}

void layoutPage::prepareRect(const layoutInfo &info) {
    layStyle = std::clamp(layStyle, 0, 4);
    // A verso page starts at the verso margin and a recto page at the recto margin.
    const double x = isVerso ? info.margHoriz[1] : info.margHoriz[0];
    const double y = info.margVerti[0];
    const double width = std::max(0.0, info.pageWidth);
    const double full = std::max(0.0, info.pageHeight[0]);
    const double h = std::max(0.0, info.pageHeight[size_t(layStyle)]);
    // The picture gets what the text and the gap leave. For example, 888 − 432 − 24 = 432 for
    // style 2.
    const double image = std::max(0.0, full - h - info.margBetween);
    // The page number is placed from folioY, the bottom of the full text area.
    folioY = y + full;
    hasText = layStyle != 4;
    hasImage = layStyle != 0;
    // Style 0 is text only and style 4 is picture only. For these the other box keeps its corner
    // but has no size.
    if (layStyle == 0) {
        txtR = bRect(x, y, width, full);
        imaR = bRect(x, y, 0, 0);
    } else if (layStyle == 4) {
        txtR = bRect(x, y, 0, 0);
        imaR = bRect(x, y, width, full);
    } else if (textOnTop) {
        txtR = bRect(x, y, width, h);
        imaR = bRect(x, y + h + info.margBetween, width, image);
    } else {
        txtR = bRect(x, y + image + info.margBetween, width, h);
        imaR = bRect(x, y, width, image);
    }
    // pageR is the page's share of the paper, measured from its own corner.
    pageR = bRect(0, 0, info.paperPageWidth, info.paperPageHeight);
}

void layoutPage::calcPage(textPresenter *text, textLocator &locator) {
    // The starting position is recorded even for a page with no text, so drawPage can restart this
    // page's text from it later.
    myStart = locator;
    myStartKnown = true;
    if (!text || !hasText || txtR.w() <= 0 || txtR.h() <= 0) return;
    // A null graphics is passed, so nothing is painted; the locator goes to drawInto by reference
    // for the next page's calcPage.
    text->drawInto(nullptr, txtR.x(), txtR.y(), txtR.h(), locator);
}

void layoutPage::drawPage(bGraphics &g, bGraphics *finder, textPresenter *text, textLocator *locator, double x,
                          double y, int n, bool paper) {
    curNo = n;
    // lastDrawn is what getBounds reports.
    lastDrawn = bRect(x, y, pageR.w(), pageR.h());
    const bool onScreen = !g.forPrinting;
    // The paper background and outline are drawn on screen only.
    if (onScreen && paper) {
        g.setForeColor(Qt::white);
        g.fillRect(x, y, pageR.w(), pageR.h());
        g.setPen(1);
        g.setForeColor(Qt::black);
        g.drawRect(x, y, pageR.w(), pageR.h());
    }
    if (onScreen && finder && CLKID) {
        // Only on screen and when CLKID is set, the page's area is painted into finder in a colour
        // built from identity().
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(x, y, pageR.w(), pageR.h());
    }
    if (onScreen && selected()) {
        g.drawHalo(x - 7, y - 7, pageR.w() + 14, pageR.h() + 14, 3, globWksp::theSelectionColor,
                   globWksp::theSelectionColorDK);
        if (hasText && txtR.w() > 0 && txtR.h() > 0) {
            g.setPen(1);
            g.setForeColor(frameBlue);
            g.drawRect(x + txtR.x(), y + txtR.y(), txtR.w(), txtR.h());
        }
    }
    // The picture and its frame.
    if (hasImage && imaR.w() > 0 && imaR.h() > 0) {
        const double ix = x + imaR.x(), iy = y + imaR.y();
        double fx = ix, fw = imaR.w();
        const bPicturePtr pic = picture();
        // The picture is scaled to the box height. Its drawn width is capped at the box width,
        // with the source cropped evenly and the result centred. A 200×800 picture in a 216×432
        // box scales by 0.54, is drawn 108 wide and starts 54 in.
        if (pic && pic->width() > 0 && pic->height() > 0) {
            const double scale = imaR.h() / pic->height();
            const double drawnW = std::min(pic->width() * scale, imaR.w());
            const double srcW = drawnW / scale;
            fx = ix + (imaR.w() - drawnW) / 2;
            fw = drawnW;
            g.drawPicture(pic, fx, iy, drawnW, imaR.h(), (pic->width() - srcW) / 2, 0, srcW, pic->height());
        }
        // The border is counted in tenths of a pen width, so 15 draws a 1.5 pen. A page with no
        // border gets the blue guide on screen and no frame on paper.
        const int b = std::clamp(border, 0, maxBorder);
        if (b > 0) {
            g.setPen(b / 10.0);
            g.setForeColor(Qt::black);
            g.drawRect(fx, iy, fw, imaR.h());
        } else if (onScreen) {
            g.setPen(1);
            g.setForeColor(frameBlue);
            g.drawRect(fx, iy, fw, imaR.h());
        }
        g.setPen(1);
    }
    // The page number.
    const bRect &ref = hasText && txtR.w() > 0 ? txtR : imaR;
    g.textSettings(globWksp::theFontWriting, 16, true, true, false);
    g.setForeColor(Qt::black);
    const QString number = QString::number(n + 1);
    const double baseY = y + folioY + 24;
    // A verso page's number sits at the left edge; a recto page's number is aligned to the right
    // edge.
    if (isVerso)
        g.drawString(number, x + ref.x(), baseY);
    else
        g.drawString(number, x + ref.x() + ref.w() - g.stringWidth(number), baseY);
    // The text.
    if (!hasText || txtR.w() <= 0 || txtR.h() <= 0) return;
    if (text && locator && myStartKnown) {
        *locator = myStart;
        text->drawInto(&g, x + txtR.x(), y + txtR.y(), txtR.h(), *locator);
    } else if (onScreen) {
        g.setForeColor(QColor(0xEEEEEE));
        g.fillRect(x + txtR.x() + 7, y + txtR.y() + 7, std::max(0.0, txtR.w() - 14), std::max(0.0, txtR.h() - 14));
    }
}

void layoutPage::setPicture(const QImage &image) {
    // A null image clears the picture, and the stored copy in stuff() is removed to match.
    myImage = image.isNull() ? nullptr : std::make_shared<pBitmap>(image);
    if (!stuff()) return;
    if (myImage)
        stuff()->setAt(imageProperty, myImage);
    else
        stuff()->remove(imageProperty);
}

void layoutPage::storeStyle() {
    if (!dataID) dataID = std::make_shared<ddArray>();
    // The array keeps three entries in a fixed order: style, text on top as 1 or 0, and the
    // clamped border.
    dataID->empty();
    dataID->append(layStyle);
    dataID->append(textOnTop ? 1 : 0);
    dataID->append(std::clamp(border, 0, maxBorder));
    if (stuff()) stuff()->setAt(styleProperty, dataID);
}

void layoutPage::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    // The stored array is used only if it has at least three entries, and its values are clamped
    // as they are read. Otherwise the current style is written.
    if (const auto stored = stuff()->at(styleProperty).as<ddArray>(); stored && stored->uBound() >= 2) {
        dataID = stored;
        layStyle = std::clamp(stored->get(0), 0, 4);
        textOnTop = stored->get(1) != 0;
        border = std::clamp(stored->get(2), 0, maxBorder);
    } else {
        storeStyle();
    }
    // The picture is read from stuff() and may be null.
    myImage = stuff()->at(imageProperty).as<pBitmap>();
}

// The style array is refreshed before saving, so the stored copy matches the fields.
void layoutPage::prepareSerialize(ddSerializable &) { storeStyle(); }

std::shared_ptr<pClassID> layoutPage::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("layP"));
    return kind;
}

QString layoutPage::myName() const { return QStringLiteral("layoutPage") + zunObject::myName(); }

std::shared_ptr<zunObject> layoutPage::clone() {
    auto copy = std::make_shared<layoutPage>(myView.lock());
    copy->becomes(*this);
    return copy;
}

void layoutPage::becomes(const zunObject &other) {
    beZunObject(other);
    const auto *o = dynamic_cast<const layoutPage *>(&other);
    if (!o) return;
    isVerso = o->isVerso;
    layStyle = o->layStyle;
    textOnTop = o->textOnTop;
    txtR = o->txtR, imaR = o->imaR, pageR = o->pageR;
    hasText = o->hasText, hasImage = o->hasImage;
    folioY = o->folioY;
    border = o->border;
    // The picture is copied into a new pBitmap. When the other page has no picture, this page
    // keeps its own.
    if (o->myImage && o->myImage->pic) myImage = std::make_shared<pBitmap>(o->myImage->image());
}

bRectPtr layoutPage::getBounds() {
    // Before the page's first draw lastDrawn has no width, so there are no bounds.
    if (lastDrawn.w() <= 0) return nullptr;
    return std::make_shared<bRect>(lastDrawn);
}
