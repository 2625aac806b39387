// menuAnchor.h — the owner of one popup menu and of its entries: it builds the entries once
// (addStart, then addSimple for each line), opens the menu on request and passes the choice on to
// whoever asked for the menu.
#pragma once
#include <QString>
#include <memory>

#include "canvas/menuPopupTriggable.h"
#include "canvas/uiList.h"
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include "text/someParams.h"

class menuPopup;
class menuPopupText;

class menuAnchor : public uiSprite, public menuPopupTriggable {
public:
    explicit menuAnchor(std::weak_ptr<menuPopupTriggable> resp = {});

    std::shared_ptr<uiList> items = std::make_shared<uiList>();
    std::shared_ptr<menuPopup> menu;
    std::weak_ptr<menuPopupTriggable> myResp; // who is told the choice
    std::shared_ptr<someParams> sty;          // the entries' text style, shared with them
    double renduY = 0;                        // the top of the next entry
    bPoint loc{100, 100};                     // where the menu opens
    std::shared_ptr<menuPopupText> last;      // the entry added last

    // Closes any open menu and opens this one at (x, y), taking over the current press.
    bool popupShow(uiEvent &event, double x, double y) override;
    void popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) override;
    // Starts the entries again; no style: the interface's 12-point Verdana. Colored: blue texts.
    void addStart(std::shared_ptr<someParams> sty, bool colored);
    std::shared_ptr<menuPopupText> addSimple(const QString &text, int key);
    std::shared_ptr<menuPopupText> addSimple(const QString &text, const QString &key);
    void addSection();                              // a separator line after the entries so far
    std::shared_ptr<menuPopupText> getLast() const; // none when the menu is empty
};
using menuAnchorPtr = std::shared_ptr<menuAnchor>;
