// ddValue.cpp — plain equality of store values.
#include "store/ddValue.h"

#include "store/ddID.h"

ddIDPtr ddValue::id() const { return std::dynamic_pointer_cast<ddID>(objectValue); }

bool ddValue::operator==(const ddValue &other) const {
    if (objectValue || other.objectValue) return objectValue == other.objectValue;
    if (plainValue.typeId() == QMetaType::QString && other.plainValue.typeId() == QMetaType::QString)
        return plainValue.toString().compare(other.plainValue.toString(), Qt::CaseInsensitive) == 0;
    return plainValue == other.plainValue;
}
