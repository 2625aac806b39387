// conversions.h — value conversions shared by the stored flags and the colour texts.
#pragma once
#include <QColor>
#include <QString>
#include <QVariant>

namespace conversions {

// False for no value, for a value whose integer reading is 0 or whose text is empty; otherwise
// the value's boolean reading. A stored flag is thus true only when it reads as a non-zero number.
bool asBool(const QVariant &value);
int asInt(bool flag);
// "HSB(" hue × 360 ", " saturation × 100 ", " brightness × 100 ")", each rounded.
QString color2strHSB(const QColor &colour);
// "HSL:" hue " ; " saturation " ; " value, each between 0 and 1 in the default number form.
QString color2strHSL(const QColor &colour);

} // namespace conversions
