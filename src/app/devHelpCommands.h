// devHelpCommands.h — the developer console's help commands: one help page as the pupil reads it,
// and every page as HTML for the web.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// help CODE [en|fr]: prints the page's paragraphs, one a line, each after its help style's name, and
// every link as "[words -> CODE]". Answers 0, 1 for a code no page has, 2 for wrong arguments.
int helpCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// help-html DIR [en|fr]: writes every page to DIR/CODE.html with the web help's link prefix and
// prints how many. Answers 0, 1 when the folder cannot be written, 2 for wrong arguments.
int helpHtmlCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// help-pdf DIR [en|fr]: writes the PDF guides of the language asked for (of both without one) into
// DIR: the user guide under the name the Help menu opens, the checklist and the planning sheets
// under the names the help pages link with; prints each name and page count. Answers 0, 1 when a
// guide cannot be written, 2 for wrong arguments.
int helpPdfCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
