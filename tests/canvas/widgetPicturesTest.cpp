// widgetPicturesTest.cpp — the pictures the widgets ask the library for have sources, and their
// sizes fit how the widgets draw them.
#include "store/appLibraryPacker.h"
#include "support/testFolders.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Renders the SVG source of a named picture from the source tree's resources; a failed render
// returns an invalid QSize, so callers can tell a missing source from a real size.
QSize sizeOf(const QString &name) {
    appLibraryPacker::Rendered r;
    const QString path = QDir(testFolders::sourceRoot() + "/resources/pictures").filePath(name + ".svg");
    return appLibraryPacker::render(path, r) ? r.picture.size() : QSize();
}

// These pictures also need a disabled look, named with " ina" appended.
const QStringList withDisabledLook = {"ico CUT",  "ico DUP",     "ico PASTE", "ico TRASH",   "ico UNDO",
                                      "ico REDO", "mode CENTER", "mode TEXT", "mode SELECT", "mode PAN"};

// Pictures the widgets ask for that have no disabled variant.
const QStringList others = {
    "btn tool 0",     "hi tool 0",       "btn tool 1",        "hi tool 1",        "btn jumbo+ 0",
    "hi jumbo+ 0",    "btn wtxt",        "hi wtxt",           "ina wtxt",         "btn little 0",
    "hi little 0",    "btn litRound 0",  "hi litRound 0",     "ico checked 0",    "ico checked 1",
    "ico radio 0",    "ico radio 1",     "fond toolbar2",     "handle toolbar2",  "fond scrollerV",
    "fond scrollerH", "creux scrollerV", "creux scrollerH",   "ico arrowup",      "ico arrowdown",
    "ico arrowleft",  "ico arrowright",  "ico scrollergripV", "ico scrollergripH"};

} // namespace

TEST(WidgetPictures, EveryPictureTheWidgetsNameHasASource) {
    // Both lists are checked, so a name missing from the resources fails here, one failure per
    // name.
    for (const QString &name : withDisabledLook + others)
        EXPECT_TRUE(sizeOf(name).isValid()) << name.toStdString();
    for (const QString &name : withDisabledLook)
        EXPECT_EQ(sizeOf(name + " ina"), sizeOf(name)) << name.toStdString() << ": its disabled look";
}

TEST(WidgetPictures, SizesFitHowTheyAreDrawn) {
    // All three looks of a text button share the same stretching, so each must be exactly 25 wide.
    for (const char *name : {"btn wtxt", "hi wtxt", "ina wtxt"})
        EXPECT_EQ(sizeOf(name).width(), 25) << name << ": 12 + 1 stretched + 12";
    EXPECT_EQ(sizeOf("hi wtxt"), sizeOf("btn wtxt"));
    // Every tool button look must match btn tool 0, so swapping looks never changes the button's
    // size.
    for (const char *name : {"hi tool 0", "btn tool 1", "hi tool 1"})
        EXPECT_EQ(sizeOf(name), sizeOf("btn tool 0")) << name;
    for (const char *name : {"fond scrollerV", "creux scrollerV"})
        EXPECT_EQ(sizeOf(name).width(), 16) << name << ": as wide as the bar";
    for (const char *name : {"fond scrollerH", "creux scrollerH"})
        EXPECT_EQ(sizeOf(name).height(), 16) << name;
    // Arrows are drawn inside the 16-pixel bar, so none may be wider than 14.
    for (const char *name : {"ico arrowup", "ico arrowdown", "ico arrowleft", "ico arrowright"})
        EXPECT_LE(sizeOf(name).width(), 14) << name << ": inside the bar, a pixel in from its side";
}
