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
    bool isSelected = false;
    std::shared_ptr<pClassID> kind;
    bPointPtr loc; // world position; none for objects their container places
    std::shared_ptr<ddStuff> stuff;
    ddIDPtr privID; // none while the object is not stored
    int tempNo = 0;
    bool flyAround = false;  // being dragged
    bool flewedOver = false; // a drag hovers over it
    bool dontSelect = false;
    bool dontDrag = false;
    std::weak_ptr<zunView> myView;
    std::weak_ptr<zunObject> myContainer;

    // 1-2. Binds to a stored object (none, or number 0: unbound); the same identifier again keeps
    // the binding and gathers the rows anew.
    virtual void setPID(const ddIDPtr &id);
    virtual ddIDPtr pID() const { return privID; }
    // 3. Binds to an already gathered row group (nothing for none).
    virtual void pSTUFF(const std::shared_ptr<ddStuff> &rows);
    // 4-5. Never selected while dontSelect.
    virtual void setSelected(bool b);
    virtual bool selected() const { return isSelected; }
    // 6. The class code, "vOBJ" unless a concrete class says otherwise.
    virtual std::shared_ptr<pClassID> myKind();
    // 7-8.
    virtual void moveTo(double x, double y);
    virtual void recalcBounds() {}
    // 9-10. styleABLE: no style of its own here.
    void styleApply(uiEvent &, someParams &) override {}
    someParams styleExtract(uiEvent &, someParams &) override { return someParams(); }
    // 11. Marks the stored rows dead (a later save drops them) and unbinds.
    virtual void linkNone();
    // 12. Reads the class code from the rows, storing it there on the first binding. Concrete
    // classes read their own properties after calling it.
    virtual void linkStuff();
    // 13-15. Bounds in world units; none here. Without bounds nothing touches the object.
    virtual bRectPtr getBounds() { return nullptr; }
    virtual bool isTouchedBy(const bRect &rect);
    virtual bool isTouchedBy(const bPoint &point);
    // 16. Hides (true) or restores (false) the stored rows without unbinding: undo and redo of a
    // removal.
    virtual void linkMarkDead(bool dead);
    // 17. "<" + identifier number + ">".
    virtual QString myName() const;
    // 18. Asks list to move this object to its end.
    virtual void orderToFront(zunList &list);
    // 19.
    virtual void dump(const QString &indent);
    // 20. The embedded text or picture editor; none here.
    virtual uiEditorPtr hasEditor(uiEvent &) { return nullptr; }
    // 21-22. A copy made with becomes: unbound and unselected until a view inserts it. Every
    // concrete class makes a copy of its own class.
    virtual std::shared_ptr<zunObject> clone();
    virtual void becomes(const zunObject &other) { beZunObject(other); }
    // 23-25. Drops of dragged objects; none accepted here.
    virtual bool dropAcceptable(const uiList &) { return false; }
    virtual void dropReceive(const uiList &) {}
    virtual void dropOver(bool over) { flewedOver = over; }
    // 26. Copies the framework state: category, position, view, dontSelect, dontDrag.
    virtual void beZunObject(const zunObject &other);
    // 27-29. focusABLE: taking the focus scrolls the view to the object (or its editor's caret).
    bool focusGetting(uiEvent &event) override;
    void focusLoosing(uiEvent &) override {}
    void nextBlinking(uiEvent &, bool) override {}
    bool keyDown(uiEvent &, const QString &) override { return false; }
    bool mouseWheel(uiEvent &event, int dx, int dy) override { return uiSprite::mouseWheel(event, dx, dy); }
    // 30-31.
    virtual std::shared_ptr<zunObject> container() const { return myContainer.lock(); }
    virtual void setContainer(const std::shared_ptr<zunObject> &obj) { myContainer = obj; }

private:
    bool isBoundTo(const ddIDPtr &id) const;
};
using zunObjectPtr = std::shared_ptr<zunObject>;
