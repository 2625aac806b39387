// recentList.cpp — the recent documents and the Open Recent submenu.
#include "app/recentList.h"

#include "app/commandTable.h"
#include "app/documentList.h"
#include "app/wkspMenubar.h"
#include "base/fileAlerts.h"
#include "base/fileUtils.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

namespace globApp {
namespace {
constexpr int keptEntries = 10;

QStringList &list() {
    static QStringList paths;
    return paths;
}

std::function<QString()> &folderProvider() {
    static std::function<QString()> provider;
    return provider;
}

bool isDocumentFile(const QString &path) {
    const QFileInfo info(path);
    return info.isFile() && info.fileName().endsWith(zun::documentFileExtension, Qt::CaseInsensitive);
}

QMenu *recentMenu() { return wkspMenubar::instance().menu(QStringLiteral("FileOpenRecent")); }

// The submenu's entries; the first is the placeholder "RecentMenuList" until a file takes it.
void addRecentMenuItem(const QString &path, int n) {
    QMenu *menu = recentMenu();
    if (!menu) return;
    QAction *placeholder = wkspMenubar::instance().item(QStringLiteral("RecentMenuList"));
    QAction *entry = nullptr;
    if (n == 1 && menu->actions().size() == 1 && menu->actions().first() == placeholder) {
        entry = placeholder;
    } else {
        entry = menu->addAction(QString());
        entry->setObjectName(QStringLiteral("recentsMenuItem"));
    }
    entry->setText(nameRecentMenuItem(path));
    entry->setData(path);
    entry->setEnabled(true);
    QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
    QObject::connect(entry, &QAction::triggered, entry, [entry] {
        const QString file = entry->data().toString();
        if (!file.isEmpty()) docRecentOpen(file);
    });
}

void initRecentMenuItems(const QStringList &paths) {
    for (int i = 0; i < paths.size(); ++i)
        addRecentMenuItem(paths[i], i + 1);
}

// Back to the placeholder alone, in the interface language.
void clearRecentMenu() {
    QMenu *menu = recentMenu();
    if (!menu) return;
    QAction *placeholder = wkspMenubar::instance().item(QStringLiteral("RecentMenuList"));
    for (QAction *a : menu->actions())
        if (a != placeholder) {
            menu->removeAction(a);
            a->deleteLater();
        }
    if (placeholder) {
        placeholder->setText(
            commandTable::caption(QStringLiteral("RecentMenuList"), 0, docTexts::interfaceLanguage()));
        placeholder->setData(QVariant());
    }
}

void appendUnlessKnown(const QString &path) {
    for (const QString &p : list())
        if (zun::samePath(p, path)) return;
    list().append(QDir::cleanPath(path));
}
} // namespace

const QStringList &recentList() { return list(); }

void setRecentsFolderProvider(std::function<QString()> provider) { folderProvider() = std::move(provider); }

QString recentsFolder() { return folderProvider() ? folderProvider()() : prefs::myPreferencesFolder(); }

QString nameRecentMenuItem(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    return QFileInfo::exists(path) ? name : name + QStringLiteral(" (?)");
}

void docRecentInit() {
    const QString folder = recentsFolder();
    if (folder.isEmpty()) return;
    QFile file(QDir(folder).filePath(QStringLiteral("recents.txt")));
    if (!file.exists()) return;
    trace::put(QStringLiteral("[RECENT] loading..."));
    if (!file.open(QIODevice::ReadOnly)) {
        fileAlerts::readError(file, docTexts::interfaceLanguage() == 1);
        return;
    }
    // A file opened before the list was loaded (the one start-up served) is the newest: it stays,
    // after the stored ones, rather than being lost from the list and the menu.
    const QStringList openedEarlier = list();
    list().clear();
    const QStringList parts = QString::fromUtf8(file.readAll()).split(QLatin1Char('|'));
    for (const QString &part : parts) {
        const QString path = part.trimmed();
        if (path.isEmpty() || QFileInfo(path).isRelative()) continue; // only full paths resolve
        // A line break inside an entry is a damaged list: a menu entry cannot show it.
        if (path.contains(u'\n') || path.contains(u'\r')) continue;
        appendUnlessKnown(path);
    }
    for (const QString &path : openedEarlier)
        appendUnlessKnown(path);
    if (!list().isEmpty()) {
        clearRecentMenu();
        initRecentMenuItems(list());
        trace::put(QStringLiteral("done."));
    }
}

bool docRecentSave() {
    if (list().isEmpty()) return true;
    const QString folder = recentsFolder();
    if (folder.isEmpty()) return true;
    trace::put(QStringLiteral("[RECENT] saving...."));
    QStringList kept;
    for (const QString &p : list())
        if (isDocumentFile(p)) kept.append(p);
    kept = kept.mid(std::max<qsizetype>(0, kept.size() - keptEntries));
    for (const QString &p : kept)
        trace::put(QStringLiteral("   ") + p);
    // With no entry left an empty file is written, so that stale entries do not come back.
    QSaveFile file(QDir(folder).filePath(QStringLiteral("recents.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(kept.join(QLatin1Char('|')).toUtf8()) < 0 ||
        !file.commit()) {
        fileAlerts::writeError(file, docTexts::interfaceLanguage() == 1);
        return false;
    }
    trace::put(QStringLiteral("done."));
    return true;
}

void docRecentRegister(const QString &path) {
    if (path.isEmpty()) return;
    for (qsizetype i = 0; i < list().size(); ++i) {
        if (!zun::samePath(list().at(i), path)) continue;
        // The file in use goes to the newest end: only the ten newest are kept, and the story a
        // pupil works on every day must not fall off behind old ones.
        trace::put(QStringLiteral("[RECENT] this file is already registered, now the newest:") + path);
        list().move(i, list().size() - 1);
        clearRecentMenu();
        initRecentMenuItems(list());
        return;
    }
    list().append(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    addRecentMenuItem(list().last(), int(list().size()));
}

bool docRecentOpen(const QString &path) {
    const QFileInfo info(path);
    if (isDocumentFile(path))
        closeUntouchedUntitled(registryDocumentOpen(path));
    else
        fileUtils::queryDlogNotFound(path, info.exists() ? 2 : 1); // not a document, or not found
    return true;
}

std::vector<RecentEntry> recentMenuEntries() {
    std::vector<RecentEntry> entries;
    if (QMenu *menu = recentMenu())
        for (QAction *a : menu->actions())
            entries.push_back({a->text(), a->data().toString()});
    return entries;
}

void resetRecentList() {
    list().clear();
    clearRecentMenu();
}

} // namespace globApp
