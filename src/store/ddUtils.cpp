// ddUtils.cpp — the change counter shared by every store.
#include "store/ddUtils.h"

namespace ddUtils {
namespace {
qint32 changeMark = 0;
}
qint32 ddChangeMark() { return changeMark; }
qint32 markChg() { return ++changeMark; }
} // namespace ddUtils
