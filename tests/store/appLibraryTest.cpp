// The picture library: packed from the SVG sources, loaded at start-up, looked up by name.
#include "store/appLibrary.h"
#include "store/appLibraryPacker.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "support/testFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Collects the SVG sources under resources/pictures of the source tree, sorted by file name.
QStringList pictureSources() {
    const QDir folder(testFolders::sourceRoot() + "/resources/pictures");
    QStringList paths;
    for (const QString &name : folder.entryList({"*.svg"}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// completeBaseName strips only the last suffix. The list is sorted without regard to case, which
// is the order appBmpNames() is expected to report.
QStringList sourceNames() {
    QStringList names;
    for (const QString &path : pictureSources())
        names << QFileInfo(path).completeBaseName();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QByteArray contentsOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns true only if the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What start-up and the first windows ask the library for.
const QStringList neededNames = {"splash",         "credits",         "progress",        "PrivcursCenter",
                                 "PrivcursZoomin", "PrivcursZoomout", "PrivcursPick",    "privcursNote",
                                 "privcursElasti", "PrivcursChrono1", "PrivcursChrono2", "PrivcursChrono3",
                                 "PrivcursChrono4"};

// The library is global state. Closing it in both SetUp and TearDown makes each test start with
// nothing loaded, and the program folder captured at construction is put back after a test changes
// it.
struct AppLibraryTest : ::testing::Test {
    QTemporaryDir dir;
    QString savedFolder = prefs::programFolder();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    void SetUp() override {
        dialogs::install(dialogs);
        zun::closeAppLibrary();
    }
    void TearDown() override {
        zun::closeAppLibrary();
        prefs::setProgramFolder(savedFolder);
        dialogs::installQtDialogs();
    }
    // Packs every source picture into appLib.vPref, the name the start-up lookups expect in the
    // program folder. EXPECT rather than ASSERT lets the path come back even when packing fails,
    // so the later load fails visibly.
    QString packed() {
        const QString path = dir.filePath("appLib.vPref");
        QString why;
        EXPECT_TRUE(appLibraryPacker::pack(pictureSources(), path, &why)) << why.toStdString();
        return path;
    }
};

} // namespace

TEST_F(AppLibraryTest, TheBuiltLibraryHoldsEverySourcePicture) {
    const QString built = QCoreApplication::applicationDirPath() + "/../appLib.vPref";
    ASSERT_TRUE(QFileInfo::exists(built)) << "the build makes appLib.vPref beside the program";
    QString why;
    ASSERT_TRUE(zun::loadAppLibrary(built, &why)) << why.toStdString();
    // Equal lists mean the built library holds every source picture and nothing more.
    EXPECT_EQ(zun::appBmpNames(), sourceNames());
    for (const QString &name : neededNames)
        EXPECT_FALSE(zun::getAppBmpPicture(name).isNull()) << name.toStdString();
}

TEST_F(AppLibraryTest, PicturesKeepTheirSizeMaskAndHotSpot) {
    ASSERT_TRUE(zun::loadAppLibrary(packed()));
    const auto splash = zun::getAppBmp("SPLASH"); // names ignore letter case
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->image().size(), QSize(600, 380));
    EXPECT_FALSE(splash->hasMask);
    const auto centre = zun::getAppBmp("PrivcursCenter");
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->image().size(), QSize(32, 32));
    EXPECT_TRUE(centre->hasMask);
    // A masked picture's masked pixels read back with zero alpha; here the top-left corner of the
    // 32 by 32 cursor.
    EXPECT_EQ(qAlpha(centre->image().pixel(0, 0)), 0);
    EXPECT_EQ(zun::getAppBmpHotSpot("PrivcursCenter"), QPoint(16, 16));
    // A picture without a hot spot answers nullopt, not a zero point.
    EXPECT_EQ(zun::getAppBmpHotSpot("splash"), std::nullopt);
    EXPECT_EQ(zun::getAppBmp("no such picture"), nullptr);
}

// The first lookup loads the library from the program folder by itself. initAppLibrary then
// succeeds with no alert shown.
TEST_F(AppLibraryTest, LookupsBeforeStartUpLoadTheLibraryBesideTheProgram) {
    packed();
    prefs::setProgramFolder(dir.path());
    EXPECT_FALSE(zun::getAppBmpPicture("credits").isNull());
    EXPECT_TRUE(zun::initAppLibrary());
    EXPECT_EQ(dialogs->count("alert"), 0);
}

TEST_F(AppLibraryTest, TheLibraryReadForTheSplashIsNotReadAgainAtItsStartUpStage) {
    const QString path = packed();
    prefs::setProgramFolder(dir.path());
    ASSERT_FALSE(zun::getAppBmpPicture("splash").isNull());
    // Deleting the file proves that initAppLibrary reuses the library already loaded for the
    // splash instead of reading it again.
    ASSERT_TRUE(QFile::remove(path)); // a second read would find nothing
    EXPECT_TRUE(zun::initAppLibrary());
    EXPECT_EQ(dialogs->count("alert"), 0);
    EXPECT_EQ(zun::getAppBmpPicture("PrivcursCenter").size(), QSize(32, 32));
    EXPECT_EQ(zun::getAppBmpHotSpot("PrivcursCenter"), QPoint(16, 16));
}

TEST_F(AppLibraryTest, AMissingLibraryAnswersWhyAndNoPictureAndShowsNothing) {
    prefs::setProgramFolder(dir.path());
    QString why;
    EXPECT_FALSE(zun::initAppLibrary(&why));
    // The reason names the missing file so that start-up can show it.
    EXPECT_TRUE(why.contains("appLib.vPref")) << why.toStdString();
    EXPECT_EQ(dialogs->count("alert"), 0); // start-up tells the user
    EXPECT_EQ(zun::getAppBmp("splash"), nullptr);
    EXPECT_FALSE(zun::hasAppLibrary());
}

// Two refusals are tried: the first half of a good library and bytes with a foreign header. Each
// gives a reason and leaves no library loaded.
TEST_F(AppLibraryTest, ADamagedOrForeignLibraryIsRefused) {
    const QString path = packed();
    const QByteArray bytes = contentsOf(path);
    const QByteArray damaged[] = {bytes.left(bytes.size() / 2), QByteArray("GIF89a not a store")};
    for (const QByteArray &content : damaged) {
        ASSERT_TRUE(writeFile(path, content));
        QString why;
        EXPECT_FALSE(zun::loadAppLibrary(path, &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(zun::hasAppLibrary());
    }
}

// A source that is not valid SVG stops the pack, the reason names that file, and the earlier
// library is left unchanged byte for byte.
TEST_F(AppLibraryTest, PackingABadPictureFailsAndKeepsTheOldLibrary) {
    const QString path = packed();
    const QByteArray old = contentsOf(path);
    const QString bad = dir.filePath("broken.svg");
    ASSERT_TRUE(writeFile(bad, "<svg but not really"));
    QString why;
    // The bad file is appended to a temporary copy of the source list.
    EXPECT_FALSE(appLibraryPacker::pack(pictureSources() << bad, path, &why));
    EXPECT_TRUE(why.contains("broken.svg"));
    EXPECT_EQ(contentsOf(path), old);
    // Two sources with one name would make one of them unreachable.
    EXPECT_FALSE(appLibraryPacker::pack({pictureSources()[0], pictureSources()[0]}, path, &why));
}
