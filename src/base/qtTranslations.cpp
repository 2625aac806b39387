// qtTranslations.cpp — Qt's own texts in the interface language.
#include "base/qtTranslations.h"

#include "base/trace.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace qtTranslations {
namespace {
std::unique_ptr<QTranslator> &french() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The system's own conventions when it speaks the language, else the language's usual ones.
QLocale localeFor(int language) {
    const QLocale::Language wanted = language == 1 ? QLocale::French : QLocale::English;
    const QLocale system = QLocale::system();
    return system.language() == wanted ? system : QLocale(wanted);
}
} // namespace

bool follow(int language) {
    if (!QCoreApplication::instance()) return language == 0;
    // Dates, sizes and kinds of file in the file dialogs too.
    QLocale::setDefault(localeFor(language));
    if (language != 1) {
        if (french()) QCoreApplication::removeTranslator(french().get());
        return true;
    }
    if (!french()) {
        auto translator = std::make_unique<QTranslator>();
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!translator->load(QStringLiteral("qtbase_fr"), folder)) {
            trace::put("qtTranslations: no qtbase_fr in " + folder + ", Qt's dialogs stay in English");
            return false;
        }
        french() = std::move(translator);
    }
    // Installing it again moves it to the front and tells every widget the language changed.
    return QCoreApplication::installTranslator(french().get());
}

} // namespace qtTranslations
