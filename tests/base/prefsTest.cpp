// The preferences folder, the file types, the cursors and the value conversions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/FileTypes.h"
#include "base/appIdentity.h"
#include "base/conversions.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/theCursorUTILS.h"

namespace {

// Checks the preferences folder that prefs makes under a configuration folder the test picks, the
// start folder of the Open and Save As dialogs read from lastFolder.txt, the file type table that
// names files and builds dialog filters, the cursors built from a picture source the test
// supplies, and the conversions of stored values to flags and of colours to text. Each test points
// a shared setting (configuration folder, documents folder, picture source, clock, language) at
// its own value and sets it back to empty or zero at the end, so the next test starts from the
// defaults. Here the folder does not exist before the first request, that request makes it, and a
// second request answers the same path.
TEST(PreferencesFolder, IsMadeOnFirstRequestInsideTheUsersConfigurationFolder) {
    QTemporaryDir config;
    prefs::setUserConfigFolder(config.path());
    const QString expected = QDir(config.path()).filePath(globWksp::theApplicationName + " prefs");
    EXPECT_FALSE(QFileInfo::exists(expected));
    EXPECT_EQ(prefs::myPreferencesFolder(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(prefs::myPreferencesFolder(), expected);
    prefs::setUserConfigFolder({});
}

TEST(PreferencesFolder, IsNoneWhenItCannotBeAFolder) {
    QTemporaryDir config;
    prefs::setUserConfigFolder(config.path());
    // A plain file takes the name the preferences folder would have, so the folder cannot be made
    // and the empty text is the answer.
    QFile blocker(QDir(config.path()).filePath(globWksp::theApplicationName + " prefs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(prefs::myPreferencesFolder(), "");
    prefs::setUserConfigFolder(blocker.fileName() + "/inner"); // a configuration folder under a file
    EXPECT_EQ(prefs::myPreferencesFolder(), "");
    prefs::setUserConfigFolder({});
}

// The folder kept in "lastFolder.txt" is where the Open and Save As dialogs start only when it is a
// whole path to a folder that exists; anything else starts them in the documents folder.
TEST(DialogFolder, StartsInTheKeptFolderOnlyWhenItIsAWholePathToAFolder) {
    QTemporaryDir config, documents, kept;
    prefs::setUserConfigFolder(config.path());
    struct Case {
        QString inFile, expected;
    };
    // Surrounding spaces and the line end are trimmed from a kept path; ".", "..", a relative
    // path, a folder that does not exist and an empty file all fall back to the documents folder.
    const Case cases[] = {{kept.path(), kept.path()},
                          {"  " + kept.path() + "\n", kept.path()},
                          {".", documents.path()},
                          {"..", documents.path()},
                          {"relative/folder", documents.path()},
                          {kept.path() + "/missing", documents.path()},
                          {"", documents.path()}};
    for (const Case &c : cases) {
        prefs::setDocumentsFolder(documents.path()); // also forgets the folder remembered during the run
        // Truncate matters because the cases share one file: without it, a shorter path would keep
        // the tail of the previous case's longer one.
        QFile file(QDir(prefs::myPreferencesFolder()).filePath("lastFolder.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.inFile.toUtf8());
        file.close();
        EXPECT_EQ(prefs::dialogFolder().toStdString(), c.expected.toStdString()) << qPrintable(c.inFile);
    }
    prefs::setDocumentsFolder({});
    prefs::setUserConfigFolder({});
}

TEST(FileTypeTable, NamesFilesByExtensionWithoutRegardToCase) {
    const std::pair<QString, QString> cases[] = {
        {"story.pim", "document/pim"},
        {"STORY.PIM", "document/pim"},
        {"deck.u8", "u8"},
        {"deck.utf8", "u8"},
        {"photo.JPEG", "image/jpeg"},
        {"lib.vPref", "application/zunPref"},
        {"page.htm", "text/html"},
        {"Story.EPUB", "application/epub+zip"},
        {"notes.txt", "text"},
        {"archive.zip", ""},
        {".u8", ""},
        {"noextension", ""},
    };
    // Only the case of the extension is ignored; ".u8" with nothing before the dot, a name with no
    // dot and an extension outside the table such as zip all get the empty type, while u8 and utf8
    // share one type.
    for (const auto &[name, type] : cases)
        EXPECT_EQ(FileTypes::typeOf(name), type) << name.toStdString();
    // The table holds 15 types, and the plain text type comes first.
    EXPECT_EQ(FileTypes::all().size(), 15u);
    EXPECT_EQ(FileTypes::all().front().name, FileTypes::pText);
}

TEST(FileTypeTable, BuildsDialogFilters) {
    // Labels in the interface language: a French pupil reads French in the dialog's list of types.
    ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    EXPECT_EQ(FileTypes::dialogFilter({FileTypes::pDocument_Pim}), "PIM document (*.pim)");
    // Two or more types add an "All kinds" entry that joins all their patterns, followed by one
    // entry per type, with ";;" between entries.
    EXPECT_EQ(FileTypes::dialogFilter({FileTypes::pImagePng, FileTypes::pImageGif}),
              "All kinds (*.png *.gif);;PNG picture (*.png);;GIF picture (*.gif)");
    // Language 1 is French here; it is set back to 0 so that later tests read English labels.
    globWksp::theApplicationLanguage = 1;
    EXPECT_EQ(FileTypes::dialogFilter({FileTypes::pDocument_Pim}), "Document PIM (*.pim)");
    globWksp::theApplicationLanguage = 0;
    // A label equal to the type's own name means the dictionary has no text for that type.
    for (const auto &type : FileTypes::all())
        EXPECT_NE(FileTypes::label(type.name), type.name) << type.name.toStdString() << " has no text";
    EXPECT_EQ(FileTypes::defaultExtension(FileTypes::pU8), ".u8");
}

TEST(Cursors, EveryCursorIsFilledAndLibraryPicturesComeFirst) {
    QPixmap finger(16, 16);
    finger.fill(Qt::black);
    // The source answers only for the stem PrivcursDoigt, with a 16 by 16 black picture and hot
    // spot (3, 1); every other stem gets nothing.
    theCursorUTILS::setPictureSource(
        [&](const QString &stem) -> std::optional<theCursorUTILS::CursorPicture> {
            if (stem == "PrivcursDoigt") return theCursorUTILS::CursorPicture{finger, {3, 1}};
            return std::nullopt;
        });
    // The call builds the cursors and returns the stems that got no picture: 18 here, and the
    // answered stem is not among them.
    const QStringList withoutPicture = theCursorUTILS::cursLinkToBuggyRessource();
    EXPECT_EQ(withoutPicture.size(), 18);
    EXPECT_FALSE(withoutPicture.contains("PrivcursDoigt"));
    ASSERT_TRUE(theCursorUTILS::cursDoigt.has_value());
    EXPECT_EQ(theCursorUTILS::cursDoigt->shape(), Qt::BitmapCursor);
    EXPECT_EQ(theCursorUTILS::cursDoigt->hotSpot(), QPoint(3, 1));
    ASSERT_TRUE(theCursorUTILS::cursTexte.has_value());
    // A cursor whose stem got no picture can still be filled: the text cursor takes Qt's I-beam
    // shape.
    EXPECT_EQ(theCursorUTILS::cursTexte->shape(), Qt::IBeamCursor);
    ASSERT_TRUE(theCursorUTILS::cursZoomIn.has_value());
    EXPECT_FALSE(theCursorUTILS::cursZoomIn->pixmap().isNull());
    theCursorUTILS::setPictureSource({});
}

TEST(Cursors, BusyCursorAdvancesAtMostOncePer250Microseconds) {
    theCursorUTILS::cursLinkToBuggyRessource();
    double now = 1000;
    // The clock reads the variable now, so each call to cursChrono sees the time the loop has just
    // set.
    theCursorUTILS::setClock([&] { return now; });
    theCursorUTILS::waitCycle = 0;
    theCursorUTILS::chronoDelay = 0;
    std::vector<int> frames;
    // With chronoDelay 0 the first call at 1000 advances to frame 1; each 300 step passes 250, so
    // the fifth call at 2200 wraps from 4 back to 1; the 100 steps leave 100 and then 200 since
    // that change, both under 250, so the frame stays 1.
    for (double step : {0.0, 300.0, 300.0, 300.0, 300.0, 100.0, 100.0}) {
        now += step;
        theCursorUTILS::cursChrono();
        frames.push_back(theCursorUTILS::waitCycle);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 1, 1, 1}));
    // At 2400 still only 200 has passed since 2200, so this call keeps frame 1 and its picture
    // must equal cursChrono1's.
    const QPixmap frame = theCursorUTILS::cursChrono().pixmap();
    EXPECT_EQ(frame.toImage(), theCursorUTILS::cursChrono1->pixmap().toImage());
    theCursorUTILS::setClock({});
}

TEST(Conversions, StoredFlagIsTrueOnlyForANonZeroNumber) {
    // Only a number other than zero counts as true: the text "3" is read as a number, "yes" and ""
    // are false, and 0.5 is false too.
    const std::pair<QVariant, bool> cases[] = {
        {QVariant(), false},    {QVariant(0), false},     {QVariant(1), true},    {QVariant(-2), true},
        {QVariant(""), false},  {QVariant("0"), false},   {QVariant("3"), true},  {QVariant("yes"), false},
        {QVariant(true), true}, {QVariant(false), false}, {QVariant(0.5), false},
    };
    for (const auto &[value, flag] : cases)
        EXPECT_EQ(conversions::asBool(value), flag) << value.toString().toStdString();
    EXPECT_EQ(conversions::asInt(true), 1);
    EXPECT_EQ(conversions::asInt(false), 0);
}

TEST(Conversions, ColourTexts) {
    // Hue in degrees, saturation and brightness in percent: hue 0.5 gives 180 and saturation 0.25
    // gives 25; grey 128 of 255 gives brightness 50 with hue and saturation 0.
    EXPECT_EQ(conversions::color2strHSB(QColor::fromHsvF(0.5, 0.25, 1.0)), "HSB(180, 25, 100)");
    EXPECT_EQ(conversions::color2strHSB(QColor(128, 128, 128)), "HSB(0, 0, 50)");
    EXPECT_EQ(conversions::color2strHSL(QColor(255, 0, 0)), "HSL:0 ; 1 ; 1");
}

} // namespace
