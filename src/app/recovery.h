// recovery.h — autosave and recovery: while a document has unsaved changes, a copy of it is kept in
// the "Recovery" folder of the preferences folder (the user's alone: the folder 0700, its files 0600),
// written in a pause of the pupil's work within 30 s of the first change, then at most every 60 s
// while changes go on; a clean close or a save removes it. At the next start after a crash the
// copies left behind are offered back.
#pragma once
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class zunDocument;

namespace recovery {

// The folder of the copies (created when first needed); empty when there is no preferences folder.
QString folder();
void setFolder(const QString &folder); // tests; empty: back to the preferences folder's

// The longest wait for the first copy of a change: 30 s, or PIM_AUTOSAVE_SECONDS. Copies of one
// document are at least twice as far apart; a pause in the input of a fifteenth of it is waited for.
qint64 delayMs();
void setDelayMs(qint64 ms); // tests; 0: back to the default

// The program's monotonic clock for what follows, in milliseconds.
qint64 clockMs();
// A key press, click or wheel turn at nowMs.
void noteUserInput(qint64 nowMs);
// Writes the copies that are due at nowMs: every changed document with edits or input not yet in
// its copy, once the pause (or the longest wait) has passed. Answers how many were written.
int tick(qint64 nowMs);
// Starts the timer that ticks while the program runs.
void start();
// The document was saved or closed: its copy goes.
void forget(const zunDocument &doc);
// Forgets every document without touching the folder, as a new run starts (tests).
void reset();

struct Copy {
    QString path;     // the copy, in the document file's format
    QString title;    // the story's title, or the document's name
    QString original; // the pupil's own file; empty for an untitled document
    QDateTime time;   // when it was written
    bool kept = false; // the pupil chose to keep it for later
};
// The copies in the folder that no open document of this run owns, oldest first. Copies more
// than two weeks old that were never kept are deleted first.
std::vector<Copy> leftBehind(const QDateTime &now = QDateTime::currentDateTime());
// Asks the pupil about the copies left behind: recover them (each opens as a changed, untitled
// document), keep them for later, or discard them. A copy that cannot be read is reported and kept.
// Answers how many documents were recovered.
int offerRecovery();

} // namespace recovery
