// menuAnchor.cpp — building, opening and answering popup menus.
#include "canvas/menuAnchor.h"

#include "canvas/menuPopup.h"
#include "canvas/menuPopupSection.h"
#include "canvas/menuPopupText.h"
#include "canvas/popSystem.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/mathAndGraphics.h"

// The menu is made once and kept. Each popupShow prepares it again with the current entries, and
// prepare leaves outBounds' position alone, so show can keep a tall menu's scroll between
// openings.
menuAnchor::menuAnchor(std::weak_ptr<menuPopupTriggable> resp)
    : menu(std::make_shared<menuPopup>()), myResp(std::move(resp)) {}

bool menuAnchor::popupShow(uiEvent &event, double x, double y) {
    // Closing first keeps one menu up per canvas; the previous opener hears its answer before this
    // menu is prepared.
    popSystem::hidePop(event);
    loc = bPoint(x, y);
    // The anchor passes itself as the trigger, so the choice comes back through popupSelect below,
    // which drops the canvas's popup before telling myResp.
    menu->prepare(items, nullptr, std::dynamic_pointer_cast<menuPopupTriggable>(weak_from_this().lock()));
    menu->show(event, loc);
    auto canvas = event.canvas();
    // Without a canvas the menu is prepared but never put up, and the press is not taken.
    if (!canvas) return false;
    canvas->showPopup(menu);
    mustRedraw(event, 1);
    // The rest of the press that opened the menu, its drags and its release, goes to the menu.
    if (canvas->eventClic) {
        canvas->eventClic->target = menu;
        canvas->eventClic->sp = menu;
    }
    // show has just set firstDown, so this call records the opening press and its three-second
    // deadline and answers true.
    return menu->mouseDown(event);
}

void menuAnchor::popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) {
    auto canvas = event.canvas();
    // The canvas's popup is cleared only while it is still this menu, so a popup opened in the
    // meantime stays up.
    if (canvas && popup && canvas->thePopup().get() == popup) canvas->showPopup(nullptr);
    if (auto r = myResp.lock()) r->popupSelect(event, popup, item);
    mustRedraw(event, 2);
}

void menuAnchor::addStart(std::shared_ptr<someParams> s, bool colored) {
    // A given style is kept as it is and shared with every entry; each entry writes its missing
    // defaults into it.
    sty = s ? std::move(s) : std::make_shared<someParams>(QVariantList{"font", "Verdana", "size", 12});
    if (colored) {
        sty->set("color", mathAndGraphics::HSB(214, 75, 55));
        sty->set("colorInactif", mathAndGraphics::HSB(214, 35, 65));
    }
    renduY = 0;
    // The menu shares this list, so entries removed here are gone from it too.
    items->removeAll();
    last.reset();
}

std::shared_ptr<menuPopupText> menuAnchor::addSimple(const QString &text, int key) {
    return addSimple(text, QString::number(key));
}

std::shared_ptr<menuPopupText> menuAnchor::addSimple(const QString &text, const QString &key) {
    // Adding without addStart begins with the default, uncoloured style.
    if (!sty) addStart(nullptr, false);
    auto entry = std::make_shared<menuPopupText>(text, renduY, key, sty);
    items->addBlindly(entry);
    // Entries stack downward: a first entry 17 pixels high puts the next at renduY 17, and a
    // separator then adds 9.
    renduY += entry->bounds.h();
    last = entry;
    return entry;
}

void menuAnchor::addSection() {
    items->addBlindly(std::make_shared<menuPopupSection>(renduY));
    renduY += menuPopupSection::height;
}

std::shared_ptr<menuPopupText> menuAnchor::getLast() const {
    // After addSection the list's last sprite is a separator, so the cast gives none, while the
    // field last still holds the last text entry.
    return items->spList.empty() ? nullptr : std::dynamic_pointer_cast<menuPopupText>(items->spList.back());
}
