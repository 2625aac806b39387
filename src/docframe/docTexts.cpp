// docTexts.cpp — the document layer's texts, from the program's dictionary.
#include "docframe/docTexts.h"

#include "base/globWksp.h"
#include "base/qtTranslations.h"

namespace docTexts {

int interfaceLanguage() { return globWksp::theApplicationLanguage; }
void setInterfaceLanguage(int lang) {
    globWksp::theApplicationLanguage = lang <= 0 ? 0 : 1;
    qtTranslations::follow(globWksp::theApplicationLanguage); // the platform's dialogs speak it too
}

QString text(const QString &key) { return text(key, interfaceLanguage()); }

QString text(const QString &key, int lang) {
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    return globWksp::MU(key, lang);
}

bool languageExists(int lang) { return lang >= 0 && globWksp::isDictionaryExist(lang); }

} // namespace docTexts
