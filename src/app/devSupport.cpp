// devSupport.cpp — the console commands' dialogs and offscreen canvas.
#include "app/devSupport.h"

#include "app/devConsole.h"
#include "app/startupLinks.h"
#include "base/globWksp.h"
#include "store/ddArray.h"
#include "store/ddStuff.h"
#include "store/zunFile.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "docframe/zunDocument.h"

namespace devConsole {

namespace {
// Counts the lines told by every consoleDialogs in the process; nothing resets it, so callers
// compare two readings.
int told = 0;

// The lines of a message as one line.
QString oneLine(const QStringList &parts) {
    // Each part is split into lines, blank lines dropped and the rest trimmed and joined with
    // spaces: "Cannot save.\n\n" and " Disk full" give "Cannot save. Disk full".
    QStringList kept;
    for (const QString &part : parts)
        for (const QString &line : part.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) kept << line.trimmed();
    return kept.join(QStringLiteral(" "));
}
} // namespace

int consoleDialogs::toldCount() { return told; }

void consoleDialogs::alert(Icon, const QString &title, const QString &message) {
    err << oneLine({message.isEmpty() ? title : message}) << "\n" << Qt::flush;
    ++told;
}

// The three button labels are ignored; the answer given at construction is returned every time.
int consoleDialogs::question(Icon, const QString &message, const QString &explanation, const QString &,
                             const QString &, const QString &) {
    err << oneLine({message, explanation}) << "\n" << Qt::flush;
    ++told;
    return answer;
}

int storedLanguage(const QString &path) {
    // Reads into a fresh depot of its own, leaving every open document alone.
    auto store = std::make_shared<ddDepot>();
    zunFile file;
    // Only a look: a file that cannot be read is told about when the command opens it.
    const bool read = file.openFile(path, store) && file.read().isRead();
    if (!read) return -1;
    ddStuff root(store->asIDsystem(QStringLiteral("WKSP_DOCUMENT")));
    const auto permData = root.at(QStringLiteral("PERM_DATA")).as<ddArray>();
    // The language is element 1 of the WKSP_DOCUMENT root's PERM_DATA array, which must have an
    // upper bound of at least 1; any value other than 0 or 1 counts as none.
    const int language = permData && permData->uBound() >= 1 ? permData->get(1) : -1;
    return language == 0 || language == 1 ? language : -1;
}

// When neither --lang nor the story gives a language, it answers the current application language
// and changes nothing; otherwise the dictionary is built if needed, then the language is set.
int useStoryLanguage(const QString &path) {
    int language = requestedLanguage();
    if (language < 0) language = storedLanguage(path);
    if (language < 0) return globWksp::theApplicationLanguage;
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    globApp::setInterfaceLanguage(language);
    return language;
}

std::shared_ptr<uiCanvas> offscreenCanvas(const std::shared_ptr<zunDocument> &doc,
                                          const std::shared_ptr<uiLayer> &view) {
    // A canvas of 1280 × 800 that is put to sleep at once; the document becomes its undoHost, and
    // the view, when one is given, its document layer.
    const auto canvas = uiCanvas::create(1280, 800);
    canvas->sleep();
    canvas->undoHost = doc;
    if (view) canvas->theDocument = view;
    return canvas;
}

} // namespace devConsole
