// someParams.h — the string-keyed dictionary of named values that buttons, menus and the styles
// dialog hand to the style classes ("bold", "size", "dyBefore", "lockStyle", "ALL" ...).
#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class someParams {
public:
    someParams() = default;
    // key, value, key, value ...; an odd trailing key is ignored.
    explicit someParams(const QVariantList &pairs);

    bool itHas(const QString &key); // remembers the value in itis
    bool has(const QString &key) const { return map.contains(key); }
    QVariant value(const QString &key) const { return map.value(key); }
    void set(const QString &key, const QVariant &value) { map.insert(key, value); }
    void remove(const QString &key) { map.remove(key); }
    bool thisAsBoolean(const QString &key);
    void merge(const someParams &other);
    QVariant def(const QString &key, const QVariant &fallback);
    void dump() const;
    bool isEmpty() const { return map.isEmpty(); }
    int count() const { return int(map.size()); }
    const QVariantMap &pairs() const { return map; }

    QVariant itis; // the value found by the last itHas

private:
    QVariantMap map;
};
