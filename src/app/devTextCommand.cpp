// devTextCommand.cpp — the developer console's "text" command.
#include "app/devTextCommand.h"

#include "app/devConsole.h"
#include "base/globWksp.h"

namespace devConsole {
namespace {
// Keys are matched without regard to letter case, as the dictionary matches them.
bool isKey(const QString &key) {
    for (const globWksp::TableRow &row : globWksp::compiledTableRows(nullptr))
        if (row.key.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}
} // namespace

int textCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: text KEY [LANGUAGE]\n";
        return 2;
    }
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    const int language = args.size() == 1 ? globWksp::theApplicationLanguage : languageArgument(args.at(1));
    if (language < 0) {
        err << "text: unknown language " << args.at(1) << " (en or fr)\n";
        return 2;
    }
    if (!isKey(args.at(0))) {
        err << "text: no text has the key " << args.at(0) << "\n";
        return 1;
    }
    out << globWksp::MU(args.at(0), language) << "\n";
    return 0;
}

} // namespace devConsole
