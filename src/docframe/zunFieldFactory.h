// zunFieldFactory.h — makes an empty field of the class a stored class code names.
#pragma once
#include "docframe/zunField.h"

namespace zunFieldFactory {
// "mFDT" (and the older "mFLD"): a text field; "mFDC": a check box; "mFDI": a picture; none for
// any other code.
zunFieldPtr newField(const QString &code);
} // namespace zunFieldFactory
