// appStyle.h — the platform's style with one change: the menu bar's overflow button takes the
// style's own arrow pictures read as the PNG pictures they are. Every menu bar asks for them as it
// is made, and left to the style they would have their format looked up first, which loads every
// image plugin of the system before the first window shows.
#pragma once
#include <QIcon>
#include <QProxyStyle>

class appStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QIcon overflowArrow; // read once
};
