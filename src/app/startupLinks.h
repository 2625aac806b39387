// startupLinks.h — start-up's links to the other subsystems' tables: the localised texts, the
// interface language, the workspace colours. Each link does the plain thing until its subsystem
// provides the real one.
#pragma once
#include <QColor>
#include <QString>

namespace globApp {

void initTranslationDictionary();    // builds the localised text dictionary
QString appText(const QString &key); // the text of key in the interface language
QString appText(const QString &key, int language);
void setInterfaceLanguage(int language); // 0 English, 1 French; also the name and Qt's own texts
int interfaceLanguageIndex();
void setWorkspaceColours(); // the workspace colours, from hue, saturation, brightness
QColor colourFromHSB(double hue, double saturation, double brightness);

} // namespace globApp
