// spellWords.h — what the pupil told the spell-checker, for every text and language: the personal
// word list ("Add to my words", kept in the preferences folder), the words ignored until the
// program quits, and whether misspelled words are underlined at all (kept in the preferences).
#pragma once
#include <QString>
#include <QStringList>

namespace spellWords {

// The personal word list, "myWords.txt" in the preferences folder: one UTF-8 word a line. A
// missing or unreadable list reads as an empty one (with a trace line). Read on first use.
bool isMine(const QString &word); // the word as written, or with its first letter or all of it in lower case
// Adds a word and writes the whole list again, atomically; answers whether the list was written
// (the word stays accepted for this run either way).
bool addMine(const QString &word);
QStringList mine();
QString listPath(); // empty when there is no preferences folder

bool isIgnored(const QString &word); // same matching as isMine
void ignore(const QString &word);

// Grows whenever a word is added or ignored, so that marks already found can be looked at again.
int generation();

// Underlining on or off; off is kept as the file "spelling.off" in the preferences folder.
bool underlining();
void setUnderlining(bool on);

// Forgets everything read or set during this run, as a restart would (tests).
void reset();

} // namespace spellWords
