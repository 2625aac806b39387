// wkspStoryExport.h — the story as a web page (XHTML 1.0 Strict, valid and readable in any
// browser) and as plain text: the page around the text, its style sheet, and the text export's
// header. Every text is UTF-8 with "\n" line ends.
#pragma once
#include <QString>

namespace wkspStoryExport {

inline const QString eol = QStringLiteral("\n");

// "&", "<", ">", and both quotes as entities.
QString escaped(const QString &text);
// The presenter's paragraphs made valid in the page: underlines as a styled span (no "u" element
// in the strict document type), characters that XML forbids (a page break's form feed) left out.
QString xhtmlBody(const QString &storyHtml);

// The style sheet of the page's container, header, title, author and the three paragraph classes.
QString exportDefaultCSS();
// The header block and the story (steps shared by the page and the fragment for a web site).
QString storyFragment(const QString &title, const QString &author, const QString &storyHtml);
// The whole page; language 1 is French ("fr"), anything else English ("en").
QString htmlPage(const QString &title, const QString &author, int language, const QString &storyHtml);

// A view's text export header: the title, the author and a tab, the view's name, a blank line.
QString txtHeader(const QString &title, const QString &author, const QString &viewName);
// The header, the text (paragraphs separated by "\n"), then two line ends.
QString txtExport(const QString &title, const QString &author, const QString &viewName, const QString &text);

} // namespace wkspStoryExport
