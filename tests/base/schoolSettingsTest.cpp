// A school's defaults for every pupil of a computer, read from the system-wide configuration
// folders: the first folder that sets a key wins, and a value the program does not know is left out.
#include "base/schoolSettings.h"
#include "base/localPaper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Checks schoolSettings reading school.conf files from the folders listed in XDG_CONFIG_DIRS, and
// the paper that localPaper starts a French page setup with. The fixture saves that variable
// before each test and puts it back afterwards, unsetting it when the saved value was empty.
// folder() makes a configuration folder under the fixture's temporary root with a pim-zuzevuv
// subfolder and, when given text, the school file inside it. Each case writes two such folders,
// lists them in the variable and reads back language, spelling variants, update check and paper.
class SchoolSettings : public ::testing::Test {
protected:
    void SetUp() override { saved = qgetenv("XDG_CONFIG_DIRS"); }
    void TearDown() override {
        if (saved.isEmpty())
            qunsetenv("XDG_CONFIG_DIRS");
        else
            qputenv("XDG_CONFIG_DIRS", saved);
    }
    // A configuration folder of the fixture holding that school file ("" for none).
    QString folder(const QString &name, const QByteArray &text) {
        const QString path = QDir(root.path()).filePath(name);
        QDir().mkpath(path + "/pim-zuzevuv");
        if (!text.isEmpty()) {
            QFile file(path + "/pim-zuzevuv/school.conf");
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        return path;
    }
    QTemporaryDir root;
    QByteArray saved;
};

struct SchoolCase {
    const char *what;
    QByteArray first, second; // the school files of the two folders, most important first
    QString language, spellingEn, spellingFr;
    QPageSize::PageSizeId paper; // of a page setup in France
    bool updates;
};
} // namespace

TEST_F(SchoolSettings, TheFirstFolderThatSetsAKeyWinsAndUnknownValuesAreLeftOut) {
    // In the unknown values case German and A0 are left out, so the language falls through to the
    // second folder's fr and the paper to the locale's A4; fr_FR is refused as an English spelling
    // and fr_BE as a French one.
    const SchoolCase cases[] = {
        {"no school file", "", "", "", "", "", QPageSize::A4, true},
        {"a Quebec school",
         "[school]\nlanguage=fr\nspelling-en=en_CA\nspelling-fr=fr_CA\npaper=Letter\nupdate-check=false\n",
         "", "fr", "en_CA", "fr_CA", QPageSize::Letter, false},
        {"letter case does not matter",
         "[school]\nlanguage=EN\nspelling-en=en_gb\npaper=legal\nupdate-check=FALSE\n", "", "en", "en_GB", "",
         QPageSize::Legal, false},
        {"key by key", "[school]\nlanguage=en\n", "[school]\nlanguage=fr\nspelling-fr=fr_CA\npaper=Letter\n",
         "en", "", "fr_CA", QPageSize::Letter, true},
        {"unknown values",
         "[school]\nlanguage=de\nspelling-en=fr_FR\nspelling-fr=fr_BE\npaper=A0\nupdate-check=maybe\n",
         "[school]\nlanguage=fr\n", "fr", "", "", QPageSize::A4, true},
        {"with comments", "[school]\n# the language\nlanguage=fr\n; the paper\npaper=Letter\n", "", "fr", "",
         "", QPageSize::Letter, true},
        {"another section", "[pupils]\nlanguage=fr\n", "", "", "", "", QPageSize::A4, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets folders of its own, a0 and b0, then a1 and b1 and so on, so a school file
        // from an earlier case is never read again.
        const QString a = folder(QString("a%1").arg(n), c.first), b = folder(QString("b%1").arg(n), c.second);
        ++n;
        // The folders are separated by a colon in the order they are to be searched.
        qputenv("XDG_CONFIG_DIRS", (a + ":" + b).toUtf8());
        EXPECT_EQ(schoolSettings::systemFolders(), (QStringList{a, b}));
        EXPECT_EQ(schoolSettings::language(), c.language);
        EXPECT_EQ(schoolSettings::spellingVariant(0), c.spellingEn);
        EXPECT_EQ(schoolSettings::spellingVariant(1), c.spellingFr);
        EXPECT_EQ(schoolSettings::updateCheckAllowed(), c.updates);
        // The French locale starts on A4 in millimetres; a school's paper changes only the size.
        const QPageLayout layout = localPaper::startingLayout(QLocale("fr_FR"));
        EXPECT_EQ(layout.pageSize().id(), c.paper);
        EXPECT_EQ(layout.units(), QPageLayout::Millimeter) << "the units stay the locale's";
    }
}

TEST_F(SchoolSettings, WithoutXdgConfigDirsTheSystemFolderIsEtcXdg) {
    qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(schoolSettings::systemFolders(), QStringList{"/etc/xdg"});
    // A relative folder in the variable is dropped, leaving the same default as when the variable
    // is unset.
    qputenv("XDG_CONFIG_DIRS", "relative/folder");
    EXPECT_EQ(schoolSettings::systemFolders(), QStringList{"/etc/xdg"});
}
