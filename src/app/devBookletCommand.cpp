// devBookletCommand.cpp — "pim --dev booklet" and "pim --dev layout".
#include "app/devBookletCommand.h"

#include "app/devSupport.h"

#include "base/DialogService.h"
#include "booklet/booklet.h"
#include "booklet/wkspLayoutView.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "workspace/wkspDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>

namespace devConsole {
namespace {
// Keeps the opened document, its layout view and the offscreen canvas drawn on together, so that
// the callers can use the view and make events on the canvas for as long as they hold the result.
struct openedLayout {
    std::shared_ptr<wkspDocument> doc;
    std::shared_ptr<wkspLayoutView> view;
    std::shared_ptr<uiCanvas> canvas;
};

// Answers nothing, after one line on err naming the command, when the file cannot be read or when
// the view named "zon9" is missing or is not a wkspLayoutView; both checks happen before any
// canvas is made.
std::optional<openedLayout> openLayout(const QString &file, const QString &command, QTextStream &err) {
    useStoryLanguage(file);
    // The window-making hook is cleared before the document is opened, so that opening runs with
    // no window.
    zun::hooks().makeWindow = nullptr;
    booklet::install();
    openedLayout o;
    o.doc = std::make_shared<wkspDocument>();
    if (!o.doc->constructOpen(QFileInfo(file).absoluteFilePath())) {
        err << command << ": cannot read " << file << "\n";
        return std::nullopt;
    }
    const qint32 id = o.doc->viewByName(QStringLiteral("zon9"));
    // A view found by name but of another type casts to null and gets the same "no page layout"
    // line as a missing view.
    o.view = std::dynamic_pointer_cast<wkspLayoutView>(o.doc->viewByID(id));
    if (!o.view) {
        err << command << ": no page layout in " << file << "\n";
        return std::nullopt;
    }
    o.canvas = offscreenCanvas(o.doc, o.view);
    return o;
}

// US Letter portrait at the printer's default margins.
QPageLayout defaultSetup() {
    // The printer is made only so that its page layout can be read back.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    return printer.pageLayout();
}
} // namespace

// Each "--fronts" or "--backs" sets which sides to print, and the last one wins. Any other "--"
// option clears the file list and puts three empty entries in it, so the count check below fails.
// For example "a.pim out.pdf --x" leaves three entries, and the command answers 2.
int bookletCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList files;
    int which = 0;
    for (const QString &a : args) {
        if (a == QLatin1String("--fronts"))
            which = 1;
        else if (a == QLatin1String("--backs"))
            which = 2;
        else if (a.startsWith(QLatin1String("--")))
            files.clear(), files << "" << "" << "";
        else
            files << a;
    }
    // An empty first argument also gets the usage line.
    if (files.size() != 2 || files[0].isEmpty()) {
        err << "usage: pim --dev booklet FILE.pim OUT.pdf [--fronts|--backs]\n";
        return 2;
    }
    // The dialogs object is kept under a name, so that its print answers and printer choice can be
    // set once the layout is computed.
    const auto answers = std::make_shared<consoleDialogs>(err);
    dialogs::install(answers);
    auto opened = openLayout(files[0], QStringLiteral("booklet"), err);
    if (!opened) return 1;
    wkspLayoutView &view = *opened->view;
    uiEvent event(opened->canvas);
    if (!view.printerSettings) {
        view.printerSettings = std::make_shared<QPageLayout>(defaultSetup());
        err << "booklet: no page setup stored; US Letter portrait at the default margins\n";
    }
    view.infoLayout->whichSheetsToPrint = which; // this run only: the settings are not saved
    // The layout is computed after the sides choice, so that print and lastPrintedSides follow
    // that choice.
    view.computeNow(event);

    // The PDF is printed into a scratch directory and then copied. OUT.pdf is therefore made only
    // after something was printed and the whole copy has been committed. The scratch directory is
    // removed when it goes out of scope.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    const QString made = scratch.filePath(QStringLiteral("booklet.pdf"));
    // The print question gets one answer, true, and the chosen printer is pointed at the scratch
    // file as PDF.
    answers->printAnswers = {true};
    answers->printerChoice = [made](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(made);
    };
    view.print(event);
    if (view.lastPrintedSides < 1) {
        err << "booklet: nothing to print\n";
        return 1;
    }
    QFile in(made);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    QSaveFile pdf(files[1]);
    // The checks stop at the first failure. A QSaveFile that is never committed leaves no file at
    // the target, and an unreadable or empty scratch file counts as not written.
    if (bytes.isEmpty() || !pdf.open(QIODevice::WriteOnly) || pdf.write(bytes) != bytes.size() || !pdf.commit()) {
        err << "booklet: not written: " << files[1] << "\n";
        return 1;
    }
    out << "booklet written: " << files[1] << " (" << view.lastPrintedSides << " sides)\n";
    return 0;
}

// Opens and computes the layout the same way as bookletCommand, with the default page setup when
// none is stored, but chooses no sides and prints nothing; its output is the view's describe()
// text.
int layoutCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1) {
        err << "usage: pim --dev layout FILE.pim\n";
        return 2;
    }
    dialogs::install(std::make_shared<consoleDialogs>(err));
    auto opened = openLayout(args[0], QStringLiteral("layout"), err);
    if (!opened) return 1;
    wkspLayoutView &view = *opened->view;
    uiEvent event(opened->canvas);
    if (!view.printerSettings) {
        view.printerSettings = std::make_shared<QPageLayout>(defaultSetup());
        err << "layout: no page setup stored; US Letter portrait at the default margins\n";
    }
    view.computeNow(event);
    out << view.describe();
    return 0;
}

} // namespace devConsole
