// ddValue.h — what a store row holds as its value: nothing, a plain variant (text, integer, double,
// boolean, colour, raw bytes) or a shared value object that implements ddSerializable.
#pragma once
#include "store/ddSerializable.h"

#include <QVariant>
#include <memory>
#include <type_traits>
#include <variant>

class ddID;
using ddIDPtr = std::shared_ptr<ddID>;

class ddValue {
public:
    ddValue() = default; // none
    ddValue(const QVariant &v) : held(v) {}
    ddValue(const QString &text) : held(QVariant(text)) {}
    ddValue(const char *text) : held(QVariant(QString::fromUtf8(text))) {}
    ddValue(int n) : held(QVariant(n)) {}
    ddValue(qint64 n) : held(QVariant(n)) {}
    ddValue(double d) : held(QVariant(d)) {}
    ddValue(bool b) : held(QVariant(b)) {}
    ddValue(const QByteArray &bytes) : held(QVariant(bytes)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<ddSerializable, T>>>
    ddValue(std::shared_ptr<T> object) {
        if (object) held = std::shared_ptr<ddSerializable>(std::move(object));
    }

    bool isNone() const { return held.index() == 0 && !std::get<0>(held).isValid(); }
    bool isObject() const { return held.index() == 1; }
    // The plain value; an invalid variant for an object.
    const QVariant &variant() const { return isObject() ? noVariant() : std::get<0>(held); }
    // The object; none for a plain value.
    const std::shared_ptr<ddSerializable> &object() const {
        return isObject() ? std::get<1>(held) : noObject();
    }
    template <class T> std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(object()); }
    ddIDPtr id() const; // the identifier held, or none

    // The type code the value is written with now: the object's code, 0 for plain values.
    qint32 typeCode() const { return isObject() ? std::get<1>(held)->serializTYP() : 0; }

    // Plain equality: objects are equal only to the very same object; texts compare without regard
    // to letter case; other variants as the variant compares them.
    bool operator==(const ddValue &other) const;
    bool operator!=(const ddValue &other) const { return !(*this == other); }

private:
    static const QVariant &noVariant();
    static const std::shared_ptr<ddSerializable> &noObject();
    // Plain or an object, never both: one room for either keeps a store's rows small. An object is
    // never held as none.
    std::variant<QVariant, std::shared_ptr<ddSerializable>> held;
};
