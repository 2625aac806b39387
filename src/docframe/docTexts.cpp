// docTexts.cpp — the document layer's texts: the program's dictionary, and beside it the few
// texts of this layer that the dictionary does not hold.
#include "docframe/docTexts.h"

#include "base/globWksp.h"

#include <QHash>

namespace docTexts {
namespace {
struct Pair {
    const char *en;
    const char *fr;
};

const QHash<QString, Pair> &table() {
    static const QHash<QString, Pair> texts = [] {
        QHash<QString, Pair> t;
        auto def = [&t](const char *key, const char *en, const char *fr) {
            t.insert(QString::fromUtf8(key).toLower(), Pair{en, fr});
        };
        def("bContinue", "Continue", "Continuer");
        def("docOpenElsewhere", " is open in another window. Close it first or choose another name.",
            " est ouvert dans une autre fenêtre. Fermez-le d'abord ou choisissez un autre nom.");
        return t;
    }();
    return texts;
}

} // namespace

int interfaceLanguage() { return globWksp::theApplicationLanguage; }
void setInterfaceLanguage(int lang) { globWksp::theApplicationLanguage = lang <= 0 ? 0 : 1; }

QString text(const QString &key) { return text(key, interfaceLanguage()); }

QString text(const QString &key, int lang) {
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    const QString found = globWksp::MU(key, lang);
    if (found != key) return found;
    // Texts of the document layer the dictionary does not hold (yet).
    const auto it = table().constFind(key.toLower());
    if (it == table().constEnd()) return key;
    return QString::fromUtf8(lang <= 0 ? it->en : it->fr);
}

bool languageExists(int lang) { return lang >= 0 && globWksp::isDictionaryExist(lang); }

} // namespace docTexts
