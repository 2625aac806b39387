// recentList.h — the recent documents: every file opened or saved during the run, kept between
// runs in "recents.txt" in the preferences folder (full paths joined by "|", the last ten), and
// shown in the File menu's Open Recent submenu.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace globApp {

const QStringList &recentList(); // full paths, oldest first

// Where "recents.txt" lives; empty: no preferences folder (nothing is loaded or saved).
void setRecentsFolderProvider(std::function<QString()> provider);
QString recentsFolder();

void docRecentInit(); // at start-up: loads the list and fills the submenu
bool docRecentSave(); // when the program ends; false when the file could not be written
void docRecentRegister(const QString &path); // a file already listed moves to the newest end
bool docRecentOpen(const QString &path);     // an untitled story never written in makes way for it
QString nameRecentMenuItem(const QString &path);

struct RecentEntry {
    QString caption;
    QString path;
};
std::vector<RecentEntry> recentMenuEntries();

void resetRecentList(); // tests

} // namespace globApp
