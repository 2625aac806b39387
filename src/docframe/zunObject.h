// zunObject.h — anything a view shows that the pupil can select, move, copy, delete or edit (a card,
// a field, a note, a plan stage, a booklet page): a sprite bound to one object of the document's
// store through an identifier and a row group, with its class code, position, view and container.
// Concrete objects override the hooks (bounds, editor, drop, cloning, linkStuff).
#pragma once
#include "canvas/focusABLE.h"
#include "canvas/styleABLE.h"
#include "canvas/uiEditor.h"
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"

#include <memory>

class uiList;
class zunList;
class zunView;

class zunObject : public uiSprite, public focusABLE, public styleABLE {
public:
    static const QString classProperty; // "CLASS": where the class code is stored

    int category = 0; // stacking category in a layered content list
    std::shared_ptr<pClassID> kind;
    bPointPtr loc; // world position; none for objects their container places
    int tempNo = 0;
    bool flyAround = false;  // being dragged
    bool flewedOver = false; // a drag hovers over it
    bool dontSelect = false;
    bool dontDrag = false;
    std::weak_ptr<zunView> myView;

    // Binds to a stored object (none, or number 0: unbound); the same identifier again keeps the
    // binding and gathers the rows anew.
    virtual void setPID(const ddIDPtr &id);
    virtual ddIDPtr pID() const { return privID_; }
    // Binds to an already gathered row group (nothing for none).
    virtual void pSTUFF(const std::shared_ptr<ddStuff> &rows);
    // The row group of the bound object; none while unbound.
    const std::shared_ptr<ddStuff> &stuff() const { return stuff_; }
    // Never selected while dontSelect.
    virtual void setSelected(bool b);
    virtual bool selected() const { return selected_; }
    // The class code, "vOBJ" unless a concrete class says otherwise.
    virtual std::shared_ptr<pClassID> myKind();
    // Moves the world position, then lets the object work out its bounds again.
    virtual void moveTo(double x, double y);
    virtual void recalcBounds() {}
    // styleABLE: no style of its own here.
    void styleApply(uiEvent &, someParams &) override {}
    someParams styleExtract(uiEvent &, someParams &) override { return someParams(); }
    // Marks the stored rows dead (a later save drops them) and unbinds.
    virtual void linkNone();
    // Unbinds and leaves the stored rows as they are (an object taken from another document:
    // that document keeps its object). Concrete classes drop their own links too.
    virtual void linkDrop();
    // Reads the class code from the rows, storing it there on the first binding. Concrete classes
    // read their own properties after calling it.
    virtual void linkStuff();
    // Bounds in world units; none here. Without bounds nothing touches the object.
    virtual bRectPtr getBounds() { return nullptr; }
    virtual bool isTouchedBy(const bRect &rect);
    virtual bool isTouchedBy(const bPoint &point);
    // Hides (true) or restores (false) the stored rows without unbinding: undo and redo of a
    // removal.
    virtual void linkMarkDead(bool dead);
    // "<" + identifier number + ">".
    virtual QString myName() const;
    // Asks list to move this object to its end.
    virtual void orderToFront(zunList &list);
    // Writes myName to the trace, after indent.
    virtual void dump(const QString &indent);
    // The embedded text or picture editor; none here.
    virtual uiEditorPtr hasEditor(uiEvent &) { return nullptr; }
    // A copy made with becomes: unbound and unselected until a view inserts it. Every concrete
    // class makes a copy of its own class.
    virtual std::shared_ptr<zunObject> clone();
    virtual void becomes(const zunObject &other) { beZunObject(other); }
    // Drops of dragged objects; none accepted here.
    virtual bool dropAcceptable(const uiList &) { return false; }
    virtual void dropReceive(const uiList &) {}
    virtual void dropOver(bool over) { flewedOver = over; }
    // Copies the framework state: category, position, view, dontSelect, dontDrag.
    virtual void beZunObject(const zunObject &other);
    // focusABLE: taking the focus scrolls the view to the object (or its editor's caret).
    bool focusGetting(uiEvent &event) override;
    void focusLoosing(uiEvent &) override {}
    void nextBlinking(uiEvent &, bool) override {}
    bool keyDown(uiEvent &, const QString &) override { return false; }
    bool mouseWheel(uiEvent &event, int dx, int dy) override { return uiSprite::mouseWheel(event, dx, dy); }
    // The object that contains this one (a field's card, a card's stack); none for a free object.
    virtual std::shared_ptr<zunObject> container() const { return myContainer_.lock(); }
    virtual void setContainer(const std::shared_ptr<zunObject> &obj) { myContainer_ = obj; }

private:
    bool isBoundTo(const ddIDPtr &id) const;

    bool selected_ = false;
    std::shared_ptr<ddStuff> stuff_;
    ddIDPtr privID_; // none while the object is not stored
    std::weak_ptr<zunObject> myContainer_;
};
using zunObjectPtr = std::shared_ptr<zunObject>;
