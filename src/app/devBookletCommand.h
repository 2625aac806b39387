// devBookletCommand.h — the console commands "booklet" (a project's booklet printed to PDF by the
// Print button's own print run) and "layout" (the booklet's settings, pages, sheet sides and
// totals as text), without a window.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// booklet FILE.pim OUT.pdf [--fronts|--backs]: the document's page setup, or US Letter portrait at
// the default margins when it has none (said on err); all sides unless told, one copy; the choice
// of sides is for this run only, nothing is stored. Answers 0 and leaves OUT.pdf only when at least
// one side was printed; 1 otherwise (one line on err); 2 for wrong arguments.
int bookletCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// layout FILE.pim: the settings, the pages, the sheet sides in print order and the totals line.
int layoutCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
