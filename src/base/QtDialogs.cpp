// QtDialogs.cpp — the real dialogs behind the dialog service.
#include "base/QtDialogs.h"
#include "base/localPaper.h"

#include "base/appIdentity.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// Maps the service's three icons to Qt's; a value outside the enum falls through the switch and
// gets no icon.
QMessageBox::Icon qtIcon(DialogService::Icon icon) {
    switch (icon) {
    case DialogService::Icon::Note:
        return QMessageBox::Information;
    case DialogService::Icon::Caution:
        return QMessageBox::Warning;
    case DialogService::Icon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The title of every message box.
QString programName() { return globWksp::theApplicationName; }

// The window in use gets the keyboard back when a dialog closes, whatever the window manager does:
// without the keyboard a document window pauses its work (a booklet being laid out, say).
class keyboardKeeper {
public:
    // Captures whichever window is active when the dialog starts. The QPointer turns null if that
    // window is destroyed meanwhile, so the destructor never touches a deleted widget.
    keyboardKeeper() : window(QApplication::activeWindow()) {}
    ~keyboardKeeper() {
        // The window is reactivated only when it lost activation, so a dialog that closes with the
        // focus already returned causes no second activation.
        if (window && !window->isActiveWindow()) window->activateWindow();
    }
    keyboardKeeper(const keyboardKeeper &) = delete;
    keyboardKeeper &operator=(const keyboardKeeper &) = delete;

private:
    QPointer<QWidget> window;
};

// Every modal run in this file goes through here, or holds its own keyboardKeeper around a static
// dialog call, so the keyboard returns after exec.
int runModal(QDialog &dialog) {
    const keyboardKeeper keeper;
    return dialog.exec();
}

// Runs a dialog made over the owner window. Should that window go while the dialog is up, it takes
// its dialog with it: the dialog is then only let go of, and counts as cancelled.
template <typename Dialog> bool runOwned(std::unique_ptr<Dialog> &dialog, int *result = nullptr) {
    // The QPointer watches the dialog itself. If the owner window is destroyed during exec, Qt
    // deletes its child dialog with it, and alive turns null.
    const QPointer<QDialog> alive(dialog.get());
    const int answer = runModal(*dialog);
    if (!alive) {
        (void)dialog.release();
        return false;
    }
    if (result) *result = answer;
    return true;
}

// Answers an empty string for a cancel, for a vanished owner or for an empty selection. Otherwise
// it answers the first selected path; both file modes set in makeFileDialog pick a single file.
QString chosenFile(std::unique_ptr<QFileDialog> dialog) {
    int answer = QDialog::Rejected;
    if (!runOwned(dialog, &answer) || answer != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}
} // namespace

// An empty title falls back to the program's name. The only button is OK. Parenting the box to the
// owner window is what lets runOwned see it vanish with that window.
std::unique_ptr<QMessageBox> QtDialogs::makeAlert(Icon icon, const QString &title, const QString &message) {
    return std::make_unique<QMessageBox>(qtIcon(icon), title.isEmpty() ? programName() : title, message,
                                         QMessageBox::Ok, dialogs::ownerWindow());
}

std::unique_ptr<QMessageBox> QtDialogs::makeQuestion(Icon icon, const QString &message,
                                                     const QString &explanation, const QString &action,
                                                     const QString &cancel, const QString &alternate) {
    // The box starts with no buttons, and each one is added only when its caption is not empty. So
    // a question can have one, two or three buttons.
    auto box = std::make_unique<QMessageBox>(qtIcon(icon), programName(), message, QMessageBox::NoButton,
                                             dialogs::ownerWindow());
    box->setInformativeText(explanation);
    QPushButton *actionButton = action.isEmpty() ? nullptr : box->addButton(action, QMessageBox::AcceptRole);
    if (!alternate.isEmpty()) box->addButton(alternate, QMessageBox::DestructiveRole);
    QPushButton *cancelButton = cancel.isEmpty() ? nullptr : box->addButton(cancel, QMessageBox::RejectRole);
    // Return presses the action button and Escape presses the cancel button, each only when that
    // button exists.
    if (actionButton) box->setDefaultButton(actionButton);
    if (cancelButton) box->setEscapeButton(cancelButton);
    return box;
}

std::unique_ptr<QFileDialog> QtDialogs::makeFileDialog(QFileDialog::AcceptMode mode, const QString &caption,
                                                       const QString &start, const QString &filter) {
    auto dialog = std::make_unique<QFileDialog>(dialogs::ownerWindow(), caption, start, filter);
    // This is Qt's non-native dialog. Open mode insists on an existing file; save mode accepts any
    // name.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // "owl" is saved as "owl.pim": the dialog adds the extension itself, so that it asks before
    // replacing an "owl.pim" that is there already.
    static const QRegularExpression firstExtension(QStringLiteral(R"(\*\.(\w+))"));
    // Only the first "*.ext" pattern in the filter becomes the suffix. With "Pim (*.pim *.PIM)" it
    // is "pim". A filter of "*" alone has no match, so no suffix is set; open mode never gets one.
    if (const auto match = firstExtension.match(filter); mode == QFileDialog::AcceptSave && match.hasMatch())
        dialog->setDefaultSuffix(match.captured(1));
    return dialog;
}

void QtDialogs::alert(Icon icon, const QString &title, const QString &message) {
    auto box = makeAlert(icon, title, message);
    runOwned(box);
}

// Roles map to answers: AcceptRole gives 1 and DestructiveRole gives 2. RejectRole, a vanished
// owner, or a box closed without any button gives 0.
int QtDialogs::question(Icon icon, const QString &message, const QString &explanation, const QString &action,
                        const QString &cancel, const QString &alternate) {
    auto box = makeQuestion(icon, message, explanation, action, cancel, alternate);
    if (!runOwned(box)) return 0;
    QAbstractButton *clicked = box->clickedButton();
    // clickedButton is null when the box was closed without a button being pressed.
    if (!clicked) return 0;
    switch (box->buttonRole(clicked)) {
    case QMessageBox::AcceptRole:
        return 1;
    case QMessageBox::DestructiveRole:
        return 2;
    default:
        return 0;
    }
}

QString QtDialogs::openFile(const QString &caption, const QString &folder, const QString &filter) {
    return chosenFile(makeFileDialog(QFileDialog::AcceptOpen, caption, folder, filter));
}

QString QtDialogs::saveFile(const QString &caption, const QString &suggestedPath, const QString &filter) {
    return chosenFile(makeFileDialog(QFileDialog::AcceptSave, caption, suggestedPath, filter));
}

// The static call has no parent, so the owner window's destruction cannot delete the dialog and
// runOwned is not needed. Cancel gives an empty path.
QString QtDialogs::chooseFolder(const QString &caption, const QString &folder) {
    const keyboardKeeper keeper;
    return QFileDialog::getExistingDirectory(nullptr, caption, folder, QFileDialog::DontUseNativeDialog);
}

// QColorDialog::getColor answers an invalid colour on cancel, which becomes nullopt here.
std::optional<QColor> QtDialogs::chooseColor(const QColor &initial, const QString &caption) {
    const keyboardKeeper keeper;
    const QColor colour = QColorDialog::getColor(initial, nullptr, caption);
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

// The dialog lives on the stack with no parent. Choices are written into the printer only when it
// is accepted.
bool QtDialogs::pageSetup(QPrinter &printer) {
    QPageSetupDialog dialog(&printer);
    return runModal(dialog) == QDialog::Accepted;
}

// A file name is proposed only while the printer has no output file yet. It goes into the dialog's
// child line edit named "filename"; if no such child exists, nothing is proposed.
std::unique_ptr<QPrintDialog> QtDialogs::makePrintDialog(QPrinter &printer) {
    auto dialog = std::make_unique<QPrintDialog>(&printer);
    if (printer.outputFileName().isEmpty())
        if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            field->setText(localPaper::printFileProposal(printer.docName()));
    return dialog;
}

bool QtDialogs::printDialog(QPrinter &printer) {
    // The temporary dialog is destroyed right after exec. Its choices have already been written
    // into the printer.
    return runModal(*makePrintDialog(printer)) == QDialog::Accepted;
}

bool QtDialogs::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

void QtDialogs::beep() { QApplication::beep(); }
