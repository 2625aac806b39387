// linkingWordsTable.h — the linking-words picker's tables: twelve kinds of linking word, each with a
// title, a purpose sentence and its words with one example sentence each, in English and in French.
#pragma once
#include <QString>
#include <vector>

namespace linkingWords {

constexpr int sectionCount = 12;
constexpr int maxWordsPerSection = 12; // the picker's grid has twelve cells

struct Entry {
    QString word, example;
};

struct Section {
    QString title, purpose;
    std::vector<Entry> entries; // in display order
};

// The sections of one language from the table compiled into the program (":/texts/linkingWords.tsv"):
// language 1 is French, any other value English. Always sectionCount sections, empty when the table
// is missing. Rows that cannot be read are left out, traced and counted in skippedRows.
std::vector<Section> load(int language, int *skippedRows = nullptr);

// The same from a table's text (format in the table's own header).
std::vector<Section> parse(const QString &table, int language, int *skippedRows = nullptr);

} // namespace linkingWords
