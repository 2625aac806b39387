// The developer console's "ideas" command: deals from a deck of a program folder's idea banks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include "app/devConsole.h"
#include "base/globWksp.h"
#include "support/scratchProgramFolder.h"

namespace {

// Builds a scratch program folder whose haz folder holds small banks: English titles and images,
// French titres, and the picture file that the images bank names.
class DevIdeas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        // There are five titles, so dealing five in the seed test is one whole round.
        put("en/titles.u8",
            "The Moon Post\nA Map of Tomorrow\nOtter Island\nThe Clockwork Garden\nSnow in June\n");
        // A tab separates an idea from its picture's file name, which the command prints in
        // brackets.
        put("en/images.u8", "A dragon who bakes\tdragon.png\n");
        put("fr/titres.u8", "La Poste de la Lune\n");
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(QDir(program.filePath("haz/en")).mkpath("images"));
        // The picture is saved under haz/en/images, which the images bank's line points into.
        ASSERT_TRUE(picture.save(program.filePath("haz/en/images/dragon.png")));
    }
    // Puts the global application language back to 0 after each test, since the runs pass --lang.
    void TearDown() override { globWksp::theApplicationLanguage = 0; }
    void put(const QString &name, const QByteArray &bytes) const {
        const QString path = program.filePath("haz/" + name);
        // Makes the language folder first, because each bank sits one level down from haz.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Runs the command in the scratch program folder; answers the exit code.
    int run(QStringList args, QString *out, QString *err = nullptr) {
        // Takes the error output when the caller passes no error string.
        QString ignored;
        QTextStream outStream(out), errStream(err ? err : &ignored);
        // Every run names the scratch folder as the program folder, so deals read only the banks
        // written in SetUp.
        args = QStringList({"ideas", "--program-folder", program.path()}) + args;
        return devConsole::run(args, outStream, errStream);
    }

    scratchProgramFolder program;
};

} // namespace

// Haz1-1 deals from the five titles here. Sorting the five lines turns the check into one of set
// equality, so each title comes once whatever order the seed gives.
TEST_F(DevIdeas, ASeedRepeatsTheDealAndAWholeRoundDealsEveryTitleOnce) {
    QString first, second;
    ASSERT_EQ(run({"Haz1-1", "5", "--seed", "42", "--lang", "en"}, &first), 0);
    ASSERT_EQ(run({"Haz1-1", "5", "--seed", "42", "--lang", "en"}, &second), 0);
    EXPECT_EQ(first, second);
    QStringList lines = first.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    lines.sort();
    EXPECT_EQ(lines, QStringList({"A Map of Tomorrow", "Otter Island", "Snow in June", "The Clockwork Garden",
                                  "The Moon Post"}));
}

TEST_F(DevIdeas, PrintsPictureNamesInBracketsAndReadsTheLanguageAsked) {
    QString out;
    ASSERT_EQ(run({"images", "2", "--lang", "en"}, &out), 0);
    // The images bank holds one idea, so a deal of two gives it twice.
    EXPECT_EQ(out, "A dragon who bakes [dragon.png]\nA dragon who bakes [dragon.png]\n");
    out.clear();
    // With --lang fr the deck reads the French titres bank, whose single title comes back.
    ASSERT_EQ(run({"0", "1", "--lang", "fr"}, &out), 0);
    EXPECT_EQ(out, "La Poste de la Lune\n");
}

TEST_F(DevIdeas, FailsPlainlyOnWrongArgumentsMissingFoldersAndEmptyDecks) {
    struct Case {
        QStringList args;
        int code;
        QString errorPart;
    };
    // Argument errors answer 2. A deck with no bank written for it (no topics file exists) answers
    // 1.
    const Case cases[] = {
        {{"Haz9-9", "1", "--lang", "en"}, 2, "no deck named Haz9-9"},
        {{"titles", "many", "--lang", "en"}, 2, "N is a number"},
        {{"titles"}, 2, "usage"},
        {{"titles", "1", "--seed"}, 2, "--seed needs a value"},
        {{"titles", "1", "--lang", "de"}, 2, "--lang takes en or fr"},
        {{"topics", "1", "--lang", "en"}, 1, "deals nothing"},
    };
    for (const Case &c : cases) {
        QString out, err;
        EXPECT_EQ(run(c.args, &out, &err), c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.errorPart)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
    // With the whole haz folder removed, even a well-formed request answers 1.
    ASSERT_TRUE(QDir(program.filePath("haz")).removeRecursively());
    QString out, err;
    EXPECT_EQ(run({"titles", "1", "--lang", "en"}, &out, &err), 1);
    EXPECT_TRUE(err.contains("no idea folder")) << err.toStdString();
}
