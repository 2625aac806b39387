// systemErrors.cpp — the system's reasons for failed file operations.
#include "base/systemErrors.h"

#include <cerrno>

namespace systemErrors {

bool isDiskFull(const QString &reason) { return !reason.isEmpty() && reason == qt_error_string(ENOSPC); }

} // namespace systemErrors
