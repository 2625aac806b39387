// ddReadReport.cpp — the one-line description of a read.
#include "store/ddReadReport.h"

QString ddReadReport::describe() const {
    switch (status) {
    case ddReadStatus::Read:
        return QStringLiteral("read");
    case ddReadStatus::NotFound:
        return QStringLiteral("not found");
    case ddReadStatus::NotReadable:
        return QStringLiteral("not readable");
    case ddReadStatus::ForeignHeader:
        return QStringLiteral("foreign header");
    case ddReadStatus::Damaged:
        // For Damaged, a closing-check fault is reported instead of the offset: Missing reads "cut
        // short" and Wrong "changed after it was saved". Any other check gives the offset, which
        // is -1 when none was set.
        if (closing == ddClosingCheck::Missing) return QStringLiteral("cut short");
        if (closing == ddClosingCheck::Wrong) return QStringLiteral("changed after it was saved");
        return QStringLiteral("damaged at offset %1").arg(damageOffset);
    }
    return {};
}
