// uiFieldWithMenu.h — a single-line field with a popup arrow at its right end that offers a list
// of entries; choosing one puts its text in the field and tells the field's owner. The menu itself
// is opened through fieldMenuOpener, so that any menu that can show a list of lines and report
// the one chosen can serve.
#pragma once
#include "text/editor/uiField.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class uiEvent;

struct fieldMenuEntry {
    QString text; // what the menu shows and what the field receives
    QString key;  // what the owner is told
};

// Opens a menu of entries at (x, y) in canvas units; the menu later calls chosen with the index of
// the entry picked, or -1 when nothing was. Answers whether the menu opened.
class fieldMenuOpener {
public:
    virtual ~fieldMenuOpener() = default;
    virtual bool openMenu(uiEvent &event, double x, double y, const std::vector<fieldMenuEntry> &entries,
                          std::function<void(uiEvent &, int)> chosen) = 0;
};

class uiFieldWithMenu : public uiField {
public:
    uiFieldWithMenu(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
                    std::weak_ptr<ActionnABLE> boss, std::shared_ptr<fieldMenuOpener> opener);

    std::vector<fieldMenuEntry> entries;
    std::shared_ptr<fieldMenuOpener> menuOpener;
    std::vector<double> cornerLook;
    int btnWidth = 16;     // the popup arrow's hit area at the right end of the field
    bool dontEdit = false; // the field only offers its menu

    // Opens the menu below the arrow; answers whether it opened.
    bool popupShow(uiEvent &event, double x, double y);
    // The menu's answer: entry index, or -1 for nothing chosen.
    void popupSelect(uiEvent &event, int index);
    bool overArrow(double x, double y) const; // text coordinates, as the editor's bounds

    bool mouseDown(uiEvent &event) override;
    bool keyDown(uiEvent &event, const QString &key) override;
};
using uiFieldWithMenuPtr = std::shared_ptr<uiFieldWithMenu>;
