// editButtonTest.cpp — the edit, undo and recentre buttons of the tool bar: what they act on, and
// how they enable themselves on every heartbeat.
#include "canvas/btnCentering.h"
#include "canvas/btnCutCopyPasteDup.h"
#include "canvas/btnUndoRedo.h"
#include "canvas/clipABLE.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "canvas/viewABLE.h"
#include "text/bClipboard.h"
#include "widgetFixture.h"

#include <gtest/gtest.h>

namespace {

// Answers the edit commands by logging them under its name.
struct fakeClip : clipABLE {
    // The log line is the name, a space and the command. isSomethingThere always answers true, and
    // selected decides isSomethingSelected.
    fakeClip(QString n, Log l) : name(std::move(n)), log(std::move(l)) {}
    QString name;
    Log log;
    bool selected = false;
    void put(const QString &what) { *log << name + " " + what; }
    void clipCopy(uiEvent &) override { put("copy"); }
    void clipCut(uiEvent &) override { put("cut"); }
    void clipPaste(uiEvent &) override { put("paste"); }
    bool isSomethingSelected() override { return selected; }
    bool isSomethingThere() override { return true; }
    void clipClear(uiEvent &) override { put("clear"); }
    void clipDuplicate(uiEvent &) override { put("duplicate"); }
    void selectAll(uiEvent &) override {}
    void selectClear(uiEvent &) override {}
};

// A document view: a layer that answers the edit commands and recentres.
struct fakeView : fakeLayer, fakeClip, viewABLE {
    // Both bases log under the name "view" to the same log; recentring is logged through
    // fakeClip's put.
    explicit fakeView(Log l) : fakeLayer("view", l), fakeClip("view", l) {}
    void scrollCentered(uiEvent &) override { fakeClip::put("centred"); }
};

// An editor that can take the focus and also answer the edit commands, logging them under
// "editor".
struct fakeClipEditor : fakeEditor, fakeClip {
    explicit fakeClipEditor(Log l) : fakeEditor(l), fakeClip("editor", l) {}
};

// The library supplies two 30 by 30 images for the tool buttons. The shared clipboard is emptied
// before and after every test so no test sees another's text.
struct EditButtonTest : ::testing::Test {
    testLibrary lib{{{"btn tool 0", 30, 30}, {"hi tool 0", 30, 30}}};
    widgetFixture f{300, 100};
    std::shared_ptr<fakeView> view = std::make_shared<fakeView>(f.log);

    void SetUp() override {
        ASSERT_TRUE(lib.ok);
        bClipboard::theClipboard().clean();
    }
    void TearDown() override { bClipboard::theClipboard().clean(); }
    // Moves the button to (x, 50), adds it to the fixture's content and hands the same pointer
    // back for chaining.
    template <class B> std::shared_ptr<B> place(std::shared_ptr<B> b, int x) {
        b->moveTo(x, 50);
        f.put(b);
        return b;
    }
    // Shows the fixture's content inside the view and makes the view the document, so the buttons
    // find a view to act on.
    void showView() {
        view->setSpriteVisible(f.content);
        f.canvas->theDocument = view;
    }
};

// which picks the button; selected and clipboardFull set the state before a heartbeat; inactive is
// the state expected after it.
struct EnableCase {
    int which;
    bool selected, clipboardFull;
    bool inactive;
};

} // namespace

// Buttons 1, 2, 4 and 5 rest without a selection whatever the clipboard holds; button 3 follows
// the clipboard text alone.
TEST_F(EditButtonTest, EnableFromTheSelectionAndTheClipboard) {
    const EnableCase cases[] = {
        {1, false, true, true},  {1, true, false, false}, {2, false, false, true}, {2, true, false, false},
        {3, true, false, true},  {3, false, true, false}, {5, false, true, true},  {5, true, false, false},
        {4, true, false, false}, {4, false, true, true},
    };
    showView();
    for (const auto &c : cases) {
        auto b = std::make_shared<btnCutCopyPasteDup>(c.which, nullptr);
        // Every new button starts inactive until a heartbeat has judged it.
        EXPECT_TRUE(b->inactif) << "made inactive";
        view->selected = c.selected;
        bClipboard::theClipboard().clean();
        if (c.clipboardFull) bClipboard::theClipboard().cString = "words";
        b->nextFrame(*f.canvas->eventDraw);
        EXPECT_EQ(b->inactif, c.inactive) << c.which << " " << c.selected << " " << c.clipboardFull;
    }
}

TEST_F(EditButtonTest, ActOnTheEditorFirstThenOnTheView) {
    showView();
    auto cut = place(std::make_shared<btnCutCopyPasteDup>(1, nullptr), 20);
    auto copy = place(std::make_shared<btnCutCopyPasteDup>(2, nullptr), 60);
    auto paste = place(std::make_shared<btnCutCopyPasteDup>(3, nullptr), 100);
    auto del = place(std::make_shared<btnCutCopyPasteDup>(5, nullptr), 140);
    view->selected = true;
    bClipboard::theClipboard().cString = "words";
    // The beat enables the buttons, and the redraw paints the finder the clicks below need.
    f.beat();
    f.redraw();
    for (int x : {20, 60, 100, 140})
        f.click(x, 50);
    EXPECT_EQ(f.take(), QStringList({"view cut", "view copy", "view paste", "view clear"}));

    // A focused editor with a selection takes the command ahead of the view: only "editor cut" is
    // logged.
    auto editor = std::make_shared<fakeClipEditor>(f.log);
    f.canvas->activateEditor(*f.canvas->eventDraw, editor);
    editor->selected = true;
    f.beat();
    f.take();
    f.click(20, 50);
    EXPECT_EQ(f.take(), QStringList({"editor cut"}));
    // The editor is dropped so nothing stays focused past the test.
    f.canvas->activateEditor(*f.canvas->eventDraw, nullptr);
}

// With no document the button rests but keeps which = 1. A view shown later is taken up at the
// next beat.
TEST_F(EditButtonTest, WithNothingToActOnTheyRestForOneHeartbeatOnly) {
    auto cut = place(std::make_shared<btnCutCopyPasteDup>(1, nullptr), 20);
    f.canvas->theDocument = nullptr; // neither an editor nor a view
    f.beat();
    EXPECT_TRUE(cut->inactif);
    EXPECT_EQ(cut->which, 1);
    showView();
    view->selected = true;
    f.beat();
    EXPECT_FALSE(cut->inactif) << "a view shown later is served at the next heartbeat";
    f.redraw();
    f.click(20, 50);
    EXPECT_EQ(f.take(), QStringList({"view cut"}));
}

// A shown dialog puts both the edit and the undo buttons to rest at the next beat;
// showDialog(nullptr) removes it afterwards.
TEST_F(EditButtonTest, EveryToolbarButtonRestsWhileADialogIsShown) {
    showView();
    view->selected = true;
    auto cut = place(std::make_shared<btnCutCopyPasteDup>(1, nullptr), 20);
    auto undo = place(std::make_shared<btnUndoRedo>(true, nullptr), 60);
    auto doc = std::make_shared<fakeDocument>();
    auto resp = std::make_shared<fakeResponder>(f.log);
    f.canvas->undoHost = doc;
    doc->history.add(std::make_shared<undoContext>(resp));
    f.beat();
    EXPECT_FALSE(cut->inactif);
    EXPECT_FALSE(undo->inactif);
    f.canvas->showDialog(std::make_shared<uiSprite>());
    f.beat();
    EXPECT_TRUE(cut->inactif);
    EXPECT_TRUE(undo->inactif);
    f.canvas->showDialog(nullptr);
}

// With no undoHost both buttons rest. One record enables undo only. Clicking undo swaps the two
// states at the next beat, and the redo click logs the same expected line.
TEST_F(EditButtonTest, UndoAndRedoFollowTheHistory) {
    auto undo = place(std::make_shared<btnUndoRedo>(true, nullptr), 20);
    auto redo = place(std::make_shared<btnUndoRedo>(false, nullptr), 60);
    f.beat();
    EXPECT_TRUE(undo->inactif) << "outside a document window";
    EXPECT_TRUE(redo->inactif);
    auto doc = std::make_shared<fakeDocument>();
    auto resp = std::make_shared<fakeResponder>(f.log);
    resp->self = resp;
    f.canvas->undoHost = doc;
    auto record = std::make_shared<undoContext>(resp);
    record->undoDescription = "typing";
    doc->history.add(record);
    f.beat();
    EXPECT_FALSE(undo->inactif);
    EXPECT_TRUE(redo->inactif);
    f.redraw();
    f.click(20, 50);
    EXPECT_EQ(f.take(), QStringList({"undo typing"}));
    f.beat();
    EXPECT_TRUE(undo->inactif);
    EXPECT_FALSE(redo->inactif);
    f.redraw();
    f.click(60, 50);
    EXPECT_EQ(f.take(), QStringList({"undo typing"}));
}

// Before showView the document layer is no view and the click logs nothing; afterwards the view
// logs "view centred".
TEST_F(EditButtonTest, TheRecentreButtonAsksTheViewOnly) {
    auto centre = place(std::make_shared<btnCentering>(nullptr), 20);
    f.redraw();
    f.click(20, 50);
    EXPECT_TRUE(f.take().isEmpty()) << "the document layer is not a view";
    showView();
    f.redraw();
    f.click(20, 50);
    EXPECT_EQ(f.take(), QStringList({"view centred"}));
}
