// pValueTypes.cpp — the value classes' entries in the type-code table.
#include "store/pValueTypes.h"

#include "store/pBitmap.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextLocator.h"

namespace pValueTypes {
namespace {
// Each row takes its code from T::typeCode and a maker that builds a fresh default T, so a row's
// code cannot differ from its class.
template <class T> Entry entry(const char *name) {
    return {T::typeCode, name, [] { return std::make_shared<T>(); }};
}
} // namespace

const std::vector<Entry> &all() {
    // A function-local static is built once, on the first call, and the same vector is returned
    // afterwards.
    static const std::vector<Entry> entries = {
        entry<pPoint>("pPoint"),
        entry<pGContext>("pGContext"),
        entry<pPlainString>("pPlainString"),
        entry<pShape>("pShape"),
        entry<pBitmap>("pBitmap"),
        entry<pColor>("pColor"),
        entry<pTextLocator>("pTextLocator"),
    };
    return entries;
}

bool registerAll() {
    bool ok = true;
    // &= keeps going after a failed registration, so every class is tried and the result is false
    // if any one failed.
    for (const Entry &e : all())
        ok &= ddFactory::registerClass(e.code, QString::fromLatin1(e.className), e.maker);
    return ok;
}

} // namespace pValueTypes
