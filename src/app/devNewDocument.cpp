// devNewDocument.cpp — "pim --dev new OUT.pim [LANGUAGE]".
#include "app/devNewDocument.h"

#include "app/devConsole.h"
#include "app/devSupport.h"

#include "app/documentList.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "store/BinaryFile.h"
#include "workspace/wkspDocument.h"

#include <QFileInfo>

namespace devConsole {
// Sets the language when one is given, makes a document as File ▸ New does, saves it to the path
// and prints its path, size, version and language.
int newDocumentCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: pim --dev new OUT.pim [en|fr]\n";
        return 2;
    }
    // Without a language argument, the interface language stays as it is.
    if (args.size() == 2) {
        const int language = languageArgument(args[1]);
        if (language < 0) {
            err << "new: unknown language " << args[1] << " (en or fr)\n";
            return 2;
        }
        docTexts::setInterfaceLanguage(language);
    }
    // The dialogs answer 0, so any question is answered Cancel.
    dialogs::install(std::make_shared<consoleDialogs>(err));
    zun::hooks().makeWindow = nullptr; // no window

    // A failure already told by a dialog adds no second line: with 3 told before and 4 after, only
    // the dialog's line is printed.
    const int toldBefore = consoleDialogs::toldCount();
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructNew(globApp::untitledNumber())) {
        if (consoleDialogs::toldCount() == toldBefore) err << "new: the document could not be made\n";
        return 1;
    }
    const QString path = QFileInfo(args[0]).absoluteFilePath();
    if (!doc->saveAsPath(path)) {
        if (consoleDialogs::toldCount() == toldBefore) err << "new: not written: " << path << "\n";
        return 1;
    }
    // The size is read from the file on disk once it has been saved.
    out << "new document written: " << doc->filePath() << " (" << QFileInfo(doc->filePath()).size()
        << " bytes, APP_VERSION " << doc->docAppVersion() << ", language " << doc->docLang() << ")\n";
    return 0;
}

} // namespace devConsole
