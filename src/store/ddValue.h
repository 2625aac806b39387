// ddValue.h — what a store row holds as its value: nothing, a plain variant (text, integer, double,
// boolean, colour, raw bytes) or a shared value object that implements ddSerializable.
#pragma once
#include "store/ddSerializable.h"

#include <QVariant>
#include <memory>
#include <type_traits>

class ddID;
using ddIDPtr = std::shared_ptr<ddID>;

class ddValue {
public:
    ddValue() = default; // none
    ddValue(const QVariant &v) : plainValue(v) {}
    ddValue(const QString &text) : plainValue(text) {}
    ddValue(const char *text) : plainValue(QString::fromUtf8(text)) {}
    ddValue(int n) : plainValue(n) {}
    ddValue(qint64 n) : plainValue(n) {}
    ddValue(double d) : plainValue(d) {}
    ddValue(bool b) : plainValue(b) {}
    ddValue(const QByteArray &bytes) : plainValue(bytes) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<ddSerializable, T>>>
    ddValue(std::shared_ptr<T> object) : objectValue(std::move(object)) {}

    bool isNone() const { return !objectValue && !plainValue.isValid(); }
    bool isObject() const { return bool(objectValue); }
    const QVariant &variant() const { return plainValue; }
    const std::shared_ptr<ddSerializable> &object() const { return objectValue; }
    template <class T> std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(objectValue); }
    ddIDPtr id() const; // the identifier held, or none

    // The type code the value is written with now: the object's code, 0 for plain values.
    qint32 typeCode() const { return objectValue ? objectValue->serializTYP() : 0; }

    // Plain equality: objects are equal only to the very same object; texts compare without regard
    // to letter case; other variants as the variant compares them.
    bool operator==(const ddValue &other) const;
    bool operator!=(const ddValue &other) const { return !(*this == other); }

private:
    QVariant plainValue;
    std::shared_ptr<ddSerializable> objectValue;
};
