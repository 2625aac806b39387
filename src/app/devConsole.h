// devConsole.h — the developer console's commands, also reachable as `pim --dev COMMAND ARGS`:
// each prints to the given stream without opening a window and answers a process exit code.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// Runs one command (args[0] is the command name). Unknown commands answer 2 with a usage line.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace devConsole
