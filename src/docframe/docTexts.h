// docTexts.h — the localised texts that documents, their windows and the registry show, and the
// interface language they are shown in. Every lookup goes through here so the document layer has
// one place that meets the program's dictionary.
#pragma once
#include <QString>

namespace docTexts {

// The interface language: 0 English, 1 French.
int interfaceLanguage();
void setInterfaceLanguage(int language);

// The text of key in the interface language, or in the given one (clamped to 0 … 1);
// an unknown key comes back unchanged.
QString text(const QString &key);
QString text(const QString &key, int language);

// True when a dictionary exists for that language.
bool languageExists(int language);

} // namespace docTexts
