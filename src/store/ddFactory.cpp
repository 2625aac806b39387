// ddFactory.cpp — the type-code table.
#include "store/ddFactory.h"

#include "base/trace.h"
#include "store/ddArray.h"
#include "store/ddID.h"
#include "store/ddIndiRef.h"
#include "store/pClassID.h"
#include "store/pValueTypes.h"

#include <map>

namespace ddFactory {
namespace {
// One table entry: the class name that className reports and registerClass compares, and the maker
// that make calls.
struct ClassEntry {
    QString name;
    Maker maker;
};

// The table is built once, on first use, as a function-local static, so a registration or lookup
// made during start-up already finds the built-in classes; every function below reaches the table
// through here.
std::map<qint32, ClassEntry> &table() {
    static std::map<qint32, ClassEntry> classes = [] {
        // The four store-format classes go in first. The pValueTypes entries are then assigned
        // with operator[], so a code listed in both ends up with the pValueTypes entry.
        std::map<qint32, ClassEntry> c = {
            {ddIndiRef::typeCode, {"ddIndiRef", [] { return std::make_shared<ddIndiRef>(); }}},
            {ddID::typeCode, {"ddID", [] { return std::make_shared<ddID>(); }}},
            {ddArray::typeCode, {"ddArray", [] { return std::make_shared<ddArray>(); }}},
            {pClassID::typeCode, {"pClassID", [] { return std::make_shared<pClassID>(); }}},
        };
        // The store's own values: no reader can forget them.
        for (const pValueTypes::Entry &e : pValueTypes::all())
            c[e.code] = {QString::fromLatin1(e.className), e.maker};
        return c;
    }();
    return classes;
}
} // namespace

// A code held under another name is refused and traced before anything else is checked, while the
// same name may register again and replace its maker. Code 0, which the store reader takes for
// plain values, and an empty maker are refused without a trace.
bool registerClass(qint32 code, const QString &name, Maker maker) {
    auto &classes = table();
    const auto it = classes.find(code);
    if (it != classes.end() && it->second.name != name) {
        trace::put(QStringLiteral("ddFactory: code %1 already belongs to %2, refused for %3")
                       .arg(code)
                       .arg(it->second.name, name));
        return false;
    }
    if (code == 0 || !maker) return false;
    classes[code] = {name, std::move(maker)};
    return true;
}

bool isKnown(qint32 code) { return table().count(code) != 0; }

// The maker runs on every call, so each caller gets a new object. An unknown code gives null, and
// readRow checks for that before it builds a raw block instead.
std::shared_ptr<ddSerializable> make(qint32 code) {
    const auto &classes = table();
    const auto it = classes.find(code);
    return it == classes.end() ? nullptr : it->second.maker();
}

QString className(qint32 code) {
    const auto it = table().find(code);
    return it == table().end() ? QString() : it->second.name;
}

} // namespace ddFactory
