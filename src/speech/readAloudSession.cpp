// readAloudSession.cpp — the reading aloud of the text being edited.
#include "speech/readAloudSession.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zunFind.h"
#include "docframe/zunView.h"
#include "speech/speechDispatcherEngine.h"
#include "textedit/uiTextEditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <optional>

namespace readAloudSession {
namespace {
// The program's one reading: the engine maker, the reader, weak links to what is being read so
// that a closed editor or view locks as null, the text's change count at the start, and the speed
// once it has been read.
struct session {
    engineMaker maker;
    std::unique_ptr<readAloud> reader;
    std::weak_ptr<uiTextEditor> editor;
    std::weak_ptr<textPresenter> text;
    std::weak_ptr<uiCanvas> canvas;
    std::weak_ptr<uiLayer> view;
    quint64 changesAtStart = 0;
    std::optional<readAloud::speed> speed;
};
session &s() {
    static session one;
    return one;
}

QString speedFile() {
    const QString folder = prefs::myPreferencesFolder();
    // Empty when there is no preferences folder; the speed is then neither read nor kept.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("reading.speed"));
}

readAloud::speed readSpeed() {
    QFile f(speedFile());
    if (speedFile().isEmpty() || !f.open(QIODevice::ReadOnly)) return readAloud::speed::normal;
    // At most 64 bytes are read and speedOf trims them; a file that cannot be opened means normal.
    return readAloud::speedOf(f.read(64));
}

void keepSpeed(readAloud::speed sp) {
    const QString path = speedFile();
    if (path.isEmpty()) return;
    QSaveFile f(path);
    const QByteArray word = sp == readAloud::speed::slow   ? "slow\n"
                            : sp == readAloud::speed::fast ? "fast\n"
                                                           : "normal\n";
    // QSaveFile replaces the file only on commit, so a failed write leaves the old file; the
    // failure is only traced.
    if (!f.open(QIODevice::WriteOnly) || f.write(word) < 0 || !f.commit())
        trace::put(QStringLiteral("read aloud: cannot keep the speed in ") + path);
}

void unmark() {
    if (const auto ed = s().editor.lock()) {
        // A zero length removes the spoken word's mark.
        ed->spokenLength = 0;
        if (const auto c = s().canvas.lock()) c->pleaseRedraw(1);
    }
}

// The reading stands only while its text is the one it began on, unchanged, in the view it was in.
bool stillStands(std::shared_ptr<uiTextEditor> &ed, std::shared_ptr<uiCanvas> &canvas) {
    ed = s().editor.lock();
    canvas = s().canvas.lock();
    const auto text = s().text.lock();
    return ed && canvas && text && ed->src == text && text->changeCount() == s().changesAtStart &&
           canvas->theDocument == s().view.lock();
}

void wordBegins(int at, int length) {
    std::shared_ptr<uiTextEditor> ed;
    std::shared_ptr<uiCanvas> canvas;
    if (!stillStands(ed, canvas)) {
        // An edit, another text or another view ends the reading at the next word.
        stop();
        return;
    }
    ed->spokenFrom = at;
    ed->spokenLength = length;
    if (uiEvent *event = canvas->eventDraw.get()) {
        // The view is scrolled to the word's range only while a draw event exists and the document
        // is a zunView.
        if (const auto view = std::dynamic_pointer_cast<zunView>(canvas->theDocument))
            view->scrollForEditor(*event, std::make_shared<bRect>(zun::rangeInWorld(*ed, at, at + length)),
                                  nullptr);
        ed->mustRedraw(*event, 1);
    }
    canvas->pleaseRedraw(1);
}

readAloud &reader() {
    session &st = s();
    if (!st.reader) {
        auto engine = st.maker ? st.maker() : nullptr;
        // Without a maker, or when the maker gives none, speechDispatcherEngine's shared engine is
        // used.
        if (!engine) engine = speechDispatcherEngine::shared();
        st.reader = std::make_unique<readAloud>(std::move(engine));
        // The voice falls silent with the program, while its objects still stand.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { stop(); });
        // The kept speed is applied as the reader is made.
        st.reader->setSpeed(speed());
        st.reader->wordBegins = wordBegins;
        // Any end, whatever its cause, removes the mark.
        st.reader->ended = [](bool) { unmark(); };
        st.reader->failed = [](const QString &why) {
            trace::put(QStringLiteral("read aloud: ") + why);
            dialogs::service().alert(DialogService::Icon::Caution, globWksp::MU(QStringLiteral("raTitle")),
                                     why);
        };
    }
    return *st.reader;
}
} // namespace

void setEngineMaker(engineMaker maker) {
    stop();
    // The reader is dropped so that the next one is made with the new maker.
    s().reader.reset();
    s().maker = std::move(maker);
}

QString whyNoVoice() {
    session &st = s();
    // With a maker the engine is asked each time; an empty answer means a voice is there, which
    // start requires.
    if (st.maker) return reader().engine()->whyNoVoice();
    // The computer's voices: looked for once (a voice installed later is heard after a restart).
    static const QString why = speechDispatcherEngine::voiceMissing();
    return why;
}

std::shared_ptr<uiTextEditor> readableEditor(uiEvent &event) {
    const auto canvas = event.canvas();
    auto ed = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr;
    // Null without a text editor or with an empty text.
    return ed && ed->src && ed->src->length() > 0 ? ed : nullptr;
}

bool start(uiEvent &event, int language) {
    stop();
    const auto ed = readableEditor(event);
    const auto canvas = event.canvas();
    if (!ed || !canvas || !whyNoVoice().isEmpty()) return false;
    const QString all = ed->text();
    // Positions count from 1, hence from − 1 in mid: the selection, or from the caret to the end,
    // with to one past the last character.
    int from = ed->hasSelection() ? ed->selStart() : ed->chBegin.ch;
    int to = ed->hasSelection() ? from + ed->selLength() : int(all.size()) + 1;
    // Example: "Hello" with the caret at 6 leaves nothing to read, so the whole text is read, from
    // 1 to 6.
    if (readAloud::wordsOf(all.mid(from - 1, to - from)).empty()) { // at the end: the whole text
        from = 1;
        to = int(all.size()) + 1;
    }
    session &st = s();
    st.editor = ed;
    st.text = ed->src;
    st.canvas = canvas;
    st.view = canvas->theDocument;
    // The session is recorded before the reading starts, since wordBegins checks it from the first
    // word on.
    st.changesAtStart = ed->src->changeCount();
    // from is passed so that the positions reported are the editor's own.
    const bool started = reader().start(all.mid(from - 1, to - from), from,
                                        language == 1 ? QStringLiteral("fr") : QStringLiteral("en"));
    return started;
}

void pauseOrResume() {
    if (!s().reader) return;
    // Before any reader exists nothing happens; an idle reader ignores pause.
    if (s().reader->current() == readAloud::state::paused)
        s().reader->resume();
    else
        s().reader->pause();
}

void stop() {
    if (s().reader) s().reader->stop();
}

readAloud::state current() { return s().reader ? s().reader->current() : readAloud::state::idle; }

readAloud::speed speed() {
    // The file is read once, then the speed is cached.
    if (!s().speed) s().speed = readSpeed();
    return *s().speed;
}

void setSpeed(readAloud::speed sp) {
    // A new speed is kept in the file and applied at once to a reading under way.
    if (sp == speed()) return;
    s().speed = sp;
    keepSpeed(sp);
    if (s().reader) s().reader->setSpeed(sp);
}

} // namespace readAloudSession
