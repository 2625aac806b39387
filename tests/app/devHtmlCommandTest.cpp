// The developer console's "html" command prints a plain text file as story-body HTML.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/devConsole.h"

namespace {

// The exit code and both captured streams of one console run.
struct Ran {
    int code;
    QString out, err;
};

Ran runHtml(const QStringList &args) {
    Ran r;
    // Both streams write into the returned record's own strings.
    QTextStream outStream(&r.out), errStream(&r.err);
    r.code = devConsole::run(args, outStream, errStream);
    return r;
}

// The trailing blank line, "\n\n", yields one empty StoryText paragraph, and nothing follows the
// last line end. "# " (with its space) marks a chapter, and the "\r" of a CRLF line end is
// dropped. "> " marks an extract, whose quotes, ampersand and angle brackets come out as entities.
TEST(DevHtmlCommand, MarkedLinesBecomeChapterExtractAndTextParagraphs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("story.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString::fromUtf8("# Le départ\r\n> \"Fish & <chips>\"\nPlain line\n#no space\n\n").toUtf8());
    f.close();

    const Ran r = runHtml({"html", path});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(r.out, QString::fromUtf8("<p class='StoryChap'>Le départ</p>\n"
                                       "<p class='StoryExtra'>&quot;Fish &amp; &lt;chips&gt;&quot;</p>\n"
                                       "<p class='StoryText'>Plain line</p>\n"
                                       "<p class='StoryText'>#no space</p>\n"
                                       "<p class='StoryText'></p>\n"));
}

// Each case must answer non-zero, leave the output empty, and write exactly one line, ending in a
// line end, on the error stream.
TEST(DevHtmlCommand, UnreadableFileOrWrongArgumentsFailWithOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList cases[] = {
        {"html", dir.filePath("missing.txt")},
        {"html"},
        {"html", "a", "b"},
    };
    for (const auto &args : cases) {
        const Ran r = runHtml(args);
        EXPECT_NE(r.code, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith('\n'));
    }
}

} // namespace
