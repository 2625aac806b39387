// hazMachine.cpp — building the twelve idea decks at start-up.
#include "ideas/hazMachine.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "canvas/ui.h"
#include "geometry/mathAndGraphics.h"

namespace globWksp {
namespace {

// The label keys of the five-file tale deck, added to its fields in the chosen language.
const QStringList taleLabels = {"HZero", "HZami", "HZene", "HZbut", "HZobs"};

// The decks are read in three groups, the three groups of the idea list; start-up shows a progress
// dot after each.
bool endsAGroup(int index) { return index == 4 || index == 7 || index == 11; }

// The row picks the deck's constructor: a record deck takes a field file and a record file, kind 5
// takes five files plus its labels, kind 3 takes its quantity per deal, and the rest take one
// file.
std::shared_ptr<hazDeck> makeDeck(const hazDeckRow &row, const QString &dataFolder, int language) {
    const QStringList files = hazDeckFiles(row, language);
    if (row.record) return std::make_shared<hazDeck>(dataFolder, files.at(0), files.at(1));
    if (row.kind == 5) {
        std::array<QString, 5> names;
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = files.at(qsizetype(i));
        auto deck = std::make_shared<hazDeck>(dataFolder, names);
        for (const QString &key : row.labelKeys)
            deck->fields.add(MU(key, language));
        return deck;
    }
    if (row.kind == 3) return std::make_shared<hazDeck>(dataFolder, files.at(0), row.quantity);
    return std::make_shared<hazDeck>(dataFolder, files.at(0));
}

} // namespace

// Built once on first call; each row's index equals its position, which hazDeckAt and the numeric
// case of hazDeckIndexOf rely on.
const std::vector<hazDeckRow> &hazDeckTable() {
    static const std::vector<hazDeckRow> table = {
        {0, "Haz1-1", 1, false, "hzdf titres", {}, 1, {}},
        {1, "Haz1-2", 1, false, "hzdf sujets", {}, 1, {}},
        {2, "Haz1-3", 1, false, "hzdf debuts", {}, 1, {}},
        {3, "Haz1-4", 5, false, "hzdf conte", {}, 1, taleLabels},
        {4, "Haz1-5", 1, false, "hzdf images", {}, 1, {}},
        {5, "Haz2-1", 1, true, "hzdf pers", {}, 1, {}},
        {6, "Haz2-2", 1, true, "hzdf obje", {}, 1, {}},
        {7, "Haz2-3", 1, true, "hzdf lieu", {}, 1, {}},
        {8, "Haz3-1", 1, false, "hzdf actions", {}, 1, {}},
        {9, "Haz3-2", 3, false, "hzdf mot", "1", 3, {}},
        {10, "Haz3-3", 3, false, "hzdf mot", "2", 3, {}},
        {11, "Haz3-4", 3, false, "hzdf mot", "3", 3, {}},
    };
    return table;
}

// A base B gives B+"FLD" then B for a record deck, B1 to B5 for kind 5, and B alone otherwise; the
// three word decks differ only by their suffix.
QStringList hazDeckFiles(const hazDeckRow &row, int language) {
    const QString base = MU(row.fileKey, language) + row.fileSuffix;
    if (row.record) return {base + "FLD", base};
    if (row.kind == 5) {
        QStringList files;
        for (int i = 1; i <= 5; ++i)
            files << base + QString::number(i);
        return files;
    }
    return {base};
}

QString hazLanguageFolder(int language) {
    // Language 1 reads the French folder; any other value reads the English one.
    return QDir(prefs::programFolder()).filePath(language == 1 ? "haz/fr" : "haz/en");
}

void initHasardSystem() {
    initHasardSystem(hazLanguageFolder(theApplicationLanguage), theApplicationLanguage);
}

void initHasardSystem(const QString &dataFolder, int language) {
    QString folder = dataFolder;
    // A missing folder is traced and cleared, yet every row still gets a deck built on the empty
    // folder, so hazMachine always ends with one entry per table row.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        trace::put("ERROR: folder haz/ NOT present!");
        if (!folder.isEmpty()) trace::put("      (looked for " + QDir::toNativeSeparators(folder) + ")");
        folder.clear();
    }
    hazDataFolder = folder;
    // Cleared first, so calling again replaces the decks instead of appending to them.
    hazMachine.clear();
    for (const hazDeckRow &row : hazDeckTable()) {
        hazMachine.push_back(makeDeck(row, folder, language));
        // Rows 4, 7 and 11 close the three groups, giving three progress steps.
        if (endsAGroup(row.index)) ui::progressRun(-1);
    }
    setHazardColours();
}

void setHazardColours() {
    theHazardColor = mathAndGraphics::HSB(222, 62, 82);
    theHazardColorDK = mathAndGraphics::HSB(222, 80, 20);
}

std::shared_ptr<hazDeck> hazDeckAt(int index) {
    // An index out of range, including any index before the decks are read, answers null.
    return index >= 0 && index < int(hazMachine.size()) ? hazMachine[size_t(index)] : nullptr;
}

int hazDeckIndexOf(const QString &name) {
    const QString wanted = name.trimmed();
    bool isNumber = false;
    // After trimming, a plain number is taken as an index: " 11 " gives 11, while "12" or "-1"
    // gives -1 without the names being tried.
    const int number = wanted.toInt(&isNumber);
    if (isNumber) return number >= 0 && number < int(hazDeckTable().size()) ? number : -1;
    // Otherwise rows are tried in table order: the bucket key, then the file names of both
    // languages, and for kind 5 also the base name without its digit; the first row that matches
    // wins.
    for (const hazDeckRow &row : hazDeckTable()) {
        if (row.bucketKey.compare(wanted, Qt::CaseInsensitive) == 0) return row.index;
        for (int language = 0; language <= 1; ++language) {
            QStringList names = hazDeckFiles(row, language);
            if (row.kind == 5) names << MU(row.fileKey, language);
            for (const QString &file : names)
                if (file.compare(wanted, Qt::CaseInsensitive) == 0) return row.index;
        }
    }
    return -1;
}

} // namespace globWksp
