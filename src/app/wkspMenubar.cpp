// wkspMenubar.cpp — the shared menu bar.
#include "app/wkspMenubar.h"

#include "app/commandTable.h"
#include "base/trace.h"
#include "docframe/docTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
// A placeholder entry takes the language's caption; an entry that names a document keeps its name.
void retranslatePlaceholder(QAction *entry, const MenuCommand &row) {
    // The text is replaced only when it is exactly the table's caption or the no-document caption
    // in either language. Any other text, such as a document's name, is left as it stands.
    if (!entry) return;
    const QString text = entry->text();
    const int lang = wkspMenubar::instance().language();
    if (text == row.english || text == row.french) entry->setText(lang == 1 ? row.french : row.english);
    const QString noDoc[2] = {docTexts::text("noDocMenu", 0), docTexts::text("noDocMenu", 1)};
    if (text == noDoc[0] || text == noDoc[1]) entry->setText(noDoc[lang == 1 ? 1 : 0]);
}

// Builds keys such as ("Recent", 2) → "Recent#2". removeItem and applyEnabling cut the name back
// out at the first '#'.
QString itemKey(const QString &name, int index) { return name + QLatin1Char('#') + QString::number(index); }

// The modifiers that turn a key press into a command rather than typing.
constexpr Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier;
} // namespace

// Allocated once and never deleted, so the parentless menus it owns outlive every window.
wkspMenubar &wkspMenubar::instance() {
    static wkspMenubar *bar = new wkspMenubar; // lives as long as the program (menus are parentless)
    return *bar;
}

// Without an application object no filter is installed, and shortcuts then act without a fresh
// refresh.
wkspMenubar::wkspMenubar() {
    build();
    // Shortcuts act on the enabling of the moment, not of the last menu display.
    if (qApp) qApp->installEventFilter(this);
}

// Parents are looked up among the menus already built, so a menu's row must come before its
// entries. An entry whose parent is not yet built finds none and is skipped. Parentless menus
// become top menus in table order, and each menu refreshes the enabling just before it shows.
void wkspMenubar::build() {
    QHash<QString, QActionGroup *> choiceGroups;
    for (const auto &row : commandTable::rows()) {
        QMenu *parent = row.parent.isEmpty() ? nullptr : menus_.value(row.parent);
        if (commandTable::isMenu(row.name)) {
            auto *m = new QMenu(row.english);
            m->setObjectName(row.name);
            menus_.insert(row.name, m);
            items_.insert(itemKey(row.name, 0), m->menuAction());
            m->menuAction()->setObjectName(row.name);
            if (parent)
                parent->addMenu(m);
            else
                topMenus_.append(m);
            connect(m, &QMenu::aboutToShow, this, &wkspMenubar::refreshEnabling);
            continue;
        }
        if (!parent) continue;
        if (commandTable::isSeparator(row)) {
            parent->addSeparator()->setObjectName(row.name);
            continue;
        }
        QAction *action = parent->addAction(row.english);
        action->setObjectName(row.name);
        action->setProperty("menuIndex", row.index);
        if (!row.shortcut.isEmpty()) {
            const QKeySequence shortcut(row.shortcut);
            action->setShortcut(shortcut);
            // One shortcut whose first key lacks Ctrl, Meta and Alt is enough for eventFilter to
            // refresh on every key press.
            if (!(shortcut[0].keyboardModifiers() & commandModifiers)) plainKeyShortcuts_ = true;
        }
        if (row.role != QAction::NoRole) action->setMenuRole(row.role);
        action->setCheckable(bool(row.checked));
        // One choice of several (a speed, a page's tint) shows as such.
        if (row.oneOfMany) {
            // Groups are keyed by the parent's name, so all the one-of-many entries of one menu
            // exclude each other. The group is owned by that menu.
            QActionGroup *&group = choiceGroups[row.parent];
            if (!group) group = new QActionGroup(parent);
            group->addAction(action);
        }
        items_.insert(itemKey(row.name, row.index), action);
        // List entries are stored but get no connection here, so triggering them does not reach
        // dispatch through this path.
        if (row.scope == MenuCommand::Scope::List) continue;
        const QString name = row.name;
        const int index = row.index;
        connect(action, &QAction::triggered, this, [this, name, index] { dispatch(name, index); });
    }
}

QAction *wkspMenubar::item(const QString &name, int index) const {
    return items_.value(itemKey(name, index));
}

QMenu *wkspMenubar::menu(const QString &name) const { return menus_.value(name); }

void wkspMenubar::fillMenuBar(QMenuBar *bar) const {
    for (QMenu *m : topMenus_)
        bar->addMenu(m);
}

// Any language other than 1 counts as English. List rows are looked up at index 0 and only get the
// placeholder treatment. A menu row's stored item is its menu action, so it gets both setText and
// setTitle.
void wkspMenubar::retranslate(int lang) {
    language_ = lang == 1 ? 1 : 0;
    for (const auto &row : commandTable::rows()) {
        if (commandTable::isSeparator(row)) continue;
        if (row.scope == MenuCommand::Scope::List) {
            retranslatePlaceholder(item(row.name), row);
            continue;
        }
        if (QAction *a = item(row.name, row.index)) a->setText(language_ == 1 ? row.french : row.english);
        if (QMenu *m = menu(row.name)) m->setTitle(language_ == 1 ? row.french : row.english);
    }
}

// Removes the name at every index, taking each action out of every menu, because the action's own
// menu is not stored. erase returns the next entry, so the loop does not step twice.
void wkspMenubar::removeItem(const QString &name) {
    for (auto it = items_.begin(); it != items_.end();) {
        if (it.key().section(QLatin1Char('#'), 0, 0) == name) {
            for (QMenu *m : menus_)
                m->removeAction(it.value());
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
}

// Refreshing first makes the refusal follow the current state. A name with no item is not refused.
// Returns false when neither router handles the command.
bool wkspMenubar::dispatch(const QString &name, int index) {
    refreshEnabling();
    if (QAction *a = item(name, index); a && !a->isEnabled()) {
        trace::put(QStringLiteral("menu command refused (disabled): ") + name);
        return false;
    }
    if (windowRouter_ && windowRouter_(name, index)) return true;
    return appRouter_ && appRouter_(name, index);
}

void wkspMenubar::refreshEnabling() {
    // Without a provider the enabling is computed from a default MenuState.
    applyEnabling(menuEnabling(stateProvider_ ? stateProvider_() : MenuState{}, language_));
    if (afterRefresh_) afterRefresh_();
}

// States are keyed by name alone, so every index of a name gets the same state. The check mark is
// set only on checkable actions, and an empty caption keeps the current text.
void wkspMenubar::applyEnabling(const std::map<QString, ItemState> &states) {
    for (auto it = items_.constBegin(); it != items_.constEnd(); ++it) {
        const auto found = states.find(it.key().section(QLatin1Char('#'), 0, 0));
        if (found == states.end()) continue;
        QAction *a = it.value();
        a->setEnabled(found->second.enabled);
        if (a->isCheckable()) a->setChecked(found->second.checked);
        if (!found->second.caption.isEmpty()) a->setText(found->second.caption);
    }
}

// ShortcutOverride arrives before a shortcut fires, which lets the enabling be fresh for it.
bool wkspMenubar::eventFilter(QObject *watched, QEvent *event) {
    // Plain typing cannot reach a shortcut held with the command key, and does not pay for a
    // refresh at each keystroke (and at each widget the key goes up through).
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        (plainKeyShortcuts_ || (static_cast<QKeyEvent *>(event)->modifiers() & commandModifiers)))
        refreshEnabling();
    // The base filter is always returned, so this filter only watches and passes every event on.
    return QObject::eventFilter(watched, event);
}
