// versionNumbers.cpp — version texts and numbers.
#include "base/versionNumbers.h"

#include <QStringList>

namespace versionNumbers {

int calcVersion2Integer(int major, int minor, int bugFix) { return major * 10000 + minor * 100 + bugFix; }

int calcVersion2Integer(const QString &dotted) {
    const QStringList parts = dotted.trimmed().split(QLatin1Char('.'));
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        numbers[i] = qBound(0, parts[i].toInt(), 99); // toInt gives 0 for what is not a number
    return calcVersion2Integer(numbers[0], numbers[1], numbers[2]);
}

QString theDocumentFormatVersion() { return QStringLiteral("01.00.00"); }
int docVersionBigInt() { return calcVersion2Integer(theDocumentFormatVersion()); }

} // namespace versionNumbers
