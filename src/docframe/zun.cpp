// zun.cpp — program-wide state of the document framework.
#include "docframe/zun.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zun {
QString docFileFilter() { return QStringLiteral("PIM document (*.pim)"); }

QString theDocumentFormatVersion() { return QStringLiteral("01.00.00"); }
int docVersionBigInt() { return versionToInt(theDocumentFormatVersion()); }

int versionToInt(const QString &version) {
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    int result = 0;
    const int weights[3] = {10000, 100, 1};
    for (int i = 0; i < 3; ++i) {
        const int n = i < parts.size() ? parts[i].toInt() : 0; // toInt gives 0 for non-numbers
        result += weights[i] * qBound(0, n, 99);
    }
    return result;
}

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

Hooks &hooks() {
    static Hooks h;
    return h;
}

} // namespace zun
