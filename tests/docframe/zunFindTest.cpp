// Find and replace over the texts of the view on screen: one pass in the view's order from the
// caret (or the first text), letter case ignored, the caret back where it was at the end, the
// error beep when there is nothing to search, replace as one undo step, and a search that never
// outlives its document, its objects or the edit of its first hit.
#include "rectView.h"

#include "canvas/undos.h"
#include "docframe/zunFind.h"
#include "docframe/zunTextObjectPart.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"

#include <gtest/gtest.h>

namespace {

// A document object holding one text in its editor, as a note or a card field does.
class textBox : public zunObject {
public:
    // Every box owns its own editor. The editor's top corner is the box's place, so `put` moves a
    // box by moving its editor.
    zunTextObjectPartPtr editor = std::make_shared<zunTextObjectPart>(someParams(), bPoint(0, 0));
    // The bounds follow the editor's top corner at a fixed 100 by 20. With `put` spacing boxes 30
    // apart in y, no two boxes overlap.
    bRectPtr getBounds() override { return std::make_shared<bRect>(editor->topX, editor->topY, 100, 20); }
    // The same editor is returned whatever the event, so the search reaches this box's text
    // through it.
    uiEditorPtr hasEditor(uiEvent &) override { return editor; }
};
using textBoxPtr = std::shared_ptr<textBox>;

struct FindTest : ::testing::Test {
    rectFixture f;
    void SetUp() override {
        // A fixed measurer makes text positions independent of real fonts. `TearDown` clears it
        // again, so no other test inherits it.
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        // The search and replace strings are held by `zun` across calls. Each test clears both so
        // that a needle or replacement left by an earlier test cannot leak into the next one.
        zun::findTextSetReplaceString(QString());
        zun::findTextSetSearchString(QString());
    }
    void TearDown() override { textUtils::setMeasurer(nullptr); }

    // A new document on screen, no editor open.
    void freshDocument() {
        // Closing any open editor right after showing the document means each case starts with no
        // caret. The search then begins at the first text.
        f.show(rectFixture::makeDocument(false));
        uiEvent e = f.event();
        f.canvas->activateEditor(e, nullptr);
    }

    textBoxPtr put(zunView &view, const QString &text) {
        auto box = std::make_shared<textBox>();
        // The editor's `resp` is pointed back at its own box as a `zunObject`.
        box->editor->resp = std::static_pointer_cast<zunObject>(box);
        uiEvent e = f.event();
        box->editor->changeSrcData(e, text);
        // `topY` is set from the number of objects already in the view before the insert. The
        // first box lands at y 0, the second at 30 and the third at 60.
        box->editor->topY = 30.0 * double(view.content->spList.size());
        // The cases expect boxes to be met in the order `put` was called. Box index i in the
        // expected lists is the i-th text given to `fill`.
        view.contentObjectInsert(box, -1);
        return box;
    }
    std::vector<textBoxPtr> fill(zunView &view, const QStringList &texts) {
        std::vector<textBoxPtr> boxes;
        for (const auto &t : texts)
            boxes.push_back(put(view, t));
        return boxes;
    }
    void focus(const textBoxPtr &box, int caret) {
        uiEvent e = f.event();
        f.canvas->activateEditor(e, box->editor);
        // The caret is set only after the editor is active, on the editor the canvas now holds.
        box->editor->setCaret(caret);
    }
    zun::findOutcome step() {
        uiEvent e = f.event();
        // Each call advances the search by one step over the shown document. It returns `hit`,
        // `finished` or `nothing`.
        return zun::findTextSearchIn(*f.doc, e);
    }
    // "box:position" of the hit the last step selected.
    QString hit(const std::vector<textBoxPtr> &boxes) const {
        // Positions are one-based. "The cat sat" searched for "cAt" reports 0:5, because c is the
        // fifth letter. A result of "?" means the canvas editor belongs to none of the given
        // boxes.
        const auto ed = std::dynamic_pointer_cast<uiTextEditor>(f.canvas->theEditor());
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->editor == ed) return QString("%1:%2").arg(i).arg(ed->selStart());
        return QStringLiteral("?");
    }
    // Searches until the pass is over (at most limit steps): the hits, then how it ended.
    QStringList pass(const std::vector<textBoxPtr> &boxes, int limit = 20) {
        QStringList out;
        // The limit turns a search that never finishes into a failed comparison ("never ends")
        // instead of a hung test.
        for (int i = 0; i < limit; ++i) {
            const auto r = step();
            if (r == zun::findOutcome::hit) {
                out << hit(boxes);
                continue;
            }
            out << (r == zun::findOutcome::finished ? "finished" : "nothing");
            return out;
        }
        out << "never ends";
        return out;
    }
};

} // namespace

TEST_F(FindTest, OnePassInTheViewsOrderFromTheCaretOrTheFirstText) {
    struct Case {
        const char *what;
        QStringList texts;
        // `caret` is ignored when `focusBox` is -1. The search then starts at the first text.
        int focusBox; // -1: no editor open
        int caret;
        QString needle;
        QStringList expected;
    };
    // Trace for the second case: "cat one cat two cat" has hits at 1, 9 and 17. Caret 6 gives 9
    // and 17 first, then "a cat" at 3, then wraps to 1 before the caret and finishes. In the last
    // case the hit at 3 covers caret 4 and is still reported exactly once.
    const Case cases[] = {
        {"letter case ignored", {"The cat sat", "CAT and Cat"}, -1, 1, "cAt", {"0:5", "1:1", "1:9", "finished"}},
        {"from the caret mid-field, then the next objects, then back before the caret",
         {"cat one cat two cat", "a cat", "none here"},
         0,
         6,
         "cat",
         {"0:9", "0:17", "1:3", "0:1", "finished"}},
        {"a text without hits is walked past", {"nothing", "", "cat"}, -1, 1, "cat", {"2:1", "finished"}},
        {"hits side by side are each found", {"aa"}, -1, 1, "a", {"0:1", "0:2", "finished"}},
        {"a hit after accents and an emoji", {"été 😀 chat"}, -1, 1, "CHAT", {"0:8", "finished"}},
        {"no hit at all", {"one", "two"}, -1, 1, "cat", {"finished"}},
        {"the caret inside the only hit", {"a cat"}, 0, 4, "cat", {"0:3", "finished"}},
    };
    for (const Case &c : cases) {
        // Each case needs its own document, or the boxes of earlier cases would be searched too.
        freshDocument();
        const auto boxes = fill(*f.view(), c.texts);
        if (c.focusBox >= 0) focus(boxes[size_t(c.focusBox)], c.caret);
        zun::findTextSetSearchString(c.needle);
        const int beeps = f.dialogs->beeps;
        EXPECT_EQ(pass(boxes), c.expected) << c.what;
        // Reaching the end of a pass must not use the beep that `NothingToSearch` expects.
        EXPECT_EQ(f.dialogs->beeps, beeps) << c.what << ": the end is not the error beep";
    }
}

TEST_F(FindTest, AHitSelectsExactlyTheLettersFoundAndTheObject) {
    // No `freshDocument` is called here: the fixture's own shown view is used as it is.
    const auto boxes = fill(*f.view(), {"Là, l'été 😀 CHAT!"});
    zun::findTextSetSearchString("chat");
    ASSERT_EQ(step(), zun::findOutcome::hit);
    // Copying the selection yields the letters exactly as written in the text ("CHAT"), not as
    // typed in the needle ("chat").
    EXPECT_EQ(boxes[0]->editor->directCopy()->xtractData(), "CHAT");
    EXPECT_EQ(f.view()->selection->spList, std::vector<uiSpritePtr>{boxes[0]});
    EXPECT_EQ(f.canvas->theEditor(), boxes[0]->editor);
}

TEST_F(FindTest, AtTheEndTheCaretAndSelectionReturnOrTheViewIsLeftWithoutEditor) {
    const auto boxes = fill(*f.view(), {"cat and cat", "the cat"});
    focus(boxes[1], 3);
    // With the caret at 3 and 3..5 selected (one-based in "the cat"), the pass starts at the hit
    // at 5. It then wraps to box 0 at 1 and 9.
    boxes[1]->editor->selectText(3, 5);
    zun::findTextSetSearchString("cat");
    EXPECT_EQ(pass(boxes), QStringList({"1:5", "0:1", "0:9", "finished"}));
    EXPECT_EQ(f.canvas->theEditor(), boxes[1]->editor);
    // After finishing, the editor, caret and selection length of 2 are put back as they were
    // before the pass.
    EXPECT_EQ(boxes[1]->editor->selStart(), 3);
    EXPECT_EQ(boxes[1]->editor->selLength(), 2);

    uiEvent e = f.event();
    f.canvas->activateEditor(e, nullptr);
    f.view()->selectClear(e);
    // Started with no editor and an empty selection, the pass ends the same way.
    EXPECT_EQ(pass(boxes).last(), "finished");
    EXPECT_FALSE(f.canvas->theEditor());
    EXPECT_TRUE(f.view()->selection->spList.empty());
}

TEST_F(FindTest, NothingToSearchGivesTheErrorBeep) {
    struct Case {
        const char *what;
        bool rectangles;
    };
    for (const Case &c : {Case{"an empty view", false}, Case{"a view without texts", true}}) {
        freshDocument();
        // `f.put` adds plain rectangles, which offer no text editor for the search to use.
        if (c.rectangles) f.put(10, 10), f.put(50, 10);
        zun::findTextSetSearchString("cat");
        const int beeps = f.dialogs->beeps;
        EXPECT_EQ(step(), zun::findOutcome::nothing) << c.what;
        EXPECT_EQ(f.dialogs->beeps, beeps + 1) << c.what;
    }
    // An empty search string searches nothing and says nothing.
    zun::findTextSetSearchString(QString());
    const int beeps = f.dialogs->beeps;
    // The empty needle is checked last. The loop above needed a needle for its beeps to count.
    EXPECT_EQ(step(), zun::findOutcome::nothing);
    EXPECT_EQ(f.dialogs->beeps, beeps);
}

TEST_F(FindTest, OnlyTheViewOnScreenIsSearchedAndTheOthersAreLeftAlone) {
    const auto here = fill(*f.view(), {"a cat"});
    // `f.doc->others` is a second view of the same document, which is not on screen.
    const auto there = fill(*f.doc->others, {"cat", "cat cat"});
    zun::findTextSetSearchString("cat");
    EXPECT_EQ(pass(here), QStringList({"0:3", "finished"}));
    for (const auto &b : there)
        EXPECT_FALSE(b->editor->hasSelection());
    EXPECT_TRUE(f.doc->others->selection->spList.empty());

    // Pointing the canvas at the other view makes it the one on screen. Its three hits are then
    // found in its own order.
    f.canvas->theDocument = f.doc->others;
    EXPECT_EQ(pass(there), QStringList({"0:1", "1:1", "1:5", "finished"}));
}

TEST_F(FindTest, ReplaceChangesTheSelectionAsOneUndoStep) {
    const auto boxes = fill(*f.view(), {"the cat sat"});
    zun::findTextSetSearchString("CAT");
    zun::findTextSetReplaceString("little dog");
    ASSERT_EQ(step(), zun::findOutcome::hit);
    // The count is taken after the hit, so only the replacement itself is counted as the new step.
    const int before = int(f.history().undoList.size());
    uiEvent e = f.event();
    EXPECT_TRUE(zun::findTextReplaceIn(e));
    // Although the needle is "CAT", the selected "cat" is what gets replaced.
    EXPECT_EQ(boxes[0]->editor->text(), "the little dog sat");
    EXPECT_EQ(int(f.history().undoList.size()), before + 1);
    f.undo();
    EXPECT_EQ(boxes[0]->editor->text(), "the cat sat");
}

TEST_F(FindTest, ReplaceWithoutReplacementOrSelectionBeepsAndChangesNothing) {
    struct Case {
        const char *what;
        QString replacement;
        bool select;
        bool editor;
    };
    const Case cases[] = {
        {"empty replacement", "", true, true},
        {"no selection", "dog", false, true},
        {"no editor", "dog", false, false},
    };
    for (const Case &c : cases) {
        freshDocument();
        const auto boxes = fill(*f.view(), {"the cat"});
        if (c.editor) focus(boxes[0], 2);
        // `selectText(5, 8)` selects "cat" in "the cat": one-based start 5, three letters.
        if (c.select) boxes[0]->editor->selectText(5, 8);
        zun::findTextSetSearchString("cat");
        zun::findTextSetReplaceString(c.replacement);
        // Both counts are read before the call, so the case proves one beep and no new undo
        // record.
        const int beeps = f.dialogs->beeps, records = int(f.history().undoList.size());
        uiEvent e = f.event();
        EXPECT_FALSE(zun::findTextReplaceIn(e)) << c.what;
        EXPECT_EQ(f.dialogs->beeps, beeps + 1) << c.what;
        EXPECT_EQ(boxes[0]->editor->text(), "the cat") << c.what;
        EXPECT_EQ(int(f.history().undoList.size()), records) << c.what;
    }
}

TEST_F(FindTest, EditingTheFirstHitAwayStillEndsAfterOnePass) {
    // Replaced through the window: the search starts again after the replacement.
    auto boxes = fill(*f.view(), {"cat x cat", "cat"});
    zun::findTextSetSearchString("cat");
    zun::findTextSetReplaceString("dog");
    ASSERT_EQ(step(), zun::findOutcome::hit);
    uiEvent e = f.event();
    ASSERT_TRUE(zun::findTextReplaceIn(e));
    // After "cat x cat" becomes "dog x cat", the pass finds 7, the remaining "cat" in box 0. It
    // then finds box 1 and ends, without counting the replaced hit or running on.
    EXPECT_EQ(pass(boxes), QStringList({"0:7", "1:1", "finished"}));

    // Typed over while the search goes on: the pass still comes round and ends.
    boxes = fill(*f.doc->others, {"x cat y", "cat"});
    f.canvas->theDocument = f.doc->others;
    // The first view's editor is closed before focusing a box of the other view. Caret 2 in "x cat
    // y" makes the first hit 3.
    f.canvas->activateEditor(e, nullptr);
    focus(boxes[0], 2);
    ASSERT_EQ(step(), zun::findOutcome::hit); // 0:3, the first hit
    // The first hit's text is replaced outside the search. The pass must still end without
    // returning to box 0.
    boxes[0]->editor->changeSrcData(e, "x dog y");
    EXPECT_EQ(pass(boxes), QStringList({"1:1", "finished"}));
}

TEST_F(FindTest, ClosingTheDocumentOrRemovingTheObjectResetsTheSearch) {
    const auto boxes = fill(*f.view(), {"cat", "cat"});
    zun::findTextSetSearchString("cat");
    ASSERT_EQ(step(), zun::findOutcome::hit);
    // `theSearch()` is the shared search state. `theSearchHasReset` stays false while a pass is
    // running normally.
    EXPECT_FALSE(zun::theSearch().theSearchHasReset);
    f.view()->contentObjectRemove(boxes[0]);
    EXPECT_TRUE(zun::theSearch().theSearchHasReset);
    // After the reset, the removed box 0 is no longer searched, so only box 1 is found.
    EXPECT_EQ(pass(boxes), QStringList({"1:1", "finished"}));

    ASSERT_EQ(step(), zun::findOutcome::hit);
    f.doc->close();
    EXPECT_TRUE(zun::theSearch().theSearchHasReset);
    // After closing, the search holds neither the document nor the object of its last hit.
    EXPECT_TRUE(zun::theSearch().theSearchDoc.expired());
    EXPECT_FALSE(zun::theSearch().theSearchIsThere.thisObj.lock());
}
