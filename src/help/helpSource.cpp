// helpSource.cpp — reads the help page map and the page texts compiled in under ":/help/".
#include "help/helpSource.h"

#include <QFile>

#include "base/trace.h"

namespace helpSource {

namespace {

// A link is "[[", a destination, optionally "|" and the words, then "]]".
const QString openMark = QStringLiteral("[[");
const QString closeMark = QStringLiteral("]]");

// Every problem goes to the trace, and also to the list when one is given, so callers that pass
// null still leave a record.
void report(QStringList *problems, const QString &text) {
    trace::put("help: " + text);
    if (problems) problems->append(text);
}

// Prefix of a problem line: at("pagemap.tsv", 12) gives "pagemap.tsv:12: ".
QString at(const QString &where, int line) { return where + ":" + QString::number(line) + ": "; }

// Codes are matched without regard to letter case; the map's codes are kept in capitals.
QString canonical(const QString &code) { return code.trimmed().toUpper(); }

// A resource that cannot be opened gives an empty string. A leading byte-order mark is dropped so
// that the first tag or code reads as written.
QString compiledText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// Calls use(line, line number from 1) for every line that is neither blank nor a "#" comment.
template <typename Use> void forEachLine(const QString &source, Use use) {
    // Only a "#" in the first column marks a comment, so an indented "#" line is passed on. Line
    // numbers count every line, skipped ones included, so problems point at the file's own lines.
    const QStringList lines = source.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Chopping a trailing "\r" lets files with Windows line ends read like the others.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        use(line, int(i) + 1);
    }
}

// The map read once: entries in file order, indexOf from code to position in entries, titles[0]
// English and titles[1] French by code (what links are checked against), and every problem found.
struct CompiledMap {
    std::vector<MapEntry> entries;
    QHash<QString, qsizetype> indexOf;
    QHash<QString, QString> titles[2];
    QStringList problems;
};

const CompiledMap &compiledMap() {
    // A function-local static is built on the first call only, so later calls share one map, and
    // mapProblems reports that single read.
    static const CompiledMap map = [] {
        CompiledMap m;
        const QString source = compiledText(":/help/pagemap.tsv");
        if (source.isEmpty()) report(&m.problems, "the page map pagemap.tsv is missing or empty");
        // An empty source still goes through readMap and gives no entries, so every later lookup
        // answers nothing.
        m.entries = readMap(source, "pagemap.tsv", &m.problems);
        for (qsizetype i = 0; i < qsizetype(m.entries.size()); ++i) {
            const MapEntry &e = m.entries[size_t(i)];
            // readMap drops repeated codes, so each insert adds a new key.
            m.indexOf.insert(e.code, i);
            m.titles[0].insert(e.code, e.title[0]);
            m.titles[1].insert(e.code, e.title[1]);
        }
        return m;
    }();
    return map;
}

// Splits one paragraph's text into plain runs and link runs.
std::vector<Run> readRuns(const QString &text, const QString &place, const QHash<QString, QString> &titles,
                          QStringList *problems) {
    std::vector<Run> runs;
    // Neighbouring plain text joins one run, so a link turned to plain text merges with the words
    // around it. An empty string adds nothing.
    auto addPlain = [&runs](const QString &s) {
        if (s.isEmpty()) return;
        if (!runs.empty() && runs.back().dest.isEmpty())
            runs.back().text += s;
        else
            runs.push_back({s, {}});
    };
    // A "]]" in plain text is reported but kept as written.
    auto addPlainCheckingStrayClose = [&](const QString &s) {
        if (s.contains(closeMark)) report(problems, place + "\"]]\" without \"[[\"");
        addPlain(s);
    };

    qsizetype pos = 0;
    while (pos < text.size()) {
        // Each pass takes the plain text up to the next "[[", then one link or one fault, and
        // moves pos past everything it used.
        const qsizetype open = text.indexOf(openMark, pos);
        if (open < 0) {
            addPlainCheckingStrayClose(text.mid(pos));
            break;
        }
        addPlainCheckingStrayClose(text.mid(pos, open - pos));
        const qsizetype close = text.indexOf(closeMark, open + 2);
        const qsizetype nextOpen = text.indexOf(openMark, open + 2);
        // With no "]]" left, the rest of the paragraph, marks included, stays plain text.
        if (close < 0) {
            report(problems, place + "unclosed \"[[\"");
            addPlain(text.mid(open));
            break;
        }
        // A second "[[" before the "]]": the text up to it stays plain and reading resumes there,
        // so "[[a [[B]]" keeps "[[a " as text and still reads the link to B.
        if (nextOpen >= 0 && nextOpen < close) {
            report(problems, place + "\"[[\" inside a link");
            addPlain(text.mid(open, nextOpen - open));
            pos = nextOpen;
            continue;
        }
        pos = close + 2;

        // "[[ p02 | the plan ]]" gives destination "p02" and words "the plan". Only the first bar
        // splits, so the words may hold a "|".
        const QString inner = text.mid(open + 2, close - open - 2);
        const qsizetype bar = inner.indexOf(u'|');
        const QString destination = (bar < 0 ? inner : inner.left(bar)).trimmed();
        QString words = bar < 0 ? QString() : inner.mid(bar + 1).trimmed();
        const QString whole = text.mid(open, close + 2 - open);

        // The prefix matches in any letter case, but the run keeps the lower-case prefix and the
        // name as written. Without ".pdf" or words, the words, or else the whole markup, stay
        // plain.
        if (destination.startsWith(pdfPrefix, Qt::CaseInsensitive)) {
            const QString name = destination.mid(pdfPrefix.size()).trimmed();
            if (!name.endsWith(".pdf", Qt::CaseInsensitive) || words.isEmpty()) {
                report(problems, place + "a PDF link needs a file name ending in .pdf and words: " + whole);
                addPlain(words.isEmpty() ? whole : words);
                continue;
            }
            runs.push_back({words, pdfPrefix + name});
            continue;
        }
        // "[[]]" or "[[|words]]": no destination, so no link is made.
        if (destination.isEmpty()) {
            report(problems, place + "link without a page code: " + whole);
            addPlain(words.isEmpty() ? whole : words);
            continue;
        }
        const QString code = canonical(destination);
        const auto title = titles.constFind(code);
        // A code the map lacks leaves its words, or the code as written, as plain text, so no link
        // leads nowhere.
        if (title == titles.constEnd()) {
            report(problems, place + "link to an unknown page " + destination);
            addPlain(words.isEmpty() ? destination : words);
            continue;
        }
        // "[[CODE]]" takes the page's title as its words. "[[CODE|]]" does too, but is reported,
        // since the bar promised words.
        if (words.isEmpty()) {
            if (bar >= 0) report(problems, place + "link without words: " + whole);
            words = title.value();
        }
        // The destination is the canonical code, so every link matches the map's capitals whatever
        // case the page used.
        runs.push_back({words, code});
    }
    return runs;
}

} // namespace

const QStringList &styleNames() {
    static const QStringList names = {
        "bulle TITRE",     "bulle TITRE-INDEX", "bulle TEXTE",      "bulle LISTE",
        "bulle LISTE2",    "bulle LISTEc",      "bulle RETRAIT",    "bulle RETRAIT2",
        "bulle VOIRAUSSI", "bulle GRDLIGNVID",  "bulle TITLIGNVID",
    };
    return names;
}

QString styleForTag(const QString &tag) {
    for (const QString &name : styleNames())
        if (name.mid(6).compare(tag, Qt::CaseInsensitive) == 0) return name;
    return {};
}

// Rows with a wrong column count, no code, or a repeated code are dropped. A group that is not a
// number (kept as 0) or a missing title is reported, but the row is kept.
std::vector<MapEntry> readMap(const QString &source, const QString &where, QStringList *problems) {
    std::vector<MapEntry> entries;
    // The line of each code, used for duplicate messages and for the checks after reading.
    QHash<QString, int> lineOf;
    forEachLine(source, [&](const QString &line, int lineNo) {
        const QStringList columns = line.split(u'\t');
        if (columns.size() != 5) {
            report(problems, at(where, lineNo) + "expected code, parent, group, English title, French title");
            return;
        }
        MapEntry e;
        e.code = canonical(columns.at(0));
        e.parent = canonical(columns.at(1));
        bool isNumber = false;
        e.group = columns.at(2).trimmed().toInt(&isNumber);
        e.title[0] = columns.at(3).trimmed();
        e.title[1] = columns.at(4).trimmed();
        if (e.code.isEmpty()) {
            report(problems, at(where, lineNo) + "a page without a code");
            return;
        }
        if (lineOf.contains(e.code)) {
            report(problems, at(where, lineNo) + e.code + " is already on line " +
                                 QString::number(lineOf.value(e.code)));
            return;
        }
        if (!isNumber) report(problems, at(where, lineNo) + e.code + ": the group is not a number");
        if (e.title[0].isEmpty() || e.title[1].isEmpty())
            report(problems, at(where, lineNo) + e.code + ": a title is missing");
        lineOf.insert(e.code, lineNo);
        entries.push_back(e);
    });
    // Parents are checked only after every row is read, so a parent may come below its child.
    // These faults are reported, and the entries are kept.
    for (const MapEntry &e : entries) {
        const QString place = at(where, lineOf.value(e.code)) + e.code;
        if (e.code == indexCode) {
            if (!e.parent.isEmpty()) report(problems, place + ": the index must have no parent");
        } else if (e.parent.isEmpty()) {
            report(problems, place + ": no parent");
        } else if (!lineOf.contains(e.parent)) {
            report(problems, place + ": unknown parent " + e.parent);
        }
    }
    // Without an index page the circle check is skipped, since no walk up could end there.
    if (!entries.empty() && !lineOf.contains(indexCode)) {
        report(problems, where + ": no index page " + indexCode);
        return entries;
    }
    // Going up from any page must reach the index: a circle of parents would leave pages no way up.
    QHash<QString, QString> parentOf;
    for (const MapEntry &e : entries)
        parentOf.insert(e.code, e.parent);
    for (const MapEntry &e : entries) {
        QString up = e.code;
        // The walk stops at the index, or at a parent the map lacks (already reported). More steps
        // than there are pages means a page was revisited; every page in or below a circle reports
        // it.
        for (qsizetype steps = 0; up != indexCode && parentOf.contains(up); ++steps) {
            if (steps > parentOf.size()) {
                report(problems,
                       at(where, lineOf.value(e.code)) + e.code + ": its parents go round in a circle");
                break;
            }
            up = parentOf.value(up);
        }
    }
    return entries;
}

// The first pass gathers lines into paragraphs and joins their continuations. The second turns
// each into runs, so a link may span lines of the file.
std::vector<Paragraph> readParagraphs(const QString &source, const QString &where,
                                      const QHash<QString, QString> &titles, QStringList *problems) {
    struct Pending {
        QString style;
        QString text;
        int line = 0;
    };
    std::vector<Pending> pending;
    forEachLine(source, [&](const QString &line, int lineNo) {
        // forEachLine never passes a blank line, so the line has a first character.
        if (line.at(0).isSpace()) {
            if (pending.empty()) {
                report(problems, at(where, lineNo) + "a continuation line before any paragraph");
                // A continuation with nothing above becomes a TEXTE paragraph of its own.
                pending.push_back({"bulle TEXTE", line.trimmed(), lineNo});
            } else {
                Pending &last = pending.back();
                // Continuations are joined with one blank. The text is empty when the tag line had
                // a tag alone.
                last.text = last.text.isEmpty() ? line.trimmed() : last.text + u' ' + line.trimmed();
            }
            return;
        }
        // The tag runs up to the first blank. space becomes -1 when the line is the tag alone.
        qsizetype space = 0;
        while (space < line.size() && !line.at(space).isSpace())
            ++space;
        if (space == line.size()) space = -1;
        const QString tag = space < 0 ? line : line.left(space);
        const QString style = styleForTag(tag);
        if (style.isEmpty()) {
            // Keep the whole line, tag and all, so that nothing written is lost.
            report(problems, at(where, lineNo) + "unknown style " + tag);
            pending.push_back({"bulle TEXTE", line.trimmed(), lineNo});
            return;
        }
        pending.push_back({style, space < 0 ? QString() : line.mid(space + 1).trimmed(), lineNo});
    });

    std::vector<Paragraph> paragraphs;
    for (const Pending &p : pending) {
        const QString place = at(where, p.line);
        // GRDLIGNVID is an empty spacer line: it is kept with no runs, and any text on it is
        // dropped with a report.
        if (p.style == "bulle GRDLIGNVID") {
            if (!p.text.isEmpty()) report(problems, place + "text on an empty line (GRDLIGNVID)");
            paragraphs.push_back({p.style, {}});
            continue;
        }
        // Any other paragraph with no text is dropped.
        if (p.text.isEmpty()) {
            report(problems, place + "an empty paragraph");
            continue;
        }
        paragraphs.push_back({p.style, readRuns(p.text, place, titles, problems)});
    }
    return paragraphs;
}

QStringList codes() {
    QStringList list;
    for (const MapEntry &e : compiledMap().entries)
        list.append(e.code);
    return list;
}

std::optional<MapEntry> entry(const QString &code) {
    const CompiledMap &map = compiledMap();
    // Looked up by canonical code, so "p02" finds "P02".
    const auto found = map.indexOf.constFind(canonical(code));
    if (found == map.indexOf.constEnd()) return std::nullopt;
    return map.entries[size_t(found.value())];
}

QStringList mapProblems() { return compiledMap().problems; }

std::optional<Page> page(const QString &code, int language, QStringList *problems) {
    const std::optional<MapEntry> e = entry(code);
    if (!e) return std::nullopt;
    // Negative values give English, and 2 or more give French.
    const int lang = language >= 1 ? 1 : 0;
    Page p;
    p.code = e->code;
    p.parent = e->parent;
    p.group = e->group;
    p.title = e->title[lang];
    // The title paragraph comes first, styled TITRE-INDEX for the index group and TITRE otherwise.
    p.paragraphs.push_back(
        {e->group == indexGroup ? "bulle TITRE-INDEX" : "bulle TITRE", {Run{p.title, {}}}});

    // The file name uses the map's capitalised code, for example "fr/P02.txt".
    const QString name = (lang == 1 ? "fr/" : "en/") + e->code + ".txt";
    const QString source = compiledText(":/help/" + name);
    // A missing or whitespace-only file still gives a page: its title alone, with a report.
    if (source.trimmed().isEmpty()) {
        report(problems, name + ": the page has no text");
        return p;
    }
    // Links are checked against the titles of the page's own language, so "[[CODE]]" takes its
    // title in that language.
    std::vector<Paragraph> body = readParagraphs(source, name, compiledMap().titles[lang], problems);
    if (body.empty()) report(problems, name + ": the page has no paragraph");
    for (Paragraph &paragraph : body)
        p.paragraphs.push_back(std::move(paragraph));
    return p;
}

} // namespace helpSource
