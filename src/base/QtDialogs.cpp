// QtDialogs.cpp — the real dialogs behind the dialog service.
#include "base/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace {
QMessageBox::Icon qtIcon(DialogService::Icon icon) {
    switch (icon) {
    case DialogService::Icon::Note: return QMessageBox::Information;
    case DialogService::Icon::Caution: return QMessageBox::Warning;
    case DialogService::Icon::Stop: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void QtDialogs::alert(Icon icon, const QString& title, const QString& message) {
    QMessageBox box(qtIcon(icon), title, message, QMessageBox::Ok);
    box.exec();
}

int QtDialogs::question(Icon icon, const QString& message, const QString& explanation, const QString& action,
                        const QString& cancel, const QString& alternate) {
    QMessageBox box(qtIcon(icon), QApplication::applicationDisplayName(), message);
    box.setInformativeText(explanation);
    QPushButton* actionButton = action.isEmpty() ? nullptr : box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* alternateButton =
        alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::DestructiveRole);
    QPushButton* cancelButton = cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
    if (actionButton) box.setDefaultButton(actionButton);
    if (cancelButton) box.setEscapeButton(cancelButton);
    box.exec();
    if (actionButton && box.clickedButton() == actionButton) return 1;
    if (alternateButton && box.clickedButton() == alternateButton) return 2;
    return 0;
}

QString QtDialogs::openFile(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

QString QtDialogs::saveFile(const QString& caption, const QString& suggestedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(nullptr, caption, suggestedPath, filter);
}

QString QtDialogs::chooseFolder(const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(nullptr, caption, folder);
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial, const QString& caption) {
    const QColor colour = QColorDialog::getColor(initial, nullptr, caption);
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

bool QtDialogs::pageSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtDialogs::beep() { QApplication::beep(); }
