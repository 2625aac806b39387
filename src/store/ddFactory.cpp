// ddFactory.cpp — the type-code table.
#include "store/ddFactory.h"

#include "base/trace.h"
#include "store/ddArray.h"
#include "store/ddID.h"
#include "store/ddIndiRef.h"
#include "store/pBitmap.h"
#include "store/pClassID.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextLocator.h"

#include <map>

namespace ddFactory {
namespace {
struct ClassEntry {
    QString name;
    Maker maker;
};

std::map<qint32, ClassEntry> &table() {
    static std::map<qint32, ClassEntry> classes = {
        {ddIndiRef::typeCode, {"ddIndiRef", [] { return std::make_shared<ddIndiRef>(); }}},
        {ddID::typeCode, {"ddID", [] { return std::make_shared<ddID>(); }}},
        {ddArray::typeCode, {"ddArray", [] { return std::make_shared<ddArray>(); }}},
        {pClassID::typeCode, {"pClassID", [] { return std::make_shared<pClassID>(); }}},
        // The store's own values: no reader can forget them.
        {pPoint::typeCode, {"pPoint", [] { return std::make_shared<pPoint>(); }}},
        {pGContext::typeCode, {"pGContext", [] { return std::make_shared<pGContext>(); }}},
        {pPlainString::typeCode, {"pPlainString", [] { return std::make_shared<pPlainString>(); }}},
        {pShape::typeCode, {"pShape", [] { return std::make_shared<pShape>(); }}},
        {pBitmap::typeCode, {"pBitmap", [] { return std::make_shared<pBitmap>(); }}},
        {pColor::typeCode, {"pColor", [] { return std::make_shared<pColor>(); }}},
        {pTextLocator::typeCode, {"pTextLocator", [] { return std::make_shared<pTextLocator>(); }}},
    };
    return classes;
}
} // namespace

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
