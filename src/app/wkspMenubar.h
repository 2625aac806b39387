// wkspMenubar.h — the menu bar, built once from the menu table and shared by every document
// window: one set of menus and actions, captions in the interface language, commands routed to
// the front document window first and then to the application, enabling refreshed before each
// menu opens and before a shortcut acts.
#pragma once
#include "app/menuEnabling.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

class wkspMenubar : public QObject {
    Q_OBJECT
public:
    static wkspMenubar &instance();

    QAction *item(const QString &name, int index = 0) const; // null when there is none
    QMenu *menu(const QString &name) const;                  // a top menu or a submenu
    void fillMenuBar(QMenuBar *bar) const;                   // the shared top menus, in order

    // Captions in a language (0 English, 1 French); the Window and recent entries keep theirs.
    void retranslate(int language);
    int language() const { return language_; }
    // Takes an item out of its menu (the PDF index item when there is no PDF folder).
    void removeItem(const QString &name);

    // Who handles a command: the front window's router first (answers false when it does not
    // handle the name), then the application's.
    using Router = std::function<bool(const QString &name, int index)>;
    void setWindowRouter(Router router) { windowRouter_ = std::move(router); }
    void setApplicationRouter(Router router) { appRouter_ = std::move(router); }
    // Runs a command as the menu does: refreshes the enabling and refuses a disabled item.
    bool dispatch(const QString &name, int index = 0);

    // The state the enabling is computed from.
    void setStateProvider(std::function<MenuState()> provider) { stateProvider_ = std::move(provider); }
    void refreshEnabling();
    void applyEnabling(const std::map<QString, ItemState> &items);
    // Extra refresh (the Window menu's entries), run after the menu bar's own.
    void setAfterRefresh(std::function<void()> after) { afterRefresh_ = std::move(after); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    wkspMenubar();
    void build();

    QHash<QString, QMenu *> menus_;
    QList<QMenu *> topMenus_;
    QHash<QString, QAction *> items_; // name + "#" + index
    Router windowRouter_;
    Router appRouter_;
    std::function<MenuState()> stateProvider_;
    std::function<void()> afterRefresh_;
    int language_ = 0;
    bool plainKeyShortcuts_ = false; // a shortcut without the command key
};
