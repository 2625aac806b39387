// The paragraph styles dialog over a manuscript: typed values and their bounds, Cancel and Escape
// leaving the story untouched, OK changing every paragraph of a style as one undo step that keeps
// the pupil's own emphasis, and the styles kept across saving. Every character is 10 pixels wide.
#include "workspace/manuscript/stylesDialog.h"
#include "../storyTestSetUp.h"
#include "support/storeRoundTrip.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "store/pValueTypes.h"
#include "text/paragStyle.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include "textedit/uiFieldWithMenu.h"
#include "workspace/manuscript/btnMenuStyles.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Shared fixture for every test: scripted dialogs, an 800 by 600 canvas, a new one-page document
// with its edit view, and a temporary directory used by the save test.
struct StylesDialog : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(800, 600);
    std::shared_ptr<wkspDocument> doc;
    wkspEditViewPtr view;
    QTemporaryDir dir;

    void SetUp() override {
        prepareStoryTest(dialogs);
        docTexts::setInterfaceLanguage(0);
        canvas->sleep();
        doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        view = showView(doc->depot());
    }
    // Resetting the measurer and the dialog service keeps the next test from inheriting this
    // test's text measurement and scripted dialogs.
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    uiEvent &e() { return *canvas->eventDraw; }
    // Used both at set-up and after reloading a saved depot. The new view becomes the canvas's
    // document and undo host before viewEntering is called, and the caller must store the returned
    // view itself.
    wkspEditViewPtr showView(const ddDepotPtr &depot) {
        auto v = zunView::create<wkspEditView>(depot->asIDsystem("WKSP_EDIT_VIEW"));
        v->setDocument(doc);
        canvas->theDocument = v;
        canvas->undoHost = doc;
        v->viewEntering(e());
        return v;
    }
    wkspPage &page() { return *view->thePage; }
    const textPresenter &story() { return *page().myEditor->src; }
    // Each character goes through the page editor's keyDown one by one, so "\r" starts a new
    // paragraph.
    void type(const QString &text) {
        for (QChar c : text)
            page().myEditor->keyDown(e(), QString(c));
    }
    void redraw() {
        canvas->forceRedraw = true;
        canvas->drawOwn();
    }
    // Opened as the style menu opens it, past its first frame.
    stylesDialog &openDialog() {
        // The dialog is only readable once a frame has passed: phase 0 ignores keys (see the last
        // tests), so two redraws around nextFrame bring it to phase 1.
        view->btnStyles->choose(e(), "menuStyl5");
        EXPECT_TRUE(view->stylesBox);
        redraw();
        view->stylesBox->nextFrame(e());
        redraw();
        EXPECT_EQ(view->stylesBox->phase(), 1);
        return *view->stylesBox;
    }
    // Types into a field as the pupil does: it takes the keyboard, its text is replaced, then a key.
    void typeInto(stylesDialog &d, uiFieldWithMenu &field, const QString &text, uiKey then = uiKey::Return) {
        // The field gets the keyboard, and its whole text is selected from position 1 to length+1.
        // The characters are then sent through the dialog's keyDown, not the field's, so the
        // dialog's key routing is exercised too. The closing key, Return by default, commits the
        // value.
        canvas->activateEditor(e(), std::dynamic_pointer_cast<uiFieldWithMenu>(field.shared_from_this()));
        field.selectText(1, field.src->length() + 1);
        for (QChar c : text)
            d.keyDown(e(), QString(c));
        d.keyDown(e(), keyText(then));
    }
    void chooseStyle(stylesDialog &d, const QString &name) {
        // Setting the field's text and then firing action with the name does the same as picking
        // that name from the style menu.
        d.styleField().changeSrcData(e(), name);
        d.action(e(), &d.styleField(), name);
        redraw();
    }
    // The story: two chapters around a text paragraph in which the pupil made "pleut" bold and
    // "fort" underlined, and a chapter word "deux" the pupil made italic.
    void writeStory() {
        // This makes three paragraphs: "Un", "Il pleut fort." and "Chapitre deux". The caret at 1
        // is the first paragraph and chopStart(2) is the third, so both become chapters.
        type("Un\rIl pleut fort.\rChapitre deux");
        auto &editor = *page().myEditor;
        editor.setCaret(1);
        page().styleApplySpecial(e(), wkspPage::styleChapter);
        editor.setCaret(story().chopStart(2));
        page().styleApplySpecial(e(), wkspPage::styleChapter);
        const auto emphasise = [&](int from, int n, const char *key) {
            editor.selectText(from, from + n);
            someParams on({key, true});
            editor.styleApply(e(), on);
        };
        // The offsets are relative to the second paragraph's start: "Il " is three characters, so
        // text+3 covers the five letters of "pleut", and text+9 covers "fort". In the third
        // paragraph, "Chapitre " is nine characters, so +9 covers "deux".
        const int text = story().chopStart(1);
        emphasise(text + 3, 5, "bold");
        emphasise(text + 9, 4, "underline");
        emphasise(story().chopStart(2) + 9, 4, "italic");
        editor.setCaret(1);
    }
    // Size, bold, italic, underline of the run holding character `at`.
    std::tuple<int, bool, bool, bool> runAt(int at) {
        // findChop gives first the paragraph holding the character, then the run inside that
        // paragraph; the run's text style supplies the four values.
        const int i = story().findChop(at);
        const auto &parag = *story().chops[size_t(i)];
        int pos = at;
        const int r = parag.findChop(pos);
        const auto style = story().textStyleOf(*parag.tString[size_t(r)]);
        return {style->tSize, style->tBold, style->tItalic, style->tUnderline};
    }
};
} // namespace

TEST_F(StylesDialog, TypedValuesAreReadAsNumbersAndKeptWithinBounds) {
    struct Case {
        const char *field;
        QString typed;
        double expected;
    };
    // These cases show the bounds. Size runs from 4 to 120, and text that is not a number ("abc")
    // gives the lowest size. A trailing " pt" and leading spaces are ignored. "−100" with the
    // U+2212 minus reads like "-100" and stops at -60. "12.6" rounds to 13. "before" stops at 60.
    // "x3" gives a line spacing of 0.
    const Case cases[] = {
        {"size", "200", 120},   {"size", "2", 4},        {"size", "18 pt", 18}, {"size", "abc", 4},
        {"left", "−100", -60},  {"left", "-100", -60},   {"first", "12.6", 13}, {"before", "99", 60},
        {"leading", "x3", 0},   {"right", "  24 pt", 24},
    };
    auto &d = openDialog();
    chooseStyle(d, "Chapitre");
    for (const auto &c : cases) {
        const QString f = c.field;
        // Any name not listed falls through to spaceField(2), which is the line spacing read back
        // below as dyLine.
        uiFieldWithMenu &field = f == "size"     ? d.sizeField()
                                 : f == "left"   ? d.indentField(0)
                                 : f == "right"  ? d.indentField(1)
                                 : f == "first"  ? d.indentField(2)
                                 : f == "before" ? d.spaceField(0)
                                                 : d.spaceField(2);
        typeInto(d, field, c.typed);
        // Index 2 is the chapter style, the one chosen above: styleSets()[2] is named "chapitre".
        const auto &p = d.paragraphStyle(2);
        const double got = f == "size"     ? d.characterStyle(2).tSize
                           : f == "left"   ? p.dxLeft
                           : f == "right"  ? p.dxRight
                           : f == "first"  ? p.dxFirst
                           : f == "before" ? p.dyBefore
                                           : p.dyLine;
        EXPECT_EQ(got, c.expected) << c.field << " " << c.typed.toStdString();
        // The field then shows the value it took, not the text typed: "200" is displayed as "120".
        EXPECT_EQ(field.text(), QString::number(c.expected)) << c.field << " shows what it took";
    }
    EXPECT_EQ(canvas->theDialog(), view->stylesBox) << "Return in a field does not close";
}

TEST_F(StylesDialog, CancelAndEscapeLeaveTheStoryAndTheHistoryUntouched) {
    writeStory();
    // The styles and the undo label are captured before either way of closing, so that both can be
    // compared afterwards.
    const auto before = page().styles;
    const QString undoBefore = undos::doUndoGetText(e());
    for (const char *how : {"Escape", "Cancel"}) {
        auto &d = openDialog();
        // While the dialog is open, the canvas's document is the dialog's veil; closing must hand
        // the document and the editor back to the view.
        EXPECT_EQ(canvas->theDocument, d.veil());
        chooseStyle(d, "Chapitre");
        typeInto(d, d.sizeField(), "40");
        // check(3) is Bold. Setting its state and then firing action does the same as clicking it.
        d.check(3).state = 1;
        d.action(e(), &d.check(3), QVariant());
        EXPECT_TRUE(d.hasChanges());
        if (QString(how) == "Escape") {
            d.keyDown(e(), keyText(uiKey::Escape)); // the size field gives the keyboard back
            EXPECT_EQ(canvas->theDialog(), view->stylesBox);
            d.keyDown(e(), keyText(uiKey::Escape));
        } else
            d.action(e(), &d.button(0), QVariant());
        EXPECT_FALSE(canvas->theDialog()) << how;
        EXPECT_EQ(canvas->theDocument, view) << how;
        EXPECT_EQ(canvas->theEditor(), page().myEditor) << how;
        // 32 is the chapter's size before any change, so the typed 40 was not applied.
        EXPECT_EQ(std::get<0>(runAt(1)), 32) << how;
        EXPECT_EQ(undos::doUndoGetText(e()), undoBefore) << how;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page().styles[size_t(i)].pairs(), before[size_t(i)].pairs()) << how << i;
    }
}

TEST_F(StylesDialog, TheTextStyleDimsBoldAndItalicAndOkIsDimmedUntilAChange) {
    auto &d = openDialog();
    struct Case {
        QString style;
        int selected;
        bool dimmed;
    };
    // The text style dims Bold and Italic; "Text" selects the same paragraph, 2, as "Texte". OK
    // stays dimmed until a field is changed.
    const Case cases[] = {{"Texte", 2, true}, {"Chapitre", 0, false}, {"Extrait", 1, false}, {"Text", 2, true}};
    for (const auto &c : cases) {
        chooseStyle(d, c.style);
        EXPECT_EQ(d.selectedParagraph(), c.selected) << c.style.toStdString();
        EXPECT_EQ(d.check(3).inactif, c.dimmed) << c.style.toStdString();
        EXPECT_EQ(d.check(4).inactif, c.dimmed) << c.style.toStdString();
    }
    EXPECT_TRUE(d.button(1).inactif);
    typeInto(d, d.spaceField(0), "6");
    redraw();
    EXPECT_FALSE(d.button(1).inactif);
}

TEST_F(StylesDialog, OkChangesEveryParagraphOfTheStyleAsOneUndoStepKeepingThePupilsEmphasis) {
    writeStory();
    const QString words = story().xtractData();
    const int text = story().chopStart(1), chapter2 = story().chopStart(2);
    // The changed flag is cleared first, so that doc->changed() afterwards shows it was OK that
    // marked the document.
    doc->undoSetChanged(false);
    auto &d = openDialog();
    chooseStyle(d, "Chapitre");
    typeInto(d, d.sizeField(), "40");
    d.check(3).state = 1; // chapters in bold
    d.action(e(), &d.check(3), QVariant());
    d.action(e(), &d.button(1), QVariant());
    EXPECT_FALSE(canvas->theDialog());

    struct Run {
        const char *what;
        int at;
        std::tuple<int, bool, bool, bool> after, undone;
    };
    // chapter2+10 lies inside "deux", text+4 inside "pleut" and text+10 inside "fort". Chapters
    // become 40 and bold while keeping the pupil's italic, and the text paragraph keeps its own
    // emphasis through the change, the undo and the redo.
    const Run runs[] = {
        {"first chapter", 1, {40, true, false, false}, {32, false, false, false}},
        {"second chapter", chapter2 + 1, {40, true, false, false}, {32, false, false, false}},
        {"the pupil's italic in a chapter", chapter2 + 10, {40, true, true, false}, {32, false, true, false}},
        {"plain text", text + 1, {16, false, false, false}, {16, false, false, false}},
        {"the pupil's bold", text + 4, {16, true, false, false}, {16, true, false, false}},
        {"the pupil's underline", text + 10, {16, false, false, true}, {16, false, false, true}},
    };
    for (const auto &r : runs)
        EXPECT_EQ(runAt(r.at), r.after) << r.what;
    EXPECT_EQ(story().xtractData(), words) << "no character removed or inserted";
    EXPECT_EQ(page().styles[wkspPage::styleChapter].value("size").toInt(), 40);
    EXPECT_TRUE(page().styles[wkspPage::styleChapter].value("pageFeed").toBool());
    // Paragraph 2, the second chapter, starts a new page again because the chapter style keeps
    // pageFeed.
    EXPECT_TRUE(story().pageBreakBefore(2)) << "chapters break pages again";
    EXPECT_EQ(undos::doUndoGetText(e()), "Modify Styles");
    EXPECT_TRUE(doc->changed());

    undos::doUndo(e());
    for (const auto &r : runs)
        EXPECT_EQ(runAt(r.at), r.undone) << r.what << " undone";
    EXPECT_EQ(page().styles[wkspPage::styleChapter].value("size").toInt(), 32);
    undos::doRedo(e());
    for (const auto &r : runs)
        EXPECT_EQ(runAt(r.at), r.after) << r.what << " redone";
}

TEST_F(StylesDialog, TheEditedStylesSurviveSavingAndReopening) {
    writeStory();
    auto &d = openDialog();
    chooseStyle(d, "Chapitre");
    typeInto(d, d.sizeField(), "40");
    chooseStyle(d, "Extrait");
    typeInto(d, d.indentField(0), "24");
    // The first Escape only takes the keyboard back from the indent field; the Return that follows
    // is OK. The depot is then saved and read back, and a new view is shown over it.
    d.keyDown(e(), keyText(uiKey::Escape)); // the field gives the keyboard back
    d.keyDown(e(), keyText(uiKey::Return)); // and Return is OK
    EXPECT_FALSE(canvas->theDialog());
    const auto back = savedAndReadBack(doc->depot(), dir.filePath("story.pim"));
    view = showView(back);
    EXPECT_EQ(page().styles[wkspPage::styleChapter].value("size").toInt(), 40);
    EXPECT_EQ(page().styles[wkspPage::styleExcerpt].value("dxLeft").toInt(), 24);
    EXPECT_EQ(std::get<0>(runAt(1)), 40);
}

TEST_F(StylesDialog, NothingIsReadBeforeTheFirstFrameAndClosingThenPutsNothingBack) {
    view->btnStyles->choose(e(), "menuStyl5");
    auto &d = *view->stylesBox;
    EXPECT_EQ(d.phase(), 0);
    // keyDown reports the Escape as handled, yet in phase 0 it does not close the dialog; closing
    // directly must still restore the view and its editor.
    EXPECT_TRUE(d.keyDown(e(), keyText(uiKey::Escape)));
    EXPECT_EQ(canvas->theDialog(), view->stylesBox) << "a key before the first frame is ignored";
    d.close(e());
    EXPECT_EQ(canvas->theDocument, view);
    EXPECT_EQ(canvas->theEditor(), page().myEditor);
    EXPECT_FALSE(canvas->theDialog());
}

TEST_F(StylesDialog, ThePreviewShowsNoPageBreakAndTabGoesRoundTheFields) {
    auto &d = openDialog();
    // The preview's chapter style has pageFeed off, while styleSets keeps it on, with lower-case
    // names.
    EXPECT_FALSE(d.paragraphStyle(2).pageFeed);
    EXPECT_FALSE(d.preview().pageBreakBefore(0)) << "no page-break marks over the chapter's preview";
    const auto sets = d.styleSets();
    EXPECT_TRUE(sets[2].value("pageFeed").toBool());
    EXPECT_EQ(sets[2].value("name").toString(), "chapitre");
    EXPECT_EQ(sets[0].value("name").toString(), "texte");
    // The first Tab selects the first field. Then size() more Tabs wrap around through the modulo
    // and end back on the first field.
    d.keyDown(e(), keyText(uiKey::Tab));
    EXPECT_EQ(canvas->theEditor(), d.tabOrder().front());
    for (size_t i = 1; i <= d.tabOrder().size(); ++i) {
        d.keyDown(e(), keyText(uiKey::Tab));
        EXPECT_EQ(canvas->theEditor(), d.tabOrder()[i % d.tabOrder().size()]) << i;
    }
}

TEST_F(StylesDialog, FormatModifyStylesOpensTheDialogOfTheFocusedPage) {
    wkspEditing::modifyStyles(e());
    EXPECT_EQ(canvas->theDialog(), view->stylesBox);
    ASSERT_TRUE(view->stylesBox);
    // The dialog opened by the Format command belongs to the view's page.
    EXPECT_EQ(view->stylesBox->master(), view->thePage);
}

TEST_F(StylesDialog, ThePupilClicksThroughTheCanvasAndNothingUnderTheDialogIsReached) {
    canvas->iHaveTheFocus = true;
    auto &d = openDialog();
    const auto click = [&](double x, double y) {
        // The platform's mouse flag is set for the press and cleared before the release, as a real
        // click does.
        canvas->platform.mouseDown = true;
        canvas->MouseDown(int(x), int(y));
        canvas->platform.mouseDown = false;
        canvas->MouseUp(int(x), int(y));
        redraw();
    };
    // A point near the bottom-left corner, outside the dialog's controls, still finds the dialog,
    // because the veil covers the page below.
    EXPECT_EQ(canvas->locateInFinder(2, 598).get(), &d) << "the page under the veil cannot be reached";
    const bRect chapter = d.paragraphZone(0);
    click(chapter.x() + 20, chapter.y() + chapter.h() / 2);
    EXPECT_EQ(d.selectedParagraph(), 0);
    EXPECT_FALSE(d.check(3).inactif);
    click(d.check(3).loc.x, d.check(3).loc.y); // Bold
    EXPECT_TRUE(d.characterStyle(2).tBold);
    click(d.button(1).loc.x, d.button(1).loc.y); // OK
    EXPECT_FALSE(canvas->theDialog());
    EXPECT_TRUE(page().styles[wkspPage::styleChapter].value("bold").toBool());
}
