// bPoint.h — a mutable point (or size) in world coordinates, shared by reference.
#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

class bPoint;
using bPointPtr = std::shared_ptr<bPoint>;

class bPoint {
public:
    double x = 0;
    double y = 0;

    bPoint() = default;
    bPoint(double px, double py) : x(px), y(py) {}
    bPoint(const bPoint &other) = default;
    bPoint &operator=(const bPoint &other) = default;
    virtual ~bPoint() = default;

    // The same coordinates read as a size.
    double w() const { return x; }
    double h() const { return y; }
    void setW(double v) { x = v; }
    void setH(double v) { y = v; }

    virtual void becomes(const bPoint &other);
    virtual void becomes(double px, double py);

    // Truncated towards zero; values beyond the 32-bit range are clamped and NaN gives 0.
    qint32 xi() const;
    qint32 yi() const;
    qint32 wi() const { return xi(); }
    qint32 hi() const { return yi(); }

    // "[x,y] " for the trace.
    virtual QString toStr() const;

    void isAdditionOf(const bPoint &a, const bPoint &b);
    void isSubstractionOf(const bPoint &a, const bPoint &b);

    // Equality only: 0 when both coordinates are exactly equal, -1 otherwise and for none.
    int operator_compare(const bPoint *other) const;
    bool operator==(const bPoint &other) const { return operator_compare(&other) == 0; }

    // 0 reads x; any other index reads y.
    double coord(int i) const { return i == 0 ? x : y; }
    void setCoord(int i, double v);

    // The platform's default number-to-text form used by every trace text here.
    static QString numberText(double v);
};
