// QtDialogs.h — the real dialogs: message boxes, file, colour and print dialogs, the browser, the beep.
// Every message box carries the program's name as its title; the file dialogs are Qt's own, which
// speak the interface language (the system's would speak the system's).
#pragma once
#include "base/DialogService.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <memory>

class QtDialogs : public DialogService {
public:
    void alert(Icon icon, const QString &title, const QString &message) override;
    int question(Icon icon, const QString &message, const QString &explanation, const QString &action,
                 const QString &cancel, const QString &alternate) override;
    QString openFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFile(const QString &caption, const QString &suggestedPath, const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &caption) override;
    bool pageSetup(QPrinter &printer) override;
    bool printDialog(QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
    void beep() override;

    // The dialogs as they are shown, before they run (tests look at them).
    // Qt's print dialog, its print-to-file path proposed in the pupil's documents folder under the
    // printer's document name (Qt would propose the folder the program was started from).
    static std::unique_ptr<QPrintDialog> makePrintDialog(QPrinter &printer);
    static std::unique_ptr<QMessageBox> makeAlert(Icon icon, const QString &title, const QString &message);
    static std::unique_ptr<QMessageBox> makeQuestion(Icon icon, const QString &message,
                                                     const QString &explanation, const QString &action,
                                                     const QString &cancel, const QString &alternate);
    // start: a folder, or a path whose file name is offered (Save As).
    static std::unique_ptr<QFileDialog> makeFileDialog(QFileDialog::AcceptMode mode, const QString &caption,
                                                       const QString &start, const QString &filter);
};
