// pValueTypes.cpp — the value classes' entries in the type-code table.
#include "store/pValueTypes.h"

#include "store/ddFactory.h"
#include "store/pBitmap.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextLocator.h"

namespace pValueTypes {

bool registerAll() {
    bool ok = true;
    ok &= ddFactory::registerClass<pPoint>(pPoint::typeCode, "pPoint");
    ok &= ddFactory::registerClass<pGContext>(pGContext::typeCode, "pGContext");
    ok &= ddFactory::registerClass<pPlainString>(pPlainString::typeCode, "pPlainString");
    ok &= ddFactory::registerClass<pShape>(pShape::typeCode, "pShape");
    ok &= ddFactory::registerClass<pBitmap>(pBitmap::typeCode, "pBitmap");
    ok &= ddFactory::registerClass<pColor>(pColor::typeCode, "pColor");
    ok &= ddFactory::registerClass<pTextLocator>(pTextLocator::typeCode, "pTextLocator");
    return ok;
}

} // namespace pValueTypes
