// Printing a view to a PDF file through the print dialog: the pages, the footer in both languages,
// every line whole on some page whether the view is wide or narrow, the page setup the dialog
// opens on, and copies and ranges asked for in the dialog.
#include "pdfReading.h"
#include "rectView.h"

#include "docframe/docTexts.h"
#include "docframe/viewPrinting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Numbered lines of text, one every 20 world units from the top, as wide as asked.
class linesObject : public zunObject {
public:
    static constexpr double step = 20;
    int count;
    double width;

    linesObject(int n, double w) : count(n), width(w) { loc = std::make_shared<pPoint>(0, 0); }
    static QString lineName(int i) { return QStringLiteral("L%1").arg(i + 1, 4, 10, QChar(u'0')); }
    bRectPtr getBounds() override { return std::make_shared<bRect>(0, 0, width, count * step); }
    void draw(uiEvent &, bGraphics &g, bGraphics *) override {
        g.setForeColor(Qt::black);
        g.textSettings(QStringLiteral("DejaVu Sans"), 12, false, false, false);
        for (int i = 0; i < count; ++i)
            g.drawString(lineName(i), 0, i * step + 15);
    }
};

const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);

// The usable height of a page of a4 for content of that width, in world units.
double usableHeight(double width) {
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    probe.setPageLayout(a4);
    const bRect outer(-40, -40, width + 80, 40);
    return viewPrinting::measurePages(probe.width(), probe.height(), probe.resolution(), &outer, 0)
        .usableHeight;
}

struct printFixture : rectFixture {
    QTemporaryDir dir;
    QString pdf = dir.filePath("view.pdf");
    QList<QPageLayout> dialogLayouts; // what each confirmed print dialog opened on

    printFixture() {
        viewPrinting::lastConfirmedSetup().reset();
        dialogs->printerChoice = [this](QPrinter &p) {
            dialogLayouts << p.pageLayout();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        };
    }
    ~printFixture() { viewPrinting::lastConfirmedSetup().reset(); }
    void print() {
        dialogs->printAnswers.push_back(true);
        uiEvent e = event();
        view()->print(e);
    }
};

TEST(zunViewPrint, ThreePagesWithTheirFooterAndEveryLineWholeOnSomePageWideOrNarrow) {
    struct Case {
        double width;
        int language;
        QString footer;
    };
    const Case cases[] = {{2000, 0, "Page 2 of 3"}, {100, 1, "Page 2 de 3"}, {600, 0, "Page 2 of 3"}};
    const int language = docTexts::interfaceLanguage();
    for (const auto &c : cases) {
        printFixture f;
        const double usable = usableHeight(c.width);
        ASSERT_GT(usable, 3 * linesObject::step) << c.width;
        const int lines = int(std::ceil(2.5 * usable / linesObject::step));
        f.view()->contentObjectInsert(std::make_shared<linesObject>(lines, c.width), -1);
        f.view()->recalcBounds();
        const auto choose = f.dialogs->printerChoice;
        f.dialogs->printerChoice = [&](QPrinter &p) {
            choose(p);
            p.setPageLayout(a4);
        };
        docTexts::setInterfaceLanguage(c.language);
        f.print();
        docTexts::setInterfaceLanguage(language);

        ASSERT_EQ(pdfReading::pageCount(f.pdf), 3) << c.width;
        EXPECT_TRUE(pdfReading::pageText(f.pdf, 2).simplified().contains(c.footer)) << c.width;
        // A line counts where it lies whole between the header and the footer (36 points each).
        const QRectF paint = a4.paintRect(QPageLayout::Point);
        const double top = paint.top() + 36, bottom = paint.bottom() - 36;
        QSet<QString> whole;
        for (const auto &page : pdfReading::words(f.pdf))
            for (const auto &w : page.words)
                if (w.box.top() >= top && w.box.bottom() <= bottom) whole << w.text;
        for (int i = 0; i < lines; ++i)
            EXPECT_TRUE(whole.contains(linesObject::lineName(i)))
                << linesObject::lineName(i).toStdString() << " lost, width " << c.width;
    }
}

// The print dialog opens on the view's own page setup, else on the one confirmed last in any view,
// else on the default; printing never asks for a page setup first.
TEST(zunViewPrint, TheDialogOpensOnTheViewsSetupElseTheLastConfirmedElseTheDefault) {
    printFixture f;
    f.put(0, 0, 100, 100);
    f.print();
    ASSERT_EQ(f.dialogLayouts.size(), 1);
    EXPECT_EQ(f.dialogLayouts[0].pageSize().id(),
              QPrinter(QPrinter::HighResolution).pageLayout().pageSize().id());

    // Another view's page setup, confirmed: A5 across.
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                         QPageLayout::Millimeter);
    f.dialogs->printAnswers.push_back(true);
    auto choose = f.dialogs->printerChoice;
    f.dialogs->printerChoice = [&](QPrinter &p) { p.setPageLayout(a5); };
    uiEvent e = f.event();
    f.doc->others->printSetup(e);
    f.dialogs->printerChoice = choose;
    f.print();
    ASSERT_EQ(f.dialogLayouts.size(), 2);
    EXPECT_EQ(f.dialogLayouts[1].pageSize().id(), QPageSize::A5);
    EXPECT_EQ(f.dialogLayouts[1].orientation(), QPageLayout::Landscape);

    // This view's own: Letter.
    f.dialogs->printAnswers.push_back(true);
    f.dialogs->printerChoice = [&](QPrinter &p) {
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    };
    f.view()->printSetup(e);
    f.dialogs->printerChoice = choose;
    f.print();
    ASSERT_EQ(f.dialogLayouts.size(), 3);
    EXPECT_EQ(f.dialogLayouts[2].pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(f.dialogs->count("pageSetup"), 2);
    EXPECT_EQ(f.dialogs->count("printDialog"), 3);
    EXPECT_TRUE(f.doc->changed()) << "a page setup is kept with the document";

    // A cancelled page setup keeps what there was.
    f.dialogs->printAnswers.push_back(false);
    f.view()->printSetup(e);
    EXPECT_EQ(f.view()->printerSettings->pageSize().id(), QPageSize::Letter);
}

TEST(zunViewPrint, CopiesAndRangesAskedForInTheDialogArePrintedByTheProgram) {
    struct Case {
        int from, to, copies, pages; // pages 0: nothing printed, a beep
    };
    const Case cases[] = {{0, 0, 1, 3}, {0, 0, 2, 6}, {2, 3, 1, 2}, {2, 2, 2, 2}, {2, 9, 1, 2}, {4, 5, 1, 0}};
    for (const auto &c : cases) {
        printFixture f;
        const double usable = usableHeight(600);
        f.view()->contentObjectInsert(
            std::make_shared<linesObject>(int(2.5 * usable / linesObject::step), 600), -1);
        f.view()->recalcBounds();
        const auto choose = f.dialogs->printerChoice;
        f.dialogs->printerChoice = [&](QPrinter &p) {
            choose(p);
            p.setPageLayout(a4);
            p.setCopyCount(c.copies);
            if (c.from > 0) {
                p.setPrintRange(QPrinter::PageRange);
                p.setFromTo(c.from, c.to);
            }
        };
        f.print();
        const QString what = QString("%1-%2 x%3").arg(c.from).arg(c.to).arg(c.copies);
        EXPECT_EQ(f.dialogs->beeps, c.pages ? 0 : 1) << what.toStdString();
        EXPECT_EQ(c.pages ? pdfReading::pageCount(f.pdf) : 0, c.pages) << what.toStdString();
    }
}

} // namespace
