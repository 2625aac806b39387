// storyLock.h — a story open here is open nowhere else: while a story is open, a small lock file
// beside it (".NAME.pim.lock", holding this program's process id and computer name) tells any
// other program, of another session of the same user or of another user sharing the folder, that
// the story is being written. A program that finds a live lock does not open the story; a lock
// left by a program that died on this computer is taken over. A lock from another computer is
// always taken as live: this one cannot tell whether that program still runs.
#pragma once
#include <QString>
#include <memory>

class zunDocument;

namespace storyLock {

QString lockPathOf(const QString &storyPath);

enum class Taken {
    Yes,         // the lock is this program's now
    HeldElsewhere, // another program, alive or on another computer, holds it
    NotPossible, // no lock can be written there (a read-only folder): nothing else can write either
};
// Takes the lock of the story at path for doc. holderHost gets the computer of a lock held elsewhere.
Taken take(const std::shared_ptr<zunDocument> &doc, const QString &path, QString *holderHost = nullptr);
// Gives back every lock doc holds (the story closed, or saved under another name).
void release(const zunDocument *doc);
// A live lock not this program's on the story at path.
bool heldElsewhere(const QString &path);
// Tests: locks held by this program.
int heldCount();

} // namespace storyLock
