// QtDialogs.h — the real dialogs: message boxes, file, colour and print dialogs, the browser, the beep.
#pragma once
#include "base/DialogService.h"

class QtDialogs : public DialogService {
public:
    void alert(Icon icon, const QString& title, const QString& message) override;
    int question(Icon icon, const QString& message, const QString& explanation, const QString& action,
                 const QString& cancel, const QString& alternate) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& caption, const QString& suggestedPath, const QString& filter) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& caption) override;
    bool pageSetup(QPrinter& printer) override;
    bool printDialog(QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
    void beep() override;
};
