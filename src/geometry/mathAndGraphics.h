// mathAndGraphics.h — the shared random generator, the program's one conversion between colours and
// hue/saturation/brightness, and small picture and coordinate helpers that need no graphics context.
#pragma once
#include <QColor>
#include <QImage>
#include <QtGlobal>

namespace mathAndGraphics {

// Creates the shared random generator; runs once at start-up (aRandom creates it when missing).
void initMath();
// Seeds the shared generator: tests use it to get a known sequence.
void seedRandom(quint32 seed);
// A random integer in 0...n inclusive (0 when n <= 0).
qint32 aRandom(qint32 n);

// The colour of hue h degrees (any value, taken modulo 360), saturation s and brightness b in
// percent (clamped to 0...100). Stored and drawn colours all go through this one conversion.
QColor HSB(double h, double s, double b);
// Colour c shifted by dh degrees of hue and ds, db percent of saturation and brightness.
QColor HSB(const QColor &c, double dh, double ds, double db);
// The reverse: hue in 0...360 (0 for greys), saturation and brightness in 0...100.
void toHSB(const QColor &c, double &h, double &s, double &b);

// A grey of p percent (clamped to 0...100).
QColor rgbPCENT(double p);

inline double world2pixValue(double v, double s, double z) { return v * z + s; }
inline double pix2worldValue(double v, double s, double z) { return z == 0 ? v - s : (v - s) / z; }

// A 32-bit copy of p at natural size (none for none).
QImage duplicatePicture(const QImage &p);
// A 32-bit copy of p in which every pixel is opaque.
QImage duplicatePictureNoMask(const QImage &p);
void fillWithColor(QImage &pic, const QColor &c);

} // namespace mathAndGraphics
