// The stream helpers: counted texts, colours, integer arrays and PNG bytes.
#include "store/fileUtilsStreams.h"

#include "base/DialogService.h"

#include "store/ddStoreFormat.h"
#include "store/ddStream.h"
#include "store/pPlainString.h"
#include "store/pValueTypes.h"
#include <QTemporaryDir>

#include <QFile>
#include <gtest/gtest.h>

TEST(fileUtilsStreams, ColoursAreThreeBytes) {
    ddStreamWriter w;
    fileUtils::writeColor(w, QColor(1, 2, 250));
    EXPECT_EQ(w.data(), QByteArray("\x01\x02\xfa", 3));
    ddStreamReader r(w.data());
    EXPECT_EQ(fileUtils::readColor(r), QColor(1, 2, 250));
}

TEST(fileUtilsStreams, IntegerArraysRoundTripInEachWidth) {
    const QList<qint32> values{0, 1, 200};
    for (int width : {1, 2, 4}) {
        ddStreamWriter w;
        ASSERT_TRUE(fileUtils::writeIntegerArray(w, values, width));
        EXPECT_EQ(w.data().size(), 4 + 3 * width);
        ddStreamReader r(w.data());
        QList<qint32> back{9, 9, 9, 9, 9};
        fileUtils::readIntegerArray(r, back, width);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(back, values) << width;
    }
    ddStreamWriter w;
    EXPECT_FALSE(fileUtils::writeIntegerArray(w, {256}, 1));
    EXPECT_FALSE(fileUtils::writeIntegerArray(w, {40000}, 2));
}

TEST(fileUtilsStreams, ArrayCountsAreBoundedByWhatRemains) {
    ddStreamReader r(QByteArray("\x7f\xff\xff\xff\x01\x02", 6));
    QList<qint32> list{5};
    fileUtils::readIntegerArray(r, list, 1);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(list, QList<qint32>{5});
    ddStreamReader negative(QByteArray("\xff\xff\xff\xff", 4));
    fileUtils::readIntegerArray(negative, list, 4);
    EXPECT_TRUE(list.isEmpty());
}

TEST(fileUtilsStreams, PngBytesKeepPixelsAndTransparencyOnlyWhenAsked) {
    QImage pic(3, 2, QImage::Format_ARGB32);
    pic.fill(qRgba(10, 200, 30, 0));
    pic.setPixel(2, 1, qRgba(1, 2, 3, 255));
    const QByteArray png = fileUtils::picture2strpng(pic);
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage masked = fileUtils::strpng2picture(png, true);
    EXPECT_EQ(masked.pixel(2, 1), qRgba(1, 2, 3, 255));
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_FALSE(fileUtils::strpng2picture(png, false).hasAlphaChannel());
    EXPECT_TRUE(fileUtils::strpng2picture("not a png", true).isNull());
    EXPECT_TRUE(fileUtils::picture2strpng(QImage()).isEmpty());
}

// Reading a PNG takes the reader's own decoder: no image plugin of the system is loaded for it.
TEST(fileUtilsStreams, ReadingAPngLoadsNoImagePlugin) {
    const auto pluginsLoaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    // 2 × 2 pixels of red 1, green 2, blue 3, alpha 4, made by hand: writing one loads the plugins.
    const QByteArray png(
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00"
        "\x72\xb6\x0d\x24\x00\x00\x00\x11IDAT\x78\x9c\x63\x60\x64\x62\x66\x01\x61\x06\x18\x03\x00"
        "\x01\x66\x00\x29\x85\x70\xfe\xc9\x00\x00\x00\x00IEND\xae\x42\x60\x82",
        74);
    if (pluginsLoaded()) GTEST_SKIP() << "an earlier test of this process loaded them";
    EXPECT_EQ(fileUtils::strpng2picture(png, true).pixel(1, 1), qRgba(1, 2, 3, 4));
    EXPECT_FALSE(pluginsLoaded());
}

TEST(fileUtilsStreams, SaveAsPngWritesThePngAndKeepsTheOldFileOnFailure) {
    auto dialogs = std::make_shared<ScriptedDialogs>();
    dialogs::install(dialogs);
    QTemporaryDir dir;
    QImage pic(5, 4, QImage::Format_RGB32);
    pic.fill(Qt::green);
    const QString path = dir.filePath("view.png");
    ASSERT_TRUE(fileUtils::saveAsPNG(pic, path));
    EXPECT_EQ(fileUtils::openAsPNG(path, false).size(), QSize(5, 4));
    EXPECT_FALSE(fileUtils::saveAsPNG(QImage(), path)); // nothing to write: the old file stays
    EXPECT_EQ(fileUtils::openAsPNG(path, false).size(), QSize(5, 4));
    EXPECT_TRUE(fileUtils::openAsPNG(dir.filePath("missing.png"), false).isNull());
    EXPECT_EQ(dialogs->count("alert"), 0); // the store shows nothing: its callers tell
    dialogs::installQtDialogs();
}

// A text that begins with U+FEFF (a byte order mark pasted in, or typed) is a text like another: it
// reads back whole, as a counted text, as a stored plain text and as a row's plain value.
TEST(fileUtilsStreams, ATextBeginningWithAByteOrderMarkReadsBackWhole) {
    const QString bom(QChar(0xFEFF));
    const QString texts[] = {bom + "Once upon a time", bom, bom + bom + "two", "a" + bom + "b"};
    ASSERT_TRUE(pValueTypes::registerAll());
    for (const QString &text : texts) {
        ddStreamWriter w;
        fileUtils::writeUTF8(w, text);
        ddStreamReader r(w.data());
        EXPECT_EQ(fileUtils::readUTF8(r), text);

        auto dd = std::make_shared<ddDepot>();
        const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
        dd->directAdd(o, p, std::make_shared<pPlainString>(text));
        dd->directAdd(o, p, text);
        auto back = std::make_shared<ddDepot>();
        ASSERT_TRUE(ddStoreFormat::fromBytes(*back, ddStoreFormat::toBytes(*dd)).isRead());
        ASSERT_TRUE(back->getV(1).as<pPlainString>());
        EXPECT_EQ(back->getV(1).as<pPlainString>()->text, text);
        EXPECT_EQ(back->getV(2), ddValue(text));
    }
}
