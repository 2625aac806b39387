// devHelpCommands.cpp — help pages on the console.
#include "app/devHelpCommands.h"

#include "app/devConsole.h"
#include "help/globBulle.h"
#include "help/helpGuide.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"

#include <QDir>

namespace devConsole {
namespace {
// The catalogue in the language asked for (English by default); -1 for an unknown language.
int useLanguage(const QStringList &args, int at) {
    // The language argument sits at index at; when it is absent the language is 0, English. For
    // example, ["intro","fr"] with at 1 gives 1.
    const int language = args.size() > at ? languageArgument(args.at(at)) : 0;
    if (language < 0) return -1;
    // The shared catalogue is replaced with a new one before the language is set, on every valid
    // call.
    globBulle::bullePages = std::make_shared<helpCatalog>();
    globBulle::setLanguage(language);
    return language;
}
} // namespace

int helpCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    // Because of short-circuiting, useLanguage runs only when there are one or two arguments, so a
    // wrong count never touches the catalogue.
    if (args.isEmpty() || args.size() > 2 || useLanguage(args, 1) < 0) {
        err << "usage: help CODE [en|fr]\n";
        return 2;
    }
    const auto page = globBulle::pages().pageGet(args.at(0));
    if (!page) {
        err << "help: no page " << args.at(0) << "\n";
        return 1;
    }
    for (const auto &paragraph : page->chops) {
        // Each paragraph is printed as its style name (or "bulle0000" when it has none) and a
        // colon. Link runs are shown as [text -> dest] and other runs as their plain text.
        QString line = (paragraph->pStyle ? paragraph->pStyle->name : QStringLiteral("bulle0000")) + ": ";
        for (const auto &run : paragraph->tString) {
            const auto link = std::dynamic_pointer_cast<hyperString>(run);
            line += link ? "[" + link->tData + " -> " + link->dest + "]" : run->tData;
        }
        out << line << "\n";
    }
    return 0;
}

int helpHtmlCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty() || args.size() > 2 || useLanguage(args, 1) < 0) {
        err << "usage: help-html DIR [en|fr]\n";
        return 2;
    }
    const int written = globBulle::exportAllAsHTML(args.at(0));
    // A negative count from the exporter means the folder could not be written.
    if (written < 0) {
        err << "help-html: cannot write in " << args.at(0) << "\n";
        return 1;
    }
    out << written << " pages written in " << args.at(0) << "\n";
    return 0;
}

int helpPdfCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    // Unlike the other two commands, this one does not go through useLanguage, so the help
    // catalogue is left untouched. The language is checked only when two arguments are given.
    const int language = args.size() == 2 ? languageArgument(args.at(1)) : 0;
    if (args.isEmpty() || args.size() > 2 || language < 0) {
        err << "usage: help-pdf DIR [en|fr]\n";
        return 2;
    }
    const QDir folder(args.at(0));
    if (!QDir().mkpath(folder.path())) {
        err << "help-pdf: cannot make " << args.at(0) << "\n";
        return 1;
    }
    // Without a language, both 0 and 1 are written, giving six files. With one language, three
    // files are written.
    const std::vector<int> languages = args.size() == 2 ? std::vector<int>{language} : std::vector<int>{0, 1};
    using Writer = int (*)(const QString &, int, QString *);
    const std::pair<QString (*)(int), Writer> documents[] = {{helpGuide::fileName, helpGuide::write},
                                                             {helpGuide::checklistName, helpGuide::writeChecklist},
                                                             {helpGuide::planningSheetsName, helpGuide::writePlanningSheets}};
    // The first failure stops the run. Files already written stay on disk, and their lines have
    // already been printed.
    for (const int l : languages)
        for (const auto &[name, writer] : documents) {
            const QString file = folder.filePath(name(l));
            QString why;
            // The writer answers its page count, or a negative number with the reason placed in
            // why.
            const int pages = writer(file, l, &why);
            if (pages < 0) {
                err << "help-pdf: " << file << ": " << why << "\n";
                return 1;
            }
            out << file << ": " << pages << " pages\n";
        }
    return 0;
}

} // namespace devConsole
