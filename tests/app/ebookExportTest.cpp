// ebookExportTest.cpp — a story's e-book: the project sheet, the chapters and styles of the
// manuscript and the booklet's pictures where their pages begin; the book made apart from the open
// story (its copy through the console) passes epubcheck.
#include "app/ebookExport.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "booklet/booklet.h"
#include "booklet/layoutPage.h"
#include "booklet/wkspLayoutView.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunFldImage.h"
#include "store/pValueTypes.h"
#include "support/requiredTool.h"
#include "support/zipReading.h"
#include "text/textStore.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/wkspDocument.h"

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A French story is built for each test with five paragraphs, a project sheet with author, summary
// and cover, and a booklet laid out on Letter pages.
struct Ebook : ::testing::Test {
    QTemporaryDir dir;
    std::shared_ptr<wkspDocument> doc;
    std::shared_ptr<wkspLayoutView> layout;
    uiCanvasPtr canvas = uiCanvas::create(1000, 700);

    void SetUp() override {
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        // The French interface makes the book's language "fr" and its contents heading "Table des
        // matières".
        docTexts::setInterfaceLanguage(1); // a story begun in French
        dialogs::install(std::make_shared<ScriptedDialogs>());
        zun::hooks() = {};
        // Value types, the booklet and the cards are registered before the document is constructed
        // below.
        pValueTypes::registerAll();
        textUtils::registerValueClasses();
        booklet::install();
        wkspCards::install();
        canvas->sleep();
        doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        canvas->undoHost = doc;
        uiEvent e(canvas);
        // A beginning, then two chapters, each heading on a page of its own.
        const auto edit = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
        ASSERT_TRUE(edit);
        auto &editor = *edit->thePage->myEditor;
        editor.typeText(e, "Il était une fois.\rLa mer\rLila nage.\rLa tempête\rUne vague arrive.");
        // Caret 20 falls in "La mer", which spans characters 19 to 24. Caret 39 falls in "La
        // tempête", which spans 37 to 46. Those two paragraphs become chapters.
        for (const int at : {20, 39}) {
            editor.setCaret(at);
            edit->thePage->styleApplySpecial(e, wkspPage::styleChapter);
        }
        // These sheet fields become the book's author and summary.
        ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplNom", "Zoé"));
        ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplAbs", "Lila vit au bord de la mer."));
        QImage cover(30, 40, QImage::Format_RGB32);
        cover.fill(Qt::blue);
        // The sheet's tplIMA1 image field supplies the book's 30 by 40 cover.
        const auto coverField = std::dynamic_pointer_cast<zunFldImage>(wkspCards::sheetField(*doc, "tplIMA1"));
        ASSERT_TRUE(coverField);
        coverField->setPicture(e, cover);
        layout = std::dynamic_pointer_cast<wkspLayoutView>(doc->layoutView());
        ASSERT_TRUE(layout);
        // A Letter page with 36-point margins.
        layout->printerSettings = std::make_shared<QPageLayout>(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                                QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        layout->textSource = nullptr;
        computeLayout();
    }
    void TearDown() override {
        docTexts::setInterfaceLanguage(0);
        dialogs::installQtDialogs();
    }
    // Makes the booklet the canvas's document, drops its formatted text and recomputes it from
    // phase 0. Call it again after the sheet or pages change.
    void computeLayout() {
        uiEvent e(canvas);
        canvas->theDocument = layout;
        layout->textFormated.reset();
        layout->changePhase(&e, 0, 0);
        layout->computeNow(e);
    }
};
} // namespace

TEST_F(Ebook, TheSheetTheChaptersAndThePicturesOfTheBookletPagesAreGathered) {
    ASSERT_GE(layout->pagesCount(), 2);
    QImage drawing(12, 12, QImage::Format_RGB32);
    drawing.fill(Qt::red);
    // The picture given to page 1 becomes book.pictures[0] with beforeParagraph 1, which is the
    // "La mer" heading.
    layout->pages(1)->setPicture(drawing); // the page "La mer" begins
    uiEvent e(canvas);
    ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplTit", "La mer de Lila"));
    computeLayout();
    // Gathers the book from the document and the computed booklet.
    const storyEbook::story book = ebookExport::of(*doc, layout.get());
    EXPECT_EQ(book.title, "La mer de Lila");
    EXPECT_EQ(book.author, "Zoé");
    EXPECT_EQ(book.summary, "Lila vit au bord de la mer.");
    EXPECT_EQ(book.language, "fr");
    EXPECT_EQ(book.words.contents, "Table des matières");
    EXPECT_EQ(book.cover.size(), QSize(30, 40));
    // The five paragraphs alternate: text, chapter, text, chapter, text.
    ASSERT_EQ(book.paragraphs.size(), 5u);
    const std::vector<storyEbook::paragraphKind> kinds = {
        storyEbook::paragraphKind::text, storyEbook::paragraphKind::chapter, storyEbook::paragraphKind::text,
        storyEbook::paragraphKind::chapter, storyEbook::paragraphKind::text};
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(book.paragraphs[i].kind, kinds[i]) << book.paragraphs[i].plain.toStdString();
    EXPECT_EQ(book.paragraphs[3].plain, "La tempête");
    ASSERT_EQ(book.pictures.size(), 1u);
    EXPECT_EQ(book.pictures[0].beforeParagraph, 1);
    EXPECT_TRUE(book.css.contains("h1.chapter {")) << book.css.toStdString();
    EXPECT_TRUE(book.css.contains("text-align: center")) << book.css.toStdString();
    // The same story gives the same book identifier.
    EXPECT_EQ(ebookExport::of(*doc, layout.get()).identifier, book.identifier);
}

TEST_F(Ebook, TheBookMadeApartFromTheOpenStoryPassesEpubcheck) {
    QImage drawing(12, 12, QImage::Format_RGB32);
    drawing.fill(Qt::red);
    // The picture of page 2 must reach the archive as images/picture1.png.
    layout->pages(2)->setPicture(drawing);
    ASSERT_FALSE(doc->docName().isEmpty()); // a book without a title takes the story's name
    const QString path = dir.filePath("La mer.epub");
    // Writes the book from a copy of the saved story through the console, not from the open
    // document.
    const ebookExport::result made = ebookExport::writeFromOpenStory(*doc, path, PIM_PROGRAM);
    ASSERT_TRUE(made.written) << made.error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto entries = zipEntries(file.readAll());
    EXPECT_FALSE(zipFile(entries, "OEBPS/images/cover.png").isEmpty());
    EXPECT_FALSE(zipFile(entries, "OEBPS/images/picture1.png").isEmpty()) << "the picture of the booklet page";
    EXPECT_TRUE(QString::fromUtf8(zipFile(entries, "OEBPS/nav.xhtml")).contains("La tempête"));
    // With no tplTit set here, the title is the story's name, escaped for XML.
    EXPECT_TRUE(QString::fromUtf8(zipFile(entries, "OEBPS/content.opf"))
                    .contains("<dc:title>" + storyEbook::xmlEscaped(doc->docName()) + "</dc:title>"))
        << doc->docName().toStdString();

    const QString jar = QStringLiteral("/usr/share/java/epubcheck.jar");
    // Skips the check when the epubcheck jar is not installed.
    PIM_NEEDS_TOOL(QFile::exists(jar), "epubcheck is not installed (Debian's epubcheck package)");
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start("java", {"-jar", jar, path});
    // Waits up to two minutes for the checker.
    ASSERT_TRUE(check.waitForFinished(120000));
    const QString said = QString::fromUtf8(check.readAll());
    EXPECT_EQ(check.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("No errors or warnings detected")) << said.toStdString();
}
