// systemErrors.h — what a reason the system gave for a failed file operation means, for the code that
// decides what to tell (a full disk is told apart from the other write failures).
#pragma once
#include <QString>

namespace systemErrors {

// The reason is the system's "no space left on device", in the interface language of the moment.
bool isDiskFull(const QString &reason);

} // namespace systemErrors
