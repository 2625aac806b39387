// devTextCommand.cpp — the developer console's "text" command.
#include "app/devTextCommand.h"

#include "app/devConsole.h"
#include "base/globWksp.h"

namespace devConsole {

int textCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: text KEY [LANGUAGE]\n";
        return 2;
    }
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    if (args.size() == 1) {
        out << globWksp::MU(args.at(0)) << "\n";
        return 0;
    }
    const int language = languageArgument(args.at(1));
    if (language < 0) {
        err << "text: unknown language " << args.at(1) << " (en or fr)\n";
        return 2;
    }
    out << globWksp::MU(args.at(0), language) << "\n";
    return 0;
}

} // namespace devConsole
