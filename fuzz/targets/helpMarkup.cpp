// helpMarkup.cpp — a help page's text and a page map read as the program reads its own. Every
// paragraph has a help style, every link goes to a known page or a PDF guide, and no run is empty;
// every map entry has a code and a group of the map.
#include "fuzzTargets.h"

#include "help/helpSource.h"

namespace fuzzTargets {

QString helpMarkup(const uint8_t *data, size_t size) {
    const QString source = QString::fromUtf8(bytesOf(data, size));
    static const QHash<QString, QString> titles = [] {
        QHash<QString, QString> t; // the program's own pages
        for (const QString &code : helpSource::codes())
            t.insert(code, helpSource::entry(code)->title[0]);
        return t;
    }();
    QStringList problems;
    for (const auto &paragraph : helpSource::readParagraphs(source, QStringLiteral("fuzz"), titles, &problems)) {
        if (!helpSource::styleNames().contains(paragraph.style))
            return QStringLiteral("a paragraph of style \"%1\"").arg(paragraph.style);
        for (const auto &run : paragraph.runs) {
            if (run.text.isEmpty()) return QStringLiteral("an empty run");
            if (!run.dest.isEmpty() && !titles.contains(run.dest) && !run.dest.startsWith(helpSource::pdfPrefix))
                return QStringLiteral("a link to \"%1\"").arg(run.dest);
        }
    }
    for (const auto &entry : helpSource::readMap(source, QStringLiteral("fuzz"), &problems)) {
        if (entry.code.isEmpty()) return QStringLiteral("a map entry without code");
        if (entry.group < 0 || entry.group > 9) return QStringLiteral("a map entry in group %1").arg(entry.group);
    }
    return {};
}

} // namespace fuzzTargets
