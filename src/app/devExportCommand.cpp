// devExportCommand.cpp — "pim --dev export": a project's view written as HTML, text, PNG and PDF.
#include "app/devExportCommand.h"

#include "app/devSupport.h"

#include "app/documentExports.h"
#include "app/ebookExport.h"
#include "base/DialogService.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <map>

namespace devConsole {
namespace {
// Nobody answers a dialog here: the last thing a dialog would have said becomes the reason given
// on the failure's one line; every question is cancelled.
class silentDialogs : public ScriptedDialogs {
public:
    QString said;
    void alert(Icon, const QString &, const QString &message) override { said = oneLine(message); }
    int question(Icon, const QString &message, const QString &, const QString &, const QString &,
                 const QString &) override {
        said = oneLine(message);
        return 0;
    }

private:
    static QString oneLine(const QString &text) { return text.simplified(); }
};

struct Request {
    QString file, view = QStringLiteral("zon5");
    int card = 0; // from 1; 0: a card view's index
    std::map<QString, QString> outputs; // "html", "txt", "png", "pdf" -> path
    QString epub;                       // the story's e-book
};

// The view of that zone key; none when the document has no such view.
std::shared_ptr<zunView> viewOf(const std::shared_ptr<wkspDocument> &doc, const QString &key) {
    // Stored ids may be negative: whether the key was registered is asked of the table itself.
    return doc->viewNamed().contains(key) ? doc->viewByID(doc->viewByName(key)) : nullptr;
}

// The view printed by its own printing, the print dialog answered with a PDF file made beside and
// then copied whole: a failure leaves no partial file.
bool writePdf(uiEvent &event, zunView &view, silentDialogs &answers, const QString &path) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const QString made = scratch.filePath(QStringLiteral("print.pdf"));
    answers.printAnswers = {true};
    answers.printerChoice = [made](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(made);
    };
    view.print(event);
    answers.printerChoice = nullptr;
    QFile in(made);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    if (bytes.isEmpty()) return false;
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

int usage(QTextStream &err) {
    err << "usage: pim --dev export FILE.pim [--view KEY] [--card N] [--html OUT.html] [--txt OUT.txt] [--png OUT.png] "
           "[--pdf OUT.pdf] [--epub OUT.epub]\n";
    return 2;
}
} // namespace

int exportCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    Request r;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a.startsWith(QLatin1String("--"))) {
            if (i + 1 >= args.size()) return usage(err);
            const QString option = a.mid(2), value = args[++i];
            if (option == QLatin1String("view"))
                r.view = value;
            else if (option == QLatin1String("card") && value.toInt() > 0)
                r.card = value.toInt();
            else if (option == "html" || option == "txt" || option == "png" || option == "pdf")
                r.outputs[option] = value;
            else if (option == "epub")
                r.epub = value;
            else
                return usage(err);
        } else if (r.file.isEmpty()) {
            r.file = a;
        } else {
            return usage(err);
        }
    }
    if (r.file.isEmpty() || (r.outputs.empty() && r.epub.isEmpty())) return usage(err);

    useStoryLanguage(r.file);
    // The e-book is of the whole story, whatever the view: it opens the story on its own.
    if (!r.epub.isEmpty()) {
        const auto silent = std::make_shared<silentDialogs>();
        dialogs::install(silent);
        const ebookExport::result made = ebookExport::writeFromFile(r.file, r.epub);
        if (!made.written) {
            err << "export: epub not written: " << made.error
                << (silent->said.isEmpty() ? QString() : ": " + silent->said) << "\n";
            return 1;
        }
        out << "epub written: " << r.epub << "\n";
        if (r.outputs.empty()) return 0;
    }
    const auto silent = std::make_shared<silentDialogs>();
    dialogs::install(silent);
    zun::hooks().makeWindow = nullptr;
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructOpen(QFileInfo(r.file).absoluteFilePath())) {
        err << "export: cannot read " << r.file << (silent->said.isEmpty() ? QString() : ": " + silent->said)
            << "\n";
        return 1;
    }
    const auto view = viewOf(doc, r.view);
    if (!view) {
        err << "export: no view " << r.view << " in " << r.file << "\n";
        return 1;
    }
    if (r.outputs.count("html") && !std::dynamic_pointer_cast<wkspEditView>(view)) {
        err << "export: only the manuscript (zon5) is exported as HTML, not " << r.view << "\n";
        return 1;
    }
    const auto canvas = offscreenCanvas(doc, view);
    uiEvent event(canvas);
    // A card view shows the card asked for, else its index.
    if (const auto cards = std::dynamic_pointer_cast<wkspLiDBView>(view)) cards->setCurrentPage(r.card - 1);
    else if (r.card > 0) {
        err << "export: " << r.view << " has no cards\n";
        return 1;
    }
    for (const auto &[kind, path] : r.outputs) {
        bool written = false;
        if (kind == QLatin1String("html")) {
            written = documentExports::writeTextFile(path, view->exportAsHTML(event, path));
        } else if (kind == QLatin1String("txt")) {
            written = documentExports::writeTextFile(path, view->exportAsTXT(event));
        } else if (kind == QLatin1String("png")) {
            const auto picture = view->exportAsPNG(event);
            written = picture && documentExports::writePNG(path, picture->image());
        } else if (kind == QLatin1String("pdf")) {
            written = writePdf(event, *view, *silent, path);
        }
        if (!written) {
            err << "export: " << kind << " not written: " << path << "\n";
            return 1;
        }
        out << kind << " written: " << path << "\n";
    }
    return 0;
}

} // namespace devConsole
