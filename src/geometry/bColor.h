// bColor.h — a mutable colour cell shared by reference (sprites' identity colours, palettes).
#pragma once
#include <QColor>
#include <memory>

class bColor {
public:
    QColor c;
    bColor() = default;
    explicit bColor(const QColor &colour) : c(colour) {}
    void becomes(const bColor &other) { c = other.c; }
    quint32 rgb() const { return c.rgb() & 0xFFFFFF; }
};
using bColorPtr = std::shared_ptr<bColor>;
