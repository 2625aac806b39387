// someParamsTest.cpp — the named-value dictionary: building from pairs, looking up, defaults.
#include "text/someParams.h"

#include <gtest/gtest.h>

// A nil default is neither returned as valid nor stored. A real default is stored only while the
// key is absent, so the second def returns the stored 12 rather than 14. itis holds the value def
// handed back.
TEST(SomeParams, DefStoresAGivenDefaultOnceAndNeverANil) {
    someParams p;
    EXPECT_FALSE(p.def("size", QVariant()).isValid());
    EXPECT_FALSE(p.has("size")) << "a nil default is not stored";
    EXPECT_EQ(p.def("size", 12).toInt(), 12);
    EXPECT_EQ(p.value("size").toInt(), 12);
    EXPECT_EQ(p.def("size", 14).toInt(), 12) << "the first default stays";
    EXPECT_EQ(p.itis.toInt(), 12);
}

// itHas leaves the found value in itis, and a miss resets it. thisAsBoolean treats an absent key
// as false. merge overwrites shared keys and adds new ones: size becomes 14 and color joins bold,
// italic and size, giving 4 keys.
TEST(SomeParams, LooksUpAndReadsBooleans) {
    someParams p(QVariantList{"bold", true, "italic", false, "size", 9});
    EXPECT_TRUE(p.itHas("size"));
    EXPECT_EQ(p.itis.toInt(), 9);
    EXPECT_FALSE(p.itHas("font"));
    EXPECT_FALSE(p.itis.isValid()) << "a failed lookup forgets the last value";
    EXPECT_TRUE(p.thisAsBoolean("bold"));
    EXPECT_FALSE(p.thisAsBoolean("italic"));
    EXPECT_FALSE(p.thisAsBoolean("underline")) << "a missing key is false";
    someParams other(QVariantList{"size", 14, "color", 0xFF0000});
    p.merge(other);
    EXPECT_EQ(p.value("size").toInt(), 14);
    EXPECT_EQ(p.count(), 4);
}

struct PairsCase {
    QVariantList pairs;
    int count;
};

// The list is read as key, value pairs, so an odd last element has no value and is skipped. For
// example, {"bold", true, "size"} yields only bold.
TEST(SomeParams, PairsBuildTheDictionaryAndATrailingKeyIsDropped) {
    const PairsCase cases[] = {
        {{}, 0},
        {{"bold"}, 0},
        {{"bold", true}, 1},
        {{"bold", true, "size"}, 1},
        {{"bold", true, "size", 12}, 2},
    };
    for (const auto &c : cases) {
        someParams p(c.pairs);
        EXPECT_EQ(p.count(), c.count) << c.pairs.size();
        EXPECT_FALSE(p.has("size") && !p.value("size").isValid()) << "no key without its value";
    }
}
