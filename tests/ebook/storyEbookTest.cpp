// storyEbookTest.cpp — the e-book's archive (the type first and stored, every entry whole), where
// the story is cut into chapters, and what the package, the table of contents, the chapters and
// the covers hold.
#include "ebook/storyEbook.h"
#include "ebook/zipWriter.h"
#include "support/zipReading.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace storyEbook;

namespace {
// Each paragraph holds its kind, the words escaped for HTML and the words as typed, so "<far>"
// reaches a chapter only as "&lt;far&gt;".
paragraph text(const QString &words) { return {paragraphKind::text, words.toHtmlEscaped(), words}; }
paragraph heading(const QString &words) { return {paragraphKind::chapter, words.toHtmlEscaped(), words}; }

// The title's apostrophe and the author's ampersand test escaping in the package. The summary's
// two lines test how the back cover splits it. The five paragraphs make a preface plus two headed
// chapters. The pictures keyed 1 and 4 are expected in the second and third chapters as picture1
// and picture2.
story sample() {
    story s;
    s.title = QStringLiteral("Lila's Sea");
    s.author = QStringLiteral("Sam & Co");
    s.genre = QStringLiteral("Adventure");
    s.summary = QStringLiteral("Lila lives by the sea.\nOne night a wave came.");
    s.biography = QStringLiteral("I am ten.");
    s.language = QStringLiteral("fr");
    s.identifier = QStringLiteral("urn:uuid:00000000-0000-5000-8000-000000000001");
    s.modified = QDateTime(QDate(2026, 12, 14), QTime(10, 30, 0), Qt::UTC);
    s.cover = QImage(30, 40, QImage::Format_RGB32);
    s.cover.fill(Qt::blue);
    s.paragraphs = {text("Once upon a time."), heading("The Sea"), text("Lila swam <far>."), heading("The Storm"),
                    text("A wave came.")};
    QImage drawing(10, 10, QImage::Format_RGB32);
    drawing.fill(Qt::red);
    s.pictures = {{1, drawing}, {4, drawing}};
    return s;
}

// Reads the whole document. Only on a parse error does it write the reason and line into *why,
// which is then needed non-null.
bool wellFormed(const QByteArray &xml, QString *why) {
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    if (r.hasError()) *why = r.errorString() + QStringLiteral(" at line ") + QString::number(r.lineNumber());
    return !r.hasError();
}
} // namespace

// The type entry must come first, stored (method 0), holding exactly the media type. Every entry's
// checksum must match its data.
TEST(StoryEbook, TheTypeComesFirstStoredAndEveryEntryIsWhole) {
    const auto entries = zipEntries(epub(sample()));
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().name, "mimetype");
    EXPECT_EQ(entries.front().method, 0);
    EXPECT_EQ(entries.front().data, "application/epub+zip");
    for (const zipEntry &e : entries) {
        EXPECT_TRUE(e.crcHolds) << e.name.toStdString();
        // An entry counts as XML by its name's ending alone.
        const bool xml = e.name.endsWith(".xhtml") || e.name.endsWith(".xml") || e.name.endsWith(".opf");
        QString why;
        // The short circuit leaves non-XML entries unparsed, with an empty reason.
        EXPECT_TRUE(!xml || wellFormed(e.data, &why)) << e.name.toStdString() << ": " << why.toStdString();
    }
}

// Each expected cut is a title with a half-open paragraph range. In "text then headings" the text
// before "One" is [0,1) titled with the story, and "Two" runs [3,4) to the end.
TEST(StoryEbook, ChaptersBeginAtTheirHeadingsAndWhatComesBeforeIsTitledWithTheStory) {
    struct row {
        const char *name;
        std::vector<paragraph> paragraphs;
        std::vector<std::tuple<QString, int, int>> cuts;
    };
    // A leading heading leaves no empty story-titled preface. A blank heading starts no chapter.
    // No paragraphs at all still gives one empty chapter [0,0).
    const std::vector<row> rows = {
        {"no heading", {text("a"), text("b")}, {{"Tale", 0, 2}}},
        {"text then headings", {text("a"), heading("One"), text("b"), heading("Two")}, {{"Tale", 0, 1}, {"One", 1, 3}, {"Two", 3, 4}}},
        {"a heading first", {heading("One"), text("b")}, {{"One", 0, 2}}},
        {"an empty heading", {heading(" "), text("b")}, {{"Tale", 0, 2}}},
        {"nothing written", {}, {{"Tale", 0, 0}}},
    };
    for (const row &r : rows) {
        story s;
        s.title = QStringLiteral("Tale");
        s.paragraphs = r.paragraphs;
        const auto cuts = chaptersOf(s);
        ASSERT_EQ(cuts.size(), r.cuts.size()) << r.name;
        for (size_t i = 0; i < cuts.size(); ++i) {
            EXPECT_EQ(cuts[i].title, std::get<0>(r.cuts[i])) << r.name;
            EXPECT_EQ(cuts[i].first, std::get<1>(r.cuts[i])) << r.name;
            EXPECT_EQ(cuts[i].last, std::get<2>(r.cuts[i])) << r.name;
        }
    }
}

// Checks the package's metadata, its reading order, the contents page, where pictures land and
// both covers.
TEST(StoryEbook, ThePackageTheContentsTheChaptersAndTheCoversHoldTheStory) {
    const auto entries = zipEntries(epub(sample()));
    const QString opf = QString::fromUtf8(zipFile(entries, "OEBPS/content.opf"));
    // The title's apostrophe is expected as &#39; and the author's ampersand as &amp;.
    EXPECT_TRUE(opf.contains("<dc:title>Lila&#39;s Sea</dc:title>"));
    EXPECT_TRUE(opf.contains("<dc:creator>Sam &amp; Co</dc:creator>"));
    EXPECT_TRUE(opf.contains("<dc:language>fr</dc:language>"));
    // The modified time goes out in UTC, ending in Z.
    EXPECT_TRUE(opf.contains("<meta property=\"dcterms:modified\">2026-12-14T10:30:00Z</meta>"));
    EXPECT_TRUE(opf.contains("href=\"images/cover.png\" media-type=\"image/png\" properties=\"cover-image\""));
    EXPECT_TRUE(opf.contains("properties=\"nav\""));
    // Read in order: the cover, the chapters, the back cover.
    const qsizetype cover = opf.indexOf("idref=\"cover\""), first = opf.indexOf("idref=\"chapter1\""),
                    last = opf.indexOf("idref=\"chapter3\""), back = opf.indexOf("idref=\"back\"");
    // Each index must be found and increase: cover, first chapter, third chapter (the preface plus
    // two headings), back cover.
    EXPECT_TRUE(cover >= 0 && cover < first && first < last && last < back) << opf.toStdString();

    // The contents name the preface by the story's title and the other chapters by their headings.
    const QString nav = QString::fromUtf8(zipFile(entries, "OEBPS/nav.xhtml"));
    for (const char *entry : {">Lila&#39;s Sea</a>", ">The Sea</a>", ">The Storm</a>"})
        EXPECT_TRUE(nav.contains(entry)) << entry;

    // A picture on the page where a chapter starts opens that chapter, after its heading.
    const QString sea = QString::fromUtf8(zipFile(entries, "OEBPS/chapter2.xhtml"));
    // In the second chapter the heading comes first, then picture1, then the escaped text.
    const qsizetype title = sea.indexOf("<h1 class=\"chapter\">The Sea</h1>"), picture = sea.indexOf("images/picture1.png");
    EXPECT_TRUE(title >= 0 && title < picture && picture < sea.indexOf("Lila swam &lt;far&gt;.")) << sea.toStdString();
    const QString storm = QString::fromUtf8(zipFile(entries, "OEBPS/chapter3.xhtml"));
    // The second picture must come before the third chapter's text, and its image file must hold
    // data.
    EXPECT_LT(storm.indexOf("images/picture2.png"), storm.indexOf("A wave came.")) << storm.toStdString();
    EXPECT_FALSE(zipFile(entries, "OEBPS/images/picture2.png").isEmpty());
    // Chapters carry the story's language as xml:lang.
    EXPECT_TRUE(QString::fromUtf8(zipFile(entries, "OEBPS/chapter1.xhtml")).contains("xml:lang=\"fr\""));

    // The front cover shows the title, the genre and the cover image.
    const QString front = QString::fromUtf8(zipFile(entries, "OEBPS/cover.xhtml"));
    EXPECT_TRUE(front.contains("Lila&#39;s Sea") && front.contains("Adventure") && front.contains("images/cover.png"));
    const QString backCover = QString::fromUtf8(zipFile(entries, "OEBPS/back.xhtml"));
    // The summary's second line is expected as its own summary paragraph.
    EXPECT_TRUE(backCover.contains("<p class=\"summary\">One night a wave came.</p>"));
    EXPECT_TRUE(backCover.contains("I am ten."));
}

// With no cover, author or summary, the package names no cover image and no creator, and the
// reading order has no back cover. The empty chapter still holds a non-breaking space.
TEST(StoryEbook, AStoryWithoutCoverPictureSummaryOrAuthorStillMakesABook) {
    story s;
    s.title = QStringLiteral("Untitled");
    s.modified = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    s.identifier = QStringLiteral("urn:uuid:00000000-0000-5000-8000-000000000002");
    const auto entries = zipEntries(epub(s));
    const QString opf = QString::fromUtf8(zipFile(entries, "OEBPS/content.opf"));
    EXPECT_FALSE(opf.contains("cover-image"));
    EXPECT_FALSE(opf.contains("dc:creator"));
    EXPECT_FALSE(opf.contains("idref=\"back\""));
    EXPECT_TRUE(QString::fromUtf8(zipFile(entries, "OEBPS/chapter1.xhtml")).contains("&#160;"));
}

// 5000 repeated bytes shrink when deflated, so they take method 8. Two bytes do not shrink, so
// they are stored as method 0. Both come back unchanged with matching checksums.
TEST(ZipWriter, DeflatesWhatShrinksAndStoresWhatDoesNot) {
    zipWriter zip(QDateTime(QDate(2026, 12, 14), QTime(10, 30, 0)));
    const QByteArray repeated(5000, 'a'), tiny("ab");
    zip.addDeflated("many.txt", repeated);
    zip.addDeflated("tiny.txt", tiny);
    const auto entries = zipEntries(zip.finish());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].method, 8);
    EXPECT_EQ(entries[0].data, repeated);
    EXPECT_EQ(entries[1].method, 0);
    EXPECT_EQ(entries[1].data, tiny);
    EXPECT_TRUE(entries[0].crcHolds && entries[1].crcHolds);
}
