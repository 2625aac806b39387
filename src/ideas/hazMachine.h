// hazMachine.h — the program's twelve idea decks, read once after start-up from the data folder of the
// interface language ("haz/en" or "haz/fr" beside the program), and the colours the idea display
// uses. The decks and their hats live for the whole run and serve every document.
#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ideas/hazDeck.h"

namespace globWksp {

// How each of the twelve decks is made, in deck order.
struct hazDeckRow {
    int index;
    QString bucketKey;     // the dialog's bucket that deals from this deck ("Haz1-1" …)
    int kind;              // 1, 3 or 5; record decks are kind 1 with record = true
    bool record;           // field names from file + "FLD", records from file
    QString fileKey;       // the key whose text is the file's base name ("hzdf titres" …)
    QString fileSuffix;    // appended to the base name ("1" for the first word trio)
    int quantity;          // cards per deal for kind 3
    QStringList labelKeys; // the five labels of a kind 5 deck
};
const std::vector<hazDeckRow> &hazDeckTable();

// The decks, in table order; empty before initHasardSystem.
inline std::vector<std::shared_ptr<hazDeck>> hazMachine;
// The data folder the decks were read from; empty when it was missing (the random idea button
// then says "hazMissing" instead of opening its dialog).
inline QString hazDataFolder;
inline QColor theHazardColor;
inline QColor theHazardColorDK;
void setHazardColours(); // theHazardColor and theHazardColorDK (initHasardSystem sets them too)

// "haz/en" or "haz/fr" in the program folder, for language 0 or 1.
QString hazLanguageFolder(int language);
// Reads the twelve decks from the interface language's data folder. A missing folder is traced and
// leaves every deck empty; start-up goes on.
void initHasardSystem();
// The same from a given data folder (empty or missing: none, traced the same way), with the file
// names and labels of that language.
void initHasardSystem(const QString &dataFolder, int language);

// The deck of that index, or none.
std::shared_ptr<hazDeck> hazDeckAt(int index);
// The deck index named by a bucket key ("Haz2-1"), an index ("0" … "11") or a file base name of
// either language ("titles", "tale3", "mot2", "charFLD"); -1 when none answers. Case is ignored.
int hazDeckIndexOf(const QString &name);
// The base names of the files a deck reads in that language, in reading order.
QStringList hazDeckFiles(const hazDeckRow &row, int language);

} // namespace globWksp
