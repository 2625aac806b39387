// ddUtils.h — the process-wide change counter that stamps every change to every store, so that a
// row group can tell by one pass over its rows whether anything changed since it last looked.
#pragma once
#include <QtGlobal>

namespace ddUtils {
qint32 ddChangeMark(); // the latest mark given out (0 at start)
qint32 markChg();      // adds one and answers the new mark
} // namespace ddUtils
