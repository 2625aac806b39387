// Views and their neighbours: the layered content stacks by category, the edit buttons act on the
// view shown, text edits made in a view come back to the view's place on undo, and a view leaves and
// finds again the editor that had the keyboard.
#include "rectView.h"

#include "canvas/btnCutCopyPasteDup.h"
#include "canvas/undos.h"
#include "docframe/zunListLayered.h"
#include "text/pTextPresenter.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include "textedit/zunTextEditor.h"

#include <gtest/gtest.h>

namespace {
// Walks privLayer in index order, skipping empty layers, and within each layer follows its spList
// order. The result is the bottom-to-top drawing order, given as the x of each rectObject's
// centre; sprites of other types are left out.
QStringList drawn(const zunListLayered &list) {
    QStringList out;
    for (const auto &l : list.privLayer)
        if (l)
            for (const auto &s : l->spList)
                if (auto r = std::dynamic_pointer_cast<rectObject>(s)) out << QString::number(r->centre->x);
    return out;
}

rectObjectPtr inCategory(double x, int category) {
    auto r = rectObject::make(x, 0);
    r->category = category;
    return r;
}

// Gives an empty text editor whose resp is the given object, made active, so that a test can hand
// it to the canvas and type into it.
std::shared_ptr<zunTextEditor> textEditor(const rectObjectPtr &owner) {
    auto text = std::make_shared<pTextPresenter>();
    text->becomesWith(QString(), nullptr);
    auto ed = std::make_shared<zunTextEditor>(text, bPoint(0, 0), 0, nullptr);
    ed->resp = owner;
    ed->active();
    return ed;
}
} // namespace

TEST(zunListLayered, TheCategoryDecidesTheStackingAndTheFlatOrderOnlyWithinIt) {
    zunListLayered list;
    // a and c share layer 2, b sits in layer 0 and d in the last layer, so the expected drawing is
    // b, then a and c in insertion order, then d.
    auto a = inCategory(1, 2), b = inCategory(2, 0), c = inCategory(3, 2), d = inCategory(4, 150);
    for (const auto &o : {a, b, c, d})
        list.add(o);
    list.add(a);                            // once only
    list.add(std::make_shared<uiSprite>()); // document objects only
    EXPECT_EQ(list.spList.size(), 4u);
    EXPECT_EQ(drawn(list), QStringList({"2", "1", "3", "4"})); // 150 is kept as 99
    // A hundred layers always exist, one per category from 0 to 99, whether used or not.
    EXPECT_EQ(list.privLayer.size(), 100u);

    // Only a's place inside layer 2 changes: it now follows c. b is still drawn first because
    // layer 0 comes before layer 2.
    list.orderToFrontInList(a);
    EXPECT_EQ(list.spList.back(), a);
    EXPECT_EQ(drawn(list), QStringList({"2", "3", "1", "4"}));

    // Back at its old index, it is back at its old place in its category too.
    list.remove(a);
    EXPECT_EQ(drawn(list), QStringList({"2", "3", "4"}));
    // Index 0 is ahead of c in the flat list, so a goes back ahead of c in layer 2 as well.
    list.insert(0, a);
    EXPECT_EQ(drawn(list), QStringList({"2", "1", "3", "4"}));

    zunListLayered copy;
    // becomes copies the layer assignment too, not only the flat list.
    copy.becomes(list);
    EXPECT_EQ(drawn(copy), drawn(list));
    // Flat index 0 is a again, and removeBlindly takes it out of its layer as well.
    list.removeBlindly(0);
    EXPECT_EQ(drawn(list), QStringList({"2", "3", "4"}));
    list.removeAllBut(b);
    EXPECT_EQ(drawn(list), QStringList({"2"}));
    list.removeAll();
    EXPECT_TRUE(drawn(list).isEmpty());
    EXPECT_TRUE(list.spList.empty());
}

TEST(zunListLayered, ALayeredViewUndoesADragToTheSameStacking) {
    rectFixture f(true);
    auto v = f.view();
    // rectFixture(true) gives a view whose content is layered, so stacking survives the drag and
    // the undo.
    ASSERT_TRUE(std::dynamic_pointer_cast<zunListLayered>(v->content));
    auto a = inCategory(1, 1), b = inCategory(2, 0), c = inCategory(3, 1), d = inCategory(4, 1);
    for (const auto &o : {a, b, c, d})
        v->contentObjectInsert(o, -1);
    auto &layered = static_cast<zunListLayered &>(*v->content);
    const QStringList before = drawn(layered);
    v->selectAdd(a);
    // a moves to the top of layer 1, above c and d, before it is dragged.
    v->selectionToFront(*v->selection);
    uiEvent e = f.event();
    v->toolSelectDragBegin(e);
    v->toolSelectDragDuring(e, bPoint(), bPoint(), 10, 0, nullptr);
    v->toolSelectDragEnd(e);
    // A drag of 10 in x takes a from x 1 to x 11, and it stays on top of layer 1.
    EXPECT_EQ(drawn(layered), QStringList({"2", "3", "4", "11"}));
    f.undo();
    // The undo must restore both a's position and its old place under c and d.
    EXPECT_EQ(drawn(layered), before);
}

TEST(zunViewButtons, EditButtonsActOnTheViewShownAndRestOnlyWhileThereIsNone) {
    rectFixture f;
    auto cut = std::make_shared<btnCutCopyPasteDup>(1, nullptr);
    auto v = f.view();
    uiEvent e = f.event();
    // nextFrame recomputes inactif on each call, from the view shown and its selection.
    cut->nextFrame(e);
    EXPECT_TRUE(cut->inactif) << "nothing selected";
    v->selectAdd(f.put(0, 0));
    cut->nextFrame(e);
    EXPECT_FALSE(cut->inactif);

    f.canvas->theDocument = nullptr; // between two views
    cut->nextFrame(e);
    EXPECT_TRUE(cut->inactif);
    f.canvas->theDocument = v;
    cut->nextFrame(e);
    EXPECT_FALSE(cut->inactif) << "alive again with the next heartbeat";
    EXPECT_EQ(cut->which, 1);

    // With which set to 1 the button cuts, and it records an undo counted for the one object.
    cut->action(e, cut.get(), QVariant());
    EXPECT_TRUE(v->content->spList.empty());
    EXPECT_EQ(f.history().undoGetText(), undos::countLabel("undoObCut", 1, "undoObj?"));
}

TEST(zunViewPlace, ATextEditMadeInAViewIsUndoneInThatViewAtItsZoomAndScroll) {
    // The measurer is global to textUtils, so the test sets it here and puts nullptr back at the
    // end.
    textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
    rectFixture f;
    auto v = f.view();
    auto owner = f.put(0, 0);
    auto ed = textEditor(owner);
    uiEvent e = f.event();
    // Zoom preset 4 and scroll 70,80 are the place the typing is recorded with.
    v->zoomDirectSet(nullptr, 4);
    v->scrollTo(e, 70, 80, false);
    f.canvas->activateEditor(e, ed);
    ASSERT_EQ(f.canvas->theEditor(), ed);
    f.key("h");
    f.key("i");
    EXPECT_EQ(ed->src->xtractData(), "hi");

    f.doc->viewActivate(e, f.doc->others->viewInfo().get());
    // v's zoom and scroll are reset after leaving it, so the undo has to restore them and cannot
    // simply find them unchanged.
    v->zoomDirectSet(nullptr, 0);
    v->scrollTo(e, 0, 0, false);
    ASSERT_EQ(f.canvas->theDocument, f.doc->others);

    f.undo();
    EXPECT_EQ(ed->src->xtractData(), "");
    EXPECT_EQ(f.canvas->theDocument, v);
    EXPECT_EQ(v->curZoom, 4);
    EXPECT_EQ(v->ctx->sx, 70);
    EXPECT_EQ(v->ctx->sy, 80);
    EXPECT_EQ(f.canvas->theEditor(), ed);

    // The redo goes back to the same place.
    f.doc->viewActivate(e, f.doc->others->viewInfo().get());
    // Redo starts from the other view, as the undo did, and must switch back to v.
    f.redo();
    EXPECT_EQ(f.canvas->theDocument, v);
    EXPECT_EQ(ed->src->xtractData(), "hi");
    textUtils::setMeasurer(nullptr);
}

TEST(zunViewPlace, LeavingAViewPutsItsEditorAsideAndEnteringGivesItBack) {
    textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
    rectFixture f;
    auto v = f.view();
    auto ed = textEditor(f.put(0, 0));
    uiEvent e = f.event();
    f.canvas->activateEditor(e, ed);
    f.doc->viewActivate(e, f.doc->others->viewInfo().get());
    // Leaving v takes its editor off the canvas.
    EXPECT_EQ(f.canvas->theEditor(), nullptr);
    EXPECT_EQ(f.tools.current, f.tools.editing) << "a view first entered takes the editing tool";
    // Coming back to v gives the same editor object back, not a new one.
    f.doc->viewActivate(e, v->viewInfo().get());
    EXPECT_EQ(f.canvas->theEditor(), ed);
    EXPECT_EQ(f.canvas->theDocument, v);
    textUtils::setMeasurer(nullptr);
}
