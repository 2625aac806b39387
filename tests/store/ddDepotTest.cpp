// The object store: identifiers, rows, the query table, renaming and merging.
#include "store/ddDepot.h"
#include "store/ddArray.h"
#include "store/ddIndiRef.h"
#include "store/ddRef.h"
#include "store/pPoint.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// System names carry this one-character prefix; in UTF-8 it takes three bytes, which counts
// against the 255-byte name limit.
const QString bullet = QString(QChar(0x2022));
}

// Searching an empty store returns 0 and puts nothing in the result.
TEST(ddDepot, NewStoreIsEmpty) {
    auto dd = std::make_shared<ddDepot>();
    EXPECT_FALSE(dd->isValidRecord(0));
    EXPECT_EQ(dd->lastIndex(), 0);
    ddRef into;
    EXPECT_EQ(dd->search(nullptr, &into, dd->asID("x"), 0, ddValue(), 0, ddValue()), 0);
}

// User identifiers count up from 1 and system ones down from -1. A system identifier's nm()
// carries the bullet while name() does not, and toID finds it by the bulleted name or by its
// number.
TEST(ddDepot, UserSystemAndAnonymousIdentifiers) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr user = dd->asID("x");
    EXPECT_EQ(dd->asID("x"), user);
    EXPECT_EQ(user->no(), 1);
    const ddIDPtr sys = dd->asIDsystem("x");
    EXPECT_NE(sys, user);
    EXPECT_EQ(sys->no(), -1);
    EXPECT_EQ(sys->nm(), bullet + "x");
    EXPECT_EQ(sys->name(), "x");
    EXPECT_EQ(dd->toID(QString("x")), user);
    EXPECT_EQ(dd->toID(bullet + "x"), sys);
    EXPECT_EQ(dd->toID(qint32(-1)), sys);

    // Anonymous identifiers continue the negative count (-2, then -3) with an empty name, so
    // namedIDs() holds only the user and system "x".
    const ddIDPtr anon1 = dd->asIDsystem(), anon2 = dd->asIDsystem();
    EXPECT_EQ(anon1->no(), -2);
    EXPECT_EQ(anon2->no(), -3);
    EXPECT_TRUE(anon1->nm().isEmpty());
    EXPECT_FALSE(dd->isValidName(""));
    EXPECT_EQ(dd->namedIDs().size(), 2u);
}

// Lookup ignores letter case, but the identifier keeps the spelling it was first created with,
// here "Foo".
TEST(ddDepot, NamesIgnoreLetterCaseAndKeepTheFirstSpelling) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr foo = dd->asIDsystem("Foo");
    EXPECT_EQ(dd->asIDsystem("foo"), foo);
    EXPECT_EQ(foo->nm(), bullet + "Foo");
    const ddIDPtr card = dd->asSYSID("liDB-ID");
    EXPECT_EQ(dd->asSYSID("LiDB-ID"), card);
    EXPECT_TRUE(dd->isValidName(bullet + "LIDB-id"));
}

// Names are limited to 255 bytes: 256 'a' is refused and 255 accepted. For system names the 3-byte
// bullet counts, so 253 + 3 = 256 is refused and 252 + 3 = 255 accepted.
TEST(ddDepot, NamesThatCannotBeStoredAreRefused) {
    auto dd = std::make_shared<ddDepot>();
    EXPECT_EQ(dd->asID(QString(256, 'a')), nullptr);
    EXPECT_NE(dd->asID(QString(255, 'a')), nullptr);
    EXPECT_EQ(dd->asIDsystem(QString(253, 'b')), nullptr); // the bullet takes three bytes
    EXPECT_NE(dd->asIDsystem(QString(252, 'b')), nullptr);
    EXPECT_EQ(dd->asID(QString()), nullptr);
    const ddIDPtr a = dd->asID("a");
    // A refused rename leaves the old name in place.
    EXPECT_FALSE(dd->directChangeID(QString(300, 'c'), a));
    EXPECT_EQ(a->nm(), "a");
}

// An identifier from another store, or a null object, is refused and adds no row.
TEST(ddDepot, AddUpdateDeleteRows) {
    auto dd = std::make_shared<ddDepot>();
    auto other = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    EXPECT_EQ(dd->directAdd(other->asID("o"), p, 1), ddDepot::refused);
    EXPECT_EQ(dd->directAdd(nullptr, p, 1), ddDepot::refused);
    EXPECT_EQ(dd->lastIndex(), 0);

    // The first row is number 1. Its stamp getC becomes the store's lastMrk, and getRECORD maps
    // record number 1 back to the row.
    const int r = dd->directAdd(o, p, "hello");
    ASSERT_EQ(r, 1);
    EXPECT_EQ(dd->getN(r), 1);
    EXPECT_EQ(dd->lastMrk(), dd->getC(r));
    EXPECT_TRUE(dd->isValidRecord(1));
    EXPECT_EQ(dd->getRECORD(1), r);

    // Refused: an update with another store's identifier, and an update of a row that does not
    // exist.
    EXPECT_FALSE(dd->directUpdate(r, other->asID("x"), nullptr, ddValue()));
    EXPECT_FALSE(dd->directUpdate(2, o, p, 1));
    // Null object and property leave both as they were, so only the value changes.
    EXPECT_TRUE(dd->directUpdate(r, nullptr, nullptr, 42));
    EXPECT_EQ(dd->getV(r), ddValue(42));
    EXPECT_EQ(dd->getO(r), o);

    // Deletion marks the row dead with deadNo as its number, so record 1 is no longer valid and
    // searches skip the row.
    ASSERT_TRUE(dd->directDelete(r));
    EXPECT_TRUE(dd->isDead(r));
    EXPECT_EQ(dd->getN(r), ddDepot::deadNo);
    EXPECT_FALSE(dd->isValidRecord(1));
    EXPECT_EQ(dd->search(nullptr, nullptr, o, 0, ddValue(), 0, ddValue()), 0);
    EXPECT_FALSE(dd->directDelete(0));
}

// A deleted row lost its object and property: updating it with a value alone would keep a row that
// the next save skips. Such an update is refused; one that gives both comes back with a new number.
TEST(ddDepot, UpdatingADeletedRowNeverLosesTheValue) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    const int r = dd->directAdd(o, p, "old");
    dd->directAdd(o, p, "other");
    dd->directDelete(r);
    EXPECT_FALSE(dd->directUpdate(r, nullptr, nullptr, "new"));
    EXPECT_FALSE(dd->setV(r, "new"));
    EXPECT_TRUE(dd->isDead(r));
    ASSERT_TRUE(dd->directUpdate(r, o, p, "new"));
    EXPECT_FALSE(dd->isDead(r));
    // Rows 1 and 2 took numbers 1 and 2, so the revived row is given number 3, and record 3 maps
    // back to it.
    EXPECT_EQ(dd->getN(r), 3);
    EXPECT_EQ(dd->getRECORD(3), r);
}

// setV raises the row's stamp above the last mark while leaving lastMrk itself unchanged.
TEST(ddDepot, SetVStampsTheRowButNotLastMark) {
    auto dd = std::make_shared<ddDepot>();
    const int r = dd->directAdd(dd->asID("o"), dd->asIDsystem("p"), 1);
    const qint32 last = dd->lastMrk();
    ASSERT_TRUE(dd->setV(r, 2));
    EXPECT_GT(dd->getC(r), last);
    EXPECT_EQ(dd->lastMrk(), last);
}

// The type code is recomputed on each set: -1 while the value is an identifier, 0 once it is text.
TEST(ddDepot, TypeCodeFollowsTheValue) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o");
    const int r = dd->directAdd(o, dd->asIDsystem("p"), o);
    EXPECT_EQ(dd->getT(r), -1);
    dd->setV(r, "text");
    EXPECT_EQ(dd->getT(r), 0);
}

// Only user identifiers of this store can be renamed. A system identifier and another store's
// identifier are both refused.
TEST(ddDepot, RenameOrMergeUserIdentifiers) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr a = dd->asID("A"), b = dd->asID("B");
    const ddIDPtr p = dd->asIDsystem("p");
    const int r = dd->directAdd(a, p, a);
    EXPECT_FALSE(dd->directChangeID("C", p));                                      // system
    EXPECT_FALSE(dd->directChangeID("C", std::make_shared<ddDepot>()->asID("z"))); // foreign

    // Renaming A to the existing name B merges them. a takes b's number, the row that held a as
    // object and value now matches b, and the name A is gone.
    ASSERT_TRUE(dd->directChangeID("B", a));
    EXPECT_EQ(a->no(), b->no());
    EXPECT_TRUE(sameID(dd->getO(r), b));
    EXPECT_TRUE(dd->sameV(r, b));
    EXPECT_FALSE(dd->isValidName("A"));
    EXPECT_EQ(dd->toID(QString("B")), b);

    // Renaming to an unused name keeps the same identifier and frees the old name.
    const ddIDPtr c = dd->asID("C");
    ASSERT_TRUE(dd->directChangeID("D", c));
    EXPECT_EQ(dd->toID(QString("D")), c);
    EXPECT_FALSE(dd->isValidName("C"));
}

// Identifiers and indirect references compare by number (7 matches 7, not 8). Text compares
// without regard to case, but only as a whole word: "hell" does not match "Hello".
TEST(ddDepot, TypedComparison) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    const int idRow = dd->directAdd(o, p, o);
    const int refRow = dd->directAdd(o, p, std::make_shared<ddIndiRef>(*dd, 7));
    const int textRow = dd->directAdd(o, p, "Hello");
    EXPECT_TRUE(dd->sameV(idRow, std::make_shared<ddID>(*dd, o->no())));
    EXPECT_TRUE(dd->sameV(refRow, std::make_shared<ddIndiRef>(*dd, 7)));
    EXPECT_FALSE(dd->sameV(refRow, std::make_shared<ddIndiRef>(*dd, 8)));
    EXPECT_TRUE(dd->sameV(textRow, "hello"));
    EXPECT_FALSE(dd->sameV(textRow, "hell"));
}

// Rows: 1 (X, P, v), 2 (X, Q, w), 3 (Y, P, w), 4 (Y, Q, v), 5 (Y, P, v), 6 (X, Q, v).
struct SearchCase {
    // The flags say which of object, property and value the search is given; the two modes say how
    // they are combined.
    bool obj, prp, value;
    int objMode, prpMode;
    QList<int> rows; // in the order the result set lists them
};

// The searched value "V" matches rows holding "v", so case is ignored. Results list newest rows
// first. With X and P, mode 0 gives rows with either (6, 5, 3, 2, 1), while mode 1 gives only row
// 1, which holds both.
TEST(ddDepot, SearchFollowsTheModeTable) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr X = dd->asID("X"), Y = dd->asID("Y"), P = dd->asIDsystem("P"), Q = dd->asIDsystem("Q");
    dd->directAdd(X, P, "v");
    dd->directAdd(X, Q, "w");
    dd->directAdd(Y, P, "w");
    dd->directAdd(Y, Q, "v");
    dd->directAdd(Y, P, "v");
    dd->directAdd(X, Q, "v");
    const SearchCase cases[] = {
        {false, false, false, 0, 0, {}},
        {true, false, false, 0, 0, {6, 2, 1}},
        {false, true, false, 0, 0, {5, 3, 1}},
        {false, false, true, 0, 0, {6, 5, 4, 1}},
        {true, true, false, 0, 0, {6, 5, 3, 2, 1}},
        {true, true, false, 1, 0, {1}},
        {true, false, true, 0, 0, {6, 5, 4, 2, 1}},
        {true, false, true, 1, 0, {6, 1}},
        {false, true, true, 0, 0, {6, 5, 4, 3, 1}},
        {false, true, true, 0, 1, {5, 1}},
        {true, true, true, 0, 0, {6, 5, 4, 3, 2, 1}},
        {true, true, true, 1, 1, {1}},
        {true, true, true, 0, 1, {6, 5, 1}},
        {true, true, true, 1, 0, {6, 1}},
        {true, true, true, 2, 0, {5, 1}},
        {true, true, true, 3, 0, {}},
    };
    for (const auto &c : cases) {
        ddRef into;
        // An absent part is passed as an empty ddValue. The result set collects the matching rows
        // for the check below.
        const int n =
            dd->search(nullptr, &into, c.obj ? ddValue(X) : ddValue(), c.objMode,
                       c.prp ? ddValue(P) : ddValue(), c.prpMode, c.value ? ddValue("V") : ddValue());
        QList<int> rows;
        for (int i = 0; i < into.count(); ++i)
            rows << into.entry(i).row;
        EXPECT_EQ(n, c.rows.size()) << c.obj << c.prp << c.value << " modes " << c.objMode << c.prpMode;
        EXPECT_EQ(rows, c.rows) << c.obj << c.prp << c.value << " modes " << c.objMode << c.prpMode;
    }
}

// Rows are numbered i + 1, so X sits in rows 2, 5 and 9, and the newest-first order puts row 9
// first and row 2 last.
TEST(ddDepot, SearchByNameNumberAndWithinASubset) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr X = dd->asID("X"), P = dd->asIDsystem("P");
    for (int i = 0; i < 9; ++i)
        dd->directAdd(i == 1 || i == 4 || i == 8 ? X : dd->asID("Y"), P, i);
    ddRef all;
    EXPECT_EQ(dd->search(nullptr, &all, "X", 0, ddValue(), 0, ddValue()), 3);
    EXPECT_EQ(all.entry(0).row, 9);
    EXPECT_EQ(all.entry(2).row, 2);
    // Searching by X's number finds the same 3 rows. A null result set only counts them.
    EXPECT_EQ(dd->search(nullptr, nullptr, X->no(), 0, ddValue(), 0, ddValue()), 3);
    ddRef within;
    // Restricted to those three rows, value 4 matches only row 5, where i was 4.
    EXPECT_EQ(dd->search(&all, &within, ddValue(), 0, ddValue(), 0, 4), 1);
}

// Emptying the store restarts rows at 1 and both identifier counters at 1 and -1.
TEST(ddDepot, EmptyAllResetsCounters) {
    auto dd = std::make_shared<ddDepot>();
    dd->directAdd(dd->asID("o"), dd->asIDsystem("p"), 1);
    dd->directEmptyAll();
    EXPECT_EQ(dd->lastIndex(), 0);
    EXPECT_EQ(dd->asID("n")->no(), 1);
    EXPECT_EQ(dd->asIDsystem("s")->no(), -1);
}

// Rows name their identifiers through the store's own table, which emptying the store starts again:
// an identifier kept from before is still the very one its new rows hold, not the one that took its
// place in the table (here with the same number).
TEST(ddDepot, AnIdentifierKeptAcrossEmptyingIsTheOneItsRowsHold) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr a = dd->asID("a"), p = dd->asIDsystem("p");
    dd->directAdd(a, p, 1);
    dd->directEmptyAll();
    const ddIDPtr b = dd->asID("b"), q = dd->asIDsystem("q");
    // After emptying, b and q take the numbers that a and p had, which is why the rows must hold
    // the identifiers themselves and not just their numbers.
    ASSERT_EQ(dd->directAdd(b, q, 2), 1);
    const int r = dd->directAdd(a, p, 3);
    ASSERT_EQ(r, 2);
    EXPECT_EQ(dd->getO(r), a);
    EXPECT_EQ(dd->getP(r), p);
    EXPECT_EQ(dd->getO(1), b);
    EXPECT_EQ(dd->getP(1), q);
    // Giving only a property leaves the object b as it was.
    ASSERT_TRUE(dd->directUpdate(1, nullptr, p, ddValue()));
    EXPECT_EQ(dd->getO(1), b);
    EXPECT_EQ(dd->getP(1), p);
}

// A row keeps each kind of value in its own place: given any kind after any other, it gives back the
// last value it was given, with its type code, and no other row's value moves.
TEST(ddDepot, ARowGivesBackEachKindOfValueAfterAnyOther) {
    auto dd = std::make_shared<ddDepot>();
    auto other = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p"), foreign = other->asID("f");
    const ddValue values[] = {ddValue("text"),
                              ddValue(7),
                              ddValue(o),
                              ddValue(foreign),
                              ddValue(std::make_shared<pPoint>(1, 2)),
                              ddValue(QByteArray("\xFF", 1)),
                              ddValue(2.5),
                              ddValue(std::make_shared<ddArray>())};
    std::vector<std::pair<int, ddValue>> expected;
    for (const ddValue &from : values)
        for (const ddValue &to : values) {
            // Each of the 64 ordered pairs adds a row and a neighbour with the first value, then
            // gives the row the second value. The neighbour checks that nothing else moves.
            const int r = dd->directAdd(o, p, from), neighbour = dd->directAdd(o, p, from);
            ASSERT_TRUE(dd->setV(r, to));
            EXPECT_EQ(dd->getV(r), to) << r;
            EXPECT_EQ(dd->getT(r), to.typeCode()) << r;
            expected.emplace_back(r, to);
            expected.emplace_back(neighbour, from);
            // Half the neighbours go, so that later rows take the places they gave up.
            if (r % 4 == 1) {
                ASSERT_TRUE(dd->directDelete(neighbour));
                // The deleted neighbour's expectation is dropped, so only living rows are checked
                // at the end.
                expected.pop_back();
            }
        }
    // Every surviving row is checked again after all the moves and deletions.
    for (const auto &[row, value] : expected)
        EXPECT_EQ(dd->getV(row), value) << row;
    // The other store's identifier was only held: it still works in its own store.
    const int there = other->directAdd(foreign, other->asIDsystem("q"), foreign);
    EXPECT_EQ(other->getO(there), foreign);
    EXPECT_EQ(other->getV(there).id(), foreign);
}

// A row lets go of a value object as soon as it no longer holds it, whether given another value,
// deleted or emptied with the store.
TEST(ddDepot, AValueObjectGivenUpIsReleased) {
    // The point's only owner goes out of scope before the release, so the weak pointer expires
    // only if the store drops its copy.
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    const std::function<void(int)> giveUp[] = {
        [&](int r) { dd->setV(r, "text"); }, [&](int r) { dd->directUpdate(r, nullptr, nullptr, 3); },
        [&](int r) { dd->directDelete(r); }, [&](int) { dd->directEmptyAll(); }};
    int way = 0;
    for (const auto &release : giveUp) {
        std::weak_ptr<pPoint> held;
        int r = 0;
        {
            const auto point = std::make_shared<pPoint>(3, 4);
            held = point;
            r = dd->directAdd(o, p, point);
        }
        ASSERT_FALSE(held.expired()) << way;
        release(r);
        EXPECT_TRUE(held.expired()) << way;
        // way labels which of the four releases failed.
        ++way;
    }
}

// A value is none, plain or an object, and taking another kind leaves nothing of the first.
TEST(ddValue, IsNoneAPlainValueOrAnObject) {
    const auto list = std::make_shared<ddArray>();
    const struct {
        const char *what;
        ddValue value;
        bool none, object, plain;
        qint32 code;
    } cases[] = {
        {"nothing", ddValue(), true, false, false, 0},
        {"an object that is none", ddValue(std::shared_ptr<ddArray>()), true, false, false, 0},
        {"a text", ddValue("t"), false, false, true, 0},
        {"an empty text", ddValue(QString()), false, false, true, 0},
        {"a number", ddValue(7), false, false, true, 0},
        {"a list", ddValue(list), false, true, false, ddArray::typeCode},
    };
    for (const auto &c : cases) {
        // Each case is checked on the value and on a copy of it.
        for (const ddValue &v : {c.value, ddValue(c.value)}) {
            EXPECT_EQ(v.isNone(), c.none) << c.what;
            EXPECT_EQ(v.isObject(), c.object) << c.what;
            EXPECT_EQ(bool(v.object()), c.object) << c.what;
            EXPECT_EQ(v.variant().isValid(), c.plain) << c.what;
            EXPECT_EQ(v.typeCode(), c.code) << c.what;
        }
    }
    // Assigning another kind clears the first: an object value has no valid variant, and a plain
    // value has no object.
    ddValue v = list;
    EXPECT_EQ(v.as<ddArray>(), list);
    v = ddValue("now a text");
    EXPECT_FALSE(v.object());
    EXPECT_EQ(v.variant().toString(), "now a text");
    v = list;
    EXPECT_FALSE(v.variant().isValid());
    // Object values compare by which object they hold, so a new empty list is not equal to this
    // one.
    EXPECT_EQ(v, ddValue(list));
    EXPECT_NE(v, ddValue(std::make_shared<ddArray>()));
}
