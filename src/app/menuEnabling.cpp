// menuEnabling.cpp — the menu bar's enabling, read from each command's rules.
#include "app/menuEnabling.h"

#include "app/commandTable.h"

std::map<QString, ItemState> menuEnabling(const MenuState &s, int language) {
    std::map<QString, ItemState> items;
    for (const auto &row : commandTable::rows()) {
        using Scope = MenuCommand::Scope;
        if (row.scope == Scope::Separator || row.scope == Scope::List) continue;
        ItemState &item = items[row.name];
        if (row.enabled)
            item.enabled = row.enabled(s);
        else // a menu and the application's commands are there without a document; the window's with one
            item.enabled = row.scope != Scope::Window || s.hasDocumentWindow;
        item.checked = row.checked && row.checked(s);
        if (row.caption) item.caption = row.caption(s, language);
    }
    return items;
}
