// appStyle.cpp — the application's style.
#include "app/appStyle.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

// Only the horizontal toolbar extension button, laid out left to right with no desktop icon theme,
// is handled here. Every other request goes to the base style unchanged.
QIcon appStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const {
    const Qt::LayoutDirection direction =
        widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    // An icon theme of the desktop has its own arrow; right to left has other pictures.
    if (which != SP_ToolBarHorizontalExtensionButton || direction != Qt::LeftToRight ||
        !QIcon::themeName().isEmpty())
        return QProxyStyle::standardIcon(which, option, widget);
    // The icon is cached in the mutable member. If all three reads fail, it stays null, so each
    // later call tries the reads again and then falls back to the base style.
    if (overflowArrow.isNull()) {
        for (const int size : {8, 16, 32}) {
            QImageReader reader(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(size),
                "png");
            // The format is given as "png" and detection is turned off, so the reader does not
            // probe the image plugins.
            reader.setAutoDetectImageFormat(false);
            const QImage arrow = reader.read();
            // Each size that reads successfully is added to the same icon, so the icon can pick
            // the size that fits the button.
            if (!arrow.isNull()) overflowArrow.addPixmap(QPixmap::fromImage(arrow));
        }
    }
    return overflowArrow.isNull() ? QProxyStyle::standardIcon(which, option, widget) : overflowArrow;
}
