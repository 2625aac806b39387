// What the command line asks of the program.
#include "app/commandLine.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One parse expectation; when error is set, only the presence of an error is compared.
struct LineCase {
    QStringList args;
    QStringList files;
    QString language;
    QString programFolder;
    bool help;
    bool version;
    bool error;
};
} // namespace

TEST(CommandLine, ReadsOptionsAndFiles) {
    // Cases cover both "--lang x" and "--lang=x" forms, values lowered ("FR" gives "fr"), "--"
    // turning "--odd.pim" into a file, "-v" as version, and three refusals: an unknown language,
    // "--lang" without a value, and an unknown option.
    const LineCase cases[] = {
        {{}, {}, "", "", false, false, false},
        {{"a.pim", "b.pim"}, {"a.pim", "b.pim"}, "", "", false, false, false},
        {{"--lang", "fr", "a.pim"}, {"a.pim"}, "fr", "", false, false, false},
        {{"--lang=en"}, {}, "en", "", false, false, false},
        {{"--program-folder", "/opt/pim", "--", "--odd.pim"},
         {"--odd.pim"},
         "",
         "/opt/pim",
         false,
         false,
         false},
        {{"--help"}, {}, "", "", true, false, false},
        {{"-v"}, {}, "", "", false, true, false},
        {{"--lang", "FR"}, {}, "fr", "", false, false, false},
        {{"--lang=En"}, {}, "en", "", false, false, false},
        {{"--lang", "de"}, {}, "de", "", false, false, true},
        {{"--lang"}, {}, "", "", false, false, true},
        {{"--frobnicate"}, {}, "", "", false, false, true},
    };
    for (const auto &c : cases) {
        const auto request = commandLine::parse(c.args);
        const std::string name = c.args.join(" ").toStdString();
        // None of these lines is a console request.
        EXPECT_FALSE(request.dev) << name;
        EXPECT_EQ(!request.error.isEmpty(), c.error) << name;
        // For a refused line the other fields are not checked, whatever parse left in them.
        if (c.error) continue;
        EXPECT_EQ(request.files, c.files) << name;
        EXPECT_EQ(request.language, c.language) << name;
        EXPECT_EQ(request.programFolder, c.programFolder) << name;
        EXPECT_EQ(request.help, c.help) << name;
        EXPECT_EQ(request.version, c.version) << name;
    }
}

TEST(CommandLine, QuitWhenShownIsAnOptionOfItsOwn) {
    // The flag does not swallow the file that follows it.
    EXPECT_TRUE(commandLine::parse({"--quit-when-shown", "a.pim"}).quitWhenShown);
    EXPECT_EQ(commandLine::parse({"--quit-when-shown", "a.pim"}).files, QStringList{"a.pim"});
    EXPECT_FALSE(commandLine::parse({"a.pim"}).quitWhenShown);
}

// The whole start-up up to the first drawn document window, in a home of its own.
TEST(CommandLine, TheProgramQuitsOnceItsFirstDocumentWindowIsDrawn) {
    // The run gets a temporary home, configuration, data and runtime folders of its own, and
    // PIM_NO_NETWORK set, so none of the user's files are touched.
    QTemporaryDir home;
    QProcess pim;
    pim.setProgram(PIM_PROGRAM);
    pim.setArguments({"--quit-when-shown", "--lang", "en"});
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("PIM_NO_NETWORK", "1");
    pim.setProcessEnvironment(env);
    pim.start();
    // Two minutes are allowed for the whole start-up. On a failing exit code the error stream is
    // shown.
    ASSERT_TRUE(pim.waitForFinished(120000)) << "still running";
    EXPECT_EQ(pim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pim.exitCode(), 0) << pim.readAllStandardError().toStdString();
}

TEST(CommandLine, LeavesSingleDashOptionsToThePlatform) {
    // Only single-dash options are flagged as possibly the platform's; "--platform" and a refused
    // "--lang" are not.
    EXPECT_TRUE(commandLine::parse({"-platform", "offscreen"}).maybePlatformOption);
    EXPECT_FALSE(commandLine::parse({"--platform"}).maybePlatformOption);
    EXPECT_FALSE(commandLine::parse({"--lang", "de"}).maybePlatformOption);
}

TEST(CommandLine, PassesEverythingAfterDevToTheConsole) {
    // Everything after "--dev" passes through untouched, even a bare "--lang" that is otherwise
    // refused, and no error is raised.
    const auto request = commandLine::parse({"--dev", "text", "Zon1", "--lang"});
    EXPECT_TRUE(request.dev);
    EXPECT_EQ(request.devArgs, (QStringList{"text", "Zon1", "--lang"}));
    EXPECT_TRUE(request.error.isEmpty());
}

TEST(CommandLine, KeepsTheOptionsBeforeDev) {
    const auto request =
        commandLine::parse({"--program-folder", "/opt/pim", "--lang", "FR", "--dev", "text", "a"});
    EXPECT_TRUE(request.dev);
    EXPECT_EQ(request.devArgs, (QStringList{"text", "a"}));
    // Options before "--dev" are still read and checked: "FR" is lowered and "de" is still
    // refused.
    EXPECT_EQ(request.language, "fr");
    EXPECT_EQ(request.programFolder, "/opt/pim");
    EXPECT_TRUE(request.error.isEmpty());
    EXPECT_FALSE(commandLine::parse({"--lang", "de", "--dev", "text", "a"}).error.isEmpty());
    EXPECT_FALSE(commandLine::parse({"--", "--dev"}).dev) << "a file named --dev";
}

namespace {
// out must begin the standard output and err must appear somewhere in the error stream; an empty
// one is not checked.
struct ProgramCase {
    QStringList args; // "%1" stands for the scratch folder
    int code;
    QString out; // the start of what it prints
    QString err; // a part of its error stream
};
} // namespace

// The program itself, as a teacher or a script would start it: options in any letter case, the
// console's languages spelt as everywhere else, and clear refusals with their exit codes.
TEST(CommandLine, TheProgramAnswersEachCaseWithItsExitCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile story(dir.filePath("story.txt"));
    ASSERT_TRUE(story.open(QIODevice::WriteOnly));
    story.write("# Chapter one\nOnce upon a time\n");
    story.close();
    // Exit codes here: 0 on success, 1 when a file cannot be read or exported, 2 for usage or a
    // bad option. The "new" case writes owl.pim, which the later html and export cases read, so
    // the order of the array matters. story.txt was written above for the html case.
    const ProgramCase cases[] = {
        {{"--lang", "FR", "--version"}, 0, "pim (Pim! Zuzevuv) ", ""},
        {{"--lang=En", "--version"}, 0, "pim (Pim! Zuzevuv) ", ""},
        {{"--lang", "de", "--version"}, 2, "", "--lang takes en or fr"},
        {{"--dev", "text", "zon1", "fr"}, 0, QString::fromUtf8("Projet de récit\n"), ""},
        {{"--dev", "text", "zon1", "EN"}, 0, "Narrative Project\n", ""},
        {{"--dev", "text", "zon1", "de"}, 2, "", "unknown language de"},
        {{"--dev", "frobnicate"}, 2, "", "unknown command frobnicate"},
        {{"--dev"}, 2, "", "usage: pim --dev COMMAND ARGS"},
        {{"--dev", "new", "%1/owl.pim", "fr"}, 0, "new document written: ", ""},
        {{"--dev", "html", "%1/owl.pim"}, 1, "", "html: not a UTF-8 text file: "},
        {{"--dev", "html", "%1/story.txt"}, 0, "<p class='StoryChap'>Chapter one</p>", ""},
        {{"--dev", "html", "%1/none.txt"}, 1, "", "html: cannot read "},
        {{"--dev", "export", "%1/owl.pim", "--txt", "%1/owl.txt"}, 0, "txt written: ", ""},
        {{"--dev", "export", "%1/owl.pim", "--view", "zon9", "--html", "%1/owl.html"},
         1,
         "",
         "export: only the"},
        {{"--dev", "export", "%1/none.pim", "--txt", "%1/none.txt"}, 1, "", "export: cannot read "},
        {{"--dev", "export", "%1/owl.pim"}, 2, "", "usage: pim --dev export"},
    };
    for (const auto &c : cases) {
        QStringList args;
        for (const QString &arg : c.args)
            args << QString(arg).replace("%1", dir.path());
        const std::string name = args.join(' ').toStdString();
        QProcess pim;
        pim.setProgram(PIM_PROGRAM);
        pim.setArguments(args);
        // Only the offscreen platform is added; the rest of the environment is inherited.
        pim.setProcessEnvironment([] {
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            return env;
        }());
        pim.start();
        ASSERT_TRUE(pim.waitForFinished(60000)) << name;
        EXPECT_EQ(pim.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(pim.exitCode(), c.code) << name;
        const QString out = QString::fromUtf8(pim.readAllStandardOutput());
        const QString err = QString::fromUtf8(pim.readAllStandardError());
        if (!c.out.isEmpty()) {
            EXPECT_TRUE(out.startsWith(c.out)) << name << ": " << out.toStdString();
        }
        if (!c.err.isEmpty()) {
            EXPECT_TRUE(err.contains(c.err)) << name << ": " << err.toStdString();
        }
        // A failing run prints nothing on standard output: everything goes to the error stream.
        if (c.code != 0) {
            EXPECT_TRUE(out.isEmpty()) << name << ": " << out.toStdString();
        }
    }
}
