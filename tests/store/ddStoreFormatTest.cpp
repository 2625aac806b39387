// The store file: exact bytes, round trips, and files that are damaged, truncated or foreign.
#include "store/ddStoreFormat.h"
#include "store/ddArray.h"
#include "store/ddFactory.h"
#include "store/ddIndiRef.h"
#include "store/ddRawBlock.h"
#include "store/ddCrc32.h"
#include "store/pClassID.h"
#include "support/storeRoundTrip.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray be32(qint32 v) {
    char b[4];
    qToBigEndian(v, b);
    return QByteArray(b, 4);
}

QByteArray headerBytes() { return QByteArray(1, 16) + "XYLUNEddFile 0.3"; }

// A store with every kind of value the store itself knows, plus a block of a class it does not.
ddDepotPtr sampleStore() {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr root = dd->asIDsystem("ROOT"), card = dd->asID("card"), anon = dd->asIDsystem();
    const ddIDPtr name = dd->asIDsystem("NAME"), list = dd->asIDsystem("LIST");
    dd->directAdd(root, name, QString::fromUtf8("Élodie \"la\" conteuse"));
    dd->directAdd(root, dd->asIDsystem("SUB"), anon);
    dd->directAdd(card, name, card);
    auto ids = std::make_shared<ddArray>();
    ids->append(card);
    ids->append(-5);
    dd->directAdd(anon, list, ids);
    dd->directAdd(anon, dd->asIDsystem("KIND"), std::make_shared<pClassID>("TXT"));
    dd->directAdd(anon, dd->asIDsystem("REF"), std::make_shared<ddIndiRef>(*dd, 1));
    dd->directAdd(anon, dd->asIDsystem("ODD"),
                  std::make_shared<ddRawBlock>(7, QByteArray("\x01\x02\x03", 3)));
    dd->directAdd(card, dd->asIDsystem("EMPTY"), QString());
    return dd;
}

QByteArray bytesOf(ddDepot &dd) {
    bool ok = false;
    const QByteArray bytes = ddStoreFormat::toBytes(dd, &ok);
    EXPECT_TRUE(ok);
    return bytes;
}

} // namespace

TEST(ddStoreFormat, SmallestStoreIsTheLayoutsFiftySixBytesWithTheClosingCheck) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr a = dd->asID("a");
    const ddIDPtr x = dd->asIDsystem("x");
    ASSERT_EQ(dd->directAdd(a, x, a), 1);
    const QByteArray mark = QString::fromUtf8("•CLOSING_CHECK").toUtf8();
    const QByteArray names = QByteArray(1, 1) + "a" + be32(1) + QByteArray(1, 4) +
                             QString::fromUtf8("•x").toUtf8() + be32(-1);
    const QByteArray row = be32(1) + be32(1) + be32(-1) + be32(-1) + be32(1);
    const QByteArray older = headerBytes() + be32(2) + names + row;
    ASSERT_EQ(older.size(), 56);
    const QByteArray before = headerBytes() + be32(3) + QByteArray(1, char(mark.size())) + mark + be32(0) + names + row;
    const QByteArray expected = before + be32(0) + be32(0) + be32(0) + be32(ddStoreFormat::closingCode) +
                                be32(8) + be32(1) + be32(qint32(ddCrc32::of(before)));
    EXPECT_EQ(bytesOf(*dd).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(withoutClosingCheck(expected).toHex(' '), older.toHex(' '));
}

TEST(ddCrc32, GivesTheCommonCheckValueAndContinuesOverPieces) {
    EXPECT_EQ(ddCrc32::of("123456789"), 0xCBF43926u);
    EXPECT_EQ(ddCrc32::of(""), 0u);
    EXPECT_EQ(ddCrc32::of("56789", ddCrc32::of("1234")), 0xCBF43926u);
}

TEST(ddCrc32, LongerTextsGiveTheSameCheckWhereverTheyAreSplit) {
    const QByteArray fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(ddCrc32::of(fox), 0x414FA339u);
    for (int cut = 0; cut <= fox.size(); ++cut)
        EXPECT_EQ(ddCrc32::of(fox.mid(cut), ddCrc32::of(fox.left(cut))), 0x414FA339u) << "cut at " << cut;
}

TEST(ddStoreFormat, ReadingAndWritingAgainGivesTheSameBytes) {
    auto dd = sampleStore();
    const QByteArray bytes = bytesOf(*dd);
    auto back = std::make_shared<ddDepot>();
    const ddReadReport report = ddStoreFormat::fromBytes(*back, bytes);
    EXPECT_EQ(report.status, ddReadStatus::Read) << report.describe().toStdString();
    EXPECT_EQ(report.rows, 8);
    EXPECT_EQ(bytesOf(*back), bytes);

    EXPECT_EQ(back->getV(1), ddValue(QString::fromUtf8("Élodie \"la\" conteuse")));
    EXPECT_EQ(back->getV(3).id(), back->toID(QString("card")));
    EXPECT_EQ(back->getV(4).as<ddArray>()->toStr(), "ddArray[1,-5]");
    EXPECT_EQ(back->getV(5).as<pClassID>()->k4(), QString::fromLatin1("TXT\0", 4));
    EXPECT_EQ(back->getV(6).as<ddIndiRef>()->rec, 1);
    EXPECT_EQ(back->getT(7), 7);
    EXPECT_EQ(back->getV(7).as<ddRawBlock>()->data(), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(back->getV(8), ddValue(QString()));
    EXPECT_TRUE(back->getO(4)->isAnonymous());
    EXPECT_EQ(back->getO(4)->no(), dd->getO(4)->no());
    EXPECT_EQ(back->lastMrk(), back->getC(1));
    EXPECT_EQ(back->getC(8), back->getC(1));
}

// Texts come back exactly as they were, a leading byte order mark included; bytes that are not UTF-8
// come back as bytes.
TEST(ddStoreFormat, TextsAndBytesComeBackExactly) {
    const QString texts[] = {QString(), "plain", QString::fromUtf8("Élodie écrit 😀"), QString(QChar(0xFEFF)) + "marked",
                             QString(QChar(0xFEFF)), "a" + QString(QChar(0xFEFF))};
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    for (const QString &text : texts)
        dd->directAdd(o, p, text);
    const QByteArray notUtf8("\xEF\xBB\xBF\xFF", 4);
    dd->directAdd(o, p, notUtf8);
    auto back = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*back, bytesOf(*dd)).isRead());
    int row = 1;
    for (const QString &text : texts) {
        const QVariant v = back->getV(row++).variant();
        EXPECT_EQ(v.typeId(), QMetaType::QString) << text.toStdString();
        EXPECT_EQ(v.toString().size(), text.size()) << text.toStdString();
        EXPECT_EQ(v.toString(), text) << text.toStdString();
    }
    EXPECT_EQ(back->getV(row).variant(), QVariant(notUtf8));
}

// A plain value read from a file is kept as its bytes until its row is given another value: the next
// save writes the new value, and the other rows as they were read.
TEST(ddStoreFormat, AReadTextGivenAnotherValueIsSavedAsTheNewValue) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    for (const char *text : {"first", "second", "third", "fourth", "fifth"})
        dd->directAdd(o, p, text);
    auto back = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*back, bytesOf(*dd)).isRead());
    ASSERT_TRUE(back->setV(1, 12));
    ASSERT_TRUE(back->directUpdate(2, nullptr, nullptr, back->toID(QString("o"))));
    ASSERT_TRUE(back->directDelete(3));
    ASSERT_TRUE(back->setV(5, QString::fromUtf8("cinquième")));
    auto again = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*again, bytesOf(*back)).isRead());
    ASSERT_EQ(again->lastIndex(), 4);
    EXPECT_EQ(again->getV(1), ddValue("12"));
    EXPECT_EQ(again->getV(2).id(), again->toID(QString("o")));
    EXPECT_EQ(again->getV(3), ddValue("fourth"));
    EXPECT_EQ(again->getV(4), ddValue(QString::fromUtf8("cinquième")));
}

TEST(ddStoreFormat, UnknownClassIsKeptAsItsBytesAndLaterRowsLoad) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    dd->directAdd(o, p, "before");
    dd->directAdd(o, p, "after");
    // Hand-made row 3 of type 7 (no class here) with a three-byte block, then row 4.
    QByteArray bytes = withoutClosingCheck(bytesOf(*dd));
    bytes += be32(3) + be32(1) + be32(-1) + be32(7) + be32(3) + "xyz";
    bytes += be32(4) + be32(1) + be32(-1) + be32(0) + be32(4) + "last";
    auto back = std::make_shared<ddDepot>();
    EXPECT_TRUE(ddStoreFormat::fromBytes(*back, bytes).isRead());
    ASSERT_EQ(back->lastIndex(), 4);
    EXPECT_EQ(back->getT(3), 7);
    EXPECT_EQ(back->getV(3).as<ddRawBlock>()->data(), "xyz");
    EXPECT_EQ(back->getV(4), ddValue("last"));
    EXPECT_EQ(withoutClosingCheck(bytesOf(*back)), bytes);
}

// A row read as an identifier and then given a text must be written as a text row, or every row
// after it would be read out of step.
TEST(ddStoreFormat, TypeCodeIsTheValuesOwnNotTheOneRead) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    dd->directAdd(o, p, o);
    dd->directAdd(o, p, "next");
    auto back = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*back, bytesOf(*dd)).isRead());
    ASSERT_EQ(back->getT(1), -1);
    back->setV(1, "now a text");
    auto again = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*again, bytesOf(*back)).isRead());
    EXPECT_EQ(again->getV(1), ddValue("now a text"));
    EXPECT_EQ(again->getV(2), ddValue("next"));
}

TEST(ddStoreFormat, DeletedRowsAreLeftOutAndNumbersKept) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    for (int i = 0; i < 5; ++i)
        dd->directAdd(o, p, i);
    dd->directDelete(2);
    dd->directDelete(5);
    auto back = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*back, bytesOf(*dd)).isRead());
    ASSERT_EQ(back->lastIndex(), 3);
    EXPECT_EQ(back->getN(1), 1);
    EXPECT_EQ(back->getN(2), 3);
    EXPECT_EQ(back->getN(3), 4);
    EXPECT_EQ(back->nextNOvalue(), 4);
}

TEST(ddStoreFormat, AFileWithoutRowsHasNoRows) {
    auto dd = std::make_shared<ddDepot>();
    dd->asID("lonely");
    auto back = std::make_shared<ddDepot>();
    const ddReadReport report = ddStoreFormat::fromBytes(*back, bytesOf(*dd));
    EXPECT_TRUE(report.isRead());
    EXPECT_EQ(back->lastIndex(), 0);
    EXPECT_TRUE(back->isValidName("lonely"));
}

TEST(ddStoreFormat, ForeignOrOlderHeaderLoadsNothing) {
    auto dd = sampleStore();
    QByteArray bytes = bytesOf(*dd);
    bytes[16] = '2'; // "XYLUNEddFile 0.2"
    auto back = sampleStore();
    const ddReadReport report = ddStoreFormat::fromBytes(*back, bytes);
    EXPECT_EQ(report.status, ddReadStatus::ForeignHeader);
    EXPECT_EQ(back->lastIndex(), 0);
    EXPECT_TRUE(back->namedIDs().empty());
    EXPECT_EQ(ddStoreFormat::fromBytes(*back, "<html>hello</html>").status, ddReadStatus::ForeignHeader);
}

TEST(ddStoreFormat, MissingIdentifierNumbersMapToOneCorruptedIdentifier) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    QByteArray bytes = withoutClosingCheck(bytesOf(*dd));
    bytes += be32(1) + be32(1) + be32(-1) + be32(-1) + be32(40);
    bytes += be32(2) + be32(1) + be32(-1) + be32(-1) + be32(41);
    bytes += be32(3) + be32(99) + be32(-9) + be32(0) + be32(0);
    auto back = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*back, bytes).isRead());
    const ddIDPtr corrupted = back->toID(QString("<corrupted>"));
    ASSERT_TRUE(corrupted);
    EXPECT_EQ(back->getV(1).id(), corrupted);
    EXPECT_EQ(back->getV(2).id(), corrupted);
    EXPECT_EQ(back->getO(3), nullptr);         // unregistered positive: empty column
    EXPECT_TRUE(back->getP(3)->isAnonymous()); // unregistered negative: a new anonymous one
    EXPECT_EQ(back->getP(3)->no(), -9);
}

// A damaged name table giving one number two names keeps the first: rows cannot point at two.
TEST(ddStoreFormat, NumberGivenTwoNamesKeepsTheFirst) {
    QByteArray bytes = headerBytes() + be32(3) + QByteArray(1, 1) + "a" + be32(1) + QByteArray(1, 1) + "b" +
                       be32(1) + QByteArray(1, 1) + "c" + be32(2);
    bytes += be32(1) + be32(1) + be32(2) + be32(-1) + be32(1);
    auto back = std::make_shared<ddDepot>();
    ASSERT_TRUE(ddStoreFormat::fromBytes(*back, bytes).isRead());
    EXPECT_FALSE(back->isValidName("b"));
    EXPECT_EQ(back->getO(1)->nm(), "a");
    EXPECT_EQ(back->getV(1).id()->nm(), "a");
    EXPECT_EQ(back->nextIDvalue(), 2);
}

// A block whose class cannot read it (a list claiming more elements than its block holds) keeps its
// bytes, is reported, and the rows after it still load.
TEST(ddStoreFormat, BlockThatDoesNotReadIsKeptAndReported) {
    auto dd = std::make_shared<ddDepot>();
    dd->asID("o");
    dd->asIDsystem("p");
    QByteArray bytes = withoutClosingCheck(bytesOf(*dd));
    const qint64 blockAt = bytes.size() + 20;
    bytes += be32(1) + be32(1) + be32(-1) + be32(1) + be32(8) + be32(1000) + be32(5);
    bytes += be32(2) + be32(1) + be32(-1) + be32(0) + be32(2) + "ok";
    auto back = std::make_shared<ddDepot>();
    const ddReadReport report = ddStoreFormat::fromBytes(*back, bytes);
    EXPECT_EQ(report.status, ddReadStatus::Damaged);
    EXPECT_EQ(report.damageOffset, blockAt);
    ASSERT_EQ(back->lastIndex(), 2);
    EXPECT_TRUE(back->getV(1).as<ddRawBlock>());
    EXPECT_EQ(back->getV(2), ddValue("ok"));
    EXPECT_EQ(withoutClosingCheck(bytesOf(*back)), bytes);
}

// A row numbered like a deleted row would vanish at the next save without a word: it is reported.
TEST(ddStoreFormat, RowNumberedAsDeletedIsReportedAndTheRestLoads) {
    auto dd = std::make_shared<ddDepot>();
    dd->asID("o");
    dd->asIDsystem("p");
    QByteArray bytes = withoutClosingCheck(bytesOf(*dd));
    bytes += be32(ddDepot::deadNo) + be32(1) + be32(-1) + be32(0) + be32(1) + "x";
    bytes += be32(2) + be32(1) + be32(-1) + be32(0) + be32(1) + "y";
    auto back = std::make_shared<ddDepot>();
    const ddReadReport report = ddStoreFormat::fromBytes(*back, bytes);
    EXPECT_EQ(report.status, ddReadStatus::Damaged);
    ASSERT_EQ(back->lastIndex(), 1);
    EXPECT_EQ(back->getV(1), ddValue("y"));
}

// Cutting a file at every offset: it is damaged wherever the cut falls, between rows too, and a cut
// between rows is told as a file cut short.
TEST(ddStoreFormat, TruncatedAtEveryOffsetNeverCrashesAndIsAlwaysDamage) {
    const QByteArray bytes = bytesOf(*sampleStore());
    int betweenRows = 0;
    for (int cut = 0; cut < bytes.size(); ++cut) {
        const QByteArray part = bytes.left(cut);
        auto back = std::make_shared<ddDepot>();
        const ddReadReport report = ddStoreFormat::fromBytes(*back, part);
        EXPECT_EQ(report.status, ddReadStatus::Damaged) << "cut at " << cut;
        EXPECT_GE(report.damageOffset, 0) << cut;
        EXPECT_LE(report.damageOffset, cut) << cut;
        if (report.closing == ddClosingCheck::Missing) {
            ++betweenRows;
            EXPECT_EQ(report.damageOffset, cut);
            EXPECT_EQ(report.describe().toStdString(), "cut short");
        }
    }
    EXPECT_EQ(betweenRows, 9); // after the name table and after each of the eight rows
}

// A file of an earlier version has nothing to tell a cut between rows: it reads as it always did, as
// a smaller store that writes back exactly as the cut file.
TEST(ddStoreFormat, AFileOfAnEarlierVersionCutBetweenRowsReadsAsBefore) {
    const QByteArray bytes = withoutClosingCheck(bytesOf(*sampleStore()));
    int whole = 0;
    for (int cut = 0; cut <= bytes.size(); ++cut) {
        const QByteArray part = bytes.left(cut);
        auto back = std::make_shared<ddDepot>();
        const ddReadReport report = ddStoreFormat::fromBytes(*back, part);
        if (report.status == ddReadStatus::Read) {
            ++whole;
            EXPECT_EQ(report.closing, ddClosingCheck::NotExpected);
            EXPECT_EQ(withoutClosingCheck(bytesOf(*back)), part) << "cut at " << cut;
        } else {
            EXPECT_EQ(report.status, ddReadStatus::Damaged) << "cut at " << cut;
        }
    }
    EXPECT_EQ(whole, 9); // the whole file, the cut after the name table and after each of the first seven rows
}

// Whatever is changed, lost or added, the closing check tells it, even where every row still reads.
TEST(ddStoreFormat, AChangedFileIsToldByItsClosingCheck) {
    auto dd = sampleStore();
    const QByteArray bytes = bytesOf(*dd);
    auto whole = std::make_shared<ddDepot>();
    ASSERT_EQ(ddStoreFormat::fromBytes(*whole, bytes).closing, ddClosingCheck::Matches);
    const int textAt = int(bytes.indexOf("conteuse"));
    ASSERT_GT(textAt, 0);
    QByteArray letterChanged = bytes;
    letterChanged[textAt] = 'k';
    const QByteArray closingRow = bytes.right(28);
    const QByteArray lastRowLost = bytes.left(bytes.lastIndexOf(be32(8) + be32(dd->asID("card")->no()) +
                                                                be32(dd->asIDsystem("EMPTY")->no()))) +
                                   closingRow;
    const struct {
        const char *what;
        QByteArray bytes;
        ddClosingCheck closing;
    } cases[] = {
        {"a letter changed", letterChanged, ddClosingCheck::Wrong},
        {"the last row lost", lastRowLost, ddClosingCheck::Wrong},
        {"the closing row lost", bytes.chopped(28), ddClosingCheck::Missing},
        {"a row added after it", bytes + be32(9) + be32(1) + be32(-1) + be32(0) + be32(1) + "z",
         ddClosingCheck::Wrong},
    };
    for (const auto &c : cases) {
        auto back = std::make_shared<ddDepot>();
        const ddReadReport report = ddStoreFormat::fromBytes(*back, c.bytes);
        EXPECT_EQ(report.status, ddReadStatus::Damaged) << c.what;
        EXPECT_EQ(report.closing, c.closing) << c.what;
    }
}

// The closing row's count only makes room for the rows while reading: a count the file cannot hold
// is told by the check when the row is reached, and never sizes the store beyond the file.
TEST(ddStoreFormat, AClosingCountTheFileCannotHoldIsToldAndNotTrusted) {
    const QByteArray bytes = bytesOf(*sampleStore());
    for (const qint32 count : {-1, 0, 9, 1 << 20, 0x7FFFFFFF}) {
        QByteArray changed = bytes;
        changed.replace(changed.size() - 8, 4, be32(count));
        auto back = std::make_shared<ddDepot>();
        const ddReadReport report = ddStoreFormat::fromBytes(*back, changed);
        EXPECT_EQ(report.status, ddReadStatus::Damaged) << count;
        EXPECT_EQ(report.closing, ddClosingCheck::Wrong) << count;
        EXPECT_EQ(back->lastIndex(), 8) << count;
    }
}

// An earlier version keeps the closing row as a block of a class it does not know and writes it
// back, among its rows, but not the mark: the row is dropped on reading, and the next save closes
// the file again.
TEST(ddStoreFormat, AClosingRowLeftByAnEarlierVersionIsDropped) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    dd->directAdd(o, p, "before");
    const QByteArray bytes = bytesOf(*dd);
    QByteArray older = withoutClosingCheck(bytes) + bytes.right(28);
    older += be32(2) + be32(1) + be32(-1) + be32(0) + be32(5) + "after";
    auto back = std::make_shared<ddDepot>();
    const ddReadReport report = ddStoreFormat::fromBytes(*back, older);
    EXPECT_TRUE(report.isRead()) << report.describe().toStdString();
    EXPECT_EQ(report.closing, ddClosingCheck::NotExpected);
    ASSERT_EQ(back->lastIndex(), 2);
    EXPECT_EQ(back->getV(2), ddValue("after"));
    auto again = std::make_shared<ddDepot>();
    EXPECT_EQ(ddStoreFormat::fromBytes(*again, bytesOf(*back)).closing, ddClosingCheck::Matches);
}

// Random bytes changed: whatever the reader makes of it, it does not crash, and what it got writes
// back as a file that reads back to the same store (blocks that did not read are kept as they were).
// Every change is told, as damage or as a file that is not a store, but one: the closing mark's name
// and number both changed make it an ordinary name, and the file one of an earlier version.
TEST(ddStoreFormat, RandomlyChangedBytesNeverCrashAndAreTold) {
    const QByteArray bytes = bytesOf(*sampleStore());
    const int markAt = 17 + 4, numberAt = markAt + 1 + quint8(bytes[markAt]);
    auto changesTheMarksNameAndNumber = [&](const QByteArray &changed) {
        return changed.mid(markAt, numberAt - markAt) != bytes.mid(markAt, numberAt - markAt) &&
               changed.mid(numberAt, 4) != bytes.mid(numberAt, 4);
    };
    QRandomGenerator random(1234);
    int damaged = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        QByteArray changed = bytes;
        const int changes = 1 + random.bounded(4);
        for (int i = 0; i < changes; ++i)
            changed[random.bounded(changed.size())] = char(random.bounded(256));
        auto back = std::make_shared<ddDepot>();
        const ddReadReport report = ddStoreFormat::fromBytes(*back, changed);
        if (report.status == ddReadStatus::Damaged) {
            ++damaged;
        } else if (changed != bytes && !changesTheMarksNameAndNumber(changed)) {
            EXPECT_EQ(report.status, ddReadStatus::ForeignHeader) << trial;
        }
        bool ok = false;
        const QByteArray again = ddStoreFormat::toBytes(*back, &ok);
        if (report.status == ddReadStatus::ForeignHeader) continue;
        ASSERT_TRUE(ok) << trial;
        auto third = std::make_shared<ddDepot>();
        const ddReadReport second = ddStoreFormat::fromBytes(*third, again);
        EXPECT_NE(second.status, ddReadStatus::ForeignHeader) << trial;
        EXPECT_EQ(bytesOf(*third), again) << trial;
    }
    EXPECT_GT(damaged, 0);
}

TEST(ddFactory, RegistersClassesOncePerCode) {
    EXPECT_EQ(ddFactory::className(1), "ddArray");
    EXPECT_TRUE(ddFactory::isKnown(-2));
    EXPECT_FALSE(ddFactory::isKnown(3));
    EXPECT_FALSE(ddFactory::registerClass<ddArray>(5, "notAClassID"));
    EXPECT_EQ(ddFactory::className(5), "pClassID");
    EXPECT_EQ(ddFactory::make(3), nullptr);
}

// A reader that registers nothing (a tool, a test, a new console command) still gets the store's
// own values back as themselves; only the libraries above register theirs.
TEST(ddFactory, KnowsTheStoresOwnValuesWithoutRegistration) {
    const std::pair<qint32, const char *> own[] = {
        {2, "pPoint"},   {4, "pGContext"}, {6, "pPlainString"},  {10, "pShape"},
        {11, "pBitmap"}, {14, "pColor"},   {103, "pTextLocator"}};
    for (const auto &[code, name] : own) {
        EXPECT_EQ(ddFactory::className(code), name) << code;
        EXPECT_TRUE(ddFactory::make(code)) << code;
    }
    for (const qint32 above :
         {13, 15, 16, 102}) // the text's and the booklet's: their libraries register them
        EXPECT_FALSE(ddFactory::isKnown(above)) << above;
}
