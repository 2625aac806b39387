// mathAndGraphics.cpp — random numbers, colour conversion and picture helpers.
#include "geometry/mathAndGraphics.h"

#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <memory>

namespace mathAndGraphics {

namespace {
// Created on demand by initMath, or replaced by seedRandom with a fixed seed.
std::unique_ptr<QRandomGenerator> theRandomGen;

// NaN is turned into 0 first, because std::clamp would pass NaN through unchanged.
double clampPercent(double v) { return std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 100.0); }
// Maps 0...1 to 0...255 with rounding: 0.5 gives 127.5, which rounds to 128.
int channel(double v) { return std::clamp(int(std::lround(v * 255.0)), 0, 255); }
} // namespace

void initMath() {
    if (!theRandomGen) theRandomGen = std::make_unique<QRandomGenerator>(QRandomGenerator::securelySeeded());
}

void seedRandom(quint32 seed) { theRandomGen = std::make_unique<QRandomGenerator>(seed); }

qint32 aRandom(qint32 n) {
    if (n <= 0) return 0;
    initMath();
    // bounded(n + 1) yields 0...n inclusive, so n = 6 gives 0...6.
    return qint32(theRandomGen->bounded(quint32(n) + 1u));
}

QColor HSB(double h, double s, double b) {
    if (std::isnan(h) || std::isinf(h)) h = 0;
    // fmod keeps the sign, so -30 stays -30 and the next line makes it 330.
    h = std::fmod(h, 360.0);
    if (h < 0) h += 360.0;
    const double sat = clampPercent(s) / 100.0;
    const double val = clampPercent(b) / 100.0;
    const double c = val * sat;
    const double hp = h / 60.0;
    // x is the middle channel. With h = 90 and s = b = 100: c = 1, hp = 1.5, and x = 1 - |1.5 - 1|
    // = 0.5. Case 1 then gives (128, 255, 0).
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, bl = 0;
    // A tiny negative hue plus 360 can round to exactly 360, giving sector 6; % 6 folds it into
    // case 0.
    switch (int(hp) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, bl = x;
        break;
    case 3:
        g = x, bl = c;
        break;
    case 4:
        r = x, bl = c;
        break;
    default:
        r = c, bl = x;
        break;
    }
    // m raises all three channels by the same amount, so the largest one equals the brightness.
    const double m = val - c;
    return QColor(channel(r + m), channel(g + m), channel(bl + m));
}

void toHSB(const QColor &colour, double &h, double &s, double &b) {
    const double r = colour.red() / 255.0, g = colour.green() / 255.0, bl = colour.blue() / 255.0;
    const double mx = std::max({r, g, bl}), mn = std::min({r, g, bl});
    const double d = mx - mn;
    b = mx * 100.0;
    s = mx == 0 ? 0 : d / mx * 100.0;
    if (d == 0) {
        h = 0;
    } else if (mx == r) {
        // fmod may return a negative value here for reds leaning to blue; the end of the function
        // adds 360.
        h = 60.0 * std::fmod((g - bl) / d, 6.0);
    } else if (mx == g) {
        h = 60.0 * ((bl - r) / d + 2);
    } else {
        h = 60.0 * ((r - g) / d + 4);
    }
    if (h < 0) h += 360.0;
}

QColor HSB(const QColor &c, double dh, double ds, double db) {
    double h = 0, s = 0, b = 0;
    toHSB(c, h, s, b);
    // The shifted values go through HSB's wrapping and clamping, so +30 brightness on 90 stops at
    // 100.
    return HSB(h + dh, s + ds, b + db);
}

QColor rgbPCENT(double p) {
    // 50 percent gives 0.5, which becomes channel 128.
    const int g = channel(clampPercent(p) / 100.0);
    return QColor(g, g, g);
}

QImage duplicatePicture(const QImage &p) {
    if (p.isNull()) return {};
    // Painting onto a transparent ARGB32 image converts from any source format while keeping its
    // alpha.
    QImage copy(p.size(), QImage::Format_ARGB32);
    if (copy.isNull()) return {};
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.drawImage(0, 0, p);
    return copy;
}

QImage duplicatePictureNoMask(const QImage &p) {
    if (p.isNull()) return {};
    // RGB32 has no alpha channel, so every pixel of the copy is opaque.
    QImage copy = p.convertToFormat(QImage::Format_RGB32);
    return copy.isNull() ? QImage() : copy;
}

void fillWithColor(QImage &pic, const QColor &c) {
    if (!pic.isNull()) pic.fill(c);
}

} // namespace mathAndGraphics
