// textLocator.h — a position in laid-out text: its character, display line and caret place.
#pragma once
#include <QString>
#include <memory>

class textObj;
class textStyle;
class paragStyle;

class textLocator {
public:
    std::weak_ptr<textObj> src; // the presenter it belongs to
    int wrapLine = 0;
    double y = 0, x = 0, h = 0; // caret: top of the line, left edge of the character, line height
    int ch = 1;
    bool inactive = false;
    int pgiNo = 0;
    int pleaseRefresh = 0; // 0 up to date, 1 x/y from ch, 2 ch from x/y
    std::shared_ptr<textStyle> peekTxStyle;
    std::shared_ptr<paragStyle> peekPgStyle;
    double usedHeight = 0; // printing: height used by the last paragraph printed

    void becomes(const textLocator &other) { *this = other; }
    void becomes(const textLocator &other, const std::shared_ptr<textObj> &presenter) {
        *this = other;
        src = presenter;
    }
    void moveBy(double dx, double dy) { x += dx, y += dy; }
    void setCH(int c) { ch = c, pleaseRefresh = 1; }
    void setXY(double px, double py) { x = px, y = py, pleaseRefresh = 2; }
    void needChar2Loc() { pleaseRefresh = 1; }
    QString toStr() const;
    void dump() const;
};
