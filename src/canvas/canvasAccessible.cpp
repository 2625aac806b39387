// canvasAccessible.cpp — the canvas's buttons and edited text for assistive technologies.
#include "canvas/canvasAccessible.h"

#include "canvas/accessibleABLE.h"
#include "canvas/btnPanel.h"
#include "canvas/menuPopup.h"
#include "canvas/menuPopupable.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <unordered_map>

namespace {
// Returns null when there is no widget, no top-level window, or no native window handle yet.
QWindow *windowOf(QWidget *w) { return w && w->window() ? w->window()->windowHandle() : nullptr; }

// A child of the canvas: a sprite it names, valid while the sprite and the widget live.
class spriteItem : public QAccessibleInterface {
public:
    // The QPointer turns null when the widget is deleted, and the weak_ptr expires with the
    // sprite. isValid checks both.
    spriteItem(uiCanvasWidget *w, const std::shared_ptr<uiSprite> &s) : widget(w), sprite(s) {}
    bool isValid() const override { return widget && !sprite.expired(); }
    // No QObject backs an item; it is identified only through its sprite.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(widget); }
    // The parent is the canvas widget's interface, which the factory below builds as
    // canvasWidgetAccessible.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    // Maps the rectangle from widget coordinates to screen coordinates. The result is an empty
    // QRect when the widget is gone or the rectangle is invalid.
    QRect rect() const override {
        const QRect r = canvasRect();
        return widget && r.isValid() ? QRect(widget->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    QPointer<uiCanvasWidget> widget;
    std::weak_ptr<uiSprite> sprite;

protected:
    // Default: the whole widget. Pressable items narrow this to the sprite's own rectangle.
    virtual QRect canvasRect() const { return widget ? widget->rect() : QRect(); }
};

// A named sprite that can be pressed: its name and place from accessibleABLE, one action.
class pressableItem : public spriteItem, public QAccessibleActionInterface {
public:
    using spriteItem::spriteItem;
    // Name and Description both return the sprite's accessibleName. Every other text kind is
    // empty, and so is everything once the sprite is gone or has no accessibleABLE.
    QString text(QAccessible::Text t) const override {
        const auto named = std::dynamic_pointer_cast<accessibleABLE>(sprite.lock());
        return named && (t == QAccessible::Name || t == QAccessible::Description) ? named->accessibleName()
                                                                                  : QString();
    }
    // Only the action interface is exposed; all other interface types return null.
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    // For a btnTool this is shownRect, the frame's place at its last draw. An undrawn button gives
    // an empty rectangle, which rect() turns into no place.
    QRect canvasRect() const override {
        const auto named = std::dynamic_pointer_cast<accessibleABLE>(sprite.lock());
        return named ? named->accessibleRect() : QRect();
    }
    std::shared_ptr<uiCanvas> canvas() const { return widget ? widget->canvas() : nullptr; }
};

class buttonItem : public pressableItem {
public:
    using pressableItem::pressableItem;
    QAccessible::Role role() const override {
        const auto b = std::dynamic_pointer_cast<uiButton>(sprite.lock());
        // Buttons that can be toggled are reported as check boxes, so their on state can be read
        // as checked.
        return b && b->canBeToggled ? QAccessible::CheckBox : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto b = std::dynamic_pointer_cast<uiButton>(sprite.lock());
        s.focusable = true;
        if (!b) {
            // A pressable sprite that is not a uiButton reports only focusable, and invalid once
            // it has expired.
            s.invalid = sprite.expired(); // another pressable sprite (an idea dialog's choice)
            return s;
        }
        s.disabled = b->inactif;
        // Focused means holding the bar keyboard's focus ring.
        s.focused = widget && widget->barKeys().focused() == b;
        s.checkable = b->canBeToggled;
        // Checked only while a toggling button is in state 1.
        s.checked = b->canBeToggled && b->state == 1;
        s.pressed = b->pressed;
        return s;
    }
    void doAction(const QString &name) override {
        if (const auto c = canvas(); c && name == pressAction())
            barKeyboard::pressLikeAClick(*c, sprite.lock());
    }
};

// An entry of the open popup menu.
class menuEntryItem : public pressableItem {
public:
    using pressableItem::pressableItem;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    std::shared_ptr<menuPopup> menu() const {
        const auto c = canvas();
        // Null when no popup is open or the popup is not a menuPopup.
        return c ? std::dynamic_pointer_cast<menuPopup>(c->thePopup()) : nullptr;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto *entry = dynamic_cast<menuPopupable *>(sprite.lock().get());
        // A sprite that is not a menu entry is reported invalid rather than removed.
        s.invalid = !entry;
        s.disabled = entry && entry->isDeactivated();
        s.focusable = true;
        const auto m = menu();
        // Focus follows the menu's current selection, not the bar keyboard.
        s.focused = m && m->currentSelected.lock() == sprite.lock();
        return s;
    }
    void doAction(const QString &name) override {
        const auto m = menu();
        const auto c = canvas();
        // Choosing needs the canvas's eventDraw. Without one, the action does nothing.
        if (name == pressAction() && m && c && c->eventDraw) m->choose(*c->eventDraw, sprite.lock());
    }
};

// The range of the boundary around offset: a character, a word, a sentence, a line (paragraph).
std::pair<int, int> unitAt(const QString &t, int offset, QAccessible::TextBoundaryType type) {
    const int n = int(t.size());
    // Out-of-range offsets are pulled to the ends. For example, offset 10 in "abc" becomes 3.
    offset = std::clamp(offset, 0, n);
    switch (type) {
    case QAccessible::CharBoundary:
        // For "abc", offset 1 gives {1, 2}, and offset 3 gives the empty {3, 3}.
        return {offset, std::min(n, offset + 1)};
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder f(
            type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, t);
        f.setPosition(offset);
        // An offset already on a boundary starts its own unit; otherwise the unit starts at the
        // previous boundary.
        int start = f.isAtBoundary() ? offset : int(f.toPreviousBoundary());
        f.setPosition(offset);
        int end = int(f.toNextBoundary());
        // QTextBoundaryFinder answers -1 when there is no boundary in that direction. The start
        // then falls back to 0 and the end to the text's length.
        if (start < 0) start = 0;
        if (end < 0) end = n;
        return {start, end};
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        // A line runs from just after the previous '\n' to just after the next one, so it includes
        // its newline. For "ab\ncd", offset 1 gives {0, 3} ("ab\n") and offset 4 gives {3, 5}
        // ("cd").
        const int start = offset == 0 ? 0 : int(t.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        int end = int(t.indexOf(QLatin1Char('\n'), offset));
        end = end < 0 ? n : end + 1;
        return {start, end};
    }
    case QAccessible::NoBoundary:
        break;
    }
    // NoBoundary, and any type not listed, gives the whole text.
    return {0, n};
}

class textItem : public spriteItem, public QAccessibleTextInterface {
public:
    using spriteItem::spriteItem;
    // Null when the sprite is gone or offers no accessible text.
    std::shared_ptr<accessibleTextABLE> edited() const {
        return std::dynamic_pointer_cast<accessibleTextABLE>(sprite.lock());
    }
    QString text(QAccessible::Text t) const override {
        const auto e = edited();
        if (!e) return {};
        if (t == QAccessible::Value) return e->accessibleText();
        if (t != QAccessible::Name) return {};
        const QString own = e->accessibleName();
        // An edited text with no name of its own takes the canvas window's title.
        return own.isEmpty() && widget ? widget->canvasWindowTitle() : own;
    }
    // The text being edited; else a text to read (the help bubble's page).
    bool isEdited() const {
        const auto canvas = widget ? widget->canvas() : nullptr;
        const auto s = sprite.lock();
        // Compares the canvas's editor, as a sprite, with this item's sprite. Any other text is
        // only to be read.
        return canvas && s && std::dynamic_pointer_cast<uiSprite>(canvas->theEditor()) == s;
    }
    QAccessible::Role role() const override {
        return isEdited() ? QAccessible::EditableText : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto e = edited();
        s.invalid = !e;
        // Editable, focusable and focused all follow isEdited, and read-only is their opposite.
        s.editable = s.focusable = s.focused = isEdited();
        s.readOnly = !s.editable;
        s.selectableText = true;
        // A missing text is not multi-line.
        s.multiLine = e && !e->accessibleSingleLine();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
    }
    // QAccessibleTextInterface: the pupil's caret and selection, read; assistive technologies do
    // not move them.
    void selection(int index, int *start, int *end) const override {
        const auto e = edited();
        const auto s = e ? e->accessibleSelection() : std::pair<int, int>{0, 0};
        *start = *end = 0;
        // At most one selection, at index 0. A collapsed selection such as (4, 4) is only the
        // caret and is reported as none.
        if (index == 0 && s.first != s.second) *start = s.first, *end = s.second;
    }
    int selectionCount() const override {
        const auto e = edited();
        // Same rule as selection: one selection exactly when its two ends differ.
        return e && e->accessibleSelection().first != e->accessibleSelection().second ? 1 : 0;
    }
    // Requests to change the selection or caret are ignored.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override {
        const auto e = edited();
        return e ? e->accessibleCaret() : 0;
    }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString t = text(QAccessible::Value);
        // A negative length is clamped, so end before start gives an empty string.
        return t.mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return int(text(QAccessible::Value).size()); }
    // No per-character geometry is known, so this is an empty rectangle, and the offset at any
    // point is -1.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override {
        *start = *end = offset;
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        const QString t = text(QAccessible::Value);
        // For "ab\ncd" with LineBoundary and offset 4, this gives {3, 5} and returns "cd".
        std::tie(*start, *end) = unitAt(t, offset, type);
        return t.mid(*start, *end - *start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        const QString t = text(QAccessible::Value);
        // Steps back from the start of the unit at offset. For "ab\ncd", a line, offset 4: at is
        // 3, the unit at 2 is {0, 3}, and the result is "ab\n". A unit starting at 0 has nothing
        // before it.
        const int at = unitAt(t, offset, type).first;
        if (at <= 0) {
            *start = *end = 0;
            return {};
        }
        std::tie(*start, *end) = unitAt(t, at - 1, type);
        return t.mid(*start, *end - *start);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        const QString t = text(QAccessible::Value);
        // For "ab\ncd", a line, offset 0: after is 3, and the unit there is {3, 5}, "cd". A unit
        // ending at the text's end has nothing after it.
        const int after = unitAt(t, offset, type).second;
        if (after >= int(t.size())) {
            *start = *end = int(t.size());
            return {};
        }
        std::tie(*start, *end) = unitAt(t, after, type);
        return t.mid(*start, *end - *start);
    }
};

// The named buttons and the texts under a sprite, in drawing order.
void collect(const uiSpritePtr &s, std::vector<uiSpritePtr> &out) {
    // The order of the casts matters. A sprite that is a list, panel, container or layer is only
    // walked into, never added itself, even if it also has a name.
    if (!s) return;
    if (const auto list = std::dynamic_pointer_cast<uiList>(s)) {
        for (const auto &child : list->spList)
            collect(child, out);
    } else if (const auto panel = std::dynamic_pointer_cast<btnPanel>(s)) {
        collect(panel->btnList, out);
    } else if (const auto dialog = std::dynamic_pointer_cast<accessibleContainerABLE>(s)) {
        for (const auto &child : dialog->accessibleChildren())
            collect(child, out);
    } else if (const auto layer = std::dynamic_pointer_cast<uiLayer>(s)) {
        for (const auto &child : layer->spriteContent)
            collect(child, out);
        // A layer's content comes first, then its floating sprite.
        collect(layer->spriteFlotting, out);
    } else if (const auto named = std::dynamic_pointer_cast<accessibleABLE>(s)) {
        // Unnamed sprites are left out, so they never become children.
        if (!named->accessibleName().isEmpty()) out.push_back(s);
    } else if (std::dynamic_pointer_cast<accessibleTextABLE>(s)) {
        out.push_back(s); // a text to read; the one being edited is added last by the canvas
    }
}

class canvasWidgetAccessible : public QAccessibleWidget {
public:
    // The canvas is exposed under the Client role. Its children come from items(), not from Qt
    // widgets.
    explicit canvasWidgetAccessible(uiCanvasWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}
    ~canvasWidgetAccessible() override {
        // Removes the interfaces this canvas registered that Qt still holds, so none outlive the
        // widget's interface.
        for (const auto &[key, id] : ids)
            if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    }
    // The cast holds because the factory builds this class only for uiCanvasWidget.
    uiCanvasWidget *canvasWidget() const { return static_cast<uiCanvasWidget *>(widget()); }

    // The buttons of a dialog on the canvas, else of its tool and section bars; then the text
    // being edited.
    std::vector<uiSpritePtr> items() const {
        std::vector<uiSpritePtr> out;
        const auto &canvas = canvasWidget()->canvas();
        if (!canvas) return out;
        // The popup, then a dialog, then the tool and section bars. The list is rebuilt on every
        // query, so children follow the canvas as it changes.
        collect(canvas->thePopup(), out);
        collect(canvas->theDialog(), out);
        collect(canvas->theInterface, out);
        if (const auto e = editedSprite()) {
            // The edited text is moved to the end, so it is always the last child and never
            // appears twice.
            out.erase(std::remove(out.begin(), out.end(), e), out.end());
            out.push_back(e);
        }
        return out;
    }
    uiSpritePtr editedSprite() const {
        const auto &canvas = canvasWidget()->canvas();
        const auto e = canvas ? std::dynamic_pointer_cast<uiSprite>(canvas->theEditor()) : nullptr;
        // Null unless the editor is a sprite with accessible text.
        return std::dynamic_pointer_cast<accessibleTextABLE>(e) ? e : nullptr;
    }
    QAccessibleInterface *itemFor(const uiSpritePtr &s) const {
        if (!s) return nullptr;
        // The cache is keyed by the sprite's address.
        const auto found = ids.find(s.get());
        if (found != ids.end()) {
            auto *known = static_cast<spriteItem *>(QAccessible::accessibleInterface(found->second));
            // A new sprite can reuse a freed address. The cached interface is kept only while it
            // still points at this very sprite; otherwise it is unregistered and a new one is
            // made.
            if (known && known->sprite.lock() == s) return known;
            if (known) QAccessible::deleteAccessibleInterface(found->second);
            ids.erase(found);
        }
        // Texts come first, then menu entries; anything else is treated as a button.
        spriteItem *made = std::dynamic_pointer_cast<accessibleTextABLE>(s)
                               ? static_cast<spriteItem *>(new textItem(canvasWidget(), s))
                           : dynamic_cast<menuPopupable *>(s.get())
                               ? static_cast<spriteItem *>(new menuEntryItem(canvasWidget(), s))
                               : new buttonItem(canvasWidget(), s);
        // Once registered, the interface is held by Qt's accessibility cache, which
        // deleteAccessibleInterface frees.
        ids[s.get()] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override {
        const auto all = items();
        // An out-of-range index gives null.
        return index >= 0 && index < int(all.size()) ? itemFor(all[size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Interfaces this canvas did not make answer -1.
        const auto *item = dynamic_cast<const spriteItem *>(child);
        const auto s = item ? item->sprite.lock() : nullptr;
        const auto all = items();
        const auto at = std::find(all.begin(), all.end(), s);
        return s && at != all.end() ? int(at - all.begin()) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        for (const auto &s : items())
            if (auto *i = itemFor(s); i && i->rect().contains(x, y) && i->role() != QAccessible::EditableText)
                return i;
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        const auto &canvas = canvasWidget()->canvas();
        // An open menu's selected entry takes focus first.
        if (const auto menu = canvas ? std::dynamic_pointer_cast<menuPopup>(canvas->thePopup()) : nullptr)
            if (const auto entry = menu->currentSelected.lock()) return itemFor(entry);
        const auto onBar = canvasWidget()->barKeys().focused();
        // Then the bar button with the focus ring, else the edited text. When neither exists,
        // itemFor returns null.
        return itemFor(onBar ? onBar : editedSprite());
    }

private:
    // The map is mutable because const queries such as child and focusChild fill the cache.
    mutable std::unordered_map<const uiSprite *, QAccessible::Id> ids;
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    // Answers only for widgets whose class name is uiCanvasWidget. Every other object gets null,
    // so Qt falls back to its own interfaces.
    if (className == QLatin1String("uiCanvasWidget") && object && object->isWidgetType())
        return new canvasWidgetAccessible(static_cast<uiCanvasWidget *>(object));
    return nullptr;
}
} // namespace

namespace canvasAccessible {
std::vector<std::shared_ptr<uiSprite>> barButtons(uiCanvas &canvas) {
    std::vector<uiSpritePtr> out;
    collect(canvas.theDialog(), out);
    // The bars are walked only when no dialog is shown, and the popup is never walked here.
    if (!canvas.theDialog()) collect(canvas.theInterface, out);
    // Buttons, and what a dialog offers to press (an idea dialog's choices); not texts nor menu entries.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](const uiSpritePtr &s) {
                                 // Texts and menu entries are dropped, so the bar keyboard moves
                                 // only between things to press.
                                 return std::dynamic_pointer_cast<accessibleTextABLE>(s) ||
                                        dynamic_cast<menuPopupable *>(s.get());
                             }),
              out.end());
    return out;
}

void install() {
    // The static's initialisation runs installFactory exactly once, however often install is
    // called.
    static const bool once = (QAccessible::installFactory(factory), true);
    (void)once;
}

QAccessibleInterface *editedText(uiCanvasWidget *widget) {
    // The cast fails, giving null, when the widget's interface was not built by this factory (for
    // instance before install).
    auto *canvas = dynamic_cast<canvasWidgetAccessible *>(QAccessible::queryAccessibleInterface(widget));
    return canvas ? canvas->focusChild() : nullptr;
}

void tellChanged(uiCanvasWidget *widget, bool focusMoved) {
    // Does nothing while no assistive technology is listening.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface *text = editedText(widget);
    if (!text) return;
    // A moved focus, or a focused child without text (a button), is announced as a focus event.
    // Otherwise only the caret's new position is sent.
    if (focusMoved || !text->textInterface()) {
        QAccessibleEvent focus(text, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    QAccessibleTextCursorEvent caret(text,
                                     text->textInterface() ? text->textInterface()->cursorPosition() : 0);
    QAccessible::updateAccessibility(&caret);
}
} // namespace canvasAccessible
