// The console's help commands: a page as text, every page as HTML.
#include "app/devConsole.h"

#include "help/globBulle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Result {
    int code;
    QString out, err;
};
// Both streams are flushed before their strings are returned, so everything the command wrote is
// in them.
Result run(const QStringList &args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = devConsole::run(args, o, e);
    o.flush();
    e.flush();
    return {code, out, err};
}
} // namespace

TEST(DevHelpCommands, PrintAPageWithItsStylesAndLinksOrSayWhy) {
    struct Case {
        QStringList args;
        int code;
        QString outStart;
    };
    // Without a language the page comes in English. An unknown page answers 1; a missing page name
    // or unknown language answers 2.
    const Case cases[] = {
        {{"help", "T1-10", "fr"}, 0, QString::fromUtf8("bulle TITRE: Conte de fées\n")},
        {{"help", "T1-10"}, 0, "bulle TITRE: Fairytale\n"},
        {{"help", "NOPE"}, 1, ""},
        {{"help"}, 2, ""},
        {{"help", "T1-10", "de"}, 2, ""},
    };
    for (const auto &c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << r.err.toStdString();
        // A failing run prints nothing on the standard output and gives a reason on the error
        // stream.
        if (c.code == 0)
            EXPECT_TRUE(r.out.startsWith(c.outStart)) << r.out.left(80).toStdString();
        else
            EXPECT_TRUE(r.out.isEmpty() && !r.err.isEmpty()) << r.out.toStdString();
    }
    // Links are printed with " -> " followed by the page they lead to.
    EXPECT_TRUE(run({"help", "I00"}).out.contains(" -> I0-")) << "links show their destination";
    // globBulle::bullePages is shared state the commands fill; resetting it makes the next test
    // start without those pages.
    globBulle::bullePages.reset();
}

TEST(DevHelpCommands, WriteEveryPageAsHtml) {
    QTemporaryDir dir;
    const Result r = run({"help-html", dir.filePath("web"), "fr"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The French help is written as 79 pages, each under its page name with ".html".
    EXPECT_TRUE(r.out.startsWith("79 pages written"));
    QFile page(dir.filePath("web/T1-10.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QString::fromUtf8("Conte de fées")));

    // A plain file named "file" makes the folder "file/web" impossible to create, so the run
    // answers 1.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(run({"help-html", dir.filePath("file/web")}).code, 1);
    globBulle::bullePages.reset();
}

TEST(DevHelpCommands, WriteThePdfGuidesOfALanguageUnderTheNamesTheHelpOpens) {
    QTemporaryDir dir;
    const Result r = run({"help-pdf", dir.filePath("pdf"), "fr"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList written = QDir(dir.filePath("pdf")).entryList(QDir::Files, QDir::Name);
    // Three guides are written under their French names, compared in name order.
    EXPECT_EQ(written, QStringList({QString::fromUtf8("Fiches de planification Pim.pdf"), "Guide utilisation Pim.pdf",
                                    QString::fromUtf8("Liste de vérification Pim.pdf")}));
    // Each guide reports one line ending in " pages".
    EXPECT_EQ(r.out.count(" pages\n"), 3) << r.out.toStdString();
    // A missing folder or an unknown language is a usage error: code 2, nothing on the standard
    // output, and an error starting with "usage:".
    for (const QStringList &wrong : {QStringList{"help-pdf"}, QStringList{"help-pdf", dir.path(), "de"}}) {
        const Result bad = run(wrong);
        EXPECT_EQ(bad.code, 2);
        EXPECT_TRUE(bad.out.isEmpty() && bad.err.startsWith("usage:")) << bad.err.toStdString();
    }
    globBulle::bullePages.reset();
}
