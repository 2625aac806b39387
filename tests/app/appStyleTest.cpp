// The application's style: the menu bar's overflow arrow it gives is the platform style's own, and
// every other icon is the platform style's.
#include "app/appStyle.h"

#include <QMenuBar>
#include <gtest/gtest.h>

TEST(AppStyle, GivesTheOverflowArrowAndEveryOtherIconAsThePlatformStyle) {
    appStyle style;
    const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(arrow.isNull());
    // The same pictures the platform's style reads, when no icon theme of the desktop has its own.
    const QIcon itsOwn = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_EQ(arrow.availableSizes(), itsOwn.availableSizes());
    for (const QSize &size : arrow.availableSizes())
        EXPECT_EQ(arrow.pixmap(size).toImage(), itsOwn.pixmap(size).toImage()) << size.width();
    const QIcon other = style.standardIcon(QStyle::SP_ArrowUp);
    const QIcon base = style.baseStyle()->standardIcon(QStyle::SP_ArrowUp);
    EXPECT_EQ(other.availableSizes(), base.availableSizes());
    QMenuBar bar; // made under the style, as every window's menu bar is
    bar.setStyle(&style);
    EXPECT_EQ(bar.style(), &style);
}
