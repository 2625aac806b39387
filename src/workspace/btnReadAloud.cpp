// btnReadAloud.cpp — the tool bar's reading aloud buttons.
#include "workspace/btnReadAloud.h"

#include "base/globWksp.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "speech/readAloudSession.h"
#include "workspace/wkspDocument.h"

// The stop role gets the stop picture and hint, the other role the reading ones.
btnReadAloud::btnReadAloud(role r, std::shared_ptr<rollOverDisplay> ro)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"),
              r == role::stop ? QStringLiteral("ico READSTOP") : QStringLiteral("ico READ"), false, false,
              std::nullopt, std::move(ro), globWksp::MU(r == role::stop ? "ro readStop" : "ro read")),
      role_(r) {
    // The stop button starts greyed; nextFrame enables it once a session is no longer idle.
    inactif = r == role::stop;
    if (r == role::readOrPause) {
        // Keeps the reading pictures so they can be put back after the pause picture has taken the
        // place of icon[0].
        readIcons_ = icon;
        pauseIcon_ = std::make_shared<uiBitmap>(QStringLiteral("ico READPAUSE"), std::nullopt, 0);
    }
}

// Stop stops; from idle, reading starts in the document's language when it is 0 or more, otherwise
// in the application's, and a start that fails beeps; while reading or paused, a click toggles the
// pause. nextFrame runs at once so the picture and hint follow the new state.
void btnReadAloud::action(uiEvent &event, uiSprite *, const QVariant &) {
    if (inactif) return;
    const auto state = readAloudSession::current();
    if (role_ == role::stop) {
        readAloudSession::stop();
    } else if (state == readAloud::state::idle) {
        const auto doc = wkspDocument::of(event);
        const int language = doc && doc->docLang() >= 0 ? doc->docLang() : globWksp::theApplicationLanguage;
        if (!readAloudSession::start(event, language)) ui::beepError();
    } else {
        readAloudSession::pauseOrResume();
    }
    nextFrame(event);
}

void btnReadAloud::nextFrame(uiEvent &event) {
    const auto canvas = event.canvas();
    const bool underDialog = canvas && canvas->theDialog();
    const auto state = readAloudSession::current();
    if (role_ == role::stop) {
        // The stop button is available only while a session is reading or paused and no dialog is
        // open.
        setInactif(event, underDialog || state == readAloud::state::idle);
        return;
    }
    const QString whyNot = readAloudSession::whyNoVoice();
    const bool reading = state == readAloud::state::reading;
    // The first rule that applies wins: the reason there is no voice, then pause while reading,
    // resume while paused, else read.
    const QString hint = !whyNot.isEmpty()                   ? whyNot
                         : reading                           ? globWksp::MU("ro readPause")
                         : state == readAloud::state::paused ? globWksp::MU("ro readOn")
                                                             : globWksp::MU("ro read");
    rollOverText = hint;
    // While reading, the pause picture replaces icon[0] at the same place and the button is
    // redrawn; a missing picture leaves icon[0] unchanged.
    const uiBitmapPtr wanted = reading ? pauseIcon_ : readIcons_[0];
    if (icon[0] != wanted && wanted) {
        const bPoint at = icon[0] ? icon[0]->loc() : bPoint();
        icon[0] = wanted;
        icon[0]->moveTo(at.xi(), at.yi());
        mustRedraw(event, 1);
    }
    // While idle, the button also needs a readable editor; while reading or paused it stays usable
    // without one.
    setInactif(event, underDialog || !whyNot.isEmpty() ||
                          (state == readAloud::state::idle && !readAloudSession::readableEditor(event)));
}

void btnReadAloud::moveTo(double x, double y) {
    btnTool::moveTo(x, y);
    const bPoint at(x, y);
    // Every alternative picture moves along, so whichever one is swapped in sits where the other
    // was.
    for (const auto &i : {readIcons_[0], readIcons_[1], pauseIcon_})
        if (i) i->moveTo(at.xi(), at.yi());
}

void btnReadAloud::moveIcon(double x, double y) {
    btnTool::moveIcon(x, y);
    // btnTool moves the shown picture; the ones not shown are moved here so that a later swap
    // keeps them in place.
    for (const auto &i : {readIcons_[0], pauseIcon_})
        if (i && i != icon[0]) i->moveTo(bPoint(x, y).xi(), bPoint(x, y).yi());
}
