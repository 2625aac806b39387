// What the command line asks of the program.
#include "app/commandLine.h"

#include <gtest/gtest.h>

namespace {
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
        {{"--lang", "de"}, {}, "de", "", false, false, true},
        {{"--lang"}, {}, "", "", false, false, true},
        {{"--frobnicate"}, {}, "", "", false, false, true},
    };
    for (const auto &c : cases) {
        const auto request = commandLine::parse(c.args);
        const std::string name = c.args.join(" ").toStdString();
        EXPECT_FALSE(request.dev) << name;
        EXPECT_EQ(!request.error.isEmpty(), c.error) << name;
        if (c.error) continue;
        EXPECT_EQ(request.files, c.files) << name;
        EXPECT_EQ(request.language, c.language) << name;
        EXPECT_EQ(request.programFolder, c.programFolder) << name;
        EXPECT_EQ(request.help, c.help) << name;
        EXPECT_EQ(request.version, c.version) << name;
    }
}

TEST(CommandLine, LeavesSingleDashOptionsToThePlatform) {
    EXPECT_TRUE(commandLine::parse({"-platform", "offscreen"}).maybePlatformOption);
    EXPECT_FALSE(commandLine::parse({"--platform"}).maybePlatformOption);
    EXPECT_FALSE(commandLine::parse({"--lang", "de"}).maybePlatformOption);
}

TEST(CommandLine, PassesEverythingAfterDevToTheConsole) {
    const auto request = commandLine::parse({"--dev", "text", "Zon1", "--lang"});
    EXPECT_TRUE(request.dev);
    EXPECT_EQ(request.devArgs, (QStringList{"text", "Zon1", "--lang"}));
    EXPECT_TRUE(request.error.isEmpty());
}
