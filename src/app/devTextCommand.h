// devTextCommand.h — the developer console's "text" command: a key's text from the dictionary.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// text KEY [en|fr]: prints MU(KEY, LANGUAGE) (or MU(KEY)) and a line end; answers 0, or 2 when
// the arguments are wrong. LANGUAGE is read as the other commands read it (also 0 or 1). Builds the
// dictionary first when nothing has yet.
int textCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
