// devIdeasCommand.cpp — "pim --dev ideas DECK N [--seed S] [--lang en|fr] [--program-folder DIR]".
#include "app/devIdeasCommand.h"

#include "app/devConsole.h"
#include "app/devSupport.h"

#include "app/globApp.h"
#include "app/startupLinks.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazDialog.h"
#include "ideas/hazMachine.h"
#include "workspace/wkspDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace devConsole {
namespace {

// The ideas command's usage line; idea builds its own because it takes a file and a bucket
// instead.
const char *usage = "usage: pim --dev ideas DECK N [--seed S] [--lang en|fr] [--program-folder DIR]\n";

// Texts run from index 0 to uBoundText inclusive. Texts "a" and "b" with a picture ".../y.png" on
// the second give "a | b [y.png]".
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

// The options every ideas command takes; false (and said) when one is wrong.
struct ideaOptions {
    // Every argument that is neither --seed nor --program-folder nor the value after one of them,
    // kept in the order given.
    QStringList positional;
    // The seed is kept as typed so that an empty text means no seed was given; seed 0 alone could
    // not say that.
    QString seedText, folder;
    quint32 seed = 0;
    int languageIndex = 0;
};

// Options that take a value use up the next argument; a repeated option keeps the last value
// given. The seed is checked only after every argument is read, and the language is chosen last.
bool readOptions(const QString &command, const QStringList &args, ideaOptions &o, QTextStream &err) {
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == "--seed" || arg == "--program-folder") {
            if (i + 1 >= args.size()) {
                err << command << ": " << arg << " needs a value\n";
                return false;
            }
            (arg == "--seed" ? o.seedText : o.folder) = args[++i];
        } else {
            o.positional << arg;
        }
    }
    if (!o.seedText.isEmpty()) {
        bool seedOk = false;
        // toUInt turns away signs and any non-digit: "42" gives 42, while "-1" or "4x" fail.
        o.seed = o.seedText.toUInt(&seedOk);
        if (!seedOk) {
            err << command << ": --seed takes a whole number\n";
            return false;
        }
    }
    // The console took --lang; without it, the story's language, else the machine's.
    o.languageIndex = requestedLanguage();
    // The story's language is looked for only when there are exactly two positionals, FILE.pim and
    // BUCKET; with another count the caller answers 2 anyway.
    if (o.languageIndex < 0 && o.positional.size() == 2) o.languageIndex = storedLanguage(o.positional[0]);
    if (o.languageIndex < 0) o.languageIndex = globApp::interfaceLanguage({}, QLocale::system().name());
    return true;
}

// The decks of the chosen language, shuffled from the seed when one is given.
bool readDecks(const QString &command, const ideaOptions &o, QTextStream &err) {
    // The order matters: the program folder and the language choose which folder initHasardSystem
    // reads, and the seed must be set before the decks are read and shuffled.
    if (!o.folder.isEmpty()) prefs::setProgramFolder(o.folder);
    globApp::setInterfaceLanguage(o.languageIndex);
    if (!o.seedText.isEmpty())
        mathAndGraphics::seedRandom(o.seed);
    else
        mathAndGraphics::initMath();
    globWksp::initHasardSystem();
    // An empty hazDataFolder means no decks were found; the message names the folder that was
    // looked for in the chosen language.
    if (globWksp::hazDataFolder.isEmpty()) {
        err << command << ": no idea folder "
            << QDir::toNativeSeparators(globWksp::hazLanguageFolder(o.languageIndex)) << "\n";
        return false;
    }
    return true;
}

} // namespace

// Opens the story, finds the bucket among the hazDialog's choices, deals one card, prints it,
// inserts it into the story through hazardHasHappened and saves the story over the file it came
// from.
int ideaCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    const char *ideaUsage =
        "usage: pim --dev idea FILE.pim BUCKET [--seed S] [--lang en|fr] [--program-folder DIR]\n";
    ideaOptions o;
    if (!readOptions("idea", args, o, err)) {
        err << ideaUsage;
        return 2;
    }
    if (o.positional.size() != 2) {
        err << ideaUsage;
        return 2;
    }
    // The dictionary is built only when it holds no key yet, so a run that built it already does
    // not build it again.
    if (globWksp::dictionaryKeyCount() == 0) globApp::initTranslationDictionary();
    if (!readDecks("idea", o, err)) return 1;
    dialogs::install(std::make_shared<consoleDialogs>(err, 1)); // questions take their action
    // With no window maker, opening the document makes no window.
    zun::hooks().makeWindow = nullptr;
    globWksp::installHazardHooks();
    auto doc = std::make_shared<wkspDocument>();
    // The same absolute path is used to open the story and to save it back.
    const QString path = QFileInfo(o.positional[0]).absoluteFilePath();
    if (!doc->constructOpen(path)) {
        err << "idea: cannot read " << o.positional[0] << "\n";
        return 1;
    }
    // The views reach their document through this canvas; its draw event is the one passed to deal
    // and to hazardHasHappened.
    const auto canvas = offscreenCanvas(doc);
    uiEvent &event = *canvas->eventDraw;
    const auto dialog = std::dynamic_pointer_cast<hazDialog>(doc->hazPanel());
    std::shared_ptr<hazBucket> bucket;
    // Without a hazDialog the loop walks an empty list, bucket stays empty and the answer is 2.
    // Keys match whatever their case, and when two choices match, the later one is kept.
    for (const auto &c : dialog ? dialog->choices : std::vector<std::shared_ptr<hazBucket>>{})
        if (c && c->labelKey.compare(o.positional[1], Qt::CaseInsensitive) == 0) bucket = c;
    if (!bucket) {
        err << "idea: no bucket " << o.positional[1] << " (Haz1-1 … Haz3-4)\n";
        return 2;
    }
    if (!bucket->deal(event)) return 1;
    out << describe(*bucket->picked) << "\n";
    const auto deck = bucket->deck();
    // The deck's field texts go along with the card; a bucket without a deck passes an empty list.
    if (!doc->hazardHasHappened(event, bucket->viewNo, bucket->fieldTag, bucket->picked->txt,
                                bucket->picked->pic, deck ? QStringList(deck->fields.txt) : QStringList())) {
        err << "idea: nothing inserted (no field for it in " << o.positional[0] << ")\n";
        return 1;
    }
    if (!doc->saveAsPath(path)) {
        err << "idea: not written: " << path << "\n";
        return 1;
    }
    return 0;
}

// Parses its own options rather than calling readOptions: there is no story here, so the language
// comes only from --lang or the system locale.
int ideasCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList positional;
    QString seedText, folder;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == "--seed" || arg == "--program-folder") {
            if (i + 1 >= args.size()) {
                err << "ideas: " << arg << " needs a value\n" << usage;
                return 2;
            }
            (arg == "--seed" ? seedText : folder) = args[++i];
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2) {
        err << usage;
        return 2;
    }
    bool countOk = false;
    // N may be 0: the decks are still read and the data folder checked, nothing is dealt and the
    // answer is 0.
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
    // The console took --lang; without it, the machine's language.
    const int languageIndex = requestedLanguage() >= 0
                                  ? requestedLanguage()
                                  : globApp::interfaceLanguage({}, QLocale::system().name());

    if (globWksp::dictionaryKeyCount() == 0) globApp::initTranslationDictionary();
    // The deck name is resolved before any deck is read, so an unknown name answers 2 without
    // touching the data folder.
    const int index = globWksp::hazDeckIndexOf(positional[0]);
    if (index < 0) {
        err << "ideas: no deck named " << positional[0]
            << " (a bucket key Haz1-1 … Haz3-4, an index 0 … 11 or a file name such as titles)\n";
        return 2;
    }
    // The folder and the language choose which deck files initHasardSystem reads, so both are set
    // before it runs.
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
        // With --seed, the same seed, deck and N print the same lines on every run.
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
