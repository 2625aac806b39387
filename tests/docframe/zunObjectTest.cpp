// Document objects: binding to the store, unbinding and hiding their rows, copying, selection,
// hit tests, focus and the view's identifiers.
#include "docframe/zunObject.h"
#include "docframe/zunList.h"
#include "docframe/zunView.h"

#include "canvas/uiEvent.h"
#include "store/ddFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A placed object with a rectangle, as concrete objects have.
class boxObject : public zunObject {
public:
    // `box` starts empty, so a new `boxObject` has no bounds. `HitTestsNeedBounds` relies on that.
    bRectPtr box;
    bRectPtr getBounds() override { return box; }
};

class recordingView : public zunView {
public:
    using zunView::zunView;
    std::vector<bRectPtr> scrolledFor;
    // Each requested rectangle is recorded so a test can check what focusing asked the view to
    // show. Returning true reports the scroll as done.
    bool scrollForEditor(uiEvent &, const bRectPtr &rect, uiEditor *) override {
        scrolledFor.push_back(rect);
        return true;
    }
};

struct Store {
    // Each `Store` has its own depot. Identifiers from two stores can share a number yet belong to
    // different stores.
    ddDepotPtr dd = std::make_shared<ddDepot>();
    // The rows a search finds (dead rows are passed over, as a save passes over them).
    int liveRowsOf(const ddIDPtr &id) {
        ddRef found;
        dd->search(nullptr, &found, id, 0, ddValue(), 0, ddValue());
        // Dead rows are not counted, so a count of 0 means every row of the object has been marked
        // dead.
        return found.count();
    }
    // Each stored object has exactly two rows, a `CLASS` code and a `NOTE`. That is the 2 checked
    // in the unbinding test.
    ddIDPtr storedObject(const QString &code, const QString &note) {
        const ddIDPtr id = dd->asIDsystem();
        dd->directAdd(id, dd->asSYSID("CLASS"), std::make_shared<pClassID>(code));
        dd->directAdd(id, dd->asSYSID("NOTE"), note);
        return id;
    }
};

} // namespace

TEST(zunObject, FirstBindingStoresTheClassCodeAndLaterBindingsReadItBack) {
    Store s;
    auto fresh = std::make_shared<zunObject>();
    const ddIDPtr id = s.dd->asIDsystem();
    // A fresh identifier has no `CLASS` row, so binding writes the object's own code, "vOBJ", into
    // the store.
    fresh->setPID(id);
    EXPECT_TRUE(fresh->toolSheep);
    EXPECT_EQ(fresh->pID(), id);
    auto stored = ddStuff(id).at("CLASS").as<pClassID>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->k4(), "vOBJ");

    auto loaded = std::make_shared<zunObject>();
    loaded->setPID(s.storedObject("mFDT", "n"));
    EXPECT_EQ(loaded->myKind()->k4(), "mFDT");

    // A damaged CLASS row is left as read; the object keeps its own code.
    const ddIDPtr damaged = s.dd->asIDsystem();
    // The `CLASS` row holds a plain string rather than a `pClassID`. Binding neither reads it as a
    // code nor overwrites it.
    s.dd->directAdd(damaged, s.dd->asSYSID("CLASS"), "not a code");
    auto odd = std::make_shared<zunObject>();
    odd->setPID(damaged);
    EXPECT_EQ(odd->myKind()->k4(), "vOBJ");
    EXPECT_EQ(ddStuff(damaged).at("CLASS"), ddValue("not a code"));
}

TEST(zunObject, BindingToNothingOrNumberZeroUnbindsAndMarksTheOldRowsDead) {
    for (bool useNumberZero : {false, true}) {
        Store s;
        const ddIDPtr id = s.storedObject("vOBJ", "n");
        auto obj = std::make_shared<zunObject>();
        obj->setPID(id);
        ASSERT_EQ(s.liveRowsOf(id), 2);
        // A default-made `ddID` is the number-zero identifier. It unbinds exactly as `nullptr`
        // does, and both kill the two old rows.
        obj->setPID(useNumberZero ? std::make_shared<ddID>() : nullptr);
        EXPECT_EQ(obj->pID(), nullptr) << useNumberZero;
        EXPECT_EQ(obj->stuff(), nullptr) << useNumberZero;
        EXPECT_EQ(s.liveRowsOf(id), 0) << useNumberZero;
    }
}

TEST(zunObject, TheSameIdentifierAgainKeepsTheRowsAndGathersThemAnew) {
    Store s;
    const ddIDPtr id = s.storedObject("vOBJ", "n");
    auto obj = std::make_shared<zunObject>();
    obj->setPID(id);
    // The row is written straight into the depot. The object sees it only because rebinding to the
    // same identifier gathers its rows again.
    s.dd->directAdd(id, s.dd->asSYSID("LATER"), 7); // written behind the object's back
    obj->setPID(id);
    EXPECT_EQ(s.liveRowsOf(id), 3);
    EXPECT_EQ(obj->stuff()->at("LATER"), ddValue(7));

    // Another identifier: the old rows go, the new ones are read.
    const ddIDPtr other = s.storedObject("mREC", "m");
    obj->setPID(other);
    // Rebinding to another identifier marks all three old rows dead, including the `LATER` row the
    // object never wrote.
    EXPECT_EQ(s.liveRowsOf(id), 0);
    EXPECT_EQ(obj->myKind()->k4(), "mREC");
}

TEST(zunObject, AnIdentifierOfAnotherStoreWithTheSameNumberIsAnotherObject) {
    Store a, b;
    const ddIDPtr idA = a.storedObject("vOBJ", "n");
    const ddIDPtr idB = b.storedObject("vOBJ", "n");
    // Both stores hand out the same first number. The object must compare the stores too, not just
    // the numbers.
    ASSERT_EQ(idA->no(), idB->no());
    auto obj = std::make_shared<zunObject>();
    obj->setPID(idA);
    obj->setPID(idB);
    // Store a's rows die, showing that `idB` was treated as a different identifier.
    EXPECT_EQ(a.liveRowsOf(idA), 0);
    EXPECT_EQ(obj->stuff()->at("NOTE"), ddValue("n"));
    EXPECT_EQ(obj->pID(), idB);
}

TEST(zunObject, BindingToAGatheredRowGroupReadsItWithoutTouchingOthers) {
    Store s;
    const ddIDPtr id = s.storedObject("mSTK", "n");
    auto obj = std::make_shared<zunObject>();
    // A null row group leaves the object unbound and does not fail.
    obj->pSTUFF(nullptr);
    EXPECT_EQ(obj->pID(), nullptr);
    obj->pSTUFF(std::make_shared<ddStuff>(id));
    EXPECT_EQ(obj->pID(), id);
    EXPECT_TRUE(obj->toolSheep);
    EXPECT_EQ(obj->myKind()->k4(), "mSTK");
}

TEST(zunObject, MarkingDeadHidesAndRestoresEveryRowWithoutUnbinding) {
    Store s;
    const ddIDPtr id = s.storedObject("vOBJ", "n");
    auto obj = std::make_shared<zunObject>();
    obj->setPID(id);
    // A row added through the object's own row group is hidden and restored along with the stored
    // ones, giving 3.
    obj->stuff()->setAt("ADDED", 1); // a property the object added itself counts too
    ASSERT_EQ(s.liveRowsOf(id), 3);
    obj->linkMarkDead(true);
    EXPECT_EQ(s.liveRowsOf(id), 0);
    EXPECT_EQ(obj->pID(), id);
    obj->linkMarkDead(false);
    EXPECT_EQ(s.liveRowsOf(id), 3);
}

TEST(zunObject, AnUnboundObjectIsLeftOutOfTheSavedFile) {
    QTemporaryDir dir;
    Store s;
    auto gone = std::make_shared<zunObject>(), kept = std::make_shared<zunObject>();
    gone->setPID(s.storedObject("vOBJ", "gone"));
    gone->stuff()->setAt("ADDED", "gone too");
    kept->setPID(s.storedObject("vOBJ", "kept"));
    // `gone` is unbound after both of its rows were written. The save must skip those dead rows.
    gone->linkNone();

    ddFile out(s.dd);
    out.linkDirect(dir.filePath("d.pim"), "document/pim", ".pim");
    ASSERT_TRUE(out.write().isWritten());
    ddFile in;
    ASSERT_TRUE(in.linkDirect(dir.filePath("d.pim")));
    ASSERT_TRUE(in.read().isRead());
    QStringList values;
    // Depot rows are read from 1 through `lastIndex` inclusive. Object values are skipped, so only
    // plain values such as notes are collected, and only "kept" may remain.
    for (int row = 1; row <= in.depot->lastIndex(); ++row)
        if (!in.depot->getV(row).isObject()) values << in.depot->getV(row).variant().toString();
    EXPECT_EQ(values, QStringList{"kept"});
}

TEST(zunObject, SelectingIsRefusedToObjectsThatCannotBeSelected) {
    zunObject obj;
    obj.setSelected(true);
    EXPECT_TRUE(obj.selected());
    zunObject fixed;
    // `dontSelect` makes `setSelected(true)` a no-op.
    fixed.dontSelect = true;
    fixed.setSelected(true);
    EXPECT_FALSE(fixed.selected());
}

TEST(zunObject, ACloneKeepsPlaceViewAndFlagsButIsUnboundAndUnselected) {
    Store s;
    auto view = std::make_shared<recordingView>(s.dd->asIDsystem("VIEW"));
    auto obj = std::make_shared<zunObject>();
    obj->loc = std::make_shared<bPoint>(12, 34);
    obj->category = 3;
    obj->myView = view;
    obj->dontSelect = false;
    obj->dontDrag = true;
    obj->setSelected(true);
    obj->flewedOver = obj->flyAround = true;
    // The original is bound and selected, which lets the clone's unbound and unselected state be
    // told apart from a plain copy.
    obj->setPID(s.dd->asIDsystem());

    const auto copy = obj->clone();
    EXPECT_EQ(copy->pID(), nullptr);
    EXPECT_EQ(copy->stuff(), nullptr);
    EXPECT_FALSE(copy->selected());
    EXPECT_FALSE(copy->flewedOver || copy->flyAround);
    EXPECT_TRUE(copy->toolSheep);
    EXPECT_EQ(copy->category, 3);
    EXPECT_TRUE(copy->dontDrag);
    EXPECT_EQ(copy->myView.lock(), view);
    ASSERT_TRUE(copy->loc);
    // The clone holds its own point rather than sharing one. Moving the copy to 1,2 leaves the
    // original at 12,34.
    EXPECT_NE(copy->loc, obj->loc); // its own point: moving one leaves the other
    copy->moveTo(1, 2);
    EXPECT_EQ(obj->loc->x, 12);
    EXPECT_EQ(copy->loc->y, 2);
}

TEST(zunObject, HitTestsNeedBounds) {
    boxObject obj;
    EXPECT_FALSE(obj.isTouchedBy(bPoint(0, 0)));
    // Without bounds nothing touches the object, not even a rectangle around everything.
    EXPECT_FALSE(obj.isTouchedBy(bRect(-1000, -1000, 2000, 2000)));

    // The box spans 10..30 on both axes, with its edges included. Both corners (10,10) and (30,30)
    // touch, while (20,31) and (9,20) lie just outside.
    obj.box = std::make_shared<bRect>(10, 10, 20, 20);
    struct PointCase {
        bPoint p;
        bool touched;
    };
    for (const auto &c : {PointCase{{10, 10}, true}, PointCase{{30, 30}, true}, PointCase{{20, 31}, false},
                          PointCase{{9, 20}, false}})
        EXPECT_EQ(obj.isTouchedBy(c.p), c.touched) << c.p.x << "," << c.p.y;
    struct RectCase {
        bRect r;
        bool touched;
    };
    // A rectangle meeting the box only at the corner (10,10) touches it. One ending at x 9 does
    // not. A rectangle inside the box and one enclosing it both touch.
    for (const auto &c : {RectCase{{0, 0, 10, 10}, true}, RectCase{{0, 0, 9, 40}, false},
                          RectCase{{15, 15, 2, 2}, true}, RectCase{{0, 0, 100, 100}, true}})
        EXPECT_EQ(obj.isTouchedBy(c.r), c.touched) << c.r.toStr().toStdString();
}

TEST(zunObject, TakingTheFocusScrollsItsViewToItAndNeedsAView) {
    Store s;
    uiEvent e(nullptr);
    auto obj = std::make_shared<boxObject>();
    obj->box = std::make_shared<bRect>(1, 2, 3, 4);
    // Focusing fails when the object has no view to scroll.
    EXPECT_FALSE(obj->focusGetting(e));
    auto view = std::make_shared<recordingView>(s.dd->asIDsystem("VIEW"));
    obj->myView = view;
    EXPECT_TRUE(obj->focusGetting(e));
    ASSERT_EQ(view->scrolledFor.size(), 1u);
    // The view is asked once, with the object's own bounds rectangle as the very same shared
    // pointer.
    EXPECT_EQ(view->scrolledFor[0], obj->box);
}

TEST(zunObject, TheViewGivesAFreshIdentifierOfItsOwnStore) {
    Store mine, theirs;
    auto view = std::make_shared<zunView>(mine.dd->asIDsystem("VIEW"));
    auto fresh = std::make_shared<zunObject>();
    // The new identifier comes from the view's store, and the object is linked to that view.
    view->newIDforObject(fresh);
    ASSERT_TRUE(fresh->pID());
    EXPECT_TRUE(fresh->pID()->belongsTo(*mine.dd));
    EXPECT_EQ(fresh->myView.lock(), view);
    const ddIDPtr first = fresh->pID();
    view->newIDforObject(fresh); // already one of this store: kept
    EXPECT_EQ(fresh->pID(), first);

    const ddIDPtr foreign = theirs.storedObject("vOBJ", "n");
    auto stranger = std::make_shared<zunObject>();
    stranger->setPID(foreign);
    // An identifier from another store is replaced by one of the view's store. Its `CLASS` code,
    // "vOBJ", is carried into the new store.
    view->newIDforObject(stranger);
    EXPECT_TRUE(stranger->pID()->belongsTo(*mine.dd));
    EXPECT_EQ(ddStuff(stranger->pID()).at("CLASS").as<pClassID>()->k4(), "vOBJ");
}

TEST(zunObject, BringingObjectsToTheFrontMovesThemToTheEndInTheGivenOrder) {
    zunList content;
    std::vector<zunObjectPtr> objs;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(std::make_shared<zunObject>());
        objs.back()->tempNo = i;
        content.add(objs.back());
    }
    uiList chosen;
    chosen.add(objs[2]);
    chosen.add(objs[0]);
    // The chosen objects, 2 then 0, move to the end in the order chosen. The rest keep their
    // order, giving 1, 3, 2, 0.
    content.orderToFront(chosen);
    std::vector<int> order;
    // `uBound` is the last index, inclusive, and `getObj` counts from zero.
    for (int i = 0; i <= content.uBound(); ++i)
        order.push_back(content.getObj(i)->tempNo);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
}
