// zun.cpp — program-wide state of the document framework.
#include "docframe/zun.h"

#include "base/FileTypes.h"

#include <QDir>
#include <QFileInfo>

namespace zun {
QString docFileFilter() { return FileTypes::dialogFilter({FileTypes::pDocument_Pim}); }

// An empty path never matches anything, not even another empty path. Both paths are made absolute
// and cleaned before the compare, and case is ignored only on Windows and macOS.
bool samePath(const QString &a, const QString &b) {
    if (a.isEmpty() || b.isEmpty()) return false;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
               .compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()), cs) == 0;
}

// A function-local static: one Hooks, created on the first call and shared by every caller.
Hooks &hooks() {
    static Hooks h;
    return h;
}

} // namespace zun
