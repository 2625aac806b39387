// undoTest.cpp — the undo history: limit, redo, merge, labels, the save point and responders
// that have gone; and the front door from a canvas to its document's history.
#include "base/globWksp.h"
#include "canvas/undoMerged.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "canvasFixture.h"

#include <gtest/gtest.h>

namespace {
// Each test gets a stack limited to 8, one canvas for its events, and a responder that writes its
// undos to the shared log.
struct undoFixture {
    Log log = std::make_shared<QStringList>();
    uiCanvasPtr canvas = uiCanvas::create(10, 10);
    std::shared_ptr<fakeResponder> resp = std::make_shared<fakeResponder>(log);
    undoStack stack{8};
    undoFixture() { resp->self = resp; }
    // Builds a record owned by who, or by the fixture's responder when who is null, carrying the
    // label that the log and the label getters show.
    undoContextPtr record(const QString &label, const std::shared_ptr<undoABLE> &who = nullptr) {
        auto r = std::make_shared<undoContext>(who ? who : std::shared_ptr<undoABLE>(resp));
        r->undoDescription = label;
        return r;
    }
    void add(const QString &label) { stack.add(record(label)); }
    uiEvent &event() { return *canvas->eventDraw; }
};

} // namespace

TEST(UndoStack, KeepsTheLimitPlusOneRecords) {
    undoFixture f;
    for (int i = 1; i <= 10; ++i)
        f.add(QString::number(i));
    int undone = 0;
    while (f.stack.undoPossible()) {
        f.stack.undo(f.event());
        ++undone;
    }
    // Ten records with a limit of 8 leave 9; the first was dropped, so the last record undone is
    // 2.
    EXPECT_EQ(undone, 9);
    EXPECT_EQ(f.log->last(), "undo 2");
    // A limit of 0 still keeps one record.
    EXPECT_EQ(undoStack(0).maxSize, 1);
}

TEST(UndoStack, RedoKeepsTheRestOfTheRedoStackAndANewRecordEmptiesIt) {
    undoFixture f;
    f.add("A");
    f.add("B");
    f.stack.undo(f.event());
    f.stack.undo(f.event());
    // Undoing moves records onto the redo stack, so after two undos A is the next redo.
    EXPECT_EQ(f.stack.redoGetText(), "A");
    f.stack.redo(f.event());
    // Redo takes only the top record, so B stays ready to redo.
    EXPECT_TRUE(f.stack.redoPossible());
    EXPECT_EQ(f.stack.redoGetText(), "B");
    EXPECT_EQ(f.stack.undoGetText(), "A");
    f.add("C");
    // Adding a record after an undo throws away the redo branch.
    EXPECT_FALSE(f.stack.redoPossible());
    EXPECT_EQ(*f.log, QStringList({"undo B", "undo A", "undo A"}));
}

TEST(UndoStack, NowIsTheLastRecordUntilUndoRedoOrClear) {
    undoFixture f;
    f.add("A");
    auto a = f.stack.now;
    f.add("B");
    // Only the newest record is active; adding B deactivates A.
    EXPECT_FALSE(a->undoActive);
    EXPECT_TRUE(f.stack.now->undoActive);
    f.stack.undo(f.event());
    // After an undo there is no current record, even though A is still on the undo stack.
    EXPECT_EQ(f.stack.now, nullptr);
    f.stack.clearAll();
    EXPECT_FALSE(f.stack.undoPossible() || f.stack.redoPossible());
}

TEST(UndoStack, MergeJoinsTheLastTwoAndUndoesTheEarlierFirst) {
    undoFixture f;
    f.add("A");
    f.stack.merge(); // a single record: nothing
    EXPECT_EQ(f.stack.undoGetText(), "A");
    f.add("B");
    f.stack.merge();
    // Merging joins the two labels with a comma and leaves a single record.
    EXPECT_EQ(f.stack.undoGetText(), "A, B");
    EXPECT_EQ(f.stack.undoList.size(), 1u);
    f.stack.undo(f.event());
    // Undoing the merged record runs the earlier half first.
    EXPECT_EQ(*f.log, QStringList({"undo A", "undo B"}));
    EXPECT_EQ(f.stack.redoGetText(), "A, B");
    f.stack.redo(f.event());
    EXPECT_EQ(f.stack.undoGetText(), "A, B");
    // The flag is cleared once the merged undo and redo have finished.
    EXPECT_FALSE(undos::undoDUOinProgress);
}

TEST(UndoStack, ARecordWhoseResponderHasGoneDoesNothingAndYieldsNoRedo) {
    undoFixture f;
    auto view = std::make_shared<fakeResponder>(f.log);
    view->self = view;
    // From the bottom, the stack ends up as the merged "gone, A", then B, then "gone too"; view
    // owns "gone" and "gone too".
    f.stack.add(f.record("gone", view));
    f.add("A");
    f.stack.merge(); // one half of a merged pair gone too
    f.add("B");
    f.stack.add(f.record("gone too", view));
    // Dropping the only strong reference leaves those records with a responder that has expired.
    view.reset();
    f.stack.undo(f.event());
    // Undoing a record whose responder is gone runs nothing and pushes nothing onto the redo
    // stack.
    EXPECT_FALSE(f.stack.redoPossible());
    f.stack.undo(f.event());
    f.stack.undo(f.event());
    EXPECT_EQ(*f.log, QStringList({"undo B", "undo A"}));
    // The merged record still undoes its live half, A, and keeps the joined label for redo.
    EXPECT_EQ(f.stack.redoGetText(), "gone, A");
}

TEST(UndoStack, TheSavePointIsReachedOnlyByUndoOrRedoBackToIt) {
    undoFixture f;
    // A fresh stack counts as unchanged.
    EXPECT_TRUE(f.stack.atSavePoint());
    f.add("A");
    f.add("B");
    f.stack.markSaved();
    f.stack.undo(f.event()); // after a save, undo changes the document
    EXPECT_FALSE(f.stack.atSavePoint());
    f.stack.undo(f.event());
    EXPECT_FALSE(f.stack.atSavePoint()); // an empty undo stack is not "unchanged"
    f.stack.redo(f.event());
    f.stack.redo(f.event());
    // Two redos return to the state in which markSaved was called.
    EXPECT_TRUE(f.stack.atSavePoint());
    f.stack.clearAll(); // forgetting the history changes nothing in the document
    EXPECT_TRUE(f.stack.atSavePoint());
    f.add("C");
    f.stack.undo(f.event());
    // After clearAll the empty history is the saved state, so undoing C comes back to it.
    EXPECT_TRUE(f.stack.atSavePoint());
}

TEST(UndoStack, ASavePointDroppedByTheLimitNeverComesBack) {
    undoFixture f;
    f.stack.markSaved();
    for (int i = 1; i <= 10; ++i)
        f.add(QString::number(i));
    while (f.stack.undoPossible())
        f.stack.undo(f.event());
    // The save point stood before record 1, which the limit of 8 dropped, so undoing everything
    // still stops short of it.
    EXPECT_FALSE(f.stack.atSavePoint());
    undoFixture g; // a save point in the redo branch that a new record replaces
    g.add("A");
    g.stack.markSaved();
    g.stack.undo(g.event());
    g.add("B");
    g.stack.undo(g.event());
    // The save point after A was on the redo branch that B discarded, so no reachable state
    // matches it any more.
    EXPECT_FALSE(g.stack.atSavePoint());
}

TEST(Undos, TheFrontDoorKeepsTheDocumentsChangedFlag) {
    undoFixture f;
    auto doc = std::make_shared<fakeDocument>();
    uiEvent &e = f.event();
    // Without an undoHost, the front door reports nothing to undo and gives a placeholder label.
    EXPECT_FALSE(undos::doIsUndoPossible(e));
    EXPECT_EQ(undos::doUndoGetText(e), "<unknown?>");
    f.canvas->undoHost = doc;
    // With a host but an empty history, the label is a null string and not the placeholder.
    EXPECT_TRUE(undos::doUndoGetText(e).isNull());
    undos::doAdd(e, f.record("A"));
    // Adding through the front door marks the host's document as changed.
    EXPECT_TRUE(doc->changed);
    EXPECT_TRUE(undos::doIsUndoPossible(e));
    EXPECT_EQ(undos::doUndoGetText(e), "A");
    undos::doUndo(e);
    // Undoing back to the fresh history's save point clears the flag.
    EXPECT_FALSE(doc->changed);
    EXPECT_EQ(undos::doRedoGetText(e), "A");
    undos::doRedo(e);
    EXPECT_TRUE(doc->changed);
    doc->history.markSaved();
    undos::doUndo(e);
    EXPECT_TRUE(doc->changed); // back before the save: changed, though nothing is left to undo
}

TEST(Undos, LabelsInBothLanguages) {
    // The labels come from the translation dictionary, so it must load first.
    ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    // The second argument picks the language, 1 for French and 0 for English; the French label
    // keeps its trailing space.
    EXPECT_EQ(undos::label("UNDO", 1), "Annuler ");
    EXPECT_EQ(undos::label("undoTyp", 0), "Insert Text");
    EXPECT_EQ(undos::label("undoTyp", 1), QString::fromUtf8("la saisie"));
    // countLabel puts the count into the chosen label.
    EXPECT_EQ(undos::countLabel("undoObCut", 3, "undoObj?", 0), "Cut 3 Object(s)");
    EXPECT_EQ(undos::countLabel("undoObCut", 3, "undoObj?", 1), "la coupe de 3 objet(s)");
}
