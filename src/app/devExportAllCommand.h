// devExportAllCommand.h — the console command "export-all": every story of a class folder exported
// in one run, each in its own language, by the same code as "export" and "booklet".
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// export-all FOLDER OUTFOLDER [--html] [--txt] [--pdf] [--booklet]: for each FOLDER/*.pim, in name
// order, writes OUTFOLDER/NAME.html, NAME.txt and NAME.pdf (the manuscript) and NAME-booklet.pdf
// (the booklet), those asked for; none asked: the first three. A progress line per story goes to
// err; each file written is named on out, and a summary line ends it. A story whose outputs cannot
// all be made is said on err with its reason and skipped: none of its files appear (each story's
// files are made aside and moved in together). Answers 0 when every story was exported; 1 when one
// was skipped, or FOLDER holds no story; 2 for wrong arguments.
int exportAllCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
