// globWksp.h — the two-language text dictionary (English 0, French 1) that every text the program
// shows is looked up in, and the interface language. The program's identity (name, version, fonts)
// lives beside it in appIdentity.h.
#pragma once
#include <QString>
#include <QStringList>

#include "base/appIdentity.h"

namespace globWksp {

// Index of the interface language: 0 English, 1 French. Set by start-up.
inline int theApplicationLanguage = 0;

// Builds the dictionary from the key table compiled into the program (":/texts/texts.tsv").
// Building again starts from empty dictionaries. Returns false when the table cannot be read.
bool initGlobWkspTranslationDictionary();
// Builds the dictionary from a table text instead (tests, developer tools); its "@include" lines
// name compiled-in tables.
bool buildDictionaryFromTable(const QString &table);

// Stores english under key in dictionary 0 and french in dictionary 1; a key defined again
// replaces the earlier texts (and keeps its first place in the reverse lookup order).
void def(const QString &key, const QString &english, const QString &french);

// The text of key in the interface language, or in the given language (clamped to 0 … 1).
// Keys are matched without regard to letter case; a missing key answers the key itself.
QString MU(const QString &key);
QString MU(const QString &key, int language);

// Reverse lookup: the first key, in definition order, whose text in that language equals text
// without regard to letter case nor typography (sameText); an empty string when none does, and
// always for an empty text.
QString getTagDictionary(const QString &text, int language);
// Two texts that read the same: letter case aside, and the typographic apostrophe, no-break spaces
// and the ellipsis character taken for ', a space and "...", as documents written before the
// texts were set in French typography hold them.
bool sameText(const QString &a, const QString &b);

// True when language is at most 1, the highest language of the dictionary. (A negative language,
// which documents of an unknown language carry, reads as English through MU.)
bool isDictionaryExist(int language);

// Number of keys in the dictionary (0 before it is built).
int dictionaryKeyCount();

// The text brought to the characters the Mac OS Roman set can hold: characters outside it are
// replaced (typographic quotes and dashes by their plain forms, anything else by "?").
// The plain-text exports pass each string through it.
QString convertEncondingAuto(const QString &text);

// The product signature printed on printed pages: the text of "printSign".
QString theSoftwarePrintSignature();

// One row of a key table, for tools and tests that read the table itself.
struct TableRow {
    QString key;
    QString english;
    QString french;
    bool emptyOnPurpose = false;
    int line = 0;  // 1-based line in its table
    QString table; // the table's name ("texts.tsv")
};
// Parses a table text; includes are resolved through the compiled-in tables. Malformed lines
// (not three or four columns) are reported in errors with their line number and skipped.
std::vector<TableRow> parseTable(const QString &text, const QString &tableName, QStringList *errors);
// The rows of the compiled-in table, includes resolved, in definition order.
std::vector<TableRow> compiledTableRows(QStringList *errors);

} // namespace globWksp
