// someParams.cpp — the named-value dictionary.
#include "text/someParams.h"
#include "base/trace.h"

// Pairs are read two at a time and a repeated key keeps its last value: {"size", 12, "size", 14,
// "bold"} holds only size = 14.
someParams::someParams(const QVariantList &pairs) {
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        map.insert(pairs[i].toString(), pairs[i + 1]);
}

// On a miss itis is cleared, so it never keeps the value of an earlier key.
bool someParams::itHas(const QString &key) {
    auto it = map.constFind(key);
    if (it == map.constEnd()) {
        itis = QVariant();
        return false;
    }
    itis = it.value();
    return true;
}

bool someParams::thisAsBoolean(const QString &key) { return itHas(key) && itis.toBool(); }

// On a shared key the value from other replaces this one's.
void someParams::merge(const someParams &other) {
    for (auto it = other.map.constBegin(); it != other.map.constEnd(); ++it)
        map.insert(it.key(), it.value());
}

// A stored value wins over the fallback; a missing key gets the fallback stored only when it is
// valid, and itis holds the answer either way.
QVariant someParams::def(const QString &key, const QVariant &fallback) {
    if (itHas(key)) return itis;
    if (fallback.isValid()) map.insert(key, fallback);
    itis = fallback;
    return fallback;
}

void someParams::dump() const {
    trace::put("[dump bPARAM]");
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QVariant &v = it.value();
        // Maps, and values that do not convert to text, are printed as <Object>.
        const bool plain = v.canConvert<QString>() && v.typeId() != QMetaType::QVariantMap;
        trace::put("     [" + it.key() + "] : " + (plain ? v.toString() : QStringLiteral("<Object>")));
    }
    trace::put("**");
}
