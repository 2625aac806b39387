// conversions.cpp — shared value conversions.
#include "base/conversions.h"

#include <cmath>

namespace conversions {
namespace {
// Qt reports a hue of −1 for achromatic colours. It is clamped to 0 here, so grey prints hue 0.
double hueOf(const QColor &colour) { return std::max(0.0, double(colour.hsvHueF())); } // grey has hue −1
} // namespace

// The checks run in order: no value, empty text, then not numeric or truncating to 0 all give
// false. For example "0.7" truncates to 0 and gives false, "2" gives true, and "yes" is not
// numeric and gives false.
bool asBool(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return false;
    if (value.toString().isEmpty()) return false;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || std::trunc(number) == 0) return false;
    return value.toBool();
}

int asInt(bool flag) { return flag ? 1 : 0; }

QString color2strHSB(const QColor &colour) {
    const QColor hsv = colour.toHsv();
    // Pure red gives "HSB(0, 100, 100)", and mid grey gives "HSB(0, 0, 50)".
    return "HSB(" + QString::number(std::lround(hueOf(hsv) * 360)) + ", " +
           QString::number(std::lround(hsv.hsvSaturationF() * 100)) + ", " +
           QString::number(std::lround(hsv.valueF() * 100)) + ")";
}

QString color2strHSL(const QColor &colour) {
    const QColor hsv = colour.toHsv();
    // The parts are HSV readings printed unrounded, so pure red gives "HSL:0 ; 1 ; 1".
    return "HSL:" + QString::number(hueOf(hsv)) + " ; " + QString::number(hsv.hsvSaturationF()) + " ; " +
           QString::number(hsv.valueF());
}

} // namespace conversions
