// zunObject.cpp — binding a document object to the store, copying, hit tests.
#include "docframe/zunObject.h"

#include "base/trace.h"
#include "docframe/zunList.h"
#include "docframe/zunView.h"

const QString zunObject::classProperty = QStringLiteral("CLASS");

// Same number is not enough: two stores number their identifiers alike.
bool zunObject::isBoundTo(const ddIDPtr &id) const {
    // An unbound object, or no identifier to compare with, is never bound, even when both sides
    // are empty.
    if (!privID_ || !id) return false;
    if (privID_ == id) return true;
    const ddDepotPtr mine = privID_->dd();
    // An equal number is not enough on its own: the other identifier must also belong to this
    // object's depot. An object whose identifier has no depot matches only that same identifier
    // object.
    return sameID(privID_, id) && mine && id->belongsTo(*mine);
}

void zunObject::setPID(const ddIDPtr &id) {
    toolSheep = true;
    // Rebinding to a different identifier first marks the old rows dead, so the earlier object is
    // dropped on the next save. The same identifier again skips this, keeps the rows live and only
    // gathers them again.
    if (privID_ && !isBoundTo(id)) linkNone();
    if (!id || id->no() == 0) {
        linkNone();
        return;
    }
    // The row group is made once and then reused. setGather points it at the new identifier before
    // linkStuff reads from it.
    if (!stuff_) stuff_ = std::make_shared<ddStuff>();
    privID_ = id;
    stuff_->setGather(id);
    linkStuff();
}

// The identifier is taken from the rows' owner. Unlike setPID, rows bound before this call are not
// marked dead here.
void zunObject::pSTUFF(const std::shared_ptr<ddStuff> &rows) {
    if (!rows) return;
    privID_ = rows->owner();
    stuff_ = rows;
    toolSheep = true;
    linkStuff();
}

void zunObject::setSelected(bool b) {
    if (!dontSelect) selected_ = b;
}

std::shared_ptr<pClassID> zunObject::myKind() {
    // The code is made once and cached in kind. linkStuff may later replace it with the code read
    // from the rows.
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("vOBJ"));
    return kind;
}

void zunObject::moveTo(double x, double y) {
    // An object without loc keeps its place but still recomputes its bounds.
    if (loc) loc->becomes(x, y);
    recalcBounds();
}

void zunObject::linkNone() {
    // Rows are marked dead only while both identifier and rows are present. linkDrop then releases
    // both either way.
    if (privID_ && stuff_) stuff_->markDead(true);
    linkDrop();
}

void zunObject::linkDrop() {
    stuff_.reset();
    privID_.reset();
}

void zunObject::linkStuff() {
    if (!stuff_) return;
    // The object's own code is the fallback for a missing CLASS. A stored class code replaces
    // kind, so the object takes on the code found in its rows.
    const ddValue stored = stuff_->at(classProperty, ddValue(myKind()));
    if (auto code = stored.as<pClassID>()) {
        kind = code;
        return;
    }
    // A damaged row: the object keeps its own code and the row is left as it was read.
    if (!stored.isNone()) trace::put(myName() + QStringLiteral(" CLASS is no class code"));
    kind = myKind();
}

bool zunObject::isTouchedBy(const bRect &rect) {
    const bRectPtr bounds = getBounds();
    if (!bounds) return false;
    bRect r(rect);
    return r.intersects(bounds.get());
}

bool zunObject::isTouchedBy(const bPoint &point) {
    const bRectPtr bounds = getBounds();
    return bounds && bounds->contains(point);
}

void zunObject::linkMarkDead(bool dead) {
    if (privID_ && stuff_) stuff_->markDead(dead);
}

QString zunObject::myName() const {
    // An unbound object prints as "<0>".
    return QStringLiteral("<") + QString::number(privID_ ? privID_->no() : 0) + QStringLiteral(">");
}

void zunObject::orderToFront(zunList &list) {
    // The lock fails when the object is not owned by a shared_ptr; then the list is left
    // unchanged.
    if (auto self = std::dynamic_pointer_cast<zunObject>(weak_from_this().lock()))
        list.orderToFrontInList(self);
}

void zunObject::dump(const QString &indent) { trace::put(indent + myName()); }

std::shared_ptr<zunObject> zunObject::clone() {
    auto copy = std::make_shared<zunObject>();
    // beZunObject copies coordinates only when both sides have a loc, so the copy needs a point of
    // its own first.
    if (loc) copy->loc = std::make_shared<bPoint>(); // as a placed object's constructor gives it
    // becomes does not copy the identifier or rows, so the copy comes out unbound.
    copy->becomes(*this);
    return copy;
}

void zunObject::beZunObject(const zunObject &other) {
    category = other.category;
    if (loc && other.loc) loc->becomes(*other.loc);
    myView = other.myView;
    dontSelect = other.dontSelect;
    dontDrag = other.dontDrag;
    // Selection and drag state are reset rather than copied, so a copy never starts out selected
    // or flying.
    selected_ = false;
    flewedOver = false;
    flyAround = false;
    toolSheep = true;
}

bool zunObject::focusGetting(uiEvent &event) {
    const auto view = myView.lock();
    // Without a live view the object refuses the focus.
    if (!view) return false;
    view->scrollForEditor(event, getBounds(), hasEditor(event).get());
    return true;
}
