// ddWriteReport.cpp — the one-line description of a write.
#include "store/ddWriteReport.h"

#include "base/systemErrors.h"

// The switch has no default, so a compiler can warn when a status is added but not described here.
QString ddWriteReport::describe() const {
    switch (status) {
    case ddWriteStatus::Written:
        return QStringLiteral("written");
    case ddWriteStatus::NotLinked:
        return QStringLiteral("no file linked");
    case ddWriteStatus::NotOpenable:
        return QStringLiteral("cannot be opened");
    case ddWriteStatus::DiskFull:
        return QStringLiteral("disk full");
    case ddWriteStatus::WriteFailed:
        return QStringLiteral("write failed");
    case ddWriteStatus::CommitFailed:
        return QStringLiteral("not committed");
    }
    // Reached only when status holds a value outside the six enumerators, such as one cast from a
    // stray integer; the answer is then an empty text.
    return {};
}

QString ddWriteReport::errorString() const {
    // A Written report never shows a reason. For example, DiskFull with reason "No space left on
    // device" gives "disk full: No space left on device".
    return reason.isEmpty() || status == ddWriteStatus::Written ? describe() : describe() + ": " + reason;
}

bool ddWriteReport::isDiskFullReason(const QString &reason) { return systemErrors::isDiskFull(reason); }
