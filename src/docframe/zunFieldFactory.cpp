// zunFieldFactory.cpp — the field classes by class code.
#include "docframe/zunFieldFactory.h"

#include "docframe/zunFldChoice.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunFldText.h"

// Codes are compared exactly and case-sensitively; for an unknown code the caller receives null
// and must handle a field it cannot make.
zunFieldPtr zunFieldFactory::newField(const QString &code) {
    if (code == QLatin1String("mFDT") || code == QLatin1String("mFLD")) return std::make_shared<zunFldText>();
    if (code == QLatin1String("mFDC")) return std::make_shared<zunFldChoice>();
    if (code == QLatin1String("mFDI")) return std::make_shared<zunFldImage>();
    return nullptr;
}
