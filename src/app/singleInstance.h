// singleInstance.h — one running program per user and desktop session: a second launch hands its
// files to the first and quits, so that two programs never fight over the recent list and the
// preferences. Another display or desktop session of the same account (a school's thin clients)
// runs a program of its own, since the pupil could not see a window opened on the other one.
#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace singleInstance {

// The local socket's name for this user and desktop session (the display, WAYLAND_DISPLAY or
// DISPLAY, and XDG_SESSION_ID), as env gives them; PIM_INSTANCE_NAME replaces it, for tests.
QString serverName(const QProcessEnvironment &env);
QString serverName(); // for this process

// The folder of the socket: the session's runtime folder (XDG_RUNTIME_DIR) when it is this user's
// alone, else a folder of this user's own in the temporary folder, made private; empty when neither
// can be had (another user owns the folder).
QString privateFolder(const QProcessEnvironment &env);
QString socketPath(const QProcessEnvironment &env); // empty without a private folder

enum class handOverResult {
    taken,       // a running program answered that it took the files
    noneRunning, // no program of this user runs in this session: this launch runs itself
    notAnswering // a program runs but has not answered while it was waited for
};
// Asks a running program to open the files (an empty list brings it forward). A program that
// took the connection is waited for (half a minute), however busy, so that two programs never open
// the same story.
[[nodiscard]] handOverResult handOver(const QStringList &files);
void setBusyWaitMs(int ms); // for tests

// Starts listening for later launches; each file they hand over goes to open, and a launch
// without files asks for a new document with an empty path. False (with a
// trace line) when the socket cannot be made: the program then simply runs on its own.
bool listen(std::function<void(const QString &file)> open);

// Stops listening (at quit, and between tests).
void stop();

} // namespace singleInstance
