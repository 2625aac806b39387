// prefs.cpp — fixed interface settings and the program's support folders.
#include "base/prefs.h"

#include <QCoreApplication>

namespace prefs {
namespace {
QString& programFolderOverride() {
    static QString folder;
    return folder;
}
} // namespace

QString programFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }

} // namespace prefs
