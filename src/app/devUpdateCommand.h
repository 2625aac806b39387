// devUpdateCommand.h — the developer console's "update-check" command: asks the update endpoint
// as the program would and prints what it learnt, without a browser and without a download.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// update-check [--version X.Y.Z] [--lang en|fr]: prints "request: ADDRESS", then
// "outcome: up to date (V)", or "outcome: newer version V" with its description lines indented
// and "installer: ADDRESS", or "outcome: failed (#CODE)". PIM_WEB_BASE redirects the addresses.
// Answers 0 for an answer, 1 for a failure, 2 for wrong arguments.
int updateCheckCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
