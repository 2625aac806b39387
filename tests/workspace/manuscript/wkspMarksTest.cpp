// The manuscript's elastickers and notes: anchors that follow the story's edits and come back with
// undo and redo, removal with the deleted text, the label column, the menu, the notes' counter and
// order, and what is stored.
#include "../manuscriptFixture.h"
#include "support/storeRoundTrip.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/btnLiCircle.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopupSection.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "store/pValueTypes.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspElasticker.h"
#include "workspace/manuscript/wkspNote.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspPlanLabelSource.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {
// Builds on ManuscriptFixture's document, view and editor. The undo limit is raised to 100000 so
// that the history keeps every step the tests later undo.
struct Marks : ManuscriptFixture {
    QTemporaryDir dir;

    void SetUp() override {
        ManuscriptFixture::SetUp();
        doc->undoHistory().maxSize = 100000;
    }
    // A fresh event on the canvas for each action.
    uiEvent ev() { return uiEvent(canvas); }
    QString story() { return editor().text(); }
    // Types the starting text, then clears the history so that a test's first undo takes back the
    // test's own edit and not the setup. cancelClose follows, as it does before every random step.
    void setStory(const QString &text) {
        uiEvent e = ev();
        editor().typeText(e, text);
        doc->undoHistory().clearAll();
        editor().cancelClose();
    }
    // A mark counts as placed while it is in the view's elasLIST. A picked-up or deleted mark is
    // not.
    bool placed(const wkspElastickerPtr &e) const {
        return std::find(view->elasLIST.begin(), view->elasLIST.end(), e) != view->elasLIST.end();
    }
    void undo() {
        uiEvent e = ev();
        undos::doUndo(e);
    }
    void redo() {
        uiEvent e = ev();
        undos::doRedo(e);
    }
};

// What each case does to "abcdefghij" with an elasticker on "e" (5); then where the anchor is, or
// -1 when the elasticker went with the text.
struct AnchorCase {
    const char *name;
    std::function<void(zunTextObjectPart &, uiEvent &)> edit;
    int after;
};

// Positions count from 1: caret 1 stands before "a", 5 before "e", and 11 after "j".
void typeAt(zunTextObjectPart &ed, uiEvent &e, int at, const QString &text) {
    ed.setCaret(at);
    ed.typeText(e, text);
}
// Places the caret and sends one key. The cases use 8 to remove the character before the caret and
// 127 to remove the one after it, as their names show.
void key(zunTextObjectPart &ed, uiEvent &e, int caret, QChar k) {
    ed.setCaret(caret);
    ed.keyDown(e, QString(k));
}
// Selects from up to, but not including, to. Then it either removes the selection with one
// backspace key or types over it.
void replaceRange(zunTextObjectPart &ed, uiEvent &e, int from, int to, const QString &with) {
    ed.selectText(from, to);
    if (with.isEmpty())
        ed.keyDown(e, QString(QChar(8)));
    else
        ed.typeText(e, with);
}

// Traced on "abcdefghij" with the mark at 5. "XY" at 3 pushes the mark to 7. Removing d, e and f
// (4 to 7) removes the mark. Removing e, f and g (5 to 8) keeps it at 5, now on h. Removing b, c
// and d (2 to 5) moves it to 2. So a mark goes only when the removed stretch starts before it and
// covers it.
const AnchorCase anchorCases[] = {
    {"typing before", [](auto &ed, auto &e) { typeAt(ed, e, 3, "XY"); }, 7},
    {"typing at (the text goes after the anchor)", [](auto &ed, auto &e) { typeAt(ed, e, 5, "XY"); }, 5},
    {"typing after", [](auto &ed, auto &e) { typeAt(ed, e, 7, "XY"); }, 5},
    {"deleting one before", [](auto &ed, auto &e) { key(ed, e, 5, QChar(8)); }, 4},
    {"deleting one at", [](auto &ed, auto &e) { key(ed, e, 5, QChar(127)); }, 5},
    {"deleting one after", [](auto &ed, auto &e) { key(ed, e, 6, QChar(127)); }, 5},
    {"deleting three that hold it", [](auto &ed, auto &e) { replaceRange(ed, e, 4, 7, ""); }, -1},
    {"deleting three from it", [](auto &ed, auto &e) { replaceRange(ed, e, 5, 8, ""); }, 5},
    {"deleting three ending before it", [](auto &ed, auto &e) { replaceRange(ed, e, 2, 5, ""); }, 2},
    {"pasting over it", [](auto &ed, auto &e) { replaceRange(ed, e, 3, 8, "PQ"); }, -1},
    {"a style over it",
     [](auto &ed, auto &e) {
         ed.selectText(3, 9);
         someParams bold({"bold", true});
         ed.styleApply(e, bold);
     },
     5},
};
} // namespace

TEST_F(Marks, AnchorsFollowEachEditAndComeBackWithUndoAndRedo) {
    for (const auto &c : anchorCases) {
        // SetUp and TearDown are called by hand around each case, so each case starts from the
        // fixture's setup and not from the edits of the case before.
        SetUp();
        setStory("abcdefghij");
        uiEvent e = ev();
        const auto mark = view->placeElastickerAt(e, 5);
        ASSERT_TRUE(mark);
        c.edit(editor(), e);
        const QString edited = story();
        // The same check runs after the edit and after redo, so redo must restore both the text
        // and the mark exactly.
        const auto check = [&](const char *when) {
            if (c.after < 0) {
                EXPECT_FALSE(placed(mark)) << c.name << when;
            } else {
                EXPECT_TRUE(placed(mark)) << c.name << when;
                EXPECT_EQ(mark->anchor(), c.after) << c.name << when;
            }
            EXPECT_EQ(story(), edited) << c.name << when;
        };
        check(" (done)");
        undo(); // one step brings back the text and the elasticker with it
        EXPECT_EQ(story(), "abcdefghij") << c.name;
        EXPECT_TRUE(placed(mark)) << c.name << " (undone)";
        EXPECT_EQ(mark->anchor(), 5) << c.name << " (undone)";
        redo();
        check(" (redone)");
        TearDown();
    }
}

TEST_F(Marks, APickedUpElastickerPlacedElsewhereGoesBackToItsOldAnchorWhenUndone) {
    setStory("Once upon a time");
    uiEvent e = ev();
    const auto mark = view->placeElastickerAt(e, 6);
    // Picking up takes the mark out of the text and makes it the view's floating sticker. The next
    // placeElastickerAt puts that same mark down.
    view->pickUp(e, mark);
    EXPECT_FALSE(placed(mark));
    EXPECT_EQ(view->floatSticker(), mark);
    view->placeElastickerAt(e, 13);
    EXPECT_EQ(mark->anchor(), 13);
    undo(); // the placement
    undo(); // the pick-up
    EXPECT_TRUE(placed(mark));
    EXPECT_EQ(mark->anchor(), 6);
    redo();
    redo();
    EXPECT_TRUE(placed(mark));
    EXPECT_EQ(mark->anchor(), 13);
}

TEST_F(Marks, ElastickersOnOneCharacterKeepTheirPlacingOrderAndStandOneUnderAnotherBesideTheirLine) {
    setStory("It was a dark and stormy night.");
    uiEvent e = ev();
    std::vector<wkspElastickerPtr> made;
    // Placed at 20, 3, 3, 9 and 1. Text order sorts by anchor, and the two marks on 3 keep their
    // placing order, which gives made[4], made[1], made[2], made[3], made[0].
    for (const int at : {20, 3, 3, 9, 1})
        made.push_back(view->placeElastickerAt(e, at));
    const auto order = view->elastickersInTextOrder();
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], made[4]);
    EXPECT_EQ(order[1], made[1]); // the two on "w": first placed, first shown
    EXPECT_EQ(order[2], made[2]);
    EXPECT_EQ(order[3], made[3]);
    EXPECT_EQ(order[4], made[0]);
    // Lays out the label column; the label positions are read after it.
    view->placeElastickers(&e);
    // The story is one line: the first label beside it, each next one 21 lower (18 and 3 apart).
    const textLocator &line = order[0]->attach;
    // Centered on the line: the line's top plus half its height, less half of the label height
    // siderH.
    const double beside = view->thePage->textTop() + line.y + line.h / 2 - globElastikers::siderH / 2;
    for (size_t k = 0; k < order.size(); ++k)
        EXPECT_DOUBLE_EQ(order[k]->menubounds.y(), beside + 21.0 * double(k)) << k;
}

namespace {
// A plan of five stage markers and two labels, the second of them placed already.
struct fakePlan : wkspView, wkspPlanLabelSource {
    explicit fakePlan(ddIDPtr id) : wkspView(std::move(id)) {}
    std::vector<wkspPlanLabel> labels;
    // Returns the labels in the order the test pushed them.
    std::vector<wkspPlanLabel> planLabelsInOrder() override { return labels; }
};
} // namespace

TEST_F(Marks, TheMenuOffersTwoBlanksTheSeparatorAndThePlansLabelsNotPlacedYet) {
    setStory("Once upon a time");
    const auto depot = doc->depot();
    auto plan = std::make_shared<fakePlan>(depot->asIDsystem("PLAN"));
    for (int stage = 0; stage < 5; ++stage) {
        // Pushed in order: stages 0, 1 and 2, then 3.1 and 3.2, then stages 3 and 4. So index 4 is
        // 3.2, and the stages sit at places 1, 2, 3, 6 and 7 when counted from 1, the ranks
        // checked below.
        plan->labels.push_back({depot->asIDsystem(), QString(), "stage", true, stage, -300.0 + stage});
        if (stage == 2) {
            plan->labels.push_back({depot->asIDsystem(), "3.1", "The storm", false, 2, 0});
            plan->labels.push_back({depot->asIDsystem(), "3.2", "The rescue", false, 2, 10});
        }
    }
    // The plan replaces the document's plan view. planChanged then makes the edit view reread the
    // labels before the menu is built.
    doc->replaceView(wkspDocument::planIndex, plan);
    uiEvent e = ev();
    view->planChanged();
    view->prepareElasMenu(e);
    // The label 3.2 is placed: chosen in the menu, then anchored.
    const auto &items = view->menuElas->items->spList;
    // Finds the menu entry for label 3.2 by its plan ID.
    const auto rescue = std::find_if(items.begin(), items.end(), [&](const uiSpritePtr &s) {
        const auto m = std::dynamic_pointer_cast<wkspElasticker>(s);
        return m && sameID(m->elastiPlanID, plan->labels[4].id);
    });
    ASSERT_NE(rescue, items.end());
    // Choosing the entry and then placing at 3 anchors label 3.2, so every later menu must leave
    // it out.
    view->popupSelectElas(e, nullptr, std::dynamic_pointer_cast<wkspElasticker>(*rescue).get());
    view->placeElastickerAt(e, 3);
    // Ten more openings must neither grow the menu nor store more elastickers, as the count after
    // saving checks.
    for (int opening = 0; opening < 10; ++opening)
        view->prepareElasMenu(e);
    // Two blanks, the separator and six labels: the seven pushed, minus 3.2.
    ASSERT_EQ(items.size(), 2u + 1u + 6u);
    for (int i = 0; i < 2; ++i) {
        const auto blank = std::dynamic_pointer_cast<wkspElasticker>(items[size_t(i)]);
        ASSERT_TRUE(blank);
        EXPECT_TRUE(blank->isBlank());
        EXPECT_FALSE(blank->stuff()) << "a menu entry has no stored rows";
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<menuPopupSection>(items[2]));
    int markers = 0;
    for (size_t i = 3; i < items.size(); ++i) {
        const auto m = std::dynamic_pointer_cast<wkspElasticker>(items[i]);
        ASSERT_TRUE(m);
        EXPECT_FALSE(sameID(m->elastiPlanID, plan->labels[4].id)) << "placed already";
        markers +=
            m->planRank == 1 || m->planRank == 2 || m->planRank == 3 || m->planRank == 6 || m->planRank == 7;
    }
    EXPECT_EQ(markers, 5);
    // Ten openings and one placement stored one elasticker.
    const auto back = savedAndReadBack(depot, dir.filePath("menu.pim"));
    int stored = 0;
    // Counts live rows, from 1, whose value is a class ID for which k4() equals "mELS".
    for (int row = 1; row <= back->lastIndex(); ++row) {
        const auto code = back->getV(row).as<pClassID>();
        stored += !back->isDead(row) && code && code->k4() == "mELS";
    }
    EXPECT_EQ(stored, 1);
}

TEST_F(Marks, NotesCountInMakingOrderAndStayRightOfTheTextColumn) {
    uiEvent e = ev();
    std::vector<wkspNotePtr> notes;
    for (int i = 0; i < 3; ++i)
        notes.push_back(view->placeNewNoteThere(e, -500, 100.0 * i));
    // A note's counter is its place and the total: the second of three reads "2 / 3".
    EXPECT_EQ(notes[1]->counterText(), "2 / 3");
    EXPECT_DOUBLE_EQ(notes[0]->noteLoc.x, view->thePage->textLeft() + view->thePage->maxWidth);
    // From the page to each note in turn, then back to the page.
    EXPECT_EQ(view->getNextObject(e, view->thePage), notes[0]);
    EXPECT_EQ(view->getNextObject(e, notes[0]), notes[1]);
    EXPECT_EQ(view->getNextObject(e, notes[2]), view->thePage);
    // "<" on the first note selects the last, ">" on the last the first.
    canvas->forceRedraw = true;
    canvas->drawOwn(); // the header buttons are made with the first draw
    // Guards that the first draw built both buttons before their actions are called.
    ASSERT_TRUE(notes[0]->opener[2] && notes[2]->opener[1]);
    notes[0]->action(e, notes[0]->opener[2].get(), QVariant());
    EXPECT_EQ(view->selection->getObj(0), notes[2]);
    notes[2]->action(e, notes[2]->opener[1].get(), QVariant());
    EXPECT_EQ(view->selection->getObj(0), notes[0]);
    undo(); // the third note
    // Once the third note's creation is undone, the count drops to 2 even though the test still
    // holds that note.
    EXPECT_EQ(notes[1]->counterText(), "2 / 2");
}

TEST_F(Marks, ElastickersAndNotesSurviveSavingAndReopening) {
    setStory("The fox ran into the woods.");
    uiEvent e = ev();
    const auto mark = view->placeElastickerAt(e, 9);
    auto note = view->placeNewNoteThere(e, 400, 120);
    note->myEditor->typeText(e, "Why the woods?");
    // Saved and reopened through the document itself, so the edit view must also be found again
    // through editView.
    const QString path = dir.filePath("kept.pim");
    ASSERT_TRUE(doc->saveAsPath(path));
    auto again = std::make_shared<wkspDocument>();
    ASSERT_TRUE(again->constructOpen(path));
    const auto back = std::dynamic_pointer_cast<wkspEditView>(again->editView());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->elasLIST.size(), 1u);
    EXPECT_EQ(back->elasLIST[0]->anchor(), 9);
    EXPECT_EQ(back->elasLIST[0]->myColor(), mark->myColor());
    ASSERT_EQ(back->noteList.size(), 1u);
    EXPECT_EQ(back->noteList[0]->myEditor->text(), "Why the woods?");
    // x is compared with the original note's value, which may differ from the requested 400; y
    // must come back as given.
    EXPECT_DOUBLE_EQ(back->noteList[0]->noteLoc.x, note->noteLoc.x);
    EXPECT_DOUBLE_EQ(back->noteList[0]->noteLoc.y, 120);
}

namespace {
// Where everything stands: the story, each elasticker placed (anchor) or not, each note's place
// and text.
struct snapshot {
    QString story;
    std::vector<int> anchors; // -1: not placed
    std::vector<QString> notes;
    // Defaulted equality compares all three fields, so any change to text, anchors or notes fails.
    bool operator==(const snapshot &) const = default;
};
} // namespace

TEST_F(Marks, RandomEditsUndosAndRedosKeepEveryAnchorOnTheTextAndUndoingAllRestoresTheStart) {
    // Fixed seeds make each run repeatable. Every seed gets its own setup and teardown.
    for (const unsigned seed : {1u, 7u, 42u, 2026u}) {
        SetUp();
        setStory("The owl flew over the dark wood.\rA fox watched it go.\rThen the rain came.");
        uiEvent e = ev();
        std::mt19937 random(seed);
        const auto pick = [&](int from, int to) {
            return std::uniform_int_distribution<int>(from, to)(random);
        };
        std::vector<wkspElastickerPtr> marks;
        for (int i = 0; i < 6; ++i)
            marks.push_back(view->placeElastickerAt(e, pick(1, editor().src->length() + 1)));
        std::vector<wkspNotePtr> notes;
        for (int i = 0; i < 2; ++i) {
            notes.push_back(view->placeNewNoteThere(e, 400, 150.0 * i));
            notes.back()->myEditor->typeText(e, QString("note %1").arg(i));
        }
        auto &history = doc->undoHistory();
        // Cleared after the marks and notes are made, so undoing everything ends at this state.
        history.clearAll();
        const auto now = [&] {
            snapshot s{story(), {}, {}};
            for (const auto &m : marks)
                s.anchors.push_back(placed(m) ? m->anchor() : -1);
            for (const auto &n : notes)
                s.notes.push_back(
                    QString("%1,%2:%3").arg(n->noteLoc.x).arg(n->noteLoc.y).arg(n->myEditor->text()));
            return s;
        };
        std::vector<snapshot> atDepth{now()}; // the state at each depth of the history
        const snapshot start = atDepth[0];
        // Stores the state at the current undo depth. Resizing to that depth first drops the
        // records for deeper steps.
        const auto remember = [&] {
            const size_t depth = history.undoList.size();
            atDepth.resize(depth + 1);
            atDepth[depth] = now();
        };
        for (int step = 0; step < 150; ++step) {
            const int length = editor().src->length();
            const int op = pick(0, 9);
            const char *what = "";
            editor().cancelClose();
            // Ops 0 to 5 edit, 6 and 7 undo, which makes undo twice as likely as redo, 8 redoes
            // and 9 moves a mark. An edit whose length guard fails changes nothing, and its state
            // is simply recorded again.
            if (op == 0 || op == 1) {
                what = "typing";
                typeAt(editor(), e, pick(1, length + 1), op ? "ab" : "x\ry");
            } else if (op == 2 && length > 0) {
                what = "deleting one";
                key(editor(), e, pick(1, length + 1), pick(0, 1) ? QChar(8) : QChar(127));
            } else if (op == 3 && length > 2) {
                what = "deleting a stretch";
                const int from = pick(1, length - 1);
                // The end is clamped to length + 1, one past the last character, so a stretch near
                // the end stops at the story's end.
                replaceRange(editor(), e, from, std::min(length + 1, from + pick(2, 6)), "");
            } else if (op == 4 && length > 2) {
                what = "pasting over";
                const int from = pick(1, length - 1);
                replaceRange(editor(), e, from, std::min(length + 1, from + pick(1, 5)), "PASTE");
            } else if (op == 5 && length > 2) {
                what = "a style";
                const int from = pick(1, length - 1);
                editor().selectText(from, std::min(length + 1, from + pick(1, 8)));
                someParams style({pick(0, 1) ? "bold" : "italic", true});
                editor().styleApply(e, style);
            } else if (op == 6 || op == 7) {
                what = "undo";
                if (history.undoPossible()) undo();
            } else if (op == 8) {
                what = "redo";
                if (history.redoPossible()) redo();
            } else if (op == 9) {
                what = "picking up and placing";
                const auto &m = marks[size_t(pick(0, int(marks.size()) - 1))];
                if (placed(m)) {
                    view->pickUp(e, m);
                    // The pick-up is its own undo step, separate from the placement, so it gets
                    // its own record.
                    remember();
                    view->placeElastickerAt(e, pick(1, length + 1));
                }
            }
            const snapshot s = now();
            const int depth = int(history.undoList.size());
            // After an undo or redo the state must match the record at the new depth. After any
            // other step, the state becomes that depth's record.
            const bool moved = QString(what) == "undo" || QString(what) == "redo";
            if (moved) {
                ASSERT_LT(depth, int(atDepth.size())) << seed << " step " << step;
                EXPECT_EQ(s, atDepth[size_t(depth)]) << "seed " << seed << " step " << step << " " << what;
            } else {
                remember();
            }
            const int len = editor().src->length();
            int previous = 0;
            // Every placed mark lies between 1 and one past the end, and the anchors never
            // decrease in text order.
            for (const auto &m : view->elastickersInTextOrder()) {
                EXPECT_GE(m->anchor(), 1) << seed << " step " << step << " " << what;
                EXPECT_LE(m->anchor(), len + 1) << seed << " step " << step << " " << what;
                EXPECT_GE(m->anchor(), previous) << "text order, seed " << seed << " step " << step;
                previous = m->anchor();
            }
            for (const auto &m : marks) // placed exactly when in the view's content
                EXPECT_EQ(placed(m), view->content->has(m) >= 0) << seed << " step " << step;
            // The history holds no note actions, so undo and redo must never move or change the
            // notes.
            for (size_t i = 0; i < notes.size(); ++i)
                EXPECT_EQ(s.notes[i], start.notes[i]) << "notes keep place and text, seed " << seed;
            // Stops a seed at its first failing step so later steps do not repeat the same
            // failure.
            if (::testing::Test::HasFailure()) break;
        }
        // Undoing every step must bring back the story, the anchors and the notes as they were
        // when the history was cleared.
        while (history.undoPossible())
            undo();
        EXPECT_EQ(now(), start) << "seed " << seed;
        TearDown();
    }
}
