// The manuscript view: its page, loading what is stored, the caret on first entry, the exports of
// the story (text, web page, picture) and the Word Count window.
#include "workspace/manuscript/wkspEditView.h"
#include "../storyTestSetUp.h"
#include "support/regionHost.h"
#include "support/storeRoundTrip.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/menuPopupText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "geometry/mathAndGraphics.h"
#include "store/ddFile.h"
#include "store/pValueTypes.h"
#include "support/requiredTool.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/btnBoldItalicUnderline.h"
#include "workspace/manuscript/btnMenuStyles.h"
#include "workspace/manuscript/stylesDialog.h"
#include "workspace/wkspDocument.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Each test gets a 900 by 600 canvas, scripted dialogs whose alerts the tests read back, a
// document from useLanguage and a temporary folder for saved files. The sheet reader, measurer,
// interface language and dialogs are process-wide settings, so TearDown puts each one back for the
// next test.
struct ManuscriptView : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(900, 600);
    std::shared_ptr<wkspDocument> doc;
    QTemporaryDir dir;

    void SetUp() override {
        prepareStoryTest(dialogs);
        canvas->sleep();
        // Every test starts from a document in language 0 with title T and author A. A test that
        // needs another language or header calls useLanguage again, which replaces doc.
        useLanguage(0);
    }
    void TearDown() override {
        wkspDocument::setSheetReader({});
        textUtils::setMeasurer(nullptr);
        docTexts::setInterfaceLanguage(0);
        dialogs::installQtDialogs();
    }
    // A new document in that interface language, its story titled and signed.
    void useLanguage(int language, const QString &title = "T", const QString &author = "A") {
        // The language is set before the document is built. The reader answers only the keys
        // tplTit and tplNom, with the title and author copied into the lambda, and any other key
        // gets an empty string.
        docTexts::setInterfaceLanguage(language);
        wkspDocument::setSheetReader([title, author](wkspDocument &, const QString &key) {
            return key == "tplTit" ? title : key == "tplNom" ? author : QString();
        });
        doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
    }
    // The view is created under the system ID WKSP_EDIT_VIEW of the given depot. A view made on a
    // reopened depot therefore reads back the CONTENT stored under that ID. The document is
    // attached after creation.
    wkspEditViewPtr makeView(const ddDepotPtr &depot) {
        auto view = zunView::create<wkspEditView>(depot->asIDsystem("WKSP_EDIT_VIEW"));
        view->setDocument(doc);
        return view;
    }
    // The view and the undo host are set on the canvas before viewEntering. The same event is
    // handed back so that later typing goes through the canvas that now shows this view.
    uiEvent show(const wkspEditViewPtr &view) {
        canvas->theDocument = view;
        canvas->undoHost = doc;
        uiEvent e(canvas);
        view->viewEntering(e);
        return e;
    }
    // Sends one keyDown per character straight to the page's editor, bypassing the canvas's key
    // routing. A "\r" in the text becomes a paragraph break, as the two paragraph styles checked
    // after saving show.
    void type(const wkspEditViewPtr &view, uiEvent &e, const QString &text) {
        for (QChar c : text)
            view->thePage->myEditor->keyDown(e, QString(c));
    }
    // Every call saves to the same story.pim, so a second call overwrites the first file. The
    // depot read back from that file is returned.
    ddDepotPtr saveAndReopen(const ddDepotPtr &depot) {
        return savedAndReadBack(depot, dir.filePath("story.pim"));
    }
};
} // namespace

TEST_F(ManuscriptView, ANewManuscriptHasOnePageAndTheCaretGoesInItOnFirstEntry) {
    auto view = makeView(doc->depot());
    ASSERT_TRUE(view->thePage);
    EXPECT_EQ(view->content->spList.size(), 1u);
    EXPECT_EQ(view->thePage->paper().w(), 540);
    EXPECT_GE(view->thePage->paper().h(), 786);
    uiEvent e = show(view);
    // First entry makes the page's editor the canvas's editor and puts it in edition, so the test
    // can type right after show with no click.
    EXPECT_EQ(canvas->theEditor(), view->thePage->myEditor);
    EXPECT_TRUE(view->thePage->myEditor->inEdition);
    type(view, e, "Il pleut");
    EXPECT_EQ(view->thePage->myEditor->src->xtractData(), "Il pleut");
}

TEST_F(ManuscriptView, OnlyTheFirstStoredPageIsShownAndTheStyledStorySurvivesSaving) {
    auto depot = doc->depot();
    auto view = makeView(depot);
    uiEvent e = show(view);
    type(view, e, "Chapitre\rIl pleut.");
    // Caret 2 lies inside "Chapitre", so special style 2 restyles the first paragraph. The checks
    // below expect that paragraph to be named chapitre with align 2, while the second stays texte.
    view->thePage->myEditor->setCaret(2);
    view->styleApplySpecial(e, 2);
    const auto back = saveAndReopen(depot);
    // A note, an object of another class and a second page, listed before the view reads them.
    auto contentIDs = ddStuff(back->asIDsystem("WKSP_EDIT_VIEW")).at("CONTENT").as<ddArray>();
    // The extra entries go straight into the read-back depot's CONTENT array: the note in front,
    // the other two at the end. Each one gets only a CLASS row.
    ASSERT_TRUE(contentIDs);
    ddIDPtr note = back->asIDsystem("a note"), other = back->asIDsystem("other"),
            second = back->asIDsystem("second page");
    ddStuff(note).setAt("CLASS", std::make_shared<pClassID>("mNOT"));
    ddStuff(other).setAt("CLASS", std::make_shared<pClassID>("vRCT"));
    ddStuff(second).setAt("CLASS", std::make_shared<pClassID>("mPAG"));
    contentIDs->a.prepend(note->no());
    contentIDs->append(other);
    contentIDs->append(second);
    // The view is rebuilt from the edited depot so that it reads the changed CONTENT array. The
    // three extra IDs are told apart only by the CLASS rows set above.
    auto again = makeView(back);
    ASSERT_TRUE(again->thePage);
    // The page and the note, listed first but shown beside the page; not the other object nor the
    // second page.
    ASSERT_EQ(again->content->spList.size(), 2u);
    EXPECT_EQ(again->content->spList.front(), again->thePage);
    EXPECT_EQ(again->noteList.size(), 1u);
    // The note stays listed through the next save; the other object and the second page do not.
    const auto backAgain = saveAndReopen(back);
    auto listed = ddStuff(backAgain->asIDsystem("WKSP_EDIT_VIEW")).at("CONTENT").as<ddArray>();
    ASSERT_TRUE(listed);
    // Two entries: the page and the note.
    EXPECT_EQ(listed->a.size(), 2);
    EXPECT_TRUE(listed->a.contains(note->no()));
    EXPECT_FALSE(listed->a.contains(second->no()));
    // These checks use the view built from the first saved file. They show that the styles and the
    // paragraph break came through the store.
    const auto &text = *again->thePage->myEditor->src;
    EXPECT_EQ(text.xtractData(), "Chapitre\rIl pleut.");
    EXPECT_EQ(text.paragStyleOf(0)->name, "chapitre");
    EXPECT_EQ(text.paragStyleOf(0)->align, 2);
    EXPECT_EQ(text.paragStyleOf(1)->name, "texte");
}

TEST_F(ManuscriptView, TheTextExportIsTheHeaderTheStoryAndTwoLineEndsInTheInterfaceLanguage) {
    struct Case {
        int language;
        QString expected;
    };
    // Each expected string is the title, then the author and a tab, then the language's word for
    // manuscript and a blank line. After that comes each paragraph on its own line, where the
    // story's "\r" becomes "\n", and finally the two closing line ends. The curly apostrophe and
    // accents must pass through unchanged.
    const Case cases[] = {{0, QString::fromUtf8("T\nA\t\nManuscript\n\nL’été\nfini\n\n")},
                          {1, QString::fromUtf8("T\nA\t\nManuscrit\n\nL’été\nfini\n\n")}};
    for (const auto &c : cases) {
        useLanguage(c.language);
        // Each case builds its view on a new empty depot, so nothing from the earlier case is read
        // back into it.
        auto view = makeView(std::make_shared<ddDepot>());
        uiEvent e = show(view);
        type(view, e, QString::fromUtf8("L’été\rfini"));
        EXPECT_EQ(view->exportAsTXT(e), c.expected) << c.language;
    }
}

TEST_F(ManuscriptView, TheWebPageOfAFrenchStoryIsValidXhtmlInFrench) {
    // The title holds & and <, so the <title> check shows both are escaped. The author name
    // carries an accent.
    useLanguage(1, "Tom & Jerry <3", QString::fromUtf8("Zoé"));
    auto view = makeView(doc->depot());
    uiEvent e = show(view);
    type(view, e, "Chapitre un\rUn extrait\rDu texte ");
    // Caret 2 falls in "Chapitre un", whose 11 letters and "\r" end at 12. Style 2 is expected to
    // give StoryChap. Caret 14 falls in "Un extrait", whose style 1 is expected to give
    // StoryExtra.
    view->thePage->myEditor->setCaret(2);
    view->styleApplySpecial(e, 2);
    view->thePage->myEditor->setCaret(14);
    view->styleApplySpecial(e, 1);
    auto &editor = *view->thePage->myEditor;
    editor.selectCaretAtEnd();
    // Each pass turns one character style on at the story's end and types that style's name, so
    // the page holds inline runs for xmllint to check.
    for (const char *style : {"bold", "italic", "underline"}) {
        someParams on({style, true});
        editor.styleApply(e, on);
        type(view, e, QString(style) + " ");
    }
    // A page break followed by more text, so the export must also write something valid for the
    // break.
    view->styleApplyPageBreak(e);
    type(view, e, "Fin.");
    const QString page = view->exportAsHTML(e, QString());
    EXPECT_TRUE(page.contains("xml:lang='fr'"));
    EXPECT_TRUE(page.contains("<title>Tom &amp; Jerry &lt;3</title>"));
    EXPECT_TRUE(page.contains("<p class='StoryChap'>Chapitre un</p>"));
    EXPECT_TRUE(page.contains("<p class='StoryExtra'>"));
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    // The string checks above do not need xmllint; only the validation below does.
    PIM_NEEDS_TOOL(!xmllint.isEmpty(), "xmllint is not installed (libxml2-utils, w3c-sgml-lib)");
    QFile f(dir.filePath("story.html"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(page.toUtf8());
    f.close();
    QProcess lint;
    // --valid checks the page against the DTD its doctype names, and --nonet forbids fetching that
    // DTD. This is why the message above names the packages that provide it locally.
    lint.start(xmllint, {"--noout", "--nonet", "--valid", f.fileName()});
    // -1 waits with no time limit. On a non-zero exit the test prints xmllint's errors and the
    // whole page.
    ASSERT_TRUE(lint.waitForFinished(-1));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString() << page.toStdString();
}

TEST_F(ManuscriptView, ThePictureShowsTheWholePage) {
    auto view = makeView(doc->depot());
    uiEvent e = show(view);
    // The picture may be larger than the page, so only lower bounds are checked: the 540 by 786
    // page size asserted in the first test.
    const auto picture = view->exportAsPNG(e);
    ASSERT_TRUE(picture);
    EXPECT_GE(picture->width(), 540);
    EXPECT_GE(picture->height(), 786);
}

TEST_F(ManuscriptView, TheWordCountTellsTheFiguresOfTheFocusedTextOrThatNothingIsEdited) {
    auto view = makeView(doc->depot());
    uiEvent e = show(view);
    // For the words figure to reach 12 on a sentence with nine space-separated words, the counter
    // must also split at the hyphens and the apostrophe. Then arc-en-ciel counts as three and
    // l’horizon as two.
    type(view, e, QString::fromUtf8("Il était une fois un arc-en-ciel et l’horizon. Fin!"));
    wkspEditing::showWordCount(e);
    const auto *shown = dialogs->last("alert");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, docTexts::text("wordCountScreen"));
    const QStringList lines = shown->message.split('\n');
    // Six lines: a heading, an unchecked line, then four labeled figures. The labels come from
    // docTexts, so the test holds in any interface language.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], docTexts::text("wordcount04"));
    EXPECT_EQ(lines[2], docTexts::text("wordcount05") + "12");
    EXPECT_EQ(lines[3], docTexts::text("wordcount06") + "2");
    EXPECT_EQ(lines[4], docTexts::text("wordcount07") + "1");
    EXPECT_EQ(lines[5], docTexts::text("wordcount08") + "0");
    // Selecting 1 to 3 takes "Il". The message then starts with wordcount03 instead of wordcount04
    // and counts 1 word.
    view->thePage->myEditor->selectText(1, 3);
    wkspEditing::showWordCount(e);
    EXPECT_TRUE(dialogs->last("alert")->message.startsWith(docTexts::text("wordcount03")));
    EXPECT_TRUE(dialogs->last("alert")->message.contains(docTexts::text("wordcount05") + "1"));
    // With no active editor an alert is still shown, starting with wordcount01.
    canvas->activateEditor(e, nullptr);
    wkspEditing::showWordCount(e);
    EXPECT_TRUE(dialogs->last("alert")->message.startsWith(docTexts::text("wordcount01")));
}

TEST_F(ManuscriptView, TheStyleMenuAppliesAStyleOrAPageBreakOrOpensTheStylesDialog) {
    auto view = makeView(doc->depot());
    uiEvent e = show(view);
    type(view, e, "Titre");
    ASSERT_TRUE(view->btnStyles);
    QStringList keys;
    bool modifyDisabled = false;
    // Only the text entries are kept. modifyDisabled ends as the inactif flag of the last one,
    // menuStyl5, the entry that opens the styles dialog.
    for (const auto &s : view->btnStyles->menuStyles->items->spList)
        if (auto entry = std::dynamic_pointer_cast<menuPopupText>(s)) {
            keys << entry->myKey;
            modifyDisabled = entry->inactif;
        }
    EXPECT_EQ(keys, (QStringList{"menuStyl1", "menuStyl2", "menuStyl3", "menuStyl4", "menuStyl5"}));
    EXPECT_FALSE(modifyDisabled);
    const auto &text = *view->thePage->myEditor->src;
    view->btnStyles->choose(e, "menuStyl1");
    EXPECT_EQ(text.paragStyleOf(0)->name, "chapitre");
    view->btnStyles->choose(e, "menuStyl2");
    EXPECT_EQ(text.paragStyleOf(0)->name, "extrait");
    // menuStyl4 appends a paragraph end and the page-break character after "Titre", and the focus
    // stays in the page's editor.
    view->btnStyles->choose(e, "menuStyl4");
    EXPECT_EQ(text.xtractData(), QString("Titre\r") + QChar(12));
    EXPECT_EQ(canvas->theEditor(), view->thePage->myEditor);
    // menuStyl5 leaves the text unchanged and makes the styles box the canvas's dialog.
    view->btnStyles->choose(e, "menuStyl5");
    EXPECT_EQ(text.xtractData(), QString("Titre\r") + QChar(12));
    ASSERT_TRUE(view->stylesBox);
    EXPECT_EQ(canvas->theDialog(), view->stylesBox);
}

TEST_F(ManuscriptView, TheStyleMarksTellOnOffOrMixedInTheFocusedText) {
    auto view = makeView(doc->depot());
    uiEvent e = show(view);
    type(view, e, "ab");
    auto &editor = *view->thePage->myEditor;
    // Only "a" (1 to 2) turns bold. The cases then read a wholly bold selection as 1, a partly
    // bold one as 2, a selection without bold as 0, and italic, which is nowhere, as 0.
    editor.selectText(1, 2);
    someParams bold({"bold", true});
    editor.styleApply(e, bold);
    struct Case {
        int from, to;
        QString key;
        int state;
    };
    const Case cases[] = {{1, 2, "bold", 1}, {1, 3, "bold", 2}, {2, 3, "bold", 0}, {1, 3, "italic", 0}};
    for (const auto &c : cases) {
        editor.selectText(c.from, c.to);
        EXPECT_EQ(btnBoldItalicUnderline::styleState(e, c.key), c.state)
            << c.from << "-" << c.to << " " << c.key.toStdString();
    }
    canvas->activateEditor(e, nullptr);
    // -1 is the state when no editor is active.
    EXPECT_EQ(btnBoldItalicUnderline::styleState(e, "bold"), -1);
}

// A key typed in the story repaints, and sends to the window, the words and the caret it changed,
// not the page. (Every test program also paints each such frame whole and compares the pixels.)
// A very long story opens on its end, laid out where it is shown; spare time lays out the rest
// while what is on the screen keeps its place, and the page ends as tall as the whole story.
TEST_F(ManuscriptView, AVeryLongStoryIsLaidOutWhereItIsShownAndTheRestLeavesThatInPlace) {
    auto depot = doc->depot();
    uiEvent e = show(makeView(depot));
    QStringList parags;
    // Each paragraph repeats the sentence one to four times (1 + i % 4), so the 1500 paragraphs
    // differ in height.
    for (int i = 0; i < 1500; ++i)
        parags << QString("Once upon a time, %1 small dragons flew home. ").arg(i).repeated(1 + i % 4);
    // The first view was not kept, so it is taken back from the canvas, where show installed it.
    auto view = std::dynamic_pointer_cast<wkspEditView>(canvas->theDocument);
    ASSERT_TRUE(view);
    view->thePage->myEditor->changeSrcData(e, parags.join(QChar(13)));
    // Saving and reopening hands the second view a stored story that it has not yet laid out.
    auto again = makeView(saveAndReopen(depot));
    canvas->activateEditor(e, nullptr);
    show(again); // the caret goes to the story's end, and the view with it
    // A full draw lays out only what is shown. The assert that follows makes sure layout is
    // unfinished, so the rest of the test measures the spare-time work.
    canvas->forceRedraw = true;
    canvas->drawOwn();
    const auto &editor = again->thePage->myEditor;
    ASSERT_FALSE(editor->src->layoutFinished());
    // The caret's top in world units, converted to pixels by world2pixValue with two values from
    // the view's context.
    const auto caretOnScreen = [&] {
        return mathAndGraphics::world2pixValue(editor->topY + editor->chBegin.y, again->ctx->sy,
                                               again->ctx->z);
    };
    const double shownAt = caretOnScreen();
    ASSERT_GT(shownAt, 0);
    ASSERT_LT(shownAt, canvas->height());
    // At most 100 idle rounds, so a layout that never finishes fails below instead of hanging.
    for (int step = 0; step < 100 && !editor->src->layoutFinished(); ++step)
        canvas->runIdleWork();
    EXPECT_TRUE(editor->src->layoutFinished());
    canvas->drawOwn();
    // With the rest laid out above and below, the caret must stay within one pixel of where it
    // first appeared.
    EXPECT_NEAR(caretOnScreen(), shownAt, 1);
    EXPECT_GE(again->thePage->getBounds()->h(), editor->src->height);
}

// Tab in the story without notes, where Tab would come back to the page, leaves the caret where it
// was: the next words go on at the end, not at the story's beginning.
TEST_F(ManuscriptView, TabInTheStoryLeavesTheCaretWhereItWas) {
    auto view = makeView(doc->depot());
    show(view);
    // These keys go through the canvas, so Tab is routed as a pressed key rather than sent
    // straight to the editor.
    canvas->KeyDown("O");
    canvas->KeyDown("n");
    canvas->KeyDown("e");
    canvas->KeyDown(QString(QChar(9)));
    canvas->KeyDown("!");
    // The focus stays on the page and "!" lands right after "One", so the Tab neither moved the
    // caret nor typed into the story.
    EXPECT_EQ(canvas->theEditor(), view->thePage->myEditor);
    EXPECT_EQ(view->thePage->myEditor->src->xtractData(), "One!");
}

TEST_F(ManuscriptView, EachKeyRepaintsOnlyTheLinesItChanged) {
    auto view = makeView(doc->depot());
    show(view);
    // The host collects the region each draw sends to the window. It is cleared before every key,
    // so it holds only that key's repaint.
    regionHost host;
    canvas->setHost(&host);
    // One whole draw first, so the loop sees only the repaints caused by keys.
    canvas->forceRedraw = true;
    canvas->drawOwn();
    // Plain letters, a return (13), and two characters (8) that each remove the letter before the
    // caret, as the expected "dragon." shows.
    const QString keys =
        QString("Once upon a time") + QChar(13) + "a small dragon" + QChar(8) + QChar(8) + "on.";
    // A repaint passes when it covers less than a tenth of the window: with 900 by 600, under
    // 54000 of 540000 pixels.
    const qint64 window = qint64(canvas->width()) * canvas->height();
    for (const QChar key : keys) {
        host.shown = QRegion();
        canvas->KeyDown(QString(key));
        canvas->drawOwn();
        EXPECT_FALSE(host.shown.isEmpty()) << "key " << int(key.unicode());
        EXPECT_LT(bDisplayList::areaOf(host.shown) * 10, window)
            << "key " << int(key.unicode()) << " repainted " << host.shown.boundingRect().width() << " x "
            << host.shown.boundingRect().height();
    }
    EXPECT_EQ(view->thePage->myEditor->src->xtractData(),
              QString("Once upon a time") + QChar(13) + "a small dragon.");
    // The host is a local, so it is detached before it goes out of scope.
    canvas->setHost(nullptr);
}
