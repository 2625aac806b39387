// globWksp.cpp — the two-language text dictionary and its key table.
#include "base/globWksp.h"
#include "base/webAddresses.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <vector>

#include "base/macRoman.h"
#include "base/trace.h"

namespace globWksp {
namespace {

// One dictionary record: the key as it was first defined, and its text per language, index 0
// English and index 1 French. These are the same indexes that MU and getTagDictionary use after
// clamping.
struct Entry {
    QString key;
    QString text[2];
};

// Entries in definition order; two indexes into them: by the key as written (the usual call
// spells it as the table does, and needs no folding) and by its case-folded form.
struct Dictionary {
    // The three hash tables store positions in this vector, so entries are only appended, never
    // removed or reordered, until the whole Dictionary is replaced.
    std::vector<Entry> entries;
    QHash<QString, int> byKey;
    QHash<QString, int> byFoldedKey;
    // The reverse look-up, text to key, for each language: made on first use, forgotten with each
    // change of text. The first entry of a text wins, as written and then with its typography folded.
    QHash<QString, int> byText[2], byFoldedText[2];
    // def clears this flag, and getTagDictionary rebuilds byText and byFoldedText before its next
    // lookup whenever it is false.
    bool textsIndexed = false;
};

// A function-local static exists before its first caller, whatever the order of static
// initialisation; rebuilding assigns a fresh Dictionary to it.
Dictionary &dictionary() {
    static Dictionary d;
    return d;
}

// Tries the key as spelt, then its case-folded form, so "OK" finds an entry defined as "ok"
// through the second table. The pointer goes into entries and holds only until the next def or
// rebuild grows or replaces the vector.
const Entry *find(const QString &key) {
    const Dictionary &d = dictionary();
    auto exact = d.byKey.constFind(key);
    if (exact != d.byKey.constEnd()) return &d.entries[exact.value()];
    auto folded = d.byFoldedKey.constFind(key.toCaseFolded());
    if (folded != d.byFoldedKey.constEnd()) return &d.entries[folded.value()];
    return nullptr;
}

// \n, \t and \r become their control characters and any other escaped character stands for itself,
// so a doubled backslash gives one backslash; a backslash at the very end of the field is kept as
// written.
QString unescape(const QString &field) {
    if (!field.contains(u'\\')) return field;
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != u'\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar next = field.at(++i);
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'r')
            out += u'\r';
        else
            out += next;
    }
    return out;
}

// Reads a table from the program's resources under :/texts/; a missing file, an unreadable file
// and an empty file all come back empty, which callers treat as not found.
QString compiledTable(const QString &name) {
    QFile file(":/texts/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Appends one row per data line; errors may be null to skip reporting. depth counts nested
// includes: "@include" is followed only while depth is below 4, and a deeper include line takes
// the unknown-directive branch.
void parseInto(const QString &text, const QString &tableName, std::vector<TableRow> &rows,
               QStringList *errors, int depth) {
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Drops the carriage return of Windows line ends so the third column does not keep it.
        if (line.endsWith(u'\r')) line.chop(1);
        const int lineNo = int(i) + 1;
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'@')) {
            const QString directive = line.mid(1).trimmed();
            if (directive.startsWith("include ") && depth < 4) {
                const QString name = directive.mid(8).trimmed();
                const QString included = compiledTable(name);
                if (included.isEmpty())
                    trace::put("globWksp: table " + name + " not found, its texts are not defined");
                else
                    parseInto(included, name, rows, errors, depth + 1);
            } else if (errors) {
                errors->append(tableName + ":" + QString::number(lineNo) + ": unknown directive " + line);
            }
            continue;
        }
        const QStringList columns = line.split(u'\t');
        // A fourth column is accepted only when it is exactly "empty", which flags a row left
        // blank on purpose: "greet\tHello\tBonjour" splits into 3 columns, "blank\t\t\tempty" into
        // 4 with marked true.
        const bool marked = columns.size() == 4 && columns.at(3) == "empty";
        // The key must not be empty; either text may be.
        if ((columns.size() != 3 && !marked) || columns.at(0).isEmpty()) {
            if (errors)
                errors->append(tableName + ":" + QString::number(lineNo) +
                               ": expected key, English, French: " + line);
            continue;
        }
        // The key is stored as written; only the two texts go through unescape.
        rows.push_back(
            {columns.at(0), unescape(columns.at(1)), unescape(columns.at(2)), marked, lineNo, tableName});
    }
}

} // namespace

std::vector<TableRow> parseTable(const QString &text, const QString &tableName, QStringList *errors) {
    std::vector<TableRow> rows;
    parseInto(text, tableName, rows, errors, 0);
    return rows;
}

std::vector<TableRow> compiledTableRows(QStringList *errors) {
    const QString table = compiledTable("texts.tsv");
    if (table.isEmpty()) {
        if (errors) errors->append("texts.tsv: not compiled into the program");
        return {};
    }
    return parseTable(table, "texts.tsv", errors);
}

// A key already present in any letter case keeps its entry, first spelling and place; only its
// texts change. Defining "Title" after "title" updates the "title" entry, and byKey still holds
// only "title".
void def(const QString &key, const QString &english, const QString &french) {
    Dictionary &d = dictionary();
    const QString folded = key.toCaseFolded();
    auto it = d.byFoldedKey.constFind(folded);
    if (it != d.byFoldedKey.constEnd()) {
        Entry &entry = d.entries[it.value()];
        entry.text[0] = english;
        entry.text[1] = french;
        d.textsIndexed = false;
        return;
    }
    const int index = int(d.entries.size());
    d.entries.push_back({key, {english, french}});
    d.byKey.insert(key, index);
    d.byFoldedKey.insert(folded, index);
    d.textsIndexed = false;
}

bool buildDictionaryFromTable(const QString &table) {
    // The reset comes before parsing, so a build from a shorter table leaves none of the keys of
    // an earlier build.
    dictionary() = Dictionary{};
    QStringList errors;
    const std::vector<TableRow> rows = parseTable(table, "texts.tsv", &errors);
    for (const QString &error : errors)
        trace::put("globWksp: " + error);
    dictionary().entries.reserve(rows.size());
    for (const TableRow &row : rows)
        def(row.key, row.english, row.french);
    // True as soon as one row parsed, even when errors were traced for other lines.
    return !rows.empty();
}

bool initGlobWkspTranslationDictionary() {
    const QString table = compiledTable("texts.tsv");
    if (table.isEmpty()) {
        trace::put("globWksp: the key table is missing from the program");
        // Emptied so that MU answers each key itself instead of texts from an earlier build.
        dictionary() = Dictionary{};
        return false;
    }
    return buildDictionaryFromTable(table);
}

QString MU(const QString &key) { return MU(key, theApplicationLanguage); }

QString MU(const QString &key, int language) {
    const Entry *entry = find(key);
    if (!entry) return key;
    // A language of -1 reads English (0); a language of 5 reads French (1).
    return entry->text[std::clamp(language, 0, 1)];
}

namespace {
// U+2019 becomes ', U+00A0 and U+202F become a space, and U+2026 becomes three dots, so each
// ellipsis lengthens the text by two characters.
QString typographyFolded(QString text) {
    text.replace(QChar(0x2019), QLatin1Char('\''));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(QChar(0x202F), QLatin1Char(' '));
    text.replace(QChar(0x2026), QLatin1String("..."));
    return text;
}
} // namespace

// The plain case-insensitive comparison runs first; both texts are folded only when it fails.
bool sameText(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0 ||
           typographyFolded(a).compare(typographyFolded(b), Qt::CaseInsensitive) == 0;
}

QString getTagDictionary(const QString &text, int language) {
    // Texts left empty on purpose (the blank lines of the vocabulary cards) name no key: a label
    // the pupil has emptied must not be taken for one of them.
    if (text.isEmpty()) return {};
    const int lang = std::clamp(language, 0, 1);
    Dictionary &d = dictionary();
    // The index is rebuilt here after any def or reset since the last lookup.
    if (!d.textsIndexed) {
        for (int l = 0; l < 2; ++l) {
            d.byText[l].clear();
            d.byFoldedText[l].clear();
        }
        for (int i = 0; i < int(d.entries.size()); ++i)
            for (int l = 0; l < 2; ++l) {
                const QString &t = d.entries[size_t(i)].text[l];
                // Empty texts are not indexed, in keeping with the early return for an empty text.
                if (t.isEmpty()) continue;
                const QString exact = t.toCaseFolded(), folded = typographyFolded(t).toCaseFolded();
                // The contains checks keep the first entry in definition order when texts repeat:
                // if two keys both read "Save" in English, looking up "save" in language 0 answers
                // the earlier key.
                if (!d.byText[l].contains(exact)) d.byText[l].insert(exact, i);
                if (!d.byFoldedText[l].contains(folded)) d.byFoldedText[l].insert(folded, i);
            }
        d.textsIndexed = true;
    }
    // The as-written index is searched before the folded one, so a text matching one entry exactly
    // and another only after folding answers the first.
    const auto exact = d.byText[lang].constFind(text.toCaseFolded());
    if (exact != d.byText[lang].constEnd()) return d.entries[size_t(exact.value())].key;
    const auto folded = d.byFoldedText[lang].constFind(typographyFolded(text).toCaseFolded());
    if (folded != d.byFoldedText[lang].constEnd()) return d.entries[size_t(folded.value())].key;
    return {};
}

// Negative languages also give true.
bool isDictionaryExist(int language) { return language <= 1; }

int dictionaryKeyCount() { return int(dictionary().entries.size()); }

// A round trip through Mac OS Roman bytes: characters the set holds come back unchanged, and any
// other character becomes '?', a surrogate pair giving a single '?'.
QString convertEncondingAuto(const QString &text) { return macRoman::decode(macRoman::encode(text)); }

QString theSoftwarePrintSignature() {
    const QString site = webAddresses::makerHost();
    // The "  -  " separator and the host are added only when makerHost is non-empty.
    return site.isEmpty() ? MU("printSign") : MU("printSign") + QStringLiteral("  -  ") + site;
}

} // namespace globWksp
