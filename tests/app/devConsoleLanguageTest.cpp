// The console's language, as a teacher's batch run chooses it: "--lang en|fr" anywhere among a
// command's arguments or before "--dev", else the story's own language for a command given a story,
// whatever the machine's locale.
#include "childProgram.h"

#include <gtest/gtest.h>

namespace {

using Result = childProgram::result;

class DevConsoleLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.ok);
        ASSERT_EQ(pim({"--dev", "new", path("french.pim"), "fr"}).code, 0);
        ASSERT_EQ(pim({"--dev", "new", path("english.pim"), "en"}).code, 0);
    }
    QString path(const QString &name) const { return program.path(name); }
    // The program with args ("%1" stands for the scratch folder), under a locale of the other language
    // than most cases expect, so that nothing is taken from the machine.
    Result pim(const QStringList &args, const QString &locale = "en_US.UTF-8") const {
        QStringList all;
        for (const QString &arg : args)
            all << QString(arg).replace("%1", program.path(""));
        QProcessEnvironment extra;
        extra.insert("LC_ALL", locale);
        extra.insert("LANG", locale);
        return program.runCapturing(all, extra);
    }
    QString fileText(const QString &name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    childProgram program{"dev-language"};
};

struct LanguageCase {
    QStringList args; // "%1" stands for the scratch folder
    QString locale;   // the machine's
    QString expected; // in the standard output, or in out.txt when the command writes it
    QString unwanted; // in neither
};

TEST_F(DevConsoleLanguage, EachCommandSpeaksTheLanguageAskedForElseTheStorys) {
    const QString fr = "fr_FR.UTF-8", en = "en_US.UTF-8";
    const LanguageCase cases[] = {
        // A story's own language, whatever the machine's.
        {{"--dev", "export", "%1/french.pim", "--txt", "%1/out.txt"}, en, "Manuscrit", "Manuscript"},
        {{"--dev", "export", "%1/english.pim", "--txt", "%1/out.txt"}, fr, "Manuscript", "Manuscrit"},
        {{"--dev", "layout", "%1/french.pim"}, en, "feuille", "sheets"},
        {{"--dev", "export", "%1/french.pim", "--view", "zon3a", "--txt", "%1/out.txt"},
         en,
         "NOM(S)",
         "NAME(S)"},
        {{"--dev", "layout", "%1/english.pim"}, fr, "sheets", "feuille"},
        // --lang in any place, before --dev as well.
        {{"--dev", "export", "%1/french.pim", "--lang", "en", "--txt", "%1/out.txt"},
         fr,
         "Manuscript",
         "Manuscrit"},
        {{"--dev", "export", "%1/english.pim", "--txt", "%1/out.txt", "--lang", "FR"},
         en,
         "Manuscrit",
         "Manuscript"},
        {{"--lang", "fr", "--dev", "export", "%1/english.pim", "--txt", "%1/out.txt"},
         en,
         "Manuscrit",
         "Manuscript"},
        {{"--dev", "--lang", "en", "layout", "%1/french.pim"}, fr, "sheets", "feuille"},
        {{"--dev", "layout", "%1/english.pim", "--lang=fr"}, en, "feuille", "sheets"},
        {{"--lang=fr", "--dev", "text", "zon3a"}, en, "Personnages", "Characters"},
        {{"--dev", "text", "--lang", "fr", "z3newlb"}, en, "NOM(S)", "NAME(S)"},
        // The bare language of the language commands still counts.
        {{"--dev", "text", "zon5", "fr"}, en, "Manuscrit", "Manuscript"},
        {{"--dev", "help-html", "%1/help", "en"}, fr, "pages written", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QFile::remove(path("out.txt"));
        const Result r = pim(c.args, c.locale);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QString said = r.out + fileText("out.txt");
        EXPECT_TRUE(said.contains(c.expected)) << said.toStdString();
        if (!c.unwanted.isEmpty()) {
            EXPECT_FALSE(said.contains(c.unwanted)) << said.toStdString();
        }
    }
}

TEST_F(DevConsoleLanguage, AnUnknownLanguageIsRefusedBeforeAnythingIsWritten) {
    const QStringList cases[] = {
        {"--dev", "export", "%1/french.pim", "--lang", "de", "--txt", "%1/out.txt"},
        {"--dev", "export", "%1/french.pim", "--txt", "%1/out.txt", "--lang"},
        {"--lang", "de", "--dev", "export", "%1/french.pim", "--txt", "%1/out.txt"},
    };
    for (const auto &args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = pim(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains("--lang")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.txt")));
    }
}

} // namespace
