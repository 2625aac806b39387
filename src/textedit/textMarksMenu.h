// textMarksMenu.h — the popup menu on a marked (misspelled) word of a text editor: up to six
// words to write instead, "Add to my words" and "Ignore". Choosing a word is one undoable edit.
#pragma once
#include "canvas/menuPopupTriggable.h"
#include "text/textMarksABLE.h"
#include <QStringList>
#include <memory>

class menuAnchor;
class uiTextEditor;

class textMarksMenu : public menuPopupTriggable, public std::enable_shared_from_this<textMarksMenu> {
public:
    // Opens the menu when the press is on a marked word of the editor's text; answers whether it did.
    static bool openOn(uiEvent &event, uiTextEditor &editor);

    std::shared_ptr<menuAnchor> anchor;
    std::weak_ptr<uiTextEditor> editor;
    int at = 0;    // text position of the word's first character
    textMark mark; // the word, within its paragraph
    QStringList suggestions;

    QStringList entries() const; // the menu's texts, top to bottom (separators as "-")
    bool popupShow(uiEvent &event, double x, double y) override;
    void popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) override;
};
