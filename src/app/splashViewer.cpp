// splashViewer.cpp — drawing of the splash and progress windows' content.
#include "app/splashViewer.h"

#include "app/startupLinks.h"
#include "base/appIdentity.h"
#include "canvas/uiLayer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

splashViewer::splashViewer(int xProgress, int yProgress)
    : uiPainterSprite([this](QPainter &painter, const QSize &size) { draw(painter, size); }, true),
      xProgress(xProgress), yProgress(yProgress) {}

// Without a canvas the viewer comes back unplaced with an empty cvs, so its setters still store
// their values and redraw does nothing. With a canvas, a new layer showing the viewer replaces the
// canvas's document.
std::shared_ptr<splashViewer> splashViewer::placeOn(const uiCanvasPtr &canvas, int xProgress, int yProgress) {
    auto viewer = std::make_shared<splashViewer>(xProgress, yProgress);
    if (!canvas) return viewer;
    auto layer = std::make_shared<uiLayer>();
    layer->setSpriteVisible(viewer);
    canvas->theDocument = layer;
    viewer->cvs = canvas;
    return viewer;
}

// Once the canvas is gone this does nothing; otherwise the canvas is marked for a redraw and a
// refresh is asked for.
void splashViewer::redraw() {
    auto canvas = cvs.lock();
    if (!canvas) return;
    canvas->pleaseRedraw(1);
    canvas->refresh(true);
}

void splashViewer::setText(const QString &text) {
    message = text;
    redraw();
}

// A finished picture drops any pending maker, so a maker set earlier can never later overwrite
// this newer picture.
void splashViewer::setBgpic(const QImage &newPicture) {
    pictureMaker = nullptr;
    picture = newPicture;
    redraw();
}

// The old picture is cleared with it, so bgpic returns the maker's picture and never the one it
// replaced.
void splashViewer::setBgpic(std::function<QImage()> maker) {
    pictureMaker = std::move(maker);
    picture = QImage();
    redraw();
}

// The maker runs at most once. It is moved out and set to null before it is called, because a
// moved-from std::function is left in an unspecified state and later calls must find no maker.
const QImage &splashViewer::bgpic() const {
    if (pictureMaker) {
        const auto maker = std::move(pictureMaker);
        pictureMaker = nullptr;
        picture = maker();
    }
    return picture;
}

void splashViewer::setVersionInfo(const QString &newVersion) {
    version = newVersion;
    redraw();
}

void splashViewer::setLittleTitle(const QString &newTitle) {
    title = newTitle;
    redraw();
}

void splashViewer::setMessageShown(bool shown) {
    showMessage = shown;
    redraw();
}

void splashViewer::setRequests(std::function<void()> toggle, std::function<void()> hide) {
    toggleRequested = std::move(toggle);
    hideRequested = std::move(hide);
}

// Claiming the press is what brings the release to mouseUp.
bool splashViewer::mouseDown(uiEvent &) { return true; } // the release decides

void splashViewer::mouseUp(uiEvent &, uiEvent &) {
    if (toggleRequested) toggleRequested();
}

// Every key is taken, so none passes on to the canvas: the space bar asks for the toggle, and any
// other key asks for hiding.
bool splashViewer::keyDown(uiEvent &, const QString &key) {
    const auto request = key == " " ? toggleRequested : hideRequested; // a copy: it may hide us
    if (request) request();
    return true;
}

// White goes down first, so a null picture, or one smaller than the surface, leaves white around
// it; the picture is drawn unscaled at the top left. The message's baseline sits yProgress above
// the bottom: height 300 and yProgress 40 give y 260. The version is right-aligned at x = width −
// xProgress − textWidth + 14: width 500, xProgress 20 and a text 60 wide give 434, which ends the
// text at 494.
void splashViewer::draw(QPainter &painter, const QSize &size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (const QImage &shown = bgpic(); !shown.isNull()) painter.drawImage(QPoint(0, 0), shown);

    QFont font(globWksp::theFontWriting);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(globApp::colourFromHSB(214, 50, 61));
    if (showMessage) painter.drawText(QPointF(xProgress, size.height() - yProgress), message);

    if (!title.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QPointF(xProgress, 24), title);
    }
    if (!version.isEmpty()) {
        font.setPixelSize(24);
        font.setItalic(true);
        painter.setFont(font);
        painter.setPen(globApp::colourFromHSB(43, 40, 92));
        const double width = QFontMetricsF(font).horizontalAdvance(version);
        painter.drawText(QPointF(size.width() - xProgress - width + 14, 30), version);
    }
}

namespace splashPictures {
namespace {
// The gradient fill covers the whole image, so nothing of the uninitialised pixels shows. Each
// hill is closed along the bottom edge and meets the right edge at h·(0.72 + 0.06·i); with h 400,
// that is y 288 for the first hill and 336 for the last. Later hills are painted over earlier
// ones.
QImage gradientPicture(const QSize &size, const QColor &top, const QColor &bottom) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(image.rect(), sky);
    // Three soft hills along the bottom.
    const QColor hills[] = {globApp::colourFromHSB(100, 35, 80), globApp::colourFromHSB(120, 40, 70),
                            globApp::colourFromHSB(90, 30, 88)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath hill;
        const double w = size.width(), h = size.height();
        hill.moveTo(0, h);
        hill.cubicTo(w * (0.1 + 0.3 * i), h * (0.62 + 0.05 * i), w * (0.4 + 0.2 * i), h * (0.95 - 0.08 * i),
                     w, h * (0.72 + 0.06 * i));
        hill.lineTo(w, h);
        hill.closeSubpath();
        painter.fillPath(hill, hills[i]);
    }
    return image;
}

// top is where the first line's ascent starts, not its baseline. Each baseline lies one ascent
// below the previous line's descent plus 8 pixels. Only the first line is bold and firstPixelSize
// high; the rest are 16. Each line is centred on its own advance width.
void drawCentredLines(QImage &image, const QStringList &lines, int firstPixelSize, double top) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    double y = top;
    for (int i = 0; i < lines.size(); ++i) {
        QFont font(globWksp::theFontWriting);
        font.setPixelSize(i == 0 ? firstPixelSize : 16);
        font.setBold(i == 0);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        y += metrics.ascent();
        painter.drawText(QPointF((image.width() - metrics.horizontalAdvance(lines[i])) / 2, y), lines[i]);
        y += metrics.descent() + 8;
    }
}
} // namespace

// Only the program's name, centred, with its top a quarter of the way down.
QImage plainSplash(const QSize &size) {
    QImage image =
        gradientPicture(size, globApp::colourFromHSB(212, 60, 72), globApp::colourFromHSB(45, 20, 100));
    drawCentredLines(image, {globWksp::theApplicationName}, 48, size.height() * 0.25);
    return image;
}

// qVersion gives the Qt library in use at run time, not the one built against.
QImage plainCredits(const QSize &size) {
    QImage image =
        gradientPicture(size, globApp::colourFromHSB(212, 60, 72), globApp::colourFromHSB(200, 20, 100));
    drawCentredLines(image,
                     {globWksp::theApplicationName, globApp::appText("creditsLine"),
                      "Qt " + QString::fromLatin1(qVersion())},
                     36, size.height() * 0.18);
    return image;
}

} // namespace splashPictures
