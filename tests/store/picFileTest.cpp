// Lazily loaded picture files.
#include "store/picFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The constructor already finds the file missing and sets tryAndFailed. picture() stays null even
// after the file appears, and only tryAgain looks again.
TEST(picFile, AMissingFileAnswersNoneUntilTryAgain) {
    QTemporaryDir dir;
    picFile f(dir.path(), "later.png");
    EXPECT_TRUE(f.tryAndFailed);
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(dir.filePath("later.png"), "PNG"));
    EXPECT_TRUE(f.picture().isNull()); // not looked for again
    f.tryAgain();
    EXPECT_EQ(f.picture().size(), QSize(4, 4));
}

// After the first load, deleting the file changes nothing, since the loaded picture is kept.
TEST(picFile, LoadsOnceAndCaches) {
    QTemporaryDir dir;
    QImage pic(2, 3, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    ASSERT_TRUE(pic.save(dir.filePath("a.jpg"), "JPG"));
    picFile f(dir.path(), "a.jpg");
    EXPECT_EQ(f.picture().size(), QSize(2, 3));
    QFile::remove(dir.filePath("a.jpg"));
    EXPECT_EQ(f.picture().size(), QSize(2, 3));
}

// A file that exists does not set tryAndFailed at construction. The first picture() call fails to
// decode it, returns null and sets the flag.
TEST(picFile, AFileThatDoesNotLoadIsTriedOnce) {
    QTemporaryDir dir;
    QFile junk(dir.filePath("bad.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("\x89PNG\r\n\x1a\nnot really");
    junk.close();
    picFile f(dir.path(), "bad.png");
    EXPECT_FALSE(f.tryAndFailed);
    EXPECT_TRUE(f.picture().isNull());
    EXPECT_TRUE(f.tryAndFailed);
}
