// Character and paragraph styles: the dictionary merge rules and their stored records.
#include "store/ddDepot.h"
#include "store/ddStream.h"
#include "text/pParagStyle.h"
#include "text/pTextPresenter.h"
#include "text/pTextStyle.h"
#include "text/someParams.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

// Builds a shared character style with the given font, size, boldness and colour, and the other
// two flags of set off.
std::shared_ptr<textStyle> style(const QString &font, int size, bool bold, quint32 colour) {
    auto s = std::make_shared<textStyle>();
    s->set(font, size, bold, false, false, colour);
    return s;
}

TEST(TextStyle, RestrictTakesOnlyWhatIsNamed) {
    auto base = style("Arial", 10, false, 0x112233), over = style("Times", 20, true, 0x445566);
    someParams lock1(QVariantList{"lockStyle", 1});
    // lockStyle 1 takes font and size from over but keeps base's boldness and colour. The result
    // is a new object, not base.
    auto r = textStyle::restrict(base, over, &lock1);
    ASSERT_NE(r, base);
    EXPECT_EQ(r->tFont, "Times");
    EXPECT_EQ(r->tSize, 20);
    EXPECT_FALSE(r->tBold);
    EXPECT_EQ(r->tColor, 0x112233u);
    someParams lock2(QVariantList{"lockStyle", 2});
    EXPECT_TRUE(textStyle::restrict(base, over, &lock2)->tBold);
    someParams all(QVariantList{"ALL", true}), none;
    // With ALL, restrict returns over itself; with no parameters, base itself; with no over, base
    // again.
    EXPECT_EQ(textStyle::restrict(base, over, &all), over);
    EXPECT_EQ(textStyle::restrict(base, over, &none), base);
    EXPECT_EQ(textStyle::restrict(base, nullptr, &lock1), base);
}

TEST(TextStyle, BecomesKeepsWhatIsNamed) {
    auto t = style("Arial", 10, false, 0x112233), o = style("Times", 20, true, 0x445566);
    someParams colour(QVariantList{"color", 1});
    // Here the named parameter is what stays. Colour keeps t's own value, while font and boldness
    // come from o.
    t->becomes(o.get(), &colour);
    EXPECT_EQ(t->tFont, "Times");
    EXPECT_TRUE(t->tBold);
    EXPECT_EQ(t->tColor, 0x112233u);
    auto u = style("Arial", 10, false, 0);
    someParams all(QVariantList{"ALL", true});
    // With ALL, u keeps everything, so its font stays Arial.
    u->becomes(o.get(), &all);
    EXPECT_EQ(u->tFont, "Arial");
    someParams lock1(QVariantList{"lockStyle", 1});
    // lockStyle 1 keeps font and size, the reverse of restrict where it takes them, and boldness
    // comes from o.
    u->becomes(o.get(), &lock1);
    EXPECT_EQ(u->tFont, "Arial");
    EXPECT_EQ(u->tSize, 10);
    EXPECT_TRUE(u->tBold);
}

TEST(TextStyle, DictionaryBuildsACopyOnlyWhenSomethingIsLeft) {
    auto base = style("Arial", 10, false, 0);
    someParams boldNoBIU(QVariantList{"bold", true, "noBIU", true});
    // bold together with noBIU still yields a new object, but one whose look equals base's.
    auto r = textUtils::someParams2textStyle(&boldNoBIU, nullptr, base, nullptr);
    EXPECT_NE(r, base);
    EXPECT_TRUE(r->isSameAs(base.get()));
    someParams bold(QVariantList{"bold", true, "size", 30});
    someParams locked(QVariantList{"lockStyle", 2});
    // The exclusion lockStyle 2 removes both bold and size, so nothing is left and base itself is
    // returned.
    EXPECT_EQ(textUtils::someParams2textStyle(&bold, &locked, base, nullptr), base);
    someParams excl(QVariantList{"size", 1});
    // Excluding only size lets bold through while the size stays 10.
    auto b = textUtils::someParams2textStyle(&bold, &excl, base, nullptr);
    EXPECT_TRUE(b->tBold);
    EXPECT_EQ(b->tSize, 10);
    someParams all(QVariantList{"ALL", true});
    EXPECT_EQ(textUtils::someParams2textStyle(&bold, &all, base, nullptr), base);
}

TEST(TextStyle, SameLookIgnoresIdAndAttachedObject) {
    // The comparison ignores the font name's case and the ID, but not italic. A null style never
    // matches.
    auto a = style("arial", 10, true, 5), b = style("ARIAL", 10, true, 5);
    b->ID = 3;
    EXPECT_TRUE(a->isSameAs(b.get()));
    b->tItalic = true;
    EXPECT_FALSE(a->isSameAs(b.get()));
    EXPECT_FALSE(a->isSameAs(nullptr));
}

TEST(ParagStyle, AlignIsClampedAndMetricsComeFromTheDictionaryAsWholeNumbers) {
    paragStyle p;
    // The seventh argument is the alignment, clamped: 7 reads as 3 and 0 as 1.
    p.set(1, 2, 3, 4, 5, 6, 7, false);
    EXPECT_EQ(p.align, 3);
    p.set(1, 2, 3, 4, 5, 6, 0, false);
    EXPECT_EQ(p.align, 1);
    someParams d(QVariantList{"dyBefore", 12.7, "name", "chapitre"});
    auto base = std::make_shared<paragStyle>();
    auto r = textUtils::someParams2paragStyle(&d, nullptr, base, nullptr);
    EXPECT_NE(r, base);
    EXPECT_EQ(r->dyBefore, 13); // QVariant rounds to the nearest integer
    EXPECT_EQ(r->name, "chapitre");
    someParams out;
    r->intoSomeParams(&out);
    // The tag list holds seven keys, and the exported dictionary contains each of them but not
    // pageFeed.
    EXPECT_EQ(textUtils::sixParagStyleTag().size(), 7);
    for (const QString &k : textUtils::sixParagStyleTag())
        EXPECT_TRUE(out.has(k)) << k.toStdString();
    EXPECT_FALSE(out.has("pageFeed"));
}

TEST(ParagStyle, BecomesAndRestrictCarryNameAndTabsWithTheMetrics) {
    auto base = std::make_shared<paragStyle>(), over = std::make_shared<paragStyle>();
    over->name = "extrait";
    over->dxLeft = 30;
    over->tabsX = {10, 20};
    over->pageFeed = true;
    someParams left(QVariantList{"dxLeft", 1});
    // Taking only dxLeft still carries the name and the tab positions along with it.
    auto r = paragStyle::restrict(base, over, &left);
    EXPECT_EQ(r->dxLeft, 30);
    EXPECT_EQ(r->name, "extrait");
    EXPECT_EQ(r->tabsX, (QList<qint32>{10, 20}));
    paragStyle plain;
    // The plain copy takes the name but leaves pageFeed at its own value, false.
    plain.becomes(*over);
    EXPECT_FALSE(plain.pageFeed); // the plain copy leaves the page feed alone
    EXPECT_EQ(plain.name, "extrait");
}

// Runs the writer callback on a fresh stream and returns its bytes, so records can be sized and
// reread.
QByteArray written(const std::function<void(ddStreamWriter &)> &write) {
    ddStreamWriter w;
    write(w);
    return w.data();
}

TEST(StyleRecords, DefaultTextStyleIsTwentySevenBytesAsVersion101) {
    ddDepot dd;
    const textStyle s;
    const QByteArray v101 = written([&](ddStreamWriter &w) { textUtils::writeTextStyle(dd, w, s, 101); });
    // A default style writes the font name Verdana with a four-byte length in front, followed by
    // fixed fields.
    EXPECT_EQ(v101.toHex(), QByteArray("00000007") + QByteArray("Verdana").toHex() + "000e" + "000000" +
                                "000000" + "00000000" + "00000000");
    // The fields add up to 4 + 7 + 2 + 3 + 3 + 4 + 4 = 27 bytes. Version 100 below stops before
    // the last two four-byte fields, giving 19 bytes.
    EXPECT_EQ(v101.size(), 27);
    const QByteArray v100 = written([&](ddStreamWriter &w) { textUtils::writeTextStyle(dd, w, s, 100); });
    EXPECT_EQ(v100.size(), 4 + 7 + 2 + 3 + 3);
}

TEST(StyleRecords, ParagraphStyleWithoutTabsWritesTwoZeroCounts) {
    paragStyle p;
    p.name = "texte";
    // The last argument, true, sets pageFeed, which the reread style must keep.
    p.set(1.5, 2, 3, 4, 5, 6, 2, true);
    p.ID = 9;
    const QByteArray b = written([&](ddStreamWriter &w) { textUtils::writeParagStyle(w, p, 101); });
    // Without tabs the record sums to 4 + 5 + 1 + 4 + 48 + 4 + 4 + 4 = 74 bytes.
    ASSERT_EQ(b.size(), 4 + 5 + 1 + 4 + 48 + 4 + 4 + 4);
    EXPECT_EQ(b.mid(9, 5).toHex(), "0100000002");
    EXPECT_EQ(b.mid(62, 12).toHex(), "000000000000000000000009");
    ddStreamReader r(b);
    paragStyle back;
    ASSERT_TRUE(textUtils::readParagStyle(r, back, 101));
    EXPECT_EQ(back.toStr(), p.toStr());
    EXPECT_TRUE(back.pageFeed);
}

TEST(StyleRecords, StoredStylesRoundTripAndDamagedOnesFail) {
    ddDepot dd;
    pTextStyle s;
    s.set("Times", 18, true, false, true, 0xA0B0C0);
    s.ID = 4;
    const QByteArray b = written([&](ddStreamWriter &w) { s.serializeWRITE(dd, w); });
    ddStreamReader r(b);
    pTextStyle back;
    ASSERT_TRUE(back.serializeREAD(dd, b.size(), &r));
    EXPECT_TRUE(back.isSameAs(&s));
    EXPECT_EQ(back.ID, 4);
    // The first 10 bytes alone are not a whole record and must be refused.
    ddStreamReader cut(b.left(10));
    EXPECT_FALSE(pTextStyle().serializeREAD(dd, 10, &cut));
    paragStyle p;
    p.tabsI = {1, 2};
    p.tabsX = {100, 200};
    // A record written by writeParagStyle with two tabs reads back through pParagStyle with both
    // tab lists intact.
    const QByteArray pb = written([&](ddStreamWriter &w) { textUtils::writeParagStyle(w, p, 101); });
    ddStreamReader pr(pb);
    pParagStyle pback;
    ASSERT_TRUE(pback.serializeREAD(dd, pb.size(), &pr));
    EXPECT_EQ(pback.tabsX, p.tabsX);
    EXPECT_EQ(pback.tabsI, p.tabsI);
}

// A damaged file's spacing (not a number, infinite, huge) and type size (none, negative, huge) read
// as values layout, printing and pictures can use: no page count or position overflows.
TEST(StyleRecords, StoredDistancesAndSizesOutOfRangeAreBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    paragStyle p;
    // NaN and infinite distances read back as 0, and ±1e300 are clamped to ±1000.
    p.dxFirst = nan;
    p.dxLeft = inf;
    p.dxRight = -inf;
    p.dyBefore = 1e300;
    p.dyAfter = -1e300;
    p.dyLine = 6;
    const QByteArray pb = written([&](ddStreamWriter &w) { textUtils::writeParagStyle(w, p, 101); });
    ddStreamReader pr(pb);
    paragStyle back;
    ASSERT_TRUE(textUtils::readParagStyle(pr, back, 101));
    EXPECT_EQ(back.dxFirst, 0);
    EXPECT_EQ(back.dxLeft, 0);
    EXPECT_EQ(back.dxRight, 0);
    EXPECT_EQ(back.dyBefore, 1000);
    EXPECT_EQ(back.dyAfter, -1000);
    EXPECT_EQ(back.dyLine, 6) << "a sound value is kept";

    ddDepot dd;
    // Type sizes of 0 or below read as 1, and sizes above 500 read as 500, so 30000 becomes 500. A
    // size of 16 is kept.
    for (const auto &[stored, read] : {std::pair{-5, 1}, {0, 1}, {16, 16}, {30000, 500}}) {
        textStyle t;
        t.tSize = stored;
        const QByteArray tb = written([&](ddStreamWriter &w) { textUtils::writeTextStyle(dd, w, t, 101); });
        ddStreamReader tr(tb);
        textStyle tback;
        ASSERT_TRUE(textUtils::readTextStyle(dd, tr, tback, 101));
        EXPECT_EQ(tback.tSize, read) << stored;
    }
}

// A stored text's wrapping width reaches layout as it is read: a damaged file's width (not a number,
// infinite, negative, huge) reads as no width or the bound, and the text itself is kept.
TEST(StyleRecords, StoredTextWidthOutOfRangeIsBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    ddDepot dd;
    // Widths that are NaN, infinite or negative read back as 0, and 1e300 is clamped to 10000. In
    // each case the text's characters come back unchanged.
    for (const auto &[stored, read] : {std::pair{nan, 0.0}, {inf, 0.0}, {-inf, 0.0}, {-5.0, 0.0},
                                       {1e300, 10000.0}, {250.0, 250.0}}) {
        pTextPresenter t;
        t.setWrapAndWidth(stored, true);
        t.becomesWith(QStringLiteral("Once upon a time"), nullptr);
        const QByteArray b = written([&](ddStreamWriter &w) { t.serializeWRITE(dd, w); });
        ddStreamReader r(b);
        pTextPresenter back;
        ASSERT_TRUE(back.serializeREAD(dd, b.size(), &r)) << stored;
        EXPECT_EQ(back.width(), read) << stored;
        EXPECT_EQ(back.xtractData().toStdString(), "Once upon a time") << stored;
    }
}

} // namespace
