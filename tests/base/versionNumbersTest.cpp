// Version texts as integers: one rule for the program's own version and for a document's.
#include "base/versionNumbers.h"

#include <gtest/gtest.h>

namespace {
TEST(VersionNumbers, TakeTheFirstThreePartsAndCountWhatIsMissingOrNotANumberAsZero) {
    const std::pair<QString, int> cases[] = {
        {"1.0.99", 10099},  {"01.00.00", 10000}, {"1.1.0", 10100},   {"", 0},
        {"1.x.0", 10000},   {"1.2", 10200},      {"1.2.3.4", 10203}, {"2.10.7", 21007},
        {"1.200.0", 19900}, // a part never carries into the one before it
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(versionNumbers::calcVersion2Integer(text), value) << text.toStdString();
}

TEST(VersionNumbers, TheDocumentFormatIsVersionOneAndItsIntegerFollowsTheSameRule) {
    EXPECT_EQ(versionNumbers::theDocumentFormatVersion(), "01.00.00");
    EXPECT_EQ(versionNumbers::docVersionBigInt(), 10000);
    EXPECT_EQ(versionNumbers::calcVersion2Integer(1, 2, 3), 10203);
}
} // namespace
