// devTextCommand.cpp — the developer console's "text" command.
#include "app/devTextCommand.h"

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
    bool isNumber = false;
    const int language = args.at(1).toInt(&isNumber);
    if (!isNumber) {
        err << "text: LANGUAGE is a number (0 English, 1 French)\n";
        return 2;
    }
    out << globWksp::MU(args.at(0), language) << "\n";
    return 0;
}

} // namespace devConsole
