// devConsole.cpp — dispatch of the developer console's commands.
#include "app/devConsole.h"
#include "app/devStoreCommands.h"

#include "app/devBookletCommand.h"
#include "app/devCardsCommand.h"
#include "app/devExportAllCommand.h"
#include "app/devExportCommand.h"
#include "app/devFindCommand.h"
#include "app/devHelpCommands.h"
#include "app/devHtmlCommand.h"
#include "app/devIdeasCommand.h"
#include "app/devMarksCommand.h"
#include "app/devNewDocument.h"
#include "app/devTextCommand.h"
#include "app/devUpdateCommand.h"
#include "app/startupLinks.h"
#include "base/globWksp.h"
#include "workspace/sections/wkspSections.h"

#include <functional>
#include <map>

namespace devConsole {
namespace {
using Command = std::function<int(const QStringList &args, QTextStream &out, QTextStream &err)>;

// One row of the command table: usage is the line printed in the command list when no command or
// an unknown one is given, and command receives the arguments after the command name.
struct Entry {
    QString usage;
    Command command;
};

// One row per command: add new commands here.
const std::map<QString, Entry> &commands() {
    // Built once, on the first call. Because std::map keeps its keys sorted, the usage list in
    // run() comes out in name order rather than in the order of these rows.
    static const std::map<QString, Entry> table = {
        {"dump", {"dump FILE", devStoreCommands::dump}},
        {"copy", {"copy IN OUT", devStoreCommands::copy}},
        {"text", {"text KEY [en|fr]", textCommand}},
        {"html", {"html FILE", htmlCommand}},
        {"export",
         {"export FILE.pim [--view KEY] [--card N] [--html OUT.html] [--txt OUT.txt] [--png OUT.png] "
          "[--pdf OUT.pdf] [--epub OUT.epub]",
          exportCommand}},
        {"export-all",
         {"export-all FOLDER OUTFOLDER [--html] [--txt] [--pdf] [--booklet]", exportAllCommand}},
        {"new", {"new OUT.pim [en|fr]", newDocumentCommand}},
        {"find", {"find FILE.pim ZONE TEXT", findCommand}},
        {"marks", {"marks FILE.pim", marksCommand}},
        {"cards", {"cards FILE.pim KEY", cardsCommand}},
        {"import", {"import FILE.pim OTHER.pim cards|words OUT.pim", importCommand}},
        {"help", {"help CODE [en|fr]", helpCommand}},
        {"help-html", {"help-html DIR [en|fr]", helpHtmlCommand}},
        {"help-pdf", {"help-pdf DIR [en|fr]", helpPdfCommand}},
        {"ideas", {"ideas DECK N [--seed S] [--lang en|fr] [--program-folder DIR]", ideasCommand}},
        {"idea", {"idea FILE.pim BUCKET [--seed S] [--lang en|fr] [--program-folder DIR]", ideaCommand}},
        {"booklet", {"booklet FILE.pim OUT.pdf [--fronts|--backs]", bookletCommand}},
        {"layout", {"layout FILE.pim", layoutCommand}},
        {"update-check", {"update-check [--version X.Y.Z] [--lang en|fr]", updateCheckCommand}},
    };
    return table;
}

// Shared state for takeLanguageOption, run and requestedLanguage: -1 when no --lang was given, 0
// for en, 1 for fr.
int &languageGiven() {
    static int language = -1;
    return language;
}

// Takes "--lang VALUE" and "--lang=VALUE" out of args into languageGiven(); false when a value is
// missing or is not a language.
bool takeLanguageOption(QStringList &args) {
    // Reset on every call so that the language of an earlier run does not carry over into this
    // one.
    languageGiven() = -1;
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        QString value;
        if (args[i] == QLatin1String("--lang")) {
            // "--lang" as the last argument has no value to take.
            if (i + 1 >= args.size()) return false;
            value = args[++i];
        } else if (args[i].startsWith(QLatin1String("--lang="))) {
            // Drops the 7 characters of "--lang=". A bare "--lang=" leaves an empty value, which
            // the check below rejects.
            value = args[i].mid(7);
        } else {
            rest << args[i];
            continue;
        }
        const QString language = value.toLower();
        // Letter case is ignored, so "--lang FR" gives 1. When --lang appears more than once, the
        // last one wins.
        if (language != QLatin1String("en") && language != QLatin1String("fr")) return false;
        languageGiven() = language == QLatin1String("fr") ? 1 : 0;
    }
    // args is replaced only on success; every failure returns before this point.
    args = rest;
    return true;
}
} // namespace

int requestedLanguage() { return languageGiven(); }

// Unlike --lang, this also accepts the digits "0" and "1".
int languageArgument(const QString &argument) {
    const QString language = argument.toLower();
    if (language == "en" || language == "0") return 0;
    if (language == "fr" || language == "1") return 1;
    return -1;
}

int run(const QStringList &given, QTextStream &out, QTextStream &err) {
    QStringList args = given;
    if (!takeLanguageOption(args)) {
        err << "pim --dev: --lang takes en or fr\n" << Qt::flush;
        return 2;
    }
    const auto &table = commands();
    // An empty argument list is handled as an unknown command, so it gets the usage text without
    // the "unknown command" line.
    const auto it = args.isEmpty() ? table.end() : table.find(args.first());
    if (it == table.end()) {
        if (!args.isEmpty()) err << "pim --dev: unknown command " << args.first() << "\n";
        err << "usage: pim --dev COMMAND ARGS [--lang en|fr]\n"
               "--lang may stand anywhere; without it, a command given a story speaks the story's language\n"
               "commands:\n";
        for (const auto &[name, entry] : table)
            err << "  " << entry.usage << "\n";
        err.flush();
        return 2;
    }
    // Every message a command passes on (a file not found, a damaged story) is read from the
    // dictionary: without it a person would read the message's key.
    if (globWksp::dictionaryKeyCount() == 0) globApp::initTranslationDictionary();
    wkspSections::install();
    // The language is applied only after the dictionary and sections are in place, and only when
    // --lang was given. Otherwise the command keeps whatever language it chooses itself.
    if (languageGiven() >= 0) globApp::setInterfaceLanguage(languageGiven());
    // mid(1) drops the command name. For example, "--lang fr text KEY" reaches this point as
    // ["text","KEY"], and textCommand receives ["KEY"].
    const int code = it->second.command(args.mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}

} // namespace devConsole
