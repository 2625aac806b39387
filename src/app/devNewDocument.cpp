// devNewDocument.cpp — "pim --dev new OUT.pim [LANGUAGE]".
#include "app/devNewDocument.h"

#include "app/devConsole.h"

#include "app/documentList.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "store/BinaryFile.h"
#include "workspace/wkspDocument.h"

#include <QFileInfo>

namespace devConsole {
namespace {
// The console has no one to answer a dialog: every alert goes to the error stream.
class consoleDialogs : public ScriptedDialogs {
public:
    explicit consoleDialogs(QTextStream &err) : err(err) {}
    void alert(Icon, const QString &, const QString &message) override { err << message << "\n"; }
    int question(Icon, const QString &message, const QString &explanation, const QString &, const QString &,
                 const QString &) override {
        err << message << "\n" << explanation << "\n";
        return 0;
    }
    QTextStream &err;
};
} // namespace

int newDocumentCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: pim --dev new OUT.pim [en|fr]\n";
        return 2;
    }
    if (args.size() == 2) {
        const int language = languageArgument(args[1]);
        if (language < 0) {
            err << "new: unknown language " << args[1] << " (en or fr)\n";
            return 2;
        }
        docTexts::setInterfaceLanguage(language);
    }
    dialogs::install(std::make_shared<consoleDialogs>(err));
    zun::hooks().makeWindow = nullptr; // no window

    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructNew(globApp::untitledNumber())) {
        err << "new: the document could not be made\n";
        return 1;
    }
    const QString path = QFileInfo(args[0]).absoluteFilePath();
    if (!doc->saveAsPath(path)) {
        err << "new: not written: " << path << "\n";
        return 1;
    }
    out << "new document written: " << doc->filePath() << " (" << QFileInfo(doc->filePath()).size()
        << " bytes, APP_VERSION " << doc->docAppVersion() << ", language " << doc->docLang() << ")\n";
    return 0;
}

} // namespace devConsole
