// layoutViewTest.cpp — the page layout view: the story flowed into pages, kept and removed pages,
// deletion and undo, what is saved, and the booklet printed to PDF through a scripted print dialog;
// the page number typed in the navigator, stopping the page adding, the bottom panel's layout, the
// cover from the project sheet and the back cover as printed.
#include "booklet/booklet.h"
#include "booklet/wkspLayoutView.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/pdfReading.h"
#include "docframe/viewPrinting.h"
#include "docframe/zun.h"
#include "store/appLibrary.h"
#include "store/appLibraryPacker.h"
#include "store/pValueTypes.h"
#include "support/requiredTool.h"
#include "text/textMeasurer.h"
#include "text/textPresenter.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspViews.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QStringList openings = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"};

// n paragraphs, each starting a page of its own, opening with a word of its own.
QString pagedStory(int n) {
    QStringList parags;
    for (int i = 0; i < n; ++i)
        parags << (i ? QStringLiteral("\f") : QString()) + openings[i] + QStringLiteral(" went to the sea.");
    return parags.join(u'\r');
}

// Words enough for several pages of one flowing paragraph each.
QString longStory(int words) {
    QStringList w;
    for (int i = 0; i < words; ++i)
        w << QStringLiteral("w%1").arg(i);
    return w.join(u' ');
}

QString run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct LayoutView : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(1000, 700);
    std::shared_ptr<wkspDocument> doc;
    wkspLayoutViewPtr view;
    std::shared_ptr<textPresenter> story = std::make_shared<textPresenter>();
    QTemporaryDir dir;

    void SetUp() override {
        dialogs::install(script);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        docTexts::setInterfaceLanguage(0);
        pValueTypes::registerAll();
        textUtils::registerValueClasses();
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        booklet::install();
        zun::hooks() = {};
        canvas->sleep();
        open(nullptr);
    }
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    // A new document, or the one saved at path.
    void open(const QString *path) {
        doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(path ? doc->constructOpen(*path) : doc->constructNew(1));
        view = std::dynamic_pointer_cast<wkspLayoutView>(doc->viewByID(doc->viewByName("zon9")));
        ASSERT_TRUE(view);
        view->textSource = [this] { return story; };
        canvas->undoHost = doc;
        canvas->theDocument = view;
    }
    uiEvent event() { return uiEvent(canvas); }
    // Letter landscape, two pages per sheet, both sides.
    void letterBooklet(bool covers) {
        view->printerSettings = std::make_shared<QPageLayout>(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                              QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        view->infoLayout->pagesBySheet = 2;
        view->infoLayout->rectoVerso = true;
        view->infoLayout->withCover = view->infoLayout->withBack = covers;
    }
    // As on entering the view: a fresh copy of the story, then every step.
    void compute() {
        view->textFormated.reset();
        auto e = event();
        view->changePhase(&e, 0, 0);
        view->computeNow(e);
        ASSERT_EQ(view->phase, 1);
    }
    void tell(const QString &text) { story->becomesWith(text, nullptr); }
    int pageCount() const { return view->pagesCount() + 1; }
    QString opening(int page) const {
        const auto p = view->pages(page);
        if (!p || p->myStart.pgiNo >= int(story->chops.size())) return {};
        return story->chops[size_t(p->myStart.pgiNo)]->xtractData().remove(QChar(12)).section(u' ', 0, 0);
    }
    // Prints through the Print button with a print dialog answering these pages and copies to PDF.
    QString printToPdf(std::optional<std::pair<int, int>> pages, int copies) {
        const QString path = dir.filePath(QStringLiteral("print%1.pdf").arg(++printed));
        script->printAnswers = {true};
        script->printPages = pages;
        script->printCopies = copies;
        script->printerChoice = [path](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
        };
        auto e = event();
        view->print(e);
        return path;
    }
    int printed = 0;
};

// The view on the canvas of a real widget, driven by key presses.
struct LayoutViewKeys : LayoutView {
    std::unique_ptr<uiCanvasWidget> widget;
    void SetUp() override {
        widget = std::make_unique<uiCanvasWidget>();
        widget->resize(1000, 700);
        widget->show();
        canvas = widget->canvas();
        LayoutView::SetUp();
    }
    void TearDown() override {
        canvas->theDocument = nullptr;
        LayoutView::TearDown();
    }
    void press(Qt::Key key) { QTest::keyClick(widget.get(), key); }
    void type(const QString &text) { QTest::keyClicks(widget.get(), text); }
};

bool hasPoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }
} // namespace

TEST_F(LayoutView, TheStoryFlowsOnePagePerPageBreakAndThePagesAreImposed) {
    letterBooklet(false);
    tell(pagedStory(6));
    compute();
    ASSERT_EQ(pageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(opening(i), openings[i]) << i;
        EXPECT_EQ(view->pages(i)->isVerso, i % 2 == 1) << i;
    }
    using S = std::vector<layoutSheet>;
    EXPECT_EQ(view->sheets, (S{{{3, 0}}, {{1, 2}}, {{-1, 4}}, {{5, -1}}}));
    EXPECT_EQ(view->information, "Total: 6 pages, 2 sheets"); // four sides, printed front and back
    EXPECT_FALSE(view->textPointer.inactive);
}

TEST_F(LayoutView, WhenTheStoryEndsEarlyOnlyEmptyTextPagesGo) {
    letterBooklet(false);
    tell(pagedStory(6));
    compute();
    view->pages(3)->setStyle(2, false, false); // a page with room for a picture
    view->pages(5)->setPicture(QImage(8, 8, QImage::Format_RGB32));
    const auto kept3 = view->pages(3), kept5 = view->pages(5);
    tell(pagedStory(3));
    compute();
    ASSERT_EQ(pageCount(), 5);
    EXPECT_EQ(view->pages(3), kept3);
    EXPECT_EQ(view->pages(4), kept5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view->pages(i)->isVerso, i % 2 == 1) << i;
}

TEST_F(LayoutView, DeletingAPageThatHoldsTextLeavesEveryWordPlaced) {
    view->printerSettings = std::make_shared<QPageLayout>(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                          QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    tell(longStory(1500));
    compute();
    const int before = pageCount();
    ASSERT_GT(before, 2);
    auto e = event();
    view->selectPage(e, 1);
    view->deletePage(e);
    compute();
    EXPECT_EQ(pageCount(), before);
    EXPECT_FALSE(view->textPointer.inactive) << "text left over";
    // The pages follow each other without a gap.
    for (int i = 1; i < pageCount(); ++i)
        EXPECT_GT(view->pages(i)->myStart.wrapLine + 1000 * view->pages(i)->myStart.pgiNo,
                  view->pages(i - 1)->myStart.wrapLine + 1000 * view->pages(i - 1)->myStart.pgiNo);
}

TEST_F(LayoutView, UndoingAnArrangementChangeOnThreePagesRestoresAllThree) {
    letterBooklet(false);
    tell(pagedStory(4));
    compute();
    view->pages(1)->setStyle(3, true, true);
    for (int i : {0, 1, 2})
        view->selectAdd(view->pages(i));
    auto e = event();
    view->setPageStyle(e, 2);
    for (int i : {0, 1, 2})
        EXPECT_EQ(view->pages(i)->layStyle, 2);
    undos::doUndo(e);
    EXPECT_EQ(view->pages(0)->layStyle, 0);
    EXPECT_EQ(view->pages(1)->layStyle, 3);
    EXPECT_TRUE(view->pages(1)->textOnTop);
    EXPECT_EQ(view->pages(2)->layStyle, 0);
    EXPECT_EQ(view->pages(3)->layStyle, 0);
}

TEST_F(LayoutView, ATextAreaLowerThanALineStillEndsTheFlow) {
    view->printerSettings = std::make_shared<QPageLayout>(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                          QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    view->infoLayout->margVerti = {520, 528}; // 8 pixels of text height, lines of 16
    tell(longStory(200));
    compute();
    EXPECT_GT(pageCount(), 1);
    EXPECT_LE(pageCount(), 200);
    EXPECT_FALSE(view->textPointer.inactive);
}

TEST_F(LayoutView, MarginsLeavingNoTextAreaFlowNothingAndPrintingBeeps) {
    letterBooklet(false);
    view->infoLayout->margHoriz = {400, 400};
    tell(pagedStory(3));
    compute();
    EXPECT_TRUE(view->marginAlert());
    EXPECT_EQ(pageCount(), 0);
    const int beeps = script->beeps;
    printToPdf(std::nullopt, 1);
    EXPECT_EQ(script->beeps, beeps + 1);
    EXPECT_EQ(script->count("printDialog"), 0);
    EXPECT_EQ(view->lastPrintedSides, 0);
}

TEST_F(LayoutView, SavingAndReopeningKeepsTheSettingsThePagesAndThePageSetup) {
    letterBooklet(true);
    tell(pagedStory(3));
    compute();
    auto e = event();
    view->selectPage(e, 1);
    view->setPageStyle(e, 2);
    view->setPageTextTop(e, true);
    view->pages(1)->border = 40;
    view->pages(1)->setPicture(QImage(20, 10, QImage::Format_RGB32));
    view->printerSettingsSaved->text = viewPrinting::pageLayoutText(*view->printerSettings);
    const QString path = dir.filePath("booklet.pim");
    ASSERT_TRUE(doc->saveAsPath(path));
    open(&path);
    ASSERT_TRUE(view->printerSettings);
    EXPECT_EQ(view->printerSettings->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(view->infoLayout->pagesBySheet, 2);
    EXPECT_TRUE(view->infoLayout->rectoVerso);
    EXPECT_TRUE(view->infoLayout->withCover);
    ASSERT_EQ(pageCount(), 3);
    EXPECT_EQ(view->pages(1)->layStyle, 2);
    EXPECT_TRUE(view->pages(1)->textOnTop);
    EXPECT_EQ(view->pages(1)->border, 40);
    ASSERT_TRUE(view->pages(1)->picture());
    EXPECT_EQ(view->pages(1)->picture()->width(), 20);
    EXPECT_EQ(view->workPage(), 1);
}

TEST_F(LayoutView, CopiesOfARangeComeSideBySideAndTheRangeCountsCoverSheetsFirst) {
    PIM_NEEDS_TOOL(hasPoppler(), "pdftotext is not installed (poppler-utils)");
    letterBooklet(false);
    tell(pagedStory(6));
    compute();
    // Sides 2 and 3 are (1|2) and (−|4): each three times, the printer's own count kept at 1.
    const QString pdf = printToPdf(std::pair{2, 3}, 3);
    EXPECT_EQ(view->lastPrintedSides, 6);
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+6\\b")));
    for (int page = 1; page <= 6; ++page) {
        const QString text = run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        EXPECT_EQ(text.contains("Bravo"), page <= 3) << page;
        EXPECT_EQ(text.contains("Echo"), page > 3) << page;
    }
    // With a cover and a back cover on one page per sheet, a range ending within the cover sheets.
    view->infoLayout->pagesBySheet = 1;
    view->infoLayout->withCover = view->infoLayout->withBack = true;
    compute();
    const QString covers = printToPdf(std::pair{1, 2}, 1);
    EXPECT_EQ(view->lastPrintedSides, 2);
    EXPECT_TRUE(run("pdfinfo", {covers}).contains(QRegularExpression("Pages:\\s+2\\b")));
    EXPECT_FALSE(run("pdftotext", {covers, "-"}).contains("Alpha"));
}

TEST_F(LayoutView, ACancelledOrEmptyPrintRunStartsNoJob) {
    letterBooklet(false);
    tell(pagedStory(1));
    compute();
    view->infoLayout->whichSheetsToPrint = 2; // the backs of a one-page booklet: there are none
    const int beeps = script->beeps;
    const QString pdf = printToPdf(std::nullopt, 1);
    EXPECT_EQ(script->count("alert"), 1); // the turn-over message first
    EXPECT_EQ(script->beeps, beeps + 1);
    EXPECT_FALSE(QFile::exists(pdf));
    view->infoLayout->whichSheetsToPrint = 0;
    script->printAnswers = {false};
    auto e = event();
    view->print(e);
    EXPECT_EQ(view->lastPrintedSides, 0);
}

TEST_F(LayoutViewKeys, APageNumberTypedInTheNavigatorGoesToThatPage) {
    letterBooklet(false);
    tell(pagedStory(6));
    compute();
    press(Qt::Key_2); // the pages screen
    ASSERT_EQ(view->workScreen, 1);
    ASSERT_EQ(view->workPage(), 0);
    const auto field = view->pageNumberField();
    struct Case {
        const char *typed;
        Qt::Key then;
        int page, beeps;
    };
    const Case cases[] = {
        {"4", Qt::Key_Return, 3, 0},  {"2", Qt::Key_Enter, 1, 0}, {"6", Qt::Key_Tab, 5, 0},
        {"0", Qt::Key_Return, 0, 0},  // before the first page: the first
        {"99", Qt::Key_Return, 5, 0}, // past the last page: the last
        {"c5", Qt::Key_Return, 4, 1}, // a letter beeps and does nothing (no arrangement key)
        {"", Qt::Key_Return, 4, 0},   // the number as it stands
        {"3", Qt::Key_Escape, 4, 0},  // given up: the page stays, and its number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        press(Qt::Key_Tab);
        ASSERT_EQ(canvas->theEditor(), field);
        EXPECT_TRUE(field->hasSelection()) << "the number selected, ready to be typed over";
        const int beeps = script->beeps;
        type(QString::fromLatin1(c.typed));
        press(c.then);
        EXPECT_EQ(view->workPage(), c.page);
        EXPECT_EQ(field->text(), QString::number(c.page + 1));
        EXPECT_EQ(script->beeps, beeps + c.beeps);
        EXPECT_FALSE(canvas->theEditor()) << "the keyboard goes back to the pages";
        EXPECT_EQ(view->pages(c.page)->layStyle, 0);
    }
    press(Qt::Key_Right); // the keys reach the view again
    EXPECT_EQ(view->workPage(), 5);
}

TEST_F(LayoutView, EscapeStopsAddingPagesAndTheNextComputationPlacesTheRest) {
    view->printerSettings = std::make_shared<QPageLayout>(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                          QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    view->infoLayout->rectoVerso = true;
    QStringList parags;
    for (int i = 0; i < 40; ++i)
        parags << (i ? QStringLiteral("\f") : QString()) + QStringLiteral("Page %1 of a long story.").arg(i + 1);
    tell(parags.join(u'\r'));
    compute();
    const int all = pageCount();
    ASSERT_GT(all, 3 * wkspLayoutView::pagesPerFrame);
    // Again from an empty booklet, one frame at a time, as on screen.
    while (view->pagesCount() >= 0)
        view->pagesRemove(view->pagesCount());
    auto e = event();
    const auto frame = [&] {
        ++view->framesDrawn;
        view->nextFrame(e);
    };
    view->changePhase(&e, 2, 2);
    frame();
    EXPECT_EQ(pageCount(), wkspLayoutView::pagesPerFrame) << "a few pages per frame";
    EXPECT_TRUE(view->addingPages);
    frame();
    EXPECT_EQ(pageCount(), 2 * wkspLayoutView::pagesPerFrame);
    EXPECT_EQ(view->panelNote(), docTexts::text("LAYadding")) << "the pupil is told how to stop";
    canvas->KeyDown(QString(QChar(27)));
    for (int guard = 0; view->phase == 2 && guard < 10; ++guard)
        frame();
    ASSERT_EQ(view->phase, 1);
    const int kept = pageCount();
    EXPECT_EQ(kept, 2 * wkspLayoutView::pagesPerFrame) << "no page after the Escape";
    EXPECT_TRUE(view->textPointer.inactive) << "the rest of the story waits";
    // The pages made so far: recto and verso in turn, one after the other, imposed.
    for (int i = 1; i < kept; ++i) {
        EXPECT_EQ(view->pages(i)->isVerso, i % 2 == 1) << i;
        EXPECT_GT(view->pages(i)->myStart.wrapLine + 1000 * view->pages(i)->myStart.pgiNo,
                  view->pages(i - 1)->myStart.wrapLine + 1000 * view->pages(i - 1)->myStart.pgiNo);
    }
    EXPECT_EQ(view->sheets.size(), size_t(kept));
    EXPECT_NE(view->information.indexOf(QString::number(kept)), -1) << view->information.toStdString();
    // The next computation (here: both sides again) goes on to the end of the story.
    view->setRectoVerso(e, false);
    view->setRectoVerso(e, true);
    for (int guard = 0; view->phase == 2 && guard < 100; ++guard)
        frame();
    EXPECT_EQ(pageCount(), all);
    EXPECT_FALSE(view->textPointer.inactive) << "text left over";
}

TEST_F(LayoutView, NothingInTheBottomPanelTouchesAnythingElse) {
    // The panel's own pictures and button frames, as the program has them.
    QStringList paths;
    const QDir pictures(QStringLiteral(PIM_SOURCE_DIR "/resources/pictures"));
    const QRegularExpression panel(QStringLiteral("layout|5pages|goPrev|goNext|txtTop|txtBot|PRINT|jumbo|little|"
                                                  "tool|radio|checked|arrow|marqrela"));
    for (const QString &name : pictures.entryList({QStringLiteral("*.svg")}))
        if (panel.match(name).hasMatch()) paths << pictures.filePath(name);
    ASSERT_TRUE(appLibraryPacker::pack(paths, dir.filePath("panel.vPref"), nullptr) &&
                zun::loadAppLibrary(dir.filePath("panel.vPref"), nullptr));
    letterBooklet(true);
    tell(pagedStory(6));
    compute();
    auto e0 = event();
    view->selectPage(e0, 2);
    for (const QSize size : {QSize(767, 560), QSize(1000, 700), QSize(1280, 740)})
        for (int screen = 0; screen < 3; ++screen) {
            const auto c = uiCanvas::create(size.width(), size.height());
            c->sleep();
            c->theDocument = view;
            uiEvent e(c);
            view->workScreen = screen;
            const auto parts = view->panelParts(e);
            const std::string where = QStringLiteral("%1 x %2, screen %3").arg(size.width()).arg(size.height())
                                          .arg(screen).toStdString();
            ASSERT_GE(parts.size(), 6u) << where;
            for (size_t i = 0; i < parts.size(); ++i) {
                const bRect &r = parts[i].r;
                const std::string name = where + ": " + parts[i].name.toStdString();
                EXPECT_GT(r.w(), 0) << name;
                EXPECT_LE(r.x() + r.w(), size.width()) << name;
                if (parts[i].name != "previous step") { // that one is cut by the canvas's edge
                    EXPECT_GE(r.x(), 0) << name;
                }
                for (size_t k = i + 1; k < parts.size(); ++k) {
                    bRect grown(r.x() - 1, r.y() - 1, r.w() + 2, r.h() + 2); // touching counts
                    EXPECT_FALSE(grown.intersects(parts[k].r)) << name << " and " << parts[k].name.toStdString();
                }
            }
        }
    zun::closeAppLibrary();
}

TEST_F(LayoutView, TheCoverShowsTheTitleAndAuthorOfTheProjectSheet) {
    wkspCards::install();
    letterBooklet(true);
    tell(pagedStory(2));
    auto e = event();
    ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplTit", "The Lighthouse"));
    ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplNom", "Zoé"));
    compute();
    ASSERT_TRUE(view->coverFront);
    EXPECT_EQ(view->coverFront->texts.title, "The Lighthouse");
    EXPECT_EQ(view->coverFront->texts.author, "ZOÉ");
    // Changed on the sheet later: the next computation shows the new title.
    ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplTit", "The Storm"));
    compute();
    EXPECT_EQ(view->coverFront->texts.title, "The Storm");
}

namespace {
// The words of two lines lie over each other when their boxes share more than a quarter of the
// lower one's height and some width.
bool overlap(const QRectF &a, const QRectF &b) {
    const QRectF both = a.intersected(b);
    return both.width() > 0.5 && both.height() > 0.25 * std::min(a.height(), b.height());
}
} // namespace

// The back cover as printed: a summary and a biography of several paragraphs, short ones and one
// that wraps, give every line its own place on the paper, and the author's empty photo frame (a
// blue outline on screen) prints nothing.
TEST_F(LayoutView, EveryLineOfThePrintedBackCoverHasItsOwnPlace) {
    PIM_NEEDS_TOOL(hasPoppler(), "pdftotext is not installed (poppler-utils)");
    wkspCards::install();
    letterBooklet(true);
    tell(pagedStory(2));
    auto e = event();
    const QString wrapping =
        "The wind blew all night long over the roofs and the boats of the little harbour town";
    ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplAbs",
                                         "Lila lives by the sea.\rOne night a wave came.\r" + wrapping));
    ASSERT_TRUE(wkspCards::setSheetValue(e, *doc, "tplBio", "I am ten.\rI like boats."));
    compute();
    const QString pdf = printToPdf(std::pair{1, 1}, 1); // the cover sheet: the back cover on its left
    const auto pages = pdfReading::words(pdf);
    ASSERT_EQ(pages.size(), 1);
    const auto &words = pages[0].words;
    QStringList all;
    for (const auto &w : words)
        all << w.text;
    for (const char *expected : {"Lila", "wave", "harbour", "ten.", "boats."})
        EXPECT_TRUE(all.contains(expected)) << expected << " in " << all.join(' ').toStdString();
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype k = i + 1; k < words.size(); ++k)
            EXPECT_FALSE(overlap(words[i].box, words[k].box))
                << words[i].text.toStdString() << " and " << words[k].text.toStdString();
    // No frame blue anywhere on the printed sheet.
    const QString png = dir.filePath("cover");
    run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, png});
    const QImage sheet(png + ".png");
    ASSERT_FALSE(sheet.isNull());
    int blue = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QColor c = sheet.pixelColor(x, y);
            blue += c.blue() - c.red() > 60 && c.blue() - c.green() > 60 ? 1 : 0;
        }
    EXPECT_EQ(blue, 0);
}
