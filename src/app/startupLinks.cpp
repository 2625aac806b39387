// startupLinks.cpp — start-up's links to the other subsystems' tables.
#include "app/startupLinks.h"

#include <QColor>
#include <algorithm>

#include "base/appIdentity.h"
#include "base/globWksp.h"
#include "base/qtTranslations.h"
#include "base/trace.h"
#include "geometry/mathAndGraphics.h"

namespace globApp {

// A table that cannot be read leaves only a trace line, and start-up goes on.
void initTranslationDictionary() {
    if (!globWksp::initGlobWkspTranslationDictionary())
        trace::put("initGlobWkspTranslationDictionary: table unreadable");
}

QString appText(const QString &key, int language) { return globWksp::MU(key, language); }

QString appText(const QString &key) { return globWksp::MU(key); }

// Values outside 0..1 are clamped: 5 gives 1 and −2 gives 0. The language is stored before the
// name and Qt's texts are brought into line with it.
void setInterfaceLanguage(int language) {
    globWksp::theApplicationLanguage = std::clamp(language, 0, 1);
    globWksp::theApplicationName = globWksp::MU("appName");
    qtTranslations::follow(globWksp::theApplicationLanguage);
}

int interfaceLanguageIndex() { return globWksp::theApplicationLanguage; }

QColor colourFromHSB(double hue, double saturation, double brightness) {
    return mathAndGraphics::HSB(hue, saturation, brightness);
}

void setWorkspaceColours() {
    globWksp::tableColor = colourFromHSB(40, 15, 94);
    globWksp::tableColorDK = colourFromHSB(42, 18, 88);
    globWksp::theSelectionColorLT = colourFromHSB(60, 20, 100);
    globWksp::theSelectionColor = colourFromHSB(55, 50, 100);
    globWksp::theSelectionColorDK = colourFromHSB(50, 90, 100);
    globWksp::theTargetColorDK = colourFromHSB(10, 100, 85);
    globWksp::theTargetColorLT = colourFromHSB(44, 32, 100);
    globWksp::theTargetColor = colourFromHSB(44, 50, 65);
}

} // namespace globApp
