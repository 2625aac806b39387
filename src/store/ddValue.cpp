// ddValue.cpp — plain equality of store values.
#include "store/ddValue.h"

#include "store/ddID.h"

// None for plain values and for objects that are not identifiers.
ddIDPtr ddValue::id() const { return std::dynamic_pointer_cast<ddID>(object()); }

const QVariant &ddValue::noVariant() {
    static const QVariant none;
    return none;
}

const std::shared_ptr<ddSerializable> &ddValue::noObject() {
    static const std::shared_ptr<ddSerializable> none;
    return none;
}

bool ddValue::operator==(const ddValue &other) const {
    // A plain value's object() is none, and an object is never held as none, so a plain value
    // never equals an object.
    if (isObject() || other.isObject()) return object() == other.object();
    const QVariant &mine = variant(), &theirs = other.variant();
    if (mine.typeId() == QMetaType::QString && theirs.typeId() == QMetaType::QString)
        return mine.toString().compare(theirs.toString(), Qt::CaseInsensitive) == 0;
    return mine == theirs;
}
