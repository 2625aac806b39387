// bPictureToolsTest.cpp — masks, veils, the text cache and printed pages.
#include "geometry/bBitmap.h"
#include "geometry/bGraphics.h"
#include "geometry/bPainterSurface.h"
#include "geometry/bTextCropper.h"
#include "geometry/bVeil.h"
#include "recordingSurface.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Checks that setBitmap stores its own picture and that addMask turns black mask pixels into alpha
// 255 and white ones into alpha 0. Every bitmap pixel outside a smaller mask ends at alpha 0 but
// keeps its RGB. removeMask then clears hasMask and all transparency.
TEST(bBitmapMask, WhiteIsTransparentBlackOpaqueAndRemovalMakesAllOpaque) {
    bBitmap b;
    auto colour = bPicture::create(4, 2, 24);
    colour->imageForWriting().fill(QColor(0x00AA00));
    b.setBitmap(colour);
    EXPECT_NE(b.pic, colour); // a copy
    // The 24-bit source is stored at depth 32, and the alpha checks below rely on that.
    EXPECT_EQ(b.pic->depth(), 32);
    auto mask = bPicture::create(2, 2, 24); // smaller: the rest of the bitmap stays transparent
    mask->imageForWriting().fill(Qt::black);
    mask->imageForWriting().setPixel(1, 1, qRgb(255, 255, 255));
    b.addMask(mask);
    EXPECT_TRUE(b.hasMask);
    const QImage &img = b.pic->image();
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(img.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(img.pixel(3, 0)), 0);
    EXPECT_EQ(img.pixel(3, 0) & 0xFFFFFF, 0x00AA00u); // the colour survives under the mask
    b.removeMask();
    EXPECT_FALSE(b.hasMask);
    // After removal no pixel is transparent, including those that lay beyond the mask's 2×2 area.
    EXPECT_FALSE(b.pic->hasTransparency());
}

TEST(bVeilColour, OpacityIsClampedAndPaperGetsAnOpaqueFill) {
    struct Case {
        int opacity;
        int alpha;
    };
    // Opacity reads as a percentage of 255. 40 gives 255 × 0.4 = 102, 150 is held at 100 and gives
    // 255, and 0 gives a fully transparent veil.
    for (const Case c : {Case{150, 255}, Case{0, 0}, Case{40, 102}}) {
        bVeil v(QColor(0x336699), c.opacity);
        EXPECT_EQ(qAlpha(v.pH->image().pixel(3, 3)), c.alpha) << c.opacity;
    }
    // The recorder turns the screen draw and the print draw into strings that can be compared
    // exactly.
    auto s = std::make_shared<recordingSurface>();
    bGraphics g(s);
    g.setForeColor(QColor(0x111111));
    bVeil v(QColor(0x336699), 50);
    // On screen the veil is drawn as its 8×8 picture stretched over 30×40, and the recorded colour
    // is the graphics' fore colour #111111.
    v.draw(g, 1, 2, 30, 40);
    g.forPrinting = true;
    // For printing, the same call becomes an opaque fill in the veil's own colour. The final check
    // shows the fore colour #111111 is back afterwards.
    v.draw(g, 1, 2, 30, 40);
    EXPECT_EQ(s->calls,
              QStringList({"picture 8x8 1 2 30 40 from 0 0 8 8 #111111", "fill 1 2 30 40 #336699"}));
    EXPECT_EQ(g.foreColor(), QColor(0x111111));
}

TEST(bVeilTiles, RepeatsDownwardsAcrossOrBothWithPartialTilesAtTheEnd) {
    auto tile = bPicture::create(10, 8);
    struct Case {
        bool down, across;
        QStringList calls;
    };
    // Each case lists the drawPicture calls expected for a 25×20 area and a 10×8 tile. Repeating
    // down stretches each row to the full width 25, with rows at y 0, 8 and 16; the last is cut to
    // 20 − 16 = 4 pixels, taken from the tile's top 4 rows rather than squeezed. Repeating across
    // does the same with columns at x 0, 10 and 20, the last 5 wide. With neither flag the tile is
    // laid both ways, row by row. With both flags one tile is stretched over the whole area.
    const Case cases[] = {
        {true,
         false,
         {"picture 10x8 0 0 25 8 from 0 0 10 8", "picture 10x8 0 8 25 8 from 0 0 10 8",
          "picture 10x8 0 16 25 4 from 0 0 10 4"}},
        {false,
         true,
         {"picture 10x8 0 0 10 20 from 0 0 10 8", "picture 10x8 10 0 10 20 from 0 0 10 8",
          "picture 10x8 20 0 5 20 from 0 0 5 8"}},
        {false,
         false,
         {"picture 10x8 0 0 10 8 from 0 0 10 8", "picture 10x8 10 0 10 8 from 0 0 10 8",
          "picture 10x8 20 0 5 8 from 0 0 5 8", "picture 10x8 0 8 10 8 from 0 0 10 8",
          "picture 10x8 10 8 10 8 from 0 0 10 8", "picture 10x8 20 8 5 8 from 0 0 5 8",
          "picture 10x8 0 16 10 4 from 0 0 10 4", "picture 10x8 10 16 10 4 from 0 0 10 4",
          "picture 10x8 20 16 5 4 from 0 0 5 4"}},
        {true, true, {"picture 10x8 0 0 25 20 from 0 0 10 8"}},
    };
    for (const auto &c : cases) {
        auto s = std::make_shared<recordingSurface>();
        bGraphics g(s);
        bVeil v(tile, c.down, c.across);
        v.draw(g, 0, 0, 25, 20);
        QStringList got = s->calls;
        // Tile calls carry the recorder's default black; stripping it keeps the expected strings
        // short.
        got.replaceInStrings(" #000000", "");
        EXPECT_EQ(got, c.calls) << c.down << c.across;
    }
}

TEST(bTextCropperCache, ReusesThePictureWhileTheSizeHoldsAndDrawsTextIntoTheMask) {
    bTextCropper t;
    // Width 40.7 is cut to 40 pixels. The zoom 2 is kept in the cache context and does not enlarge
    // the picture.
    ASSERT_TRUE(t.textCachePrepare(40.7, 20.2, 2, QColor(0xCC0000), false));
    auto first = t.cachePic;
    EXPECT_EQ(first->width(), 40);
    EXPECT_EQ(t.cacheCTX->z, 2);
    EXPECT_EQ(qAlpha(first->image().pixel(5, 5)), 0); // all transparent before drawing
    t.cacheBG.setForeColor(QColor(0, 0, 0));
    t.cacheBG.fillRect(0, 0, 5, 5); // 10 × 10 pixels at zoom 2, into the mask
    // The filled pixel turns opaque and takes the prepared colour #CC0000, not the black fore
    // colour used to draw.
    EXPECT_EQ(qAlpha(first->image().pixel(5, 5)), 255);
    EXPECT_EQ(first->image().pixel(5, 5) & 0xFFFFFF, 0xCC0000u);
    // The same size at another zoom keeps the same picture object but clears it back to fully
    // transparent.
    ASSERT_TRUE(t.textCachePrepare(40.7, 20.2, 1, QColor(0xCC0000), false));
    EXPECT_EQ(t.cachePic, first);
    EXPECT_EQ(qAlpha(first->image().pixel(5, 5)), 0);
    // A change of width to 50 gives a new picture.
    ASSERT_TRUE(t.textCachePrepare(50, 20, 1, QColor(0x00CC00), true));
    EXPECT_NE(t.cachePic, first);
    // A zero width is refused, and cacheLowMem reads true afterwards.
    EXPECT_FALSE(t.textCachePrepare(0, 20, 1, QColor(0x00CC00), true));
    EXPECT_TRUE(t.cacheLowMem);
}

// A picture kept for its size takes each call's colour and way of drawing, not the first call's.
TEST(bTextCropperCache, AKeptPictureTakesTheNewColourAndWayOfDrawing) {
    bTextCropper t;
    ASSERT_TRUE(t.textCachePrepare(20, 10, 1, QColor(0xCC0000), false));
    auto kept = t.cachePic;
    // The second prepare with blue reuses the picture. A black fill drawn after it shows opaque
    // 0x0000CC at (2,2).
    ASSERT_TRUE(t.textCachePrepare(20, 10, 1, QColor(0x0000CC), false));
    ASSERT_EQ(t.cachePic, kept);
    t.cacheBG.setForeColor(QColor(0, 0, 0));
    t.cacheBG.fillRect(0, 0, 5, 5);
    EXPECT_EQ(kept->image().pixel(2, 2), qRgba(0, 0, 0xCC, 255));

    // Passing true switches the way of drawing. Before anything is drawn, the kept picture is
    // already opaque white at (2,2).
    ASSERT_TRUE(t.textCachePrepare(20, 10, 1, QColor(0xFFFFFF), true));
    ASSERT_EQ(t.cachePic, kept);
    EXPECT_EQ(kept->image().pixel(2, 2), qRgba(255, 255, 255, 255));
    t.cacheBG.setForeColor(QColor(0x00CC00));
    t.cacheBG.fillRect(0, 0, 5, 5); // into the colour, the picture staying opaque
    EXPECT_EQ(kept->image().pixel(2, 2), qRgba(0, 0xCC, 0, 255));
    // Pixel (10,2) lies outside the 5×5 fill at zoom 1, so it keeps the white the prepare gave it.
    EXPECT_EQ(kept->image().pixel(10, 2), qRgba(255, 255, 255, 255));
}

TEST(bGraphicsPrinting, EachClosedPageBeginsANewPrinterPage) {
    QTemporaryDir dir;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath("pages.pdf"));
    auto surface = bPainterSurface::forPrinter(printer);
    // The third argument is resolution / 72, which scales point coordinates to printer dots; at
    // 1200 dpi that would be 1200 / 72 ≈ 16.67.
    bGraphics g(surface, std::make_shared<bGContext>(0, 0, printer->resolution() / 72.0));
    g.forPrinting = true;
    // Three open–draw–close cycles must give exactly three pages, one for each closePage.
    for (int page = 0; page < 3; ++page) {
        g.openPage();
        g.fillRect(72, 72, 144, 72);
        g.drawString("page", 72, 200);
        g.closePage();
    }
    surface->settle();
    QFile pdf(dir.filePath("pages.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The trailing newline keeps the page tree's '/Type /Pages' out of the count, so only single
    // page objects are counted.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n") + 0, 3);
}

// A picture decoded when drawn: its size and depth are known before, its pixels made once, at the
// first drawing of it or into it.
TEST(bPictureWhenDrawn, DecodesOnceAtTheFirstDrawingOfItOrIntoIt) {
    // One pass draws the picture into another picture and the other draws into the picture itself.
    // Both paths must run the decoder exactly once.
    for (bool drawInto : {false, true}) {
        int decodes = 0;
        // The decoder counts its calls and returns a 3×2 red ARGB32 image, while the picture is
        // declared at depth 24.
        const auto pic = bPicture::whenDrawn(QSize(3, 2), 24, [&decodes] {
            ++decodes;
            QImage red(3, 2, QImage::Format_ARGB32);
            red.fill(Qt::red);
            return red;
        });
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->width(), 3);
        EXPECT_EQ(pic->height(), 2);
        EXPECT_EQ(pic->depth(), 24);
        EXPECT_EQ(decodes, 0);
        const auto target = bPicture::create(3, 2, 24);
        if (drawInto) {
            bGraphics g(pic->surface());
            g.setForeColor(QColor(Qt::blue));
            g.fillRect(0, 0, 1, 1);
            EXPECT_EQ(pic->image().pixel(0, 0), QColor(Qt::blue).rgb()) << "drawn over the decoded pixels";
            EXPECT_EQ(pic->image().pixel(2, 1), QColor(Qt::red).rgb());
        } else {
            bGraphics g(target->surface());
            g.drawPicture(pic, 0, 0);
            EXPECT_EQ(target->image().pixel(2, 1), QColor(Qt::red).rgb());
        }
        EXPECT_EQ(decodes, 1);
        // After decoding, awaitsDecoding is false, and the depth stays at the declared 24 even
        // though the decoded image was ARGB32.
        EXPECT_FALSE(pic->awaitsDecoding());
        EXPECT_EQ(pic->depth(), 24);
    }
    EXPECT_FALSE(bPicture::whenDrawn(QSize(), 32, [] { return QImage(); })) << "no picture of no size";
}
