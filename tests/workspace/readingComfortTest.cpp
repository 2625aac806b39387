// Reading comfort in the manuscript: the page is laid out with wider lines and tinted on screen,
// while a picture of it (as a print) shows the story exactly as styled, and the story stays as it was.
#include "manuscriptFixture.h"

#include "docframe/pdfReading.h"

#include "base/prefs.h"
#include "text/readingComfort.h"
#include "text/textLook.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The user config folder points to a temporary one before the base SetUp runs. The six repeated
// sentences give a story of several lines, so a change of line spacing changes the laid-out
// height.
struct ReadingComfortOnScreen : ManuscriptFixture {
    QTemporaryDir config;

    void SetUp() override {
        prefs::setUserConfigFolder(config.path());
        ManuscriptFixture::SetUp();
        canvas->eventDraw = std::make_unique<uiEvent>(canvas);
        canvas->activateEditor(*canvas->eventDraw, view->thePage->myEditor);
        editor().typeText(*canvas->eventDraw,
                          QString("Once upon a time a small fox lived by the river. ").repeated(6));
        editor().cancelClose();
    }
    // Comfort settings are reset while the temporary folder is still set, and the folder is
    // cleared before the base teardown.
    void TearDown() override {
        readingComfort::set({});
        prefs::setUserConfigFolder(QString());
        ManuscriptFixture::TearDown();
    }
    QImage screen() {
        canvas->forceRedraw = true;
        canvas->drawOwn();
        return canvas->bufferView->image();
    }
    // Only red, green and blue are compared, so a difference in alpha does not hide a match.
    static bool shows(const QImage &image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        return false;
    }
};

TEST_F(ReadingComfortOnScreen, TheScreenShowsWiderLinesOnATintedPageAndAPictureShowsTheStoryAsStyled) {
    const QString story = editor().text();
    // The styled height and picture are taken before any comfort setting and serve as the
    // references.
    const double styledHeight = editor().src->height;
    const QImage styledPicture = view->exportAsPNG(*canvas->eventDraw)->image();

    // Changing the setting lays the page out again at once, so the height grows without a redraw
    // being asked for.
    readingComfort::set({false, true, readingComfort::tint::cream});
    const QColor cream = readingComfort::paper(Qt::white);
    ASSERT_NE(cream, QColor(Qt::white));
    EXPECT_GT(editor().src->height, styledHeight) << "laid out again at once, with wider lines";
    const double comfortHeight = editor().src->height;
    EXPECT_TRUE(shows(screen(), cream.rgb())) << "the page is tinted on screen";

    // The exported picture must match the styled one pixel for pixel. The screen must then return
    // to the comfort layout, with the text unchanged.
    const QImage picture = view->exportAsPNG(*canvas->eventDraw)->image();
    EXPECT_EQ(picture, styledPicture) << "the picture is the story as styled, on white paper";
    EXPECT_EQ(editor().src->height, comfortHeight) << "and the screen goes back to the reading look";
    EXPECT_EQ(editor().text(), story);

    // Clearing the settings gives back the exact styled height and removes the tint.
    readingComfort::set({});
    EXPECT_EQ(editor().src->height, styledHeight);
    EXPECT_FALSE(shows(screen(), cream.rgb()));
}

TEST_F(ReadingComfortOnScreen, APrintOfTheManuscriptIsTheStoryAsStyled) {
    QTemporaryDir out;
    // Each print is scripted: the printer writes a PDF under the given name, and the print dialog
    // is answered yes.
    auto print = [&](const QString &name) {
        const QString pdf = out.filePath(name);
        dialogs->printerChoice = [pdf](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        };
        dialogs->printAnswers.push_back(true);
        view->print(*canvas->eventDraw);
        return pdf;
    };
    const QString styled = print("styled.pdf");
    // Another face for the screen, with wider lines: neither is printed.
    textLooks::setOnScreen({"DejaVu Serif", 0.6});
    const double comfortHeight = editor().src->height;
    const QString comfort = print("comfort.pdf");
    // The two PDFs must match in page count, in the text of each page, and in the font list
    // pdffonts reports, and that list must hold no Serif face.
    ASSERT_EQ(pdfReading::pageCount(styled), pdfReading::pageCount(comfort));
    for (int page = 1; page <= pdfReading::pageCount(styled); ++page)
        EXPECT_EQ(pdfReading::pageText(comfort, page), pdfReading::pageText(styled, page)) << page;
    EXPECT_EQ(pdfReading::run("pdffonts", {comfort}), pdfReading::run("pdffonts", {styled}));
    EXPECT_FALSE(pdfReading::run("pdffonts", {comfort}).contains("Serif"));
    // Printing leaves the screen's own layout as it was.
    EXPECT_EQ(editor().src->height, comfortHeight) << "the screen keeps its look";
}
} // namespace
