// Every value class through a whole store file: written by the store's writer, made again by the
// type-code factory when read.
#include "store/pValueTypes.h"
#include "store/ddFactory.h"
#include "store/ddFile.h"
#include "store/ddRawBlock.h"
#include "store/ddStream.h"
#include "store/pBitmap.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextLocator.h"

#include "base/DialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Calling registerAll twice must succeed both times. For each code the factory gives the class
// name and makes an object whose serializTYP returns that same code.
TEST(pValueTypes, RegistersEveryCodeUnderItsClassName) {
    ASSERT_TRUE(pValueTypes::registerAll());
    EXPECT_TRUE(pValueTypes::registerAll()); // again: no harm
    const std::pair<qint32, const char *> codes[] = {
        {2, "pPoint"},   {4, "pGContext"}, {6, "pPlainString"},  {10, "pShape"},
        {11, "pBitmap"}, {14, "pColor"},   {103, "pTextLocator"}};
    for (const auto &[code, name] : codes) {
        EXPECT_EQ(ddFactory::className(code), name);
        ASSERT_TRUE(ddFactory::make(code));
        EXPECT_EQ(ddFactory::make(code)->serializTYP(), code);
    }
}

TEST(pValueTypes, EveryValueComesBackFromAStoreFile) {
    pValueTypes::registerAll();
    auto dialogs = std::make_shared<ScriptedDialogs>();
    // Scripted dialogs stand in for real ones during the file write and read. The Qt dialogs are
    // put back at the end.
    dialogs::install(dialogs);
    QTemporaryDir dir;
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("values");
    auto shape = std::make_shared<pShape>();
    shape->append(std::make_shared<bPointplex>(1, 2));
    shape->append(std::make_shared<bPointplex>(3, 4));
    shape->line[1]->setH1(2, 9);
    QImage pic(3, 3, QImage::Format_ARGB32);
    pic.fill(qRgba(200, 100, 50, 128));
    auto gc = std::make_shared<pGContext>();
    gc->sx = 7;
    gc->z = 2;
    auto loc = std::make_shared<pTextLocator>();
    loc->ch = 42;
    const std::vector<std::pair<QString, ddValue>> values = {
        {"point", std::make_shared<pPoint>(1.5, -2)},
        {"context", gc},
        {"text", std::make_shared<pPlainString>("Il était une fois")},
        {"shape", shape},
        {"picture", std::make_shared<pBitmap>(pic)},
        {"colour", std::make_shared<pColor>(QColor(12, 34, 56))},
        {"locator", loc},
    };
    for (const auto &[name, value] : values)
        ASSERT_GT(dd->directAdd(o, dd->asIDsystem(name), value), 0);
    ddFile out(dd);
    out.linkDirect(dir.filePath("v.pim"), "document/pim", ".pim");
    ASSERT_TRUE(out.write().isWritten());

    ddFile in;
    ASSERT_TRUE(in.linkDirect(dir.filePath("v.pim")));
    ASSERT_TRUE(in.read().isRead());
    // Rows are numbered from 1 in the order added, so row r holds values[r - 1]. The count check
    // rules out extra rows.
    ASSERT_EQ(in.depot->lastIndex(), int(values.size()));
    for (int row = 1; row <= in.depot->lastIndex(); ++row) {
        const auto written = values[row - 1].second.object();
        const auto read = in.depot->getV(row).object();
        ASSERT_TRUE(read) << row;
        EXPECT_EQ(read->serializTYP(), written->serializTYP());
        // A value read back as ddRawBlock would mean the factory did not rebuild its class.
        EXPECT_EQ(dynamic_cast<ddRawBlock *>(read.get()), nullptr) << row;
        EXPECT_EQ(read->serializeFIELDS(), written->serializeFIELDS()) << row;
    }
    const auto picture = in.depot->getV(5).as<pBitmap>();
    ASSERT_TRUE(picture);
    // The pixel is compared with a fresh pBitmap of the same picture rather than with pic itself.
    // That way any conversion the constructor makes applies to both sides of the half-transparent
    // fill.
    EXPECT_EQ(picture->image().pixel(1, 1), pBitmap(pic).image().pixel(1, 1));
    dialogs::installQtDialogs();
}

// Every cut and every changed byte of each class's block: reading stays within the block, never
// crashes, and either fills the value or refuses it.
TEST(pValueTypes, DamagedBlocksAreReadSafely) {
    pValueTypes::registerAll();
    auto shape = std::make_shared<pShape>();
    shape->append(std::make_shared<bPointplex>(1, 2));
    shape->append(std::make_shared<bPointplex>(3, 4));
    shape->line[0]->setH2(5, 6);
    QImage pic(2, 2, QImage::Format_ARGB32);
    pic.fill(qRgba(1, 2, 3, 100));
    auto raw = std::make_shared<pBitmap>(pic);
    // Turning off saveAsPng makes this bitmap write the raw form, so both pBitmap forms are
    // damaged below.
    raw->saveAsPng = false;
    const std::vector<std::shared_ptr<ddSerializable>> values = {
        std::make_shared<pPoint>(1, 2),        std::make_shared<pGContext>(),
        std::make_shared<pPlainString>("abc"), shape,
        std::make_shared<pBitmap>(pic),        raw,
        std::make_shared<pColor>(Qt::red),     std::make_shared<pTextLocator>()};
    auto dd = std::make_shared<ddDepot>();
    for (const auto &value : values) {
        ddStreamWriter w;
        ASSERT_TRUE(value->serializeWRITE(*dd, w));
        const QByteArray block = w.data();
        std::vector<QByteArray> variants;
        // For a block of n bytes there are n prefixes plus each byte replaced by 0x00, 0x7f and
        // 0xff, so 4n variants in all.
        for (int cut = 0; cut < block.size(); ++cut)
            variants.push_back(block.left(cut));
        for (int i = 0; i < block.size(); ++i)
            for (const char b : {'\x00', '\x7f', '\xff'}) {
                QByteArray changed = block;
                changed[i] = b;
                variants.push_back(changed);
            }
        // Whether serializeREAD accepts or refuses does not matter here. The position must stay
        // within the block. After endBlock the next four bytes must be exactly "TAIL", and the
        // dump must still run on whatever was filled.
        for (const QByteArray &bytes : variants) {
            auto fresh = ddFactory::make(value->serializTYP());
            ddStreamReader in(bytes + QByteArray("TAIL"));
            const qint64 saved = in.beginBlock(bytes.size());
            fresh->serializeREAD(*dd, qint32(bytes.size()), &in);
            EXPECT_LE(in.pos(), bytes.size());
            in.endBlock(saved, bytes.size());
            EXPECT_EQ(in.readBytes(4), QByteArray("TAIL"));
            fresh->serializeDUMP();
        }
    }
}
