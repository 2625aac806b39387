// devFindCommand.h — the console command "find": one pass of the find command over a view of a
// saved project, printing each hit, without a window.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// find FILE.pim ZONE TEXT: ZONE is a zone key ("zon5", the manuscript). Prints one line per hit,
// in the order the find command selects them, with the object's class code and name and the
// hit's text position (1 for the first character), then "N hits". Answers 0 after a pass; 1 with
// one line on err for an unreadable file, a view the document does not have, or a view without
// texts; 2 for wrong arguments.
int findCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
