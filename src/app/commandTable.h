// commandTable.h — every menu and menu command in one row: where it stands in the menu bar, its
// captions in English and French ("&" marks the mnemonic letter) and its shortcut, who runs it (the
// application, or the document window in front), when it is enabled or checked or reads otherwise,
// and what it does. The menu bar is built from it, the enabling reads its rules and the commands
// are dispatched through it.
#pragma once
#include "app/menuEnabling.h"

#include <QAction>
#include <QString>
#include <functional>
#include <vector>

class DocumentWindow;
class zunDocument;

struct MenuCommand {
    enum class Scope {
        Menu,        // holds other rows
        Separator,   // "-"
        List,        // a placeholder where the program lists documents (recent ones, open windows)
        Application, // needs no document
        Window,      // run by the document window in front
    };
    using Rule = std::function<bool(const MenuState &)>;
    using Caption = std::function<QString(const MenuState &, int language)>;
    using AppRun = std::function<void()>;
    using WindowRun = std::function<bool(DocumentWindow &, zunDocument &, int index)>;

    QString parent; // empty for the top menus; else the menu or submenu that holds the row
    QString name;   // the name items are found and commands dispatched by
    int index = 0;  // items that share a name (ZoneGo, FileImportRecords) differ by index
    QString english;
    QString french;
    QString shortcut; // as QKeySequence reads it, "Ctrl" being the command key
    Scope scope = Scope::Window;
    // Enabled when; none: always for a menu or the application's commands, with a document window
    // in front for the window's.
    Rule enabled;
    Rule checked;           // a row with this rule is checkable; none: not checkable
    Caption caption;        // a caption in place of the table's (an empty answer keeps the shown one)
    bool oneOfMany = false; // a choice among its menu's other such rows (a speed, a page's tint)
    QAction::MenuRole role = QAction::NoRole;
    AppRun runApp;       // the application's command
    WindowRun runWindow; // the window's command; false when it cannot act now

    // Builders, so that a row reads as one expression.
    MenuCommand &at(int i) { return index = i, *this; }
    MenuCommand &key(const char *s) { return shortcut = QString::fromLatin1(s), *this; }
    MenuCommand &app(AppRun run) { return scope = Scope::Application, runApp = std::move(run), *this; }
    MenuCommand &window(WindowRun run) { return scope = Scope::Window, runWindow = std::move(run), *this; }
    MenuCommand &when(Rule rule) { return enabled = std::move(rule), *this; }
    MenuCommand &checks(Rule rule) { return checked = std::move(rule), *this; }
    MenuCommand &reads(Caption c) { return caption = std::move(c), *this; }
    MenuCommand &choice() { return oneOfMany = true, *this; }
    MenuCommand &withRole(QAction::MenuRole r) { return role = r, *this; }
};

namespace commandTable {

const std::vector<MenuCommand> &rows();
// The row of a command; null when there is none.
const MenuCommand *find(const QString &name, int index = 0);
// The caption of a row in a language (0 English, 1 French); the row's name when unknown.
QString caption(const QString &name, int index, int language);
bool isSeparator(const MenuCommand &row);
bool isMenu(const QString &name); // rows that hold other rows

// The maker's and the product's web addresses shown in the "Visit" items.
QString makerWebAddress();
QString productWebAddress();

} // namespace commandTable
