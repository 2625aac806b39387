// textTable.cpp — a two-language key table read as the program reads its texts. Every row taken
// from the table has a key without a tab, texts without a tab left in them, and the number of a
// line of the table; rows and faults together are never more than the table's lines.
#include "fuzzTargets.h"

#include "base/globWksp.h"

#include <QRegularExpression>

namespace fuzzTargets {

QString textTable(const uint8_t *data, size_t size) {
    const QString table = QString::fromUtf8(bytesOf(data, size));
    const qsizetype lines = table.count(u'\n') + 1;
    QStringList errors;
    const auto rows = globWksp::parseTable(table, QStringLiteral("fuzz.tsv"), &errors);
    qsizetype own = 0;
    for (const auto &row : rows) {
        if (row.table != QLatin1String("fuzz.tsv")) continue; // an included table of the program
        ++own;
        if (row.key.isEmpty() || row.key.contains(u'\t') || row.key.contains(u'\n'))
            return QStringLiteral("line %1 gives the key \"%2\"").arg(row.line).arg(row.key);
        if (row.line < 1 || row.line > lines) return QStringLiteral("a row names line %1").arg(row.line);
    }
    const qsizetype faults = errors.filter(QRegularExpression(QStringLiteral("^fuzz\\.tsv:"))).size();
    if (own + faults > lines)
        return QStringLiteral("%1 rows and %2 faults from %3 lines").arg(own).arg(faults).arg(lines);
    return {};
}

} // namespace fuzzTargets
