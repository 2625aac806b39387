// Undoing what a view does: insertions and removals go back to their indexes in order, drags to
// their positions and stacking, and every undo returns to the view, zoom, scroll and selection of
// the edit.
#include "rectView.h"

#include <gtest/gtest.h>

namespace {
// A press on the selection brings it to the front, then the drag moves it by (dx, dy).
void dragSelection(rectFixture &f, double dx, double dy) {
    uiEvent e = f.event();
    auto v = f.view();
    v->selectionToFront(*v->selection);
    v->toolSelectDragBegin(e);
    v->toolSelectDragDuring(e, bPoint(), bPoint(), dx / 2, dy / 2, nullptr);
    v->toolSelectDragDuring(e, bPoint(), bPoint(), dx, dy, nullptr);
    v->toolSelectDragEnd(e);
}

QStringList selected(const rectFixture &f) {
    QStringList out;
    for (const auto &s : f.view()->selection->spList)
        if (auto r = std::dynamic_pointer_cast<rectObject>(s))
            out << QString("%1,%2").arg(r->centre->x).arg(r->centre->y);
    return out;
}
} // namespace

TEST(zunViewUndo, ThreeObjectsSelectedOutOfOrderComeBackInOrderOnUndoAndGoAgainOnRedo) {
    for (const std::string how : {"delete", "cut", "removeMany"}) {
        rectFixture f;
        auto a = f.put(0, 0), b = f.put(10, 0), c = f.put(20, 0), d = f.put(30, 0);
        const QStringList all = f.order();
        uiEvent e = f.event();
        auto v = f.view();
        for (const auto &o : {c, a, b})
            v->selectAdd(o);
        if (how == "delete")
            v->clipClear(e);
        else if (how == "cut")
            v->clipCut(e);
        else
            v->actionRemoveMany(e, {c, a, b});
        EXPECT_EQ(f.order(), QStringList({"30,0"})) << how;
        EXPECT_TRUE(v->selection->spList.empty()) << how;
        f.undo();
        EXPECT_EQ(f.order(), all) << how;
        if (how != "removeMany") {
            EXPECT_EQ(selected(f), QStringList({"20,0", "0,0", "10,0"})) << how;
        }
        f.redo();
        EXPECT_EQ(f.order(), QStringList({"30,0"})) << how;
        EXPECT_TRUE(v->selection->spList.empty()) << how; // nothing selected that is gone
        for (const auto &o : {a, b, c})
            EXPECT_FALSE(o->selected()) << how;
        f.undo();
        EXPECT_EQ(f.order(), all) << how;
    }
}

TEST(zunViewUndo, UndoingAnInsertionSkipsWhatIsAlreadyGoneAndRedoBringsBackTheRest) {
    rectFixture f;
    uiEvent e = f.event();
    auto v = f.view();
    auto a = rectObject::make(0, 0), b = rectObject::make(10, 0), c = rectObject::make(20, 0);
    v->actionInsertMany(e, {a, b, c});
    EXPECT_EQ(f.order(), QStringList({"0,0", "10,0", "20,0"}));
    EXPECT_EQ(selected(f), QStringList({"20,0"})); // each selected alone in turn
    v->contentObjectRemove(b);
    f.undo();
    EXPECT_TRUE(f.order().isEmpty());
    f.redo();
    EXPECT_EQ(f.order(), QStringList({"0,0", "20,0"}));
}

TEST(zunViewUndo, DragsUndoToTheirPositionsAndStacking) {
    struct Case {
        const char *name;
        rectObject::Kind kindOfA;
    };
    for (const Case &c :
         {Case{"plain", rectObject::Kind::plain}, Case{"dontDrag", rectObject::Kind::dontDrag}}) {
        rectFixture f;
        auto a = f.put(0, 0, 20, 10, c.kindOfA), b = f.put(10, 0), x = f.put(50, 50), d = f.put(20, 0);
        const QStringList before = f.order();
        auto v = f.view();
        for (const auto &o : {d, a, b}) // out of stacking order
            v->selectAdd(o);
        dragSelection(f, 5, 7);
        const bool aMoves = c.kindOfA == rectObject::Kind::plain;
        EXPECT_EQ(a->centre->x, aMoves ? 5 : 0) << c.name;
        EXPECT_EQ(b->centre->x, 15) << c.name;
        EXPECT_EQ(d->centre->y, 7) << c.name;
        EXPECT_EQ(v->content->spList.back(), b) << c.name; // fronted
        const QStringList after = f.order();
        f.undo();
        EXPECT_EQ(f.order(), before) << c.name;
        f.redo();
        EXPECT_EQ(f.order(), after) << c.name;
        f.undo();
        EXPECT_EQ(f.order(), before) << c.name;
    }
}

TEST(zunViewUndo, UndoReturnsToTheViewZoomScrollAndSelectionOfTheEdit) {
    rectFixture f;
    auto v = f.view();
    auto a = f.put(0, 0), b = f.put(10, 0);
    uiEvent e = f.event();
    v->zoomDirectSet(nullptr, 3);
    v->scrollTo(e, 120, -40, false);
    v->selectAdd(b);
    v->selectAdd(a);
    v->clipClear(e);

    // Elsewhere now: the other view, another zoom and scroll.
    v->zoomDirectSet(nullptr, 0);
    v->scrollTo(e, 0, 0, false);
    f.doc->viewActivate(e, f.doc->others->viewInfo().get());
    ASSERT_EQ(f.canvas->theDocument, f.doc->others);

    f.undo();
    EXPECT_EQ(f.canvas->theDocument, v);
    EXPECT_EQ(v->ctx->sx, 120);
    EXPECT_EQ(v->ctx->sy, -40);
    EXPECT_DOUBLE_EQ(v->ctx->z, 7.0 / 6.0);
    EXPECT_EQ(v->curZoom, 3);
    EXPECT_EQ(selected(f), QStringList({"10,0", "0,0"}));
    EXPECT_TRUE(a->selected() && b->selected());
}

TEST(zunViewUndo, ARedoRecordsPlaceStartsEmptyUntilItCopiesTheOneItReverses) {
    undoDrag red(nullptr);
    undoDrag rec(nullptr);
    rec.viewInfo = std::make_shared<bVContext>(7, 3);
    red.snapREDO(undoDrag(nullptr));
    EXPECT_FALSE(red.viewInfo);
    red.snapREDO(rec);
    ASSERT_TRUE(red.viewInfo);
    EXPECT_EQ(red.viewInfo->viewID, 7);
    EXPECT_EQ(red.viewInfo->pageID, 3);
    EXPECT_NE(red.viewInfo, rec.viewInfo); // a copy
}

namespace {
// A rectangle that takes any dragged objects.
class dropBox : public rectObject {
public:
    bool dropAcceptable(const uiList &) override { return true; }
};
} // namespace

// Objects that take a drop are offered the drag; those the pointer or the object under it flew
// over stay recipients at the end, the others are let go.
TEST(zunViewDrop, OnlyTheRecipientsFlownOverAreKeptAtTheEnd) {
    rectFixture f;
    auto v = f.view();
    auto moved = f.put(0, 0);
    auto near = std::make_shared<dropBox>(), far = std::make_shared<dropBox>();
    near->centre->becomes(100, 0);
    far->centre->becomes(400, 400);
    v->contentObjectInsert(near, -1);
    v->contentObjectInsert(far, -1);
    v->selectAdd(moved);
    uiEvent e = f.event();
    v->toolSelectDragBegin(e);
    EXPECT_EQ(v->dropRecipients->spList.size(), 2u) << "the dragged object is not a recipient";
    v->toolSelectDragDuring(e, bPoint(0, 0), bPoint(100, 0), 100, 0, nullptr);
    EXPECT_TRUE(near->flewedOver);
    EXPECT_FALSE(far->flewedOver);
    v->toolSelectDragEnd(e);
    EXPECT_EQ(v->dropRecipients->spList, std::vector<uiSpritePtr>({near}));
    EXPECT_FALSE(near->flewedOver);
    EXPECT_FALSE(moved->flyAround);
}
