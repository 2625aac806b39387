// testFolders.h — small helpers shared by the tests: where the sources are, a scratch folder.
#pragma once
#include <QString>

namespace testFolders {
// The source tree's root (set by CTest; falls back to the folder given at build time).
inline QString sourceRoot() {
    const QString fromEnv = qEnvironmentVariable("PIM_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(PIM_SOURCE_DIR) : fromEnv;
}
} // namespace testFolders
