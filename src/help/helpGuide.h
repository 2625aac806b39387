// helpGuide.h — the user guide: every help page of one language printed as a book, with the help's
// own text engine and the program's printing. A cover, the contents by group with page numbers,
// then the pages in the order of the page map, each group from a new sheet; numbered pages; every
// link of the pages a link of the PDF (to the page it names, or to the PDF guide beside it).
#pragma once
#include <QString>

namespace helpGuide {

// The guide's file name in a language (0 English, 1 French): the text of "UserGuidePDF", the name
// the Help menu and the help pages open.
QString fileName(int language);
// Writes the guide of language to file (replaced whole or left as it was). Answers the number of
// pages, or -1 and why.
int write(const QString &file, int language, QString *why = nullptr);

// The two sheets to print that the help pages of the PDF guides link to, under the names they
// link with: the revising and editing checklist (every item to tick of those two stages' pages, a
// box before each), and the planning sheets (a character, a place and the five stages of the
// storyline, each with room to draw or write). Each answers its number of pages, or -1 and why.
QString checklistName(int language);
int writeChecklist(const QString &file, int language, QString *why = nullptr);
QString planningSheetsName(int language);
int writePlanningSheets(const QString &file, int language, QString *why = nullptr);

} // namespace helpGuide
