// scratchPreferences.h — points the user's configuration and documents folders into the scratch
// folder, so that a target reading a preferences file reads the one it wrote.
#pragma once
#include "fuzzTargets.h"

#include "base/prefs.h"

#include <QDir>

namespace fuzzTargets {

// The preferences folder in the scratch folder (made when missing); empty when it cannot be had.
inline QString scratchPreferences() {
    static const bool pointed = [] {
        const QDir scratch(scratchFolder());
        scratch.mkpath(QStringLiteral("config"));
        scratch.mkpath(QStringLiteral("documents"));
        prefs::setUserConfigFolder(scratch.filePath(QStringLiteral("config")));
        prefs::setDocumentsFolder(scratch.filePath(QStringLiteral("documents")));
        return true;
    }();
    (void)pointed;
    return prefs::myPreferencesFolder();
}

} // namespace fuzzTargets
