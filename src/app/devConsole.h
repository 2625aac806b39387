// devConsole.h — the developer console's commands, also reachable as `pim --dev COMMAND ARGS`:
// each prints to the given stream without opening a window and answers a process exit code.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// Runs one command (args[0] is the command name). No command or an unknown one answers 2, with
// "unknown command NAME" for the latter, and the list of commands. Every command takes
// "--lang en|fr" (or "--lang=en|fr") in any place: it is taken out of the command's arguments and
// made the interface language before the command runs; a wrong or missing value answers 2.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

// The language the running command was given with --lang: 0 or 1; -1 when none was given.
int requestedLanguage();

// A LANGUAGE argument: "en" or "fr" in any letter case, or 0 or 1. Answers 0 or 1; -1 for anything else.
int languageArgument(const QString &argument);

} // namespace devConsole
