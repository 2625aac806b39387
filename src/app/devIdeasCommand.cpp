// devIdeasCommand.cpp — "pim --dev ideas DECK N [--seed S] [--lang en|fr] [--program-folder DIR]".
#include "app/devIdeasCommand.h"

#include "app/globApp.h"
#include "app/startupLinks.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazMachine.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace devConsole {
namespace {

const char *usage = "usage: pim --dev ideas DECK N [--seed S] [--lang en|fr] [--program-folder DIR]\n";

QString describe(const hazCard &card) {
    QStringList parts;
    for (int i = 0; i <= card.uBoundText(); ++i) {
        QString part = card.text(i);
        if (const picFilePtr picture = card.image(i))
            part += " [" + QFileInfo(picture->fItem).fileName() + "]";
        parts << part;
    }
    return parts.join(" | ");
}

} // namespace

int ideasCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList positional;
    QString seedText, language, folder;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == "--seed" || arg == "--lang" || arg == "--program-folder") {
            if (i + 1 >= args.size()) {
                err << "ideas: " << arg << " needs a value\n" << usage;
                return 2;
            }
            (arg == "--seed" ? seedText : arg == "--lang" ? language : folder) = args[++i];
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2) {
        err << usage;
        return 2;
    }
    bool countOk = false;
    const int count = positional[1].toInt(&countOk);
    if (!countOk || count < 0) {
        err << "ideas: N is a number of deals (0 or more)\n";
        return 2;
    }
    quint32 seed = 0;
    if (!seedText.isEmpty()) {
        bool seedOk = false;
        seed = seedText.toUInt(&seedOk);
        if (!seedOk) {
            err << "ideas: --seed takes a whole number\n";
            return 2;
        }
    }
    const int languageIndex = globApp::interfaceLanguage(language, QLocale::system().name());
    if (languageIndex < 0) {
        err << "ideas: --lang takes en or fr\n";
        return 2;
    }

    if (globWksp::dictionaryKeyCount() == 0) globApp::initTranslationDictionary();
    const int index = globWksp::hazDeckIndexOf(positional[0]);
    if (index < 0) {
        err << "ideas: no deck named " << positional[0]
            << " (a bucket key Haz1-1 … Haz3-4, an index 0 … 11 or a file name such as titles)\n";
        return 2;
    }
    if (!folder.isEmpty()) prefs::setProgramFolder(folder);
    globApp::setInterfaceLanguage(languageIndex);
    // The hats are shuffled as the decks are read: the seed comes first.
    if (!seedText.isEmpty())
        mathAndGraphics::seedRandom(seed);
    else
        mathAndGraphics::initMath();
    globWksp::initHasardSystem();
    if (globWksp::hazDataFolder.isEmpty()) {
        err << "ideas: no idea folder "
            << QDir::toNativeSeparators(globWksp::hazLanguageFolder(languageIndex)) << "\n";
        return 1;
    }
    const auto deck = globWksp::hazDeckAt(index);
    for (int i = 0; i < count; ++i) {
        const auto card = deck->pickOne();
        if (!card) {
            const QStringList files =
                globWksp::hazDeckFiles(globWksp::hazDeckTable()[size_t(index)], languageIndex);
            err << "ideas: deck " << index << " (" << files.join(", ") << ") deals nothing\n";
            return 1;
        }
        out << describe(*card) << "\n";
    }
    return 0;
}

} // namespace devConsole
