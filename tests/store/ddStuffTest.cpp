// Row groups and result sets: gathering, reading and writing properties, loops, change marks.
#include "store/ddStuff.h"
#include "store/ddArray.h"
#include "store/ddStoreFormat.h"
#include "store/pClassID.h"

#include <gtest/gtest.h>

namespace {
// Each test gets a fresh depot and a system identifier named ROOT to own its rows.
struct Fixture {
    ddDepotPtr dd = std::make_shared<ddDepot>();
    ddIDPtr owner = dd->asIDsystem("ROOT");
};
} // namespace

TEST(ddStuff, GathersTheOwnersRowsNewestFirst) {
    Fixture f;
    f.dd->directAdd(f.owner, f.dd->asSYSID("a"), 1);
    f.dd->directAdd(f.dd->asID("other"), f.dd->asSYSID("a"), 2);
    f.dd->directAdd(f.owner, f.dd->asSYSID("b"), 3);
    // Only the owner's rows are gathered, two of the three, and entry 0 is row 3, the newest; the
    // lookup of "A" finding "a" shows names match without regard to case.
    ddStuff s(f.owner);
    ASSERT_EQ(s.count(), 2);
    EXPECT_EQ(s.othersPosition(), 2);
    EXPECT_EQ(s.entry(0).row, 3);
    EXPECT_EQ(s.at("a"), ddValue(1));
    EXPECT_EQ(s.at("A"), ddValue(1));
    EXPECT_TRUE(s.at("missing").isNone());
    s.rewind();
    // The bullet in front of the name marks a system identifier.
    EXPECT_EQ(s.prp(), QString(QChar(0x2022)) + "b");
    EXPECT_FALSE(s.noMore());
    EXPECT_TRUE(s.noMore());
}

TEST(ddStuff, AtWithDefaultStoresItOnce) {
    Fixture f;
    ddStuff s(f.owner);
    // The default is written as a new row only when the property is missing, so the later default
    // 7 is ignored and setAt changes that same row; lastIndex stays 1 throughout.
    EXPECT_EQ(s.at("n", 5), ddValue(5));
    EXPECT_EQ(f.dd->lastIndex(), 1);
    EXPECT_EQ(s.at("n", 7), ddValue(5));
    EXPECT_EQ(f.dd->lastIndex(), 1);
    ASSERT_TRUE(s.setAt("n", 9));
    EXPECT_EQ(s.at("n"), ddValue(9));
    EXPECT_EQ(f.dd->lastIndex(), 1);
}

TEST(ddStuff, AsIDatMakesOneAnonymousSubObject) {
    Fixture f;
    ddStuff s(f.owner);
    // A second call finds the identifier stored under PAGE and returns it instead of making
    // another.
    const ddIDPtr sub = s.asIDat("PAGE");
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isSystem());
    EXPECT_TRUE(sub->isAnonymous());
    EXPECT_EQ(s.asIDat("PAGE"), sub);
}

TEST(ddStuff, MultiValuedPropertiesLoopAndRemove) {
    Fixture f;
    ddStuff s(f.owner);
    s.insert("tag", "a");
    s.insert("tag", "b");
    s.insert("tag", "c");
    s.setAt("other", 1);
    QStringList seen;
    s.loopStart("tag");
    for (ddValue v = s.loopNext(); !v.isNone(); v = s.loopNext())
        seen << v.variant().toString();
    EXPECT_EQ(seen.size(), 3);
    // "B" removes the row holding "b", so values are also matched without regard to case.
    EXPECT_TRUE(s.remove("tag", "B"));
    EXPECT_FALSE(s.remove("tag", "zzz"));
    // The deleted row's entry stays in the group; every walk passes over it.
    seen.clear();
    s.loopStart("tag");
    for (ddValue v = s.loopNext(); !v.isNone(); v = s.loopNext())
        seen << v.variant().toString();
    EXPECT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen.contains("b"));
    int scanned = 0;
    s.scanStart();
    // There is no property to report until the first scanNext.
    EXPECT_EQ(s.scanWhatProp(), nullptr);
    while (!s.scanNext().isNone()) {
        ++scanned;
        EXPECT_TRUE(s.scanWhatProp());
    }
    // Two remaining tags plus "other" make 3; the deleted row is passed over.
    EXPECT_EQ(scanned, 3);
    EXPECT_FALSE(s.remove("other").isNone());
    EXPECT_TRUE(s.at("other").isNone());
    EXPECT_TRUE(s.setAt("other", 2)); // a new row, not the deleted one
    EXPECT_EQ(s.at("other"), ddValue(2));
}

TEST(ddStuff, IsUpToDateAnswersFalseOnceAfterAChange) {
    Fixture f;
    ddStuff s(f.owner);
    s.setAt("x", 1);
    // A change made directly in the depot is reported once, and the next call is up to date again.
    EXPECT_TRUE(s.isUpToDate());
    f.dd->setV(s.entry(0).row, 2);
    EXPECT_FALSE(s.isUpToDate());
    EXPECT_TRUE(s.isUpToDate());
}

TEST(ddRef, RecordDeleteAndMarkDead) {
    Fixture f;
    ddStuff s(f.owner);
    s.insert("a", 1);
    s.insert("a", 2);
    ddRef r;
    f.dd->search(nullptr, &r, f.owner, 0, ddValue(), 0, ddValue());
    ASSERT_EQ(r.count(), 2);
    // Marking rows dead and alive again changes only their flag; recordDelete(0) then deletes row
    // 2, so entry 0 holds the newest row, and index 5 is out of range.
    r.markDead(true);
    EXPECT_TRUE(f.dd->isDead(1));
    EXPECT_TRUE(f.dd->isDead(2));
    r.markDead(false);
    EXPECT_FALSE(f.dd->isDead(1));
    EXPECT_TRUE(r.recordDelete(0));
    EXPECT_EQ(r.count(), 1);
    EXPECT_FALSE(r.recordDelete(5));
    EXPECT_TRUE(f.dd->isDead(2));
}

TEST(ddArray, ListsAndTexts) {
    auto dd = std::make_shared<ddDepot>();
    ddArray a;
    // An identifier is written as its number, 1 here, a null identifier as 0, and a plain number
    // as itself; uBound is the last index, 2.
    EXPECT_EQ(a.toStr(), "ddArray[<empty>]");
    a.append(dd->asID("x"));
    a.append(ddIDPtr());
    a.append(7);
    EXPECT_EQ(a.toStr(), "ddArray[1,0,7]");
    EXPECT_EQ(a.get(*dd, 0), dd->toID(QString("x")));
    EXPECT_EQ(a.get(*dd, 1), nullptr);
    EXPECT_EQ(a.uBound(), 2);
    a.remove(1);
    EXPECT_EQ(a.toStr(), "ddArray[1,7]");
}

// A list's listener copies its live state into the list just before the list is written; once the
// listener is gone, the list is written as it is.
TEST(ddArray, AListenerRefreshesTheListJustBeforeItIsWritten) {
    // On every save, the listener overwrites the list with {4, 5} and counts the call.
    struct Refresher : ddSerialNoticable {
        int calls = 0;
        void prepareSerialize(ddSerializable &object) override {
            static_cast<ddArray &>(object).a = {4, 5};
            ++calls;
        }
    };
    auto dd = std::make_shared<ddDepot>();
    auto list = std::make_shared<ddArray>();
    list->append(1);
    dd->directAdd(dd->asID("o"), dd->asIDsystem("p"), list);
    auto listener = std::make_shared<Refresher>();
    list->setOups(listener);
    auto writtenList = [&] {
        auto back = std::make_shared<ddDepot>();
        EXPECT_TRUE(ddStoreFormat::fromBytes(*back, ddStoreFormat::toBytes(*dd)).isRead());
        const auto read = back->getV(1).as<ddArray>();
        // -1 stands for a list that did not come back.
        return read ? read->a : QList<qint32>{-1};
    };
    // The list holds 1, but the file gets the listener's {4, 5}, from a single call.
    EXPECT_EQ(writtenList(), (QList<qint32>{4, 5}));
    EXPECT_EQ(listener->calls, 1);
    list->a = {9};
    // With the listener released, the save writes the list's own {9}.
    listener.reset();
    EXPECT_EQ(writtenList(), (QList<qint32>{9}));
}

TEST(pClassID, KeepsFourCharactersAndComparesWithoutCase) {
    // Only the first four characters are kept, case is ignored in comparisons, and the dump wraps
    // the code in brackets.
    EXPECT_EQ(pClassID("ABCDE").k4(), "ABCD");
    EXPECT_TRUE(pClassID("abcd") == pClassID("ABCD"));
    EXPECT_EQ(pClassID("TXT").serializeDUMP(), "[TXT]");
}
