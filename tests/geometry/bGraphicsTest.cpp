// bGraphicsTest.cpp — the graphics context: mapping, culling, thin pens, small text, cropping,
// measuring, page protocol and pixel access, seen as the integer calls that reach the surface.
#include "geometry/bGraphics.h"
#include "geometry/bPainterSurface.h"
#include "geometry/mathAndGraphics.h"
#include "recordingSurface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {
// The recording surface (200×100) logs each integer call as text. The context is shared, so tests
// change zoom and scroll through ctx and g sees it.
struct Fixture {
    std::shared_ptr<recordingSurface> s = std::make_shared<recordingSurface>(200, 100);
    bGContextPtr ctx = std::make_shared<bGContext>();
    bGraphics g{s, ctx};
};
} // namespace

TEST(bGContextMapping, WorldToDeviceAndBack) {
    // At zoom 2 with offsets 10 and 20, the point (5,5) maps to (5·2+10, 5·2+20) = (20,30). The
    // rectangle's x maps to 1·2+10 = 12 and its width to 3·2 = 6.
    bGContext c(10, 20, 2);
    bPoint p(5, 5);
    mathAndGraphics::world2pix(p, &c);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 30);
    mathAndGraphics::mouse2world(p, &c);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 5);
    bRect r(1, 2, 3, 4);
    mathAndGraphics::world2pixRect(r, &c);
    EXPECT_EQ(r.x(), 12);
    EXPECT_EQ(r.w(), 6);
    EXPECT_EQ(c.toStr(), "[ZOOM = 2  sx = 10  sy = 20]");
}

TEST(bGContextMapping, CombinesOffsetsAndZooms) {
    // Offsets add (1+10=11, 2+20=22) and zooms multiply (2·3=6). The result may be one of its own
    // inputs, and two nulls leave it unchanged.
    bGContext a(1, 2, 2), b(10, 20, 3), r;
    r.becomesAdd(&a, &b);
    EXPECT_EQ(r.sx, 11);
    EXPECT_EQ(r.sy, 22);
    EXPECT_EQ(r.z, 6);
    a.becomesAdd(&a, &b); // self as one side
    EXPECT_EQ(a.sx, 11);
    r.becomesAdd(nullptr, nullptr);
    EXPECT_EQ(r.sx, 11);
}

// The band is -50..150 for a surface 100 high. The first fill spans -200..-100 and the second
// starts at 300, so both are dropped. The third spans -100..100 and becomes y -50, height 150.
TEST(bGraphicsRect, CullsVerticallyToABandFiftyPixelsBeyondTheSurface) {
    Fixture f;
    f.g.fillRect(0, -200, 10, 100);  // wholly above -50
    f.g.fillRect(0, 300, 10, 10);    // below height + 50
    f.g.fillRect(5, -100, 10, 200);  // cut to -50 ... 100
    f.g.fillRect(-500, 10, 2000, 5); // horizontal extent passes as it is
    EXPECT_EQ(f.s->calls, QStringList({"fill 5 -50 10 150 #000000", "fill -500 10 2000 5 #000000"}));
}

// Scroll (10,20) at zoom 2 maps (5,5,10,4) to (20,30,20,8) for outlines and filled ovals alike.
TEST(bGraphicsRect, MapsThroughZoomAndScroll) {
    Fixture f;
    f.ctx->becomes(bGContext(10, 20, 2));
    f.g.drawRect(5, 5, 10, 4);
    f.g.fillOval(5, 5, 10, 4);
    EXPECT_EQ(f.s->calls, QStringList({"rect 20 30 20 8 #000000", "filloval 20 30 20 8 #000000"}));
}

// A half-pixel pen is drawn one pixel wide in a faded colour. The fade is taken from the caller's
// red each time, so both lines match, and the red is current again afterwards.
TEST(bGraphicsThinPen, FadesFromTheCallersColourEachTimeAndRestoresIt) {
    Fixture f;
    f.g.setForeColor(QColor(0xFF0000));
    f.g.setPen(0.5);
    f.g.drawLine(0, 0, 10, 10);
    f.g.drawLine(0, 0, 10, 10);
    f.g.drawRect(0, 0, 10, 10);
    const QColor half = mathAndGraphics::HSB(0, 50, 100);
    const QString c = QString::number(half.rgb() & 0xFFFFFF, 16);
    EXPECT_EQ(f.s->calls, QStringList({"line 0 0 10 10 pen 1 #" + c, "line 0 0 10 10 pen 1 #" + c,
                                       "rect 0 0 10 10 #" + c}));
    EXPECT_EQ(f.g.foreColor(), QColor(0xFF0000));
}

// The first number is a placeholder, followed by three points. With a zero pen no outline call is
// made.
TEST(bGraphicsThinPen, ZeroPenDrawsNoPolygonOutline) {
    Fixture f;
    f.g.setPen(0);
    f.g.drawPolygon({0, 1, 1, 20, 1, 20, 20});
    EXPECT_TRUE(f.s->calls.isEmpty());
}

// On a surface marked exact, a 0.3 pen still writes the chosen colour 0x00000B.
TEST(bGraphicsThinPen, ExactSurfaceKeepsItsColour) {
    auto pic = bPicture::create(20, 20, 24);
    pic->exact = true;
    bGraphics g(pic->surface());
    g.setForeColor(QColor(0x00000B));
    g.setPen(0.3);
    g.drawLine(1, 5, 15, 5);
    EXPECT_EQ(g.pixel(5, 5), QColor(0x00000B));
}

// A 4-pixel pen moves both ends left by 2 (10→8, 30→28) and leaves y alone.
TEST(bGraphicsLine, ThickPensShiftHorizontallyByHalfThePen) {
    Fixture f;
    f.g.setPen(4);
    f.g.drawLine(10, 10, 30, 10);
    EXPECT_EQ(f.s->calls, QStringList({"line 8 10 28 10 pen 4 #000000"}));
}

// At zoom 0.1, (1,1) rounds to (0,0) like the point before it and is dropped. (100,0) and
// (100,100) become (10,0) and (10,10), and the leading 0 stays.
TEST(bGraphicsPolygon, DropsRepeatedDevicePointsAndKeepsThePlaceholder) {
    Fixture f;
    f.ctx->z = 0.1;
    f.g.fillPolygon({0, 0, 0, 1, 1, 100, 0, 100, 100});
    EXPECT_EQ(f.s->calls, QStringList({"polygon 0 0 0 10 0 10 10 #000000"}));
}

TEST(bGraphicsText, SmallTextBecomesABarAndBlankTextNothing) {
    Fixture f;
    // Only the first string yields a call; the one starting with a space draws nothing.
    f.ctx->z = 0.25; // 12 pt at a quarter: 3 pixels
    f.g.drawString("Hello", 40, 40);
    f.g.drawString(" Hello", 40, 40);
    // bar at (10, round(10 - 0.25 * 9.6)), width round(0.25 * 36) - 1, height round(0.25 * 14.4)
    EXPECT_EQ(f.s->calls, QStringList({"fill 10 8 8 4 #000000"}));
}

// Zoom 2 doubles the position (20,40) and the size (24), and a wrap width of 30 becomes 60.
// Without a width, wrap stays 0.
TEST(bGraphicsText, DrawsAtTheZoomedSizeAndNeverWrapsWithoutAWidth) {
    Fixture f;
    f.ctx->z = 2;
    f.g.drawString("abc", 10, 20);
    f.g.drawString("abc", 10, 20, 30);
    EXPECT_EQ(f.s->calls, QStringList({"text \"abc\" 20 40 size 24 wrap 0 #000000",
                                       "text \"abc\" 20 40 size 24 wrap 60 #000000"}));
}

// On a 100-high surface, text at y -20 and y 150 is skipped. When printing with a 30-unit header,
// text at y 20 is skipped and text at y 50 is drawn.
TEST(bGraphicsText, TextOutsideTheVisibleBandIsSkipped) {
    Fixture f;
    f.g.drawString("abc", 10, -20);
    f.g.drawString("abc", 10, 150);
    f.g.forPrinting = true;
    f.g.printWorldHeaderHeight = 30;
    f.g.printWorldContentHeight = 40;
    f.g.drawString("abc", 10, 20); // above the header band of a printed page
    f.g.drawString("abc", 10, 50);
    EXPECT_EQ(f.s->calls, QStringList({"text \"abc\" 10 50 size 12 wrap 0 #000000"}));
}

TEST(bGraphicsText, CroppedTextKeepsTheLongestLeadingPartThatFits) {
    struct Case {
        double maxW;
        QString drawn;
    };
    // 12-pixel text: every character 7.2 pixels wide.
    const Case cases[] = {{40, "abcde"}, {36, "abcd"}, {200, "abcdefghijk"}, {8, "a"}, {7, ""}};
    for (const auto &c : cases) {
        Fixture f;
        f.g.drawStringCropped("abcdefghijk", 0, 20, c.maxW, 14);
        const QStringList want = c.drawn.isEmpty()
                                     ? QStringList()
                                     : QStringList{"text \"" + c.drawn + "\" 0 20 size 12 wrap 0 #000000"};
        EXPECT_EQ(f.s->calls, want) << c.maxW;
    }
}

// A leading form feed adds no width. lastStringWidth(true) gives the device width, 21.6 × 1.5 =
// 32.4. A graphics with no surface measures 0.
TEST(bGraphicsText, WidthDropsALeadingFormFeedAndIsMeasuredAtTheZoomedSize) {
    Fixture f;
    EXPECT_DOUBLE_EQ(f.g.stringWidth(QString(QChar(12)) + "abc"), f.g.stringWidth("abc"));
    f.ctx->z = 1.5; // 18-pixel font: 3 × 10.8 / 1.5
    EXPECT_DOUBLE_EQ(f.g.stringWidth("abc"), 21.6);
    EXPECT_DOUBLE_EQ(f.g.lastStringWidth(true), 32.4);
    bGraphics none;
    EXPECT_EQ(none.stringWidth("abc"), 0);
}

// Needs the font file at this system path. At zoom 1 the width equals a 12-pixel font's advance;
// at zoom 2 it equals a 24-pixel font's advance halved.
TEST(bGraphicsText, OneWorldUnitIsOnePixelOfAPixelSizedFont) {
    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_GE(id, 0);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    auto pic = bPicture::create(100, 100);
    auto ctx = std::make_shared<bGContext>();
    bGraphics g(pic->surface(), ctx);
    g.textSettings(family, 12, false, false, false);
    QFont f(family);
    f.setPixelSize(12);
    EXPECT_NEAR(g.stringWidth("Hello world"), QFontMetricsF(f).horizontalAdvance("Hello world"), 0.01);
    ctx->z = 2;
    f.setPixelSize(24);
    EXPECT_NEAR(g.stringWidth("Hello world"), QFontMetricsF(f).horizontalAdvance("Hello world") / 2, 0.01);
}

// On a 200×100 surface, rectangles touching the right edge (x 200) or the left edge (ending at 0)
// count as in view. x 201 and y 101 do not. A trickWidth of 300 widens the horizontal limit.
TEST(bGraphicsView, RectanglesTouchingTheEdgesAreInView) {
    Fixture f;
    EXPECT_TRUE(f.g.inView(200, 10, 5, 5));
    EXPECT_TRUE(f.g.inView(-5, 10, 5, 5));
    EXPECT_FALSE(f.g.inView(201, 10, 5, 5));
    EXPECT_FALSE(f.g.inView(10, 101, 5, 5));
    f.g.trickWidth = 300;
    EXPECT_TRUE(f.g.inView(250, 10, 5, 5));
}

// The first open adds no page. After closePage one open adds a page and a second open does not,
// and nextPage adds another. The two increments leave printCurpage at 2.
TEST(bGraphicsPages, OnlyAClosedPageAsksForANewOne) {
    Fixture f;
    f.g.openPage();
    EXPECT_EQ(f.s->pages, 0);
    f.g.closePage();
    f.g.openPage();
    f.g.openPage();
    EXPECT_EQ(f.s->pages, 1);
    f.g.nextPage();
    EXPECT_EQ(f.s->pages, 2);
    f.g.incrementPage(true);
    f.g.incrementPage(false);
    EXPECT_EQ(f.g.printCurpage, 2);
}

// Pixels are numbered from 0, so (3,2) is the last of a 4×3 picture. Writing at (4,0) changes
// nothing, and reading outside gives black.
TEST(bGraphicsPixels, RowZeroAndColumnZeroAreInsideTheSurface) {
    auto pic = bPicture::create(4, 3, 24);
    bGraphics g(pic->surface());
    g.setPixel(0, 0, QColor(0x112233));
    g.setPixel(3, 2, QColor(0x445566));
    g.setPixel(4, 0, QColor(0x778899)); // outside: nothing
    EXPECT_EQ(g.pixel(0, 0), QColor(0x112233));
    EXPECT_EQ(g.pixel(3, 2), QColor(0x445566));
    EXPECT_EQ(g.pixel(-1, 0), QColor(0, 0, 0));
    EXPECT_EQ(g.pixel(0, 3), QColor(0, 0, 0));
}

// Zoom 2 with scroll 5: the 10×8 picture at (0,0) becomes (5,5,20,16). The world rectangle
// (1,1,4,4) becomes (7,7,8,8) from source (2,2,6,6). drawCache places it at (7,7) unscaled. A null
// picture makes no call.
TEST(bGraphicsPictures, DrawsAtNaturalSizeTimesZoomOrIntoAWorldRectangle) {
    Fixture f;
    f.ctx->becomes(bGContext(5, 5, 2));
    auto pic = bPicture::create(10, 8);
    f.g.drawPicture(pic, 0, 0);
    f.g.drawPicture(pic, 1, 1, 4, 4, 2, 2, 6, 6);
    f.g.drawCache(pic, 1, 1);
    f.g.drawPicture(nullptr, 0, 0);
    EXPECT_EQ(f.s->calls, QStringList({"picture 10x8 5 5 20 16 from 0 0 10 8 #000000",
                                       "picture 10x8 7 7 8 8 from 2 2 6 6 #000000",
                                       "picture 10x8 7 7 10 8 from 0 0 10 8 #000000"}));
}

// With no surface, drawing does nothing, widths and text height are 0 and the colour is black.
TEST(bGraphicsNoSurface, DrawsNothingAndMeasuresZero) {
    bGraphics g;
    g.fillRect(0, 0, 10, 10);
    g.drawString("x", 0, 0);
    EXPECT_EQ(g.width(), 0);
    EXPECT_EQ(g.textHeight(), 0);
    EXPECT_EQ(g.foreColor(), QColor(0, 0, 0));
}

// Words drawn on a picture come from glyphs kept per font after their first drawing: the pixels
// are those of the text shaped afresh, the first time and every time after.
TEST(bPainterSurfaceText, TextDrawnFromKeptGlyphsIsPixelForPixelTextShapedAfresh) {
    // The texts include ligatures, accented and combining characters, punctuation and bare spaces,
    // each at x 3+41·i and y cycling 20, 35, 50.
    const QStringList texts = {"The little dragon ", "walked,", "Été à l’école… ", "office fjord ffi",
                               "«Voilà» — 42 % ", "x", "naïve cœur", "A\u0301b\u030A", "  "};
    struct look {
        const char *family;
        int pixels;
        bool bold, italic;
    };
    // Each look differs in family, pixel size, boldness or slant, so glyphs are kept per font.
    const look looks[] = {{"DejaVu Sans", 14, false, false}, {"DejaVu Serif", 23, true, false},
                          {"DejaVu Sans", 9, false, true}};
    for (const look &l : looks) {
        QImage kept(400, 60, QImage::Format_RGB32), afresh(400, 60, QImage::Format_RGB32);
        // The reference is drawn with antialiasing and kerning off. Both surfaces end with the
        // block before the images are compared, in the first round and again when the glyphs are
        // reused.
        for (int round = 0; round < 2; ++round) { // the second round draws from the kept glyphs
            kept.fill(Qt::white);
            afresh.fill(Qt::white);
            {
                bPainterSurface surface(&kept, nullptr, false);
                surface.setTextFont(l.family);
                surface.setTextSize(l.pixels);
                surface.setBold(l.bold);
                surface.setItalic(l.italic);
                surface.setForeColor(0x203040);
                QFont font(l.family);
                font.setPixelSize(l.pixels);
                font.setBold(l.bold);
                font.setItalic(l.italic);
                font.setKerning(false);
                QPainter p(&afresh);
                p.setRenderHint(QPainter::Antialiasing);
                p.setFont(font);
                p.setPen(QColor(0x203040));
                for (int i = 0; i < int(texts.size()); ++i) {
                    const int x = 3 + 41 * i, y = 20 + (i % 3) * 15;
                    surface.drawString(texts[i], x, y, 0);
                    p.drawText(QPointF(x, y), texts[i]);
                }
            }
            EXPECT_EQ(kept, afresh) << l.family << " " << l.pixels << " round " << round;
        }
    }
}
