// devFindCommand.cpp — "pim --dev find": the hits of one pass of the find command.
#include "app/devFindCommand.h"

#include "app/devSupport.h"

#include "base/DialogService.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "docframe/zunFind.h"
#include "docframe/zunObject.h"
#include "docframe/zunView.h"
#include "textedit/uiTextEditor.h"
#include "workspace/wkspDocument.h"

#include <QFileInfo>

namespace devConsole {

int findCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    // Exactly three arguments are required, and an empty search text is refused as a usage error.
    if (args.size() != 3 || args[2].isEmpty()) {
        err << "usage: pim --dev find FILE.pim ZONE TEXT\n";
        return 2;
    }
    const QString &file = args[0], &zone = args[1], &text = args[2];
    useStoryLanguage(file);
    dialogs::install(std::make_shared<ScriptedDialogs>()); // nobody is there to answer
    zun::hooks().makeWindow = nullptr;
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructOpen(QFileInfo(file).absoluteFilePath())) {
        err << "find: cannot read " << file << "\n";
        return 1;
    }
    // The key is checked in the name table before viewByName is called. An unknown zone yields
    // null and the error below.
    const auto view = doc->viewNamed().contains(zone) ? doc->viewByID(doc->viewByName(zone)) : nullptr;
    if (!view) {
        err << "find: no view " << zone << " in " << file << "\n";
        return 1;
    }
    const auto canvas = offscreenCanvas(doc, view);
    uiEvent event(canvas);
    zun::findTextSetSearchString(text);
    int hits = 0;
    // Each call moves on to the next hit. "nothing" fails the whole command even after earlier
    // hits, "finished" ends the pass normally, and a hit whose object or editor has expired also
    // ends it, keeping the count so far.
    for (;;) {
        const auto outcome = zun::findTextSearchIn(*doc, event);
        if (outcome == zun::findOutcome::nothing) {
            err << "find: no text to search in " << zone << "\n";
            return 1;
        }
        if (outcome == zun::findOutcome::finished) break;
        const auto &there = zun::theSearch().theSearchIsThere;
        const auto obj = there.thisObj.lock();
        const auto ed = there.thisEd.lock();
        if (!obj || !ed) break;
        // An object without a kind is printed as "?".
        const auto kind = obj->kind ? obj->kind->k4() : QStringLiteral("?");
        out << kind << " " << obj->myName() << " " << ed->selStart() << "\n";
        ++hits;
    }
    // "1 hit", but "0 hits" and "3 hits".
    out << hits << (hits == 1 ? " hit\n" : " hits\n");
    return 0;
}

} // namespace devConsole
