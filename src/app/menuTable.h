// menuTable.h — the menu bar as data: every menu and item with its name, index, captions in
// English and French, and shortcut. "-" is a separator; "&" marks the mnemonic letter.
#pragma once
#include <QString>
#include <vector>

struct MenuRow {
    QString parent; // empty for the top menus; else the menu or submenu that holds the row
    QString name;   // the name commands are registered and items found by
    int index;      // items that share a name (ZoneGo, FileImportRecords) differ by index
    QString english;
    QString french;
    QString shortcut; // as QKeySequence reads it, "Ctrl" being the command key
};

namespace menuTable {

const std::vector<MenuRow> &rows();
// The caption of a row in a language (0 English, 1 French); the row's name when unknown.
QString caption(const QString &name, int index, int language);
bool isSeparator(const MenuRow &row);
// Rows that hold other rows.
bool isMenu(const QString &name);

// The maker's and the product's web addresses shown in the "Visit" items.
QString makerWebAddress();
QString productWebAddress();

} // namespace menuTable
