// recovery.cpp — the copies and their notes. Each copy is two files in the folder:
//   NAME.pim   the whole document, written by the document itself (atomically)
//   NAME.txt   UTF-8 lines: the title, the pupil's own file (may be empty), "kept" when kept
// The copy's time is the time its document file was last written.
#include "app/recovery.h"

#include "app/documentList.h"
#include "base/DialogService.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>

namespace recovery {
namespace {
constexpr qint64 defaultDelayMs = 30 * 1000;
constexpr int gapInDelays = 2;   // between two copies of one document: 60 s
constexpr int pauseDivisor = 15; // a pause in the pupil's input: 2 s
constexpr int daysKept = 14;
constexpr auto privateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// How often the timer looks: a thirtieth of the delay, between 50 ms and a second.
qint64 tickMs() { return std::clamp<qint64>(delayMs() / 30, 50, 1000); }

struct Entry {
    std::weak_ptr<zunDocument> doc;
    QString name;            // of its files in the folder
    quint64 editCount = 0;   // the document's edits already in the copy
    quint64 inputSerial = 0; // the pupil's input already in the copy
    qint64 firstDueMs = -1;  // since when a copy has been owed; -1: none owed
    qint64 lastCopyMs = -1;  // when the last copy was written in this run
    bool written = false;
};

struct State {
    QString folderOverride;
    qint64 delayOverride = 0;
    qint64 lastInputMs = -1;
    quint64 inputSerial = 0;
    std::vector<Entry> entries;
    int named = 0;
    std::unique_ptr<QTimer> timer;
};

State &state() {
    static State s;
    return s;
}

QString copyPath(const QString &name) { return QDir(folder()).filePath(name + zun::documentFileExtension); }
QString notePath(const QString &name) { return QDir(folder()).filePath(name + QStringLiteral(".txt")); }

void removeFiles(const QString &name) {
    if (name.isEmpty() || folder().isEmpty()) return;
    QFile::remove(copyPath(name));
    QFile::remove(notePath(name));
}

bool writeNote(const QString &path, const QString &title, const QString &original, bool kept) {
    QSaveFile note(path);
    if (!note.open(QIODevice::WriteOnly)) return false;
    QString lines = QString(title).replace('\n', ' ') + '\n' + original + '\n';
    if (kept) lines += QStringLiteral("kept\n");
    note.write(lines.toUtf8());
    return note.commit() && QFile::setPermissions(path, privateFile);
}

// Unsaved stories are the pupil's alone: the folder is closed to other users (also one an earlier
// version left open).
bool makePrivate(const QString &f) {
    if (f.isEmpty() || !QDir().mkpath(f)) return false;
    return QFile::permissions(f) == privateFolder || QFile::setPermissions(f, privateFolder);
}

// A title without the suffixes earlier recoveries gave it, in either language: a story lost again
// after it was recovered comes back with one.
QString withoutRecoveredSuffix(QString title) {
    for (bool cut = true; cut;) {
        cut = false;
        for (const int language : {0, 1}) {
            const QString suffix = docTexts::text(QStringLiteral("recoveredSuffix"), language);
            if (!suffix.isEmpty() && title.endsWith(suffix)) {
                title.chop(suffix.size());
                cut = true;
            }
        }
    }
    return title;
}

QString titleOf(zunDocument &doc) {
    const QString title = doc.storyTitle(false).trimmed();
    return title.isEmpty() ? doc.docName() : title;
}

// A name no copy in the folder has, nor any document of this run. The process id and the counter
// alone are not enough: a later run may get the same id (after a reboot, or always in a sandbox of
// its own) and would write over a copy the pupil kept, or delete it on closing.
QString unusedName() {
    const auto taken = [](const QString &name) {
        for (const auto &e : state().entries)
            if (e.name == name) return true;
        return QFile::exists(copyPath(name)) || QFile::exists(notePath(name));
    };
    QString name;
    do {
        name = QStringLiteral("story-%1-%2").arg(QCoreApplication::applicationPid()).arg(++state().named);
    } while (taken(name));
    return name;
}

Entry &entryFor(const std::shared_ptr<zunDocument> &doc) {
    auto &entries = state().entries;
    for (auto &e : entries)
        if (e.doc.lock() == doc) return e;
    Entry e;
    e.doc = doc;
    e.name = unusedName();
    entries.push_back(e);
    return entries.back();
}

bool writeCopyOf(zunDocument &doc, Entry &e) {
    if (!makePrivate(folder())) return false;
    if (!doc.writeCopy(copyPath(e.name))) return false;
    if (!QFile::setPermissions(copyPath(e.name), privateFile))
        trace::put(QStringLiteral("Recovery: the copy could not be made private, ") + e.name);
    if (!writeNote(notePath(e.name), titleOf(doc), doc.filePath(), false))
        trace::put(QStringLiteral("Recovery: note not written for ") + e.name);
    trace::put(QStringLiteral("Recovery: copy of [") + doc.docName() + QStringLiteral("] in ") + e.name);
    e.written = true;
    return true;
}

Copy readCopy(const QFileInfo &file) {
    Copy copy;
    copy.path = file.absoluteFilePath();
    copy.time = file.lastModified();
    copy.title = file.completeBaseName();
    QFile note(QDir(file.absolutePath()).filePath(file.completeBaseName() + QStringLiteral(".txt")));
    if (note.open(QIODevice::ReadOnly)) {
        // Any line end: a note that went through another system still names the pupil's file.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        const QStringList lines = QString::fromUtf8(note.readAll()).split(lineEnd);
        if (!lines.value(0).trimmed().isEmpty()) copy.title = lines.value(0).trimmed();
        copy.original = lines.value(1);
        copy.kept = lines.value(2) == QStringLiteral("kept");
    }
    return copy;
}

bool ownedThisRun(const QString &path) {
    for (const auto &e : state().entries)
        if (!e.doc.expired() && zun::samePath(copyPath(e.name), path)) return true;
    return false;
}

QString nameOfCopy(const Copy &copy) { return QFileInfo(copy.path).completeBaseName(); }
} // namespace

QString folder() {
    if (!state().folderOverride.isEmpty()) return state().folderOverride;
    const QString prefsFolder = prefs::myPreferencesFolder();
    if (prefsFolder.isEmpty()) return {};
    const QString recovery = QDir(prefsFolder).filePath(QStringLiteral("Recovery"));
    return makePrivate(recovery) ? recovery : QString();
}

void setFolder(const QString &f) {
    state().folderOverride = f;
    if (!f.isEmpty()) makePrivate(f);
}

qint64 delayMs() {
    if (state().delayOverride > 0) return state().delayOverride;
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("PIM_AUTOSAVE_SECONDS", &ok);
    return ok && seconds > 0 ? qint64(seconds) * 1000 : defaultDelayMs;
}

void setDelayMs(qint64 ms) { state().delayOverride = ms; }

qint64 clockMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

void noteUserInput(qint64 nowMs) {
    state().lastInputMs = nowMs;
    ++state().inputSerial;
}

// A change not yet copied is first seen at firstDueMs (at most one timer period after it was made).
// Its copy is written at the first pause in the pupil's input, never sooner than two delays after
// the previous copy, and at the latest one delay after the change (or two after the previous copy):
// 30 s after the first change, then every 60 s while the pupil types without a pause.
int tick(qint64 nowMs) {
    State &s = state();
    int written = 0;
    const qint64 delay = delayMs();
    for (const auto &doc : globApp::documentList()) {
        if (!doc->changed()) continue;
        Entry &e = entryFor(doc);
        const bool upToDate = e.written && e.editCount == doc->editCount() && e.inputSerial == s.inputSerial;
        if (upToDate) continue;
        if (e.firstDueMs < 0) e.firstDueMs = nowMs;
        const qint64 earliest = e.lastCopyMs < 0 ? e.firstDueMs : e.lastCopyMs + gapInDelays * delay;
        const qint64 latest = std::max(e.firstDueMs + delay - tickMs(), earliest);
        const bool paused = s.lastInputMs < 0 || nowMs - s.lastInputMs >= delay / pauseDivisor;
        if (nowMs < earliest || (!paused && nowMs < latest)) continue;
        // Edits and input up to now are in the copy once it is written.
        const quint64 edits = doc->editCount();
        const quint64 input = s.inputSerial;
        if (!writeCopyOf(*doc, e)) continue;
        e.editCount = edits;
        e.inputSerial = input;
        e.firstDueMs = -1;
        e.lastCopyMs = nowMs;
        ++written;
    }
    // Documents that have gone without being forgotten leave their copies for the next start.
    std::erase_if(s.entries, [](const Entry &e) { return e.doc.expired(); });
    return written;
}

void start() {
    State &s = state();
    s.timer = std::make_unique<QTimer>();
    s.timer->setInterval(int(tickMs()));
    QObject::connect(s.timer.get(), &QTimer::timeout, [] { tick(clockMs()); });
    s.timer->start();
}

void forget(const zunDocument &doc) {
    auto &entries = state().entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->doc.lock().get() != &doc) continue;
        if (it->written) trace::put(QStringLiteral("Recovery: copy removed, ") + it->name);
        removeFiles(it->name);
        entries.erase(it);
        return;
    }
}

void reset() {
    state().entries.clear();
    state().named = 0; // as a new run of the program counts again
    state().lastInputMs = -1;
    state().inputSerial = 0;
    state().timer.reset();
}

std::vector<Copy> leftBehind(const QDateTime &now) {
    std::vector<Copy> copies;
    const QString f = folder();
    if (f.isEmpty()) return copies;
    const QFileInfoList files = QDir(f).entryInfoList({QStringLiteral("*") + zun::documentFileExtension},
                                                      QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (ownedThisRun(file.absoluteFilePath())) continue;
        const Copy copy = readCopy(file);
        if (!copy.kept && copy.time.daysTo(now) > daysKept) {
            trace::put(QStringLiteral("Recovery: copy older than two weeks removed, ") + file.fileName());
            removeFiles(nameOfCopy(copy));
            continue;
        }
        copies.push_back(copy);
    }
    return copies;
}

int offerRecovery() {
    const std::vector<Copy> copies = leftBehind();
    if (copies.empty()) return 0;
    const QLocale locale(docTexts::interfaceLanguage() == 1 ? QLocale::French : QLocale::English);
    QStringList lines;
    for (const Copy &copy : copies)
        lines << QStringLiteral("• ") + copy.title + QStringLiteral(" (") +
                     locale.toString(copy.time, QLocale::ShortFormat) + QLatin1Char(')');
    // One story or several: the question and its buttons say "it" or "them".
    const QString one = copies.size() == 1 ? QStringLiteral("One") : QString();
    const int answer = dialogs::service().question(
        DialogService::Icon::Caution, docTexts::text("recoveryAsk"),
        docTexts::text("recoveryExplain" + one) + QStringLiteral("\n\n") + lines.join('\n'),
        docTexts::text("bRecover" + one), docTexts::text("bRecoverLater"), docTexts::text("bDiscard" + one));
    if (answer == 2) {
        for (const Copy &copy : copies)
            removeFiles(nameOfCopy(copy));
        trace::put(QStringLiteral("Recovery: %1 copies discarded").arg(copies.size()));
        return 0;
    }
    if (answer != 1) {
        for (const Copy &copy : copies)
            if (!copy.kept && !writeNote(notePath(nameOfCopy(copy)), copy.title, copy.original, true))
                trace::put(QStringLiteral("Recovery: cannot mark as kept, ") + copy.path);
        return 0;
    }
    int recovered = 0;
    for (const Copy &copy : copies) {
        const QString name = withoutRecoveredSuffix(copy.title) + docTexts::text("recoveredSuffix");
        const auto doc = globApp::registryDocumentRecover(copy.path, name);
        if (!doc) {
            // Not readable: the pupil was told why; the copy stays for another try.
            trace::put(QStringLiteral("Recovery: copy kept, it could not be read: ") + copy.path);
            continue;
        }
        trace::put(QStringLiteral("Recovery: recovered [") + doc->docName() + QStringLiteral("] from ") +
                   QFileInfo(copy.path).fileName());
        // The recovered document's own copy takes the place of the one it came from.
        Entry &e = entryFor(doc);
        e.name = nameOfCopy(copy);
        e.written = true;
        ++recovered;
    }
    return recovered;
}

} // namespace recovery
