// The console given what is no story: a pipe, a device, a missing file. Each command answers at once
// with a non-zero code and a message a person can read, never a dictionary key.
#include "childProgram.h"
#include "support/httpTestServer.h"
#include "support/testFolders.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The keys of the text table that read as no word of either language (camel case, as "dlogNotFound").
QStringList camelCaseKeys() {
    QFile table(testFolders::sourceRoot() + "/resources/texts/texts.tsv");
    if (!table.open(QIODevice::ReadOnly)) return {};
    QStringList keys;
    const QRegularExpression camel("^[a-z]+[A-Z][A-Za-z0-9]*$");
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QString key = QString::fromUtf8(line.left(line.indexOf('\t'))).trimmed();
        if (key.size() >= 6 && camel.match(key).hasMatch()) keys << key;
    }
    return keys;
}

TEST(ConsoleInputs, APipeOrADeviceIsRefusedAtOnce) {
    childProgram pim("console-inputs");
    ASSERT_TRUE(pim.ok);
    const QString pipe = pim.path("pipe.pim");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString out = pim.path("out");
    for (const QString &input : {pipe, QStringLiteral("/dev/zero")}) {
        const QList<QStringList> commands = {
            {"dump", input},
            {"export", input, "--html", out + ".html"},
            {"booklet", input, out + ".pdf"},
            {"html", input},
        };
        for (const QStringList &command : commands) {
            QString errors;
            EXPECT_EQ(pim.run(QStringList{"--dev"} + command, &errors), 1)
                << command.join(' ').toStdString() << ": " << errors.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(out + ".html"));
    EXPECT_FALSE(QFile::exists(out + ".pdf"));
}

TEST(ConsoleInputs, NoMessageShowsADictionaryKey) {
    const QStringList keys = camelCaseKeys();
    ASSERT_GT(keys.size(), 50);
    childProgram pim("console-keys");
    ASSERT_TRUE(pim.ok);
    const QString missing = pim.path("missing.pim"), out = pim.path("out");
    const QList<QStringList> commands = {
        {"dump", missing},
        {"export", missing, "--html", out + ".html"},
        {"booklet", missing, out + ".pdf"},
        {"cards", missing, "zon2"},
        {"layout", missing},
        {"import", missing, missing, "cards", out + ".pim"},
        {"idea", missing, "1"},
        {"find", missing, "zon5", "a"},
        {"marks", missing},
    };
    for (const QStringList &command : commands) {
        QString errors;
        EXPECT_NE(pim.run(QStringList{"--dev"} + command, &errors), 0) << command.join(' ').toStdString();
        EXPECT_FALSE(errors.isEmpty()) << command.join(' ').toStdString();
        for (const QString &key : keys)
            EXPECT_FALSE(errors.contains(QRegularExpression("\\b" + key + "\\b")))
                << command.join(' ').toStdString() << " shows the key " << key.toStdString() << ": "
                << errors.toStdString();
    }
}

// A failing command says so in one line on the error stream (a script reads one reason per
// failure), with a non-zero exit code, and prints no failure on the standard output.
TEST(ConsoleInputs, EachFailureIsOneLineOnTheErrorStream) {
    childProgram pim("console-lines");
    ASSERT_TRUE(pim.ok);
    const QString missing = pim.path("missing.pim"), out = pim.path("out");
    QProcessEnvironment unreachable;
    unreachable.insert("PIM_WEB_BASE", httpTestServer::refusingBase().toString());
    const struct {
        QStringList command;
        QProcessEnvironment extra;
    } cases[] = {
        {{"new", pim.path("no/such/folder/x.pim")}, {}},
        {{"import", missing, missing, "cards", out + ".pim"}, {}},
        {{"cards", missing, "zon2"}, {}},
        {{"dump", missing}, {}},
        {{"text", "noSuchKeyInTheTable"}, {}},
        {{"text", "noSuchKeyInTheTable", "fr"}, {}},
        {{"update-check"}, unreachable},
    };
    for (const auto &c : cases) {
        const childProgram::result r = pim.runCapturing(QStringList{"--dev"} + c.command, c.extra);
        const std::string what = c.command.join(' ').toStdString();
        EXPECT_NE(r.code, 0) << what;
        QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString &l) { return l.startsWith("QStandardPaths:"); }); // Qt's own
        EXPECT_EQ(lines.size(), 1) << what << ":\n" << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("fail") || r.out.contains("noSuchKey")) << what << ": " << r.out.toStdString();
    }
    const childProgram::result known = pim.runCapturing({"--dev", "text", "bCancel", "fr"});
    EXPECT_EQ(known.code, 0);
    EXPECT_EQ(known.out, "Annuler\n");
}

} // namespace
