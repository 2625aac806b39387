// startupLinks.cpp — start-up's links to the other subsystems' tables.
#include "app/startupLinks.h"

#include <QColor>
#include <QHash>
#include <algorithm>

#include "base/appIdentity.h"
#include "geometry/mathAndGraphics.h"

namespace globApp {
namespace {
int &language() {
    static int index = 0;
    return index;
}

// The texts start-up itself shows, until the program's dictionary is linked in.
const QHash<QString, std::pair<QString, QString>> &startupTexts() {
    static const QHash<QString, std::pair<QString, QString>> texts = {
        {"appname", {"Pim! Zuzevuv", "Pim! Zuzevuv"}},
        {"init01", {"Initializing", "Initialisation"}},
        {"init02", {"Loading Libraries", "Chargement des librairies"}},
        {"init03", {"Loading Preferences", QString::fromUtf8("Chargement des préférences")}},
        {"init03b",
         {"Checking for software updates", QString::fromUtf8("Vérification des mises-à-jour disponibles")}},
        {"init04", {"Creating empty document", QString::fromUtf8("Création d'un document vide")}},
        {"init05", {"Finishing startup", "Finalisation de l'initialisation"}},
        {"splashscreen", {"Splash", "Splash"}},
        {"progressscreen", {"Status", "Traitement en cours"}},
        {"dlognotfound",
         {" not found. (May have been moved, renamed or deleted)",
          QString::fromUtf8(" est introuvable. (Il a pu être déplacé, renommé ou effacé)")}},
        {"userguidepdf", {"Pim User's guide.pdf", "Guide utilisation Pim.pdf"}},
    };
    return texts;
}
} // namespace

void initTranslationDictionary() {}

QString appText(const QString &key, int lang) {
    const auto it = startupTexts().find(key.toLower());
    if (it == startupTexts().end()) return key;
    return std::clamp(lang, 0, 1) == 0 ? it->first : it->second;
}

QString appText(const QString &key) { return appText(key, language()); }

void setInterfaceLanguage(int lang) {
    language() = std::clamp(lang, 0, 1);
    globWksp::theApplicationName = appText("appName");
}

int interfaceLanguageIndex() { return language(); }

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
