// Drawing surfaces lay text out without kerning, as the text measurer does, so that a line is
// drawn exactly as wide as it was measured.
#include "geometry/bPicture.h"
#include "geometry/bSurface.h"
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include "support/requiredTool.h"
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

TEST(PainterKerning, APictureSurfaceDrawsAsTheMeasurerMeasures) {
    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    PIM_NEEDS_TOOL(id >= 0, "DejaVu Sans is not installed (fonts-dejavu-core)");
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    auto pic = bPicture::create(400, 100);
    ASSERT_TRUE(pic);
    const auto surface = pic->surface();
    ASSERT_TRUE(surface);
    bSurface &s = *surface;
    s.setTextFont(family);
    s.setTextSize(40);
    // "AV" is a kerned pair in this font: without kerning the pair is the sum of its letters.
    EXPECT_DOUBLE_EQ(s.stringWidth("AVAV"), 2 * s.stringWidth("A") + 2 * s.stringWidth("V"));
    textStyle style;
    style.tFont = family;
    style.tSize = 40;
    qtTextMeasurer m;
    EXPECT_NEAR(s.stringWidth("AVAV"), m.width(style, QStringLiteral("AVAV"), 1.0), 0.5);
}

} // namespace
