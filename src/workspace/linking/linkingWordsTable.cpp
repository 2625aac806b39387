// linkingWordsTable.cpp — reads the linking-words tables.
#include "workspace/linking/linkingWordsTable.h"

#include <QFile>
#include <QStringList>

#include "base/trace.h"

namespace linkingWords {
namespace {

// The resource name also starts every trace line, so a skipped row is reported as
// "linkingWords.tsv:7: …" with its reason and the row itself.
const QString tableName = QStringLiteral("linkingWords.tsv");

// Index of a language code in the table, -1 when unknown.
int languageIndex(const QString &code) {
    // Index 0 is English and 1 is French. The code must match exactly, so "EN" or "en " is unknown
    // and that row is skipped.
    if (code == QLatin1String("en")) return 0;
    if (code == QLatin1String("fr")) return 1;
    return -1;
}

// Why a row cannot be used, or an empty string when it was stored into its section.
QString storeRow(const QStringList &columns, std::vector<Section> (&tables)[2]) {
    // A row must have exactly four tab-separated cells; a fifth cell, even an empty one, rejects
    // it. A later #title or #purpose row for the same section overwrites the earlier one, while
    // word rows add up in file order.
    if (columns.size() != 4) return QStringLiteral("expected language, section, word, example");
    const int language = languageIndex(columns.at(0));
    if (language < 0) return QStringLiteral("unknown language");
    bool isNumber = false;
    const int index = columns.at(1).toInt(&isNumber);
    // toInt fails on blanks or letters, and the range check keeps the index within 0 … 11, so
    // tables[language][index] is always in bounds.
    if (!isNumber || index < 0 || index >= sectionCount) return QStringLiteral("unknown section");
    Section &section = tables[language][index];
    const QString &word = columns.at(2);
    if (word == QLatin1String("#title")) {
        section.title = columns.at(3);
    } else if (word == QLatin1String("#purpose")) {
        section.purpose = columns.at(3);
    } else if (word.trimmed().isEmpty()) { // blanks alone would be an empty cell in the picker
        return QStringLiteral("no word");
    } else if (word.startsWith(u'#')) {
        return QStringLiteral("unknown kind of row");
    } else if (int(section.entries.size()) >= maxWordsPerSection) {
        return QStringLiteral("more words than the section can show");
    } else {
        section.entries.push_back({word, columns.at(3)});
    }
    return {};
}

} // namespace

std::vector<Section> parse(const QString &table, int language, int *skippedRows) {
    // Both languages are filled, so rows of either language are checked and traced whatever
    // language was asked for; only the asked one is returned.
    std::vector<Section> tables[2] = {std::vector<Section>(sectionCount), std::vector<Section>(sectionCount)};
    int skipped = 0;
    const QStringList lines = table.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // CRLF line ends leave a carriage return after splitting on '\n'; it is chopped so the
        // last cell compares cleanly.
        if (line.endsWith(u'\r')) line.chop(1);
        // A UTF-8 byte order mark survives decoding as U+FEFF at the start of the first line;
        // removing it lets that row's language code still match.
        if (i == 0 && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        // Whole-line comments and blank lines are neither stored nor counted as skipped.
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QString problem = storeRow(line.split(u'\t'), tables);
        if (problem.isEmpty()) continue;
        ++skipped;
        // i + 1 turns the list index into the line number an editor shows.
        trace::put(tableName + ":" + QString::number(i + 1) + ": " + problem + ", row left out: " + line);
    }
    if (skippedRows) *skippedRows = skipped;
    // Any language other than 1 gets English, matching languageIndex's index 0.
    return std::move(tables[language == 1 ? 1 : 0]);
}

std::vector<Section> load(int language, int *skippedRows) {
    QFile file(":/texts/" + tableName);
    if (!file.open(QIODevice::ReadOnly)) {
        trace::put(tableName + ": not compiled into the program, the picker has no words");
        if (skippedRows) *skippedRows = 0;
        // Still sectionCount empty sections, so callers can index 0 … 11 without checking.
        return std::vector<Section>(sectionCount);
    }
    return parse(QString::fromUtf8(file.readAll()), language, skippedRows);
}

} // namespace linkingWords
