// Links added to a finished PDF, read back by poppler's own tools as a PDF viewer reads them.
#include <gtest/gtest.h>

#include "help/pdfLinks.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Two A4 pages with a word on each, where the links will lie.
QByteArray twoPages() {
    // Builds a plain two-page PDF with QPdfWriter, adds links with pdfLinks::addLinks, and checks
    // the result with poppler's pdfinfo and pdftohtml. One link jumps to the second page and one
    // opens another PDF file; each must appear over its word, and the original bytes must come
    // unchanged at the start of the output. A second test feeds input the code cannot handle and
    // expects an empty result and a reason.
    QByteArray bytes;
    {
        // The directory lives only in this block, so the file is read back before it is removed.
        QTemporaryDir dir;
        const QString path = dir.filePath("plain.pdf");
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72); // one device pixel per point
        QPainter painter(&writer);
        painter.setFont(QFont("DejaVu Sans", 20));
        // At 72 dpi device units are points; the baseline sits at y = 120, inside the first link's
        // rectangle from y 95 to 130.
        painter.drawText(QPointF(100, 120), "forward");
        writer.newPage();
        painter.drawText(QPointF(100, 420), "elsewhere");
        painter.end();
        QFile file(path);
        // If the file cannot be opened the bytes stay empty, which the %PDF check then rejects.
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    }
    return bytes;
}

struct Tool {
    // -1 means the tool crashed or never ran, since a real exit code is kept only on a normal
    // exit.
    int code = -1;
    QString out, err;
};
Tool run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(PdfLinks, AViewerFindsEveryLinkWithItsTargetAndTheDocumentStaysWhole) {
    const QByteArray plain = twoPages();
    ASSERT_TRUE(plain.startsWith("%PDF"));
    // Page indexes start at 0: the first link lies on page 0 and targets page index 1, which
    // pdftohtml shows as #2; the second has target -1 and a file name, so it opens that file.
    const std::vector<pdfLinks::Link> links = {
        {0, QRectF(95, 95, 120, 35), 1, 380, {}},
        {1, QRectF(95, 395, 140, 35), -1, 0, QString("Other guide (2).pdf")},
    };
    QString why;
    const QByteArray linked = pdfLinks::addLinks(plain, links, &why);
    ASSERT_FALSE(linked.isEmpty()) << why.toStdString();
    // The output must begin with the input bytes, so the links are appended after the original
    // document.
    EXPECT_TRUE(linked.startsWith(plain)) << "what was written stays as it was";

    QTemporaryDir dir;
    QFile file(dir.filePath("linked.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(linked);
    file.close();

    const Tool info = run("pdfinfo", {file.fileName()});
    EXPECT_EQ(info.code, 0);
    // poppler writes cross-reference complaints to stderr, so an empty stderr shows the appended
    // structures read cleanly.
    EXPECT_TRUE(info.err.isEmpty()) << "a damaged cross-reference is reported: " << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+2\\n")));

    const Tool xml = run("pdftohtml", {"-xml", "-i", "-q", "-stdout", file.fileName()});
    ASSERT_EQ(xml.code, 0) << xml.err.toStdString();
    EXPECT_TRUE(xml.err.isEmpty()) << xml.err.toStdString();
    EXPECT_TRUE(xml.out.contains(QRegularExpression("<a href=\"[^\"]*#2\">forward</a>"))) << xml.out.toStdString();
    // The parentheses and dot are escaped for the regex; the file name must survive with its
    // spaces and parentheses.
    EXPECT_TRUE(xml.out.contains(QRegularExpression("<a href=\"Other guide \\(2\\)\\.pdf[^\"]*\">elsewhere</a>")))
        << xml.out.toStdString();
}

TEST(PdfLinks, ADocumentNotLaidOutAsExpectedGivesNothingAndSaysWhy) {
    const QByteArray plain = twoPages();
    struct Case {
        const char *name;
        QByteArray pdf;
        std::vector<pdfLinks::Link> links;
    };
    // Page index 2 does not exist in a two-page document, nor does target 5; renaming startxref
    // leaves no pointer to the cross-reference table.
    const Case cases[] = {
        {"not a PDF", "hello", {{0, QRectF(0, 0, 10, 10), 0, 0, {}}}},
        {"a link on a page the document does not have", plain, {{2, QRectF(0, 0, 10, 10), 0, 0, {}}}},
        {"a link to a page the document does not have", plain, {{0, QRectF(0, 0, 10, 10), 5, 0, {}}}},
        {"no cross-reference table", QByteArray(plain).replace("startxref", "startxyz"),
         {{0, QRectF(0, 0, 10, 10), 1, 0, {}}}},
    };
    for (const Case &c : cases) {
        QString why;
        EXPECT_TRUE(pdfLinks::addLinks(c.pdf, c.links, &why).isEmpty()) << c.name;
        EXPECT_FALSE(why.isEmpty()) << c.name;
    }
    // With no links the input comes back unchanged, and no reason is asked for.
    EXPECT_EQ(pdfLinks::addLinks(plain, {}), plain) << "no link: the document as it was";
}
