// The story as text and as a web page: the text header, escaping, the page's language, and a page
// that a validating XML parser accepts against the XHTML 1.0 Strict document type.
#include "workspace/manuscript/wkspStoryExport.h"

#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "support/requiredTool.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace wkspStoryExport;

// The third argument gets its own line between the author line, which ends in a tab, and a blank
// line. The story follows and is closed by two line feeds. The second case checks that curly
// quotes, œ and guillemets come out unchanged.
TEST(StoryExport, TextIsTheHeaderThenTheStoryThenTwoLineEnds) {
    EXPECT_EQ(txtExport("T", "A", "Manuscript", "Il pleut."), "T\nA\t\nManuscript\n\nIl pleut.\n\n");
    EXPECT_EQ(txtExport("T", "A", "Manuscrit", QString::fromUtf8("l’œil « ouvert »")),
              QString::fromUtf8("T\nA\t\nManuscrit\n\nl’œil « ouvert »\n\n"));
}

TEST(StoryExport, TitleAndAuthorAreEscapedAndTheLanguageIsTheDocuments) {
    // Language index 1 gives 'fr' here, and index 0 gives 'en' on the last line. The escaped title
    // must appear twice, in the head's title and in the StoryTitle paragraph. In the author,
    // double quotes become &quot; and angle brackets become &lt; and &gt;.
    const QString fr = htmlPage("Tom & Jerry <3", "\"Zoé\" <z>", 1, "<p class='StoryText'>x</p>\n");
    EXPECT_TRUE(fr.contains("<title>Tom &amp; Jerry &lt;3</title>"));
    EXPECT_TRUE(fr.contains("<p class='StoryTitle'>Tom &amp; Jerry &lt;3</p>"));
    EXPECT_TRUE(fr.contains(QString::fromUtf8("<p class='StoryAuthor'>&quot;Zoé&quot; &lt;z&gt;</p>")));
    EXPECT_TRUE(fr.contains("xml:lang='fr' lang='fr'"));
    EXPECT_FALSE(fr.contains("\r"));
    EXPECT_TRUE(htmlPage("t", "a", 0, QString()).contains("xml:lang='en' lang='en'"));
}

TEST(StoryExport, TheStoryBodyLosesFormFeedsAndWritesUnderlinesAsSpans) {
    EXPECT_EQ(xhtmlBody(QString("<p class='StoryText'>\fa<u>b</u></p>\n")),
              "<p class='StoryText'>a<span style='text-decoration: underline'>b</span></p>\n");
}

TEST(StoryExport, AFrenchStoryPageIsValidXhtmlStrict) {
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    PIM_NEEDS_TOOL(!xmllint.isEmpty(), "xmllint is not installed (libxml2-utils, w3c-sgml-lib)");
    textPresenter text;
    auto chapter = std::make_shared<paragStyle>();
    chapter->name = "chapitre";
    auto excerpt = std::make_shared<paragStyle>();
    excerpt->name = "extrait";
    auto bold = std::make_shared<textStyle>(), italic = std::make_shared<textStyle>(),
         underline = std::make_shared<textStyle>();
    bold->tBold = true;
    italic->tItalic = true;
    underline->tUnderline = true;
    // Each paragraph holds one thing the page must still render as valid markup: an ampersand in a
    // styled chapter paragraph, guillemets in italic, bold, underline, a form feed (character 12)
    // and an empty paragraph.
    text.addQuick("Chapitre 1 : Tom & Jerry", chapter, nullptr);
    text.addQuick(QString::fromUtf8("« Un extrait »"), excerpt, italic);
    text.addQuick("gras", nullptr, bold);
    text.addQuick("souligné", nullptr, underline);
    text.addQuick(QString(QChar(12)) + "Page suivante", nullptr, nullptr);
    text.addQuick(QString(), nullptr, nullptr);
    const QString page = htmlPage("Tom & Jerry <3", "Zoé", 1, text.exportAsHTML());
    QTemporaryDir dir;
    const QString path = dir.filePath("story.html");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(page.toUtf8());
    f.close();
    QProcess lint;
    // --noout prints nothing for a good page, and --nonet forbids fetching the document type over
    // the network, so it must be found locally. --valid checks the page against that document
    // type. A non-zero exit prints the parser's errors and the whole page.
    lint.start(xmllint, {"--noout", "--nonet", "--valid", path});
    // A timeout of -1 waits for xmllint however long it runs.
    ASSERT_TRUE(lint.waitForFinished(-1));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString() << page.toStdString();
    EXPECT_TRUE(page.contains("xml:lang='fr'"));
}
