// The framed picture editor: its scale, the picture squeezed or at natural size, the frame without
// a picture, focus and keys, and the edit commands through the internal clipboard.
#include "canvas/uiBitmapEditor.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "text/bClipboard.h"

#include <gtest/gtest.h>

namespace {

QImage plain(int w, int h, QColor colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Left half red, right half blue: tells which part of a picture is shown.
QImage halves(int w, int h) {
    QImage img = plain(w, h, Qt::red);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            img.setPixel(x, y, QColor(Qt::blue).rgb());
    return img;
}

struct BitmapEditorTest : ::testing::Test {
    uiEvent e{nullptr};
    std::shared_ptr<uiBitmapEditor> ed = std::make_shared<uiBitmapEditor>();

    void SetUp() override { bClipboard::theClipboard().clean(); }
    void TearDown() override { bClipboard::theClipboard().clean(); }

    // A frame of w × h at (10, 10).
    void frame(double w, double h) {
        ed->moveTo(10, 10);
        ed->viewerDim = bPoint(w, h);
        ed->recalcIntern();
    }
    QImage drawn() {
        auto pic = bPicture::create(400, 300);
        bGraphics g(pic->surface());
        g.setForeColor(QColor(Qt::white));
        g.fillRect(0, 0, 400, 300);
        ed->draw(e, g, nullptr);
        return pic->image();
    }
    static bool dark(QRgb c) { return qGray(c) < 128; }
};

} // namespace

TEST_F(BitmapEditorTest, TheScaleIsTheAreaWidthOverThePictureWidthAndZeroSizeIsNoPicture) {
    const struct {
        int pw, ph;
        double fw, fh;
        int percent; // 0: no picture
    } cases[] = {
        {400, 300, 218, 168, 50}, {100, 75, 218, 168, 200}, {300, 300, 18, 18, 8}, // never below minDim
        {0, 300, 218, 168, 0},    {400, 0, 218, 168, 0},    {0, 0, 218, 168, 0},
    };
    for (const auto &c : cases) {
        ed->changeSrcData(plain(c.pw, c.ph, Qt::red));
        frame(c.fw, c.fh);
        EXPECT_EQ(ed->scalePercent(), c.percent) << c.pw << "x" << c.ph;
        EXPECT_EQ(ed->hasPicture(), c.percent > 0);
    }
    // The scale sits in the bottom margin, under the picture area of 200 × 150 at (19, 19).
    ed->changeSrcData(plain(400, 300, Qt::red));
    frame(218, 168);
    EXPECT_EQ(ed->pictureArea().w(), 200);
    EXPECT_EQ(ed->pictureArea().h(), 150);
    const QImage img = drawn();
    int inked = 0;
    for (int y = 170; y < 177; ++y)
        for (int x = 21; x < 45; ++x)
            inked += dark(img.pixel(x, y));
    EXPECT_GT(inked, 3);
    EXPECT_EQ(img.pixel(120, 100), QColor(Qt::red).rgb()); // stretched over the whole area
}

TEST_F(BitmapEditorTest, AtNaturalSizeABigPictureShowsItsMiddleAndASmallOneSitsInTheMiddle) {
    ed->squeezed = false;
    ed->backColor = QColor(Qt::green);
    frame(218, 168); // area (19, 19, 200, 150): centre x 119
    // 400 wide: the middle 200 columns, cut equally, so red left of the centre and blue right.
    ed->changeSrcData(halves(400, 300));
    QImage img = drawn();
    EXPECT_EQ(img.pixel(25, 100), QColor(Qt::red).rgb());
    EXPECT_EQ(img.pixel(116, 100), QColor(Qt::red).rgb());
    EXPECT_EQ(img.pixel(122, 100), QColor(Qt::blue).rgb());
    EXPECT_EQ(img.pixel(212, 100), QColor(Qt::blue).rgb());
    // 40 × 30 sits at (99, 79) with the background around it.
    ed->changeSrcData(halves(40, 30));
    img = drawn();
    EXPECT_EQ(img.pixel(101, 81), QColor(Qt::red).rgb());
    EXPECT_EQ(img.pixel(137, 107), QColor(Qt::blue).rgb());
    EXPECT_EQ(img.pixel(95, 90), QColor(Qt::green).rgb());
    EXPECT_EQ(img.pixel(119, 115), QColor(Qt::green).rgb());
}

TEST_F(BitmapEditorTest, WithoutAPictureOnlyTheTwoFrameOutlinesAreDrawnAndTheEditorStillTakesTheFocus) {
    ed->backColor = QColor(Qt::green);
    frame(100, 80);
    const QImage img = drawn();
    EXPECT_TRUE(dark(img.pixel(10, 50)));  // the frame
    EXPECT_TRUE(dark(img.pixel(19, 50)));  // the picture area's outline
    EXPECT_FALSE(dark(img.pixel(14, 50))); // the margin
    EXPECT_EQ(img.pixel(60, 50), QColor(Qt::white).rgb());
    EXPECT_FALSE(ed->keyDown(e, "a")); // not focused: keys go elsewhere
    EXPECT_TRUE(ed->focusGetting(e));
    EXPECT_TRUE(ed->keyDown(e, "a")); // focused: taken, and nothing changes
    EXPECT_FALSE(ed->hasPicture());
    ed->focusLoosing(e);
    EXPECT_FALSE(ed->inEdition);
}

TEST_F(BitmapEditorTest, CutCopyClearAndPasteGoThroughTheClipboard) {
    bClipboard &clip = bClipboard::theClipboard();
    ed->clipPaste(e); // nothing there: nothing happens
    EXPECT_FALSE(ed->hasPicture());

    ed->changeSrcData(plain(40, 30, Qt::red));
    ed->clipCopy(e);
    EXPECT_EQ(clip.cPic.size(), QSize(40, 30));
    EXPECT_TRUE(ed->hasPicture());

    clip.clean();
    ed->clipClear(e); // clearing puts nothing on the clipboard
    EXPECT_FALSE(ed->hasPicture());
    EXPECT_FALSE(clip.hasPicture());

    ed->changeSrcData(plain(40, 30, Qt::blue));
    ed->clipCut(e);
    EXPECT_FALSE(ed->hasPicture());
    ASSERT_TRUE(clip.hasPicture());
    EXPECT_EQ(clip.cPic.pixel(0, 0), QColor(Qt::blue).rgb());

    ed->clipPaste(e);
    EXPECT_EQ(ed->image().pixel(0, 0), QColor(Qt::blue).rgb());
    // The editor keeps its own copy: what the clipboard holds later does not reach it.
    clip.cPic.fill(Qt::yellow);
    EXPECT_EQ(ed->image().pixel(0, 0), QColor(Qt::blue).rgb());
}

TEST_F(BitmapEditorTest, APictureComingInOverTwoThousandPixelsIsScaledDownAndAnEmptyOneIsRefused) {
    const struct {
        int w, h;
        QSize kept; // empty: refused, the picture there stays
    } cases[] = {
        {3000, 1000, QSize(2000, 666)}, {1000, 4000, QSize(500, 2000)}, {2000, 2000, QSize(2000, 2000)},
        {0, 10, QSize()},
    };
    for (const auto &c : cases) {
        ed->changeSrcData(plain(10, 10, Qt::red));
        bClipboard::theClipboard().cPic = c.w ? plain(c.w, c.h, Qt::blue) : QImage(c.w, c.h, QImage::Format_RGB32);
        ed->clipPaste(e);
        EXPECT_EQ(ed->image().size(), c.kept.isEmpty() ? QSize(10, 10) : c.kept) << c.w << "x" << c.h;
    }
}

TEST_F(BitmapEditorTest, ANewPictureOfTheSameProportionsShowsAtTheNextRedraw) {
    frame(218, 168);
    ed->changeSrcData(plain(400, 300, Qt::red));
    EXPECT_EQ(drawn().pixel(120, 100), QColor(Qt::red).rgb());
    ed->directInsertReplace(e, plain(800, 600, Qt::blue)); // same frame, same cache size
    EXPECT_EQ(drawn().pixel(120, 100), QColor(Qt::blue).rgb());
    // A copy holds a picture of its own.
    auto copy = ed->clone();
    EXPECT_EQ(copy->getBounds().h(), ed->getBounds().h());
    ed->changeSrcData(QImage());
    EXPECT_EQ(copy->image().size(), QSize(800, 600));
}
