// helpSource.h — the help pages as data: the page map and the page texts of both languages, compiled
// into the program under ":/help/", read into plain paragraphs and runs for whatever shows them.
//
// ":/help/pagemap.tsv" holds one row per page: code, parent code, group, English title, French title
// (tab-separated; "#" lines are comments). ":/help/en/CODE.txt" and ":/help/fr/CODE.txt" hold the
// paragraphs: "STYLE text" per line (STYLE is a help style without "bulle "), a line beginning with a
// blank continues the paragraph above, "#" lines are comments, and [[CODE|words]], [[CODE]] and
// [[pdf:NAME.pdf|words]] mark links. The map's header says the same for the people who write pages.
//
// Damaged markup never stops a page: what cannot be read is kept as plain text in a sensible place,
// and each fault is described in the problems list (and written to the trace).
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace helpSource {

struct Run {
    QString text;
    QString dest; // empty for plain text; a page code, or "pdf:" and the name of a PDF guide
};

struct Paragraph {
    QString style; // one of styleNames()
    std::vector<Run> runs;
};

struct Page {
    QString code, parent;
    int group = 0;
    QString title;
    std::vector<Paragraph> paragraphs; // the title paragraph first
};

struct MapEntry {
    QString code, parent;
    int group = 0;
    QString title[2]; // English, French
};

// Groups of the map: 0 getting started, 1 to 6 the stages of the work schedule, 7 the workspace,
// 8 the index pages, 9 the PDF guides.
constexpr int indexGroup = 8;
inline const QString indexCode = QStringLiteral("I00");
inline const QString pdfPrefix = QStringLiteral("pdf:");

// The eleven help paragraph styles, "bulle TITRE" first.
const QStringList &styleNames();
// The style name for a page file's tag ("LISTEc" → "bulle LISTEc"), letter case ignored; empty when
// the tag names no help style.
QString styleForTag(const QString &tag);

// Every page code of the compiled-in map, in map order.
QStringList codes();
// The map entry of code (letter case ignored), or nothing.
std::optional<MapEntry> entry(const QString &code);
// The page of code in language (0 English, 1 French; other values clamped), or nothing for a code
// the map does not hold. A page whose text is missing comes with its title alone.
std::optional<Page> page(const QString &code, int language, QStringList *problems = nullptr);
// What was wrong in the compiled-in map (read once, on first use).
QStringList mapProblems();

// The readers themselves, for any text. where names the text in problem lines.
std::vector<MapEntry> readMap(const QString &source, const QString &where, QStringList *problems);
// titles: the title of every known page code in the page's language; a link to any other code is
// kept as plain text.
std::vector<Paragraph> readParagraphs(const QString &source, const QString &where,
                                      const QHash<QString, QString> &titles, QStringList *problems);

} // namespace helpSource
