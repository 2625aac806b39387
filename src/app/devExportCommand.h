// devExportCommand.h — the console command "export": a teacher's batch export of one view of a
// saved project (web page, text, picture, printed PDF) by the same code as the File menu's
// exports and printing, without a window.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// export FILE.pim [--view KEY] [--card N] [--html OUT.html] [--txt OUT.txt] [--png OUT.png] [--pdf OUT.pdf]:
// KEY is a zone key ("zon5", the manuscript, by default); N a card of a card view, from 1 (without
// it, the card view's index); at least one output. Answers 0 when
// every output was written; 1 with one line on err for an unreadable file, a view the document
// does not have, a web page asked of another view than the manuscript, or a file that could not be
// written (no partial file is left); 2 for wrong arguments.
int exportCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
