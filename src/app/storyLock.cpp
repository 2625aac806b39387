// storyLock.cpp — the lock file beside an open story.
#include "app/storyLock.h"

#include "base/trace.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <map>

namespace storyLock {
namespace {

// The document is held weakly, so a closed document is not kept alive by this table. Erasing an
// entry destroys its QLockFile, which removes a lock it holds.
struct Held {
    std::weak_ptr<zunDocument> doc;
    std::unique_ptr<QLockFile> lock;
};

// Keys are absolute paths (keyOf), so two spellings of one story share a single entry.
std::map<QString, Held> &held() {
    static std::map<QString, Held> locks;
    return locks;
}

QString keyOf(const QString &storyPath) { return QFileInfo(storyPath).absoluteFilePath(); }

// A lock is never old enough to be taken by its age alone: only a dead holder on this computer
// makes it stale.
std::unique_ptr<QLockFile> lockFor(const QString &storyPath) {
    auto lock = std::make_unique<QLockFile>(lockPathOf(storyPath));
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

// For example, "/home/a/tale.pim" gives "/home/a/.tale.pim.lock".
QString lockPathOf(const QString &storyPath) {
    const QFileInfo info(storyPath);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock"));
}

// A lock already held for this same document is Yes again. One held for another live document of
// this program is HeldElsewhere, without touching the file. An entry whose document is gone is
// erased first, which unlocks, and the file is then tried afresh. tryLock(0) never waits; only
// LockFailedError counts as another holder, and any other failure is NotPossible.
Taken take(const std::shared_ptr<zunDocument> &doc, const QString &path, QString *holderHost) {
    const QString key = keyOf(path);
    auto &locks = held();
    if (const auto it = locks.find(key); it != locks.end()) {
        if (it->second.doc.lock() == doc) return Taken::Yes;
        if (!it->second.doc.expired()) return Taken::HeldElsewhere;
        locks.erase(it);
    }
    auto lock = lockFor(path);
    if (lock->tryLock(0)) {
        locks[key] = Held{doc, std::move(lock)};
        return Taken::Yes;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, program;
        lock->getLockInfo(&pid, &host, &program);
        trace::put(QStringLiteral("story locked by process %1 on %2: %3").arg(pid).arg(host, path));
        if (holderHost) *holderHost = host;
        return Taken::HeldElsewhere;
    }
    trace::put(QStringLiteral("no lock beside ") + path);
    return Taken::NotPossible;
}

// Entries of documents already gone are swept too, so a null doc releases only those.
void release(const zunDocument *doc) {
    auto &locks = held();
    for (auto it = locks.begin(); it != locks.end();) {
        const auto holder = it->second.doc.lock();
        if (holder.get() == doc || it->second.doc.expired()) it = locks.erase(it); // unlocks
        else ++it;
    }
}

// A lock held here for a live document does not count. Otherwise a trial lock decides.
bool heldElsewhere(const QString &path) {
    const auto it = held().find(keyOf(path));
    if (it != held().end() && !it->second.doc.expired()) return false; // this program's
    auto lock = lockFor(path);
    if (lock->tryLock(0)) return false; // unlocked again when lock goes
    return lock->error() == QLockFile::LockFailedError;
}

int heldCount() { return int(held().size()); }

} // namespace storyLock
