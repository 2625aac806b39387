// The real dialogs before they run: Qt's own texts in the interface language, the program's name on
// every message box, the window they stand over.
#include "base/QtDialogs.h"
#include "base/appIdentity.h"
#include "base/qtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
QStringList buttonTexts(const QWidget &dialog) {
    QStringList texts;
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (qobject_cast<QDialogButtonBox *>(button->parentWidget())) texts << button->text().remove('&');
    texts.sort();
    return texts;
}

QStringList saveDialogButtons() {
    return buttonTexts(*QtDialogs::makeFileDialog(QFileDialog::AcceptSave, "Save", "/tmp/story.pim",
                                                  "PIM document (*.pim)"));
}
} // namespace

TEST(QtTexts, FollowTheInterfaceLanguageBothWays) {
    ASSERT_TRUE(qtTranslations::follow(1)) << "Qt's translations (qt6-translations-l10n) are missing";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Voir dans :"));
    EXPECT_EQ(saveDialogButtons(), (QStringList{"Annuler", "Enregistrer"}));
    EXPECT_EQ(QLocale().language(), QLocale::French); // the dialogs' dates and sizes
    EXPECT_TRUE(qtTranslations::follow(0));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
    EXPECT_EQ(saveDialogButtons(), (QStringList{"Cancel", "Save"}));
}

TEST(QtDialogs, FileDialogsAreQtsOwnAndStartWhereTheyAreTold) {
    const auto open =
        QtDialogs::makeFileDialog(QFileDialog::AcceptOpen, "Open...", "/tmp", "PIM document (*.pim)");
    EXPECT_TRUE(open->testOption(QFileDialog::DontUseNativeDialog)); // the system's would not follow --lang
    EXPECT_EQ(open->directory().absolutePath(), "/tmp");
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->windowTitle(), "Open...");
    const auto save =
        QtDialogs::makeFileDialog(QFileDialog::AcceptSave, "Save", "/tmp/story.pim", "PIM document (*.pim)");
    EXPECT_EQ(save->directory().absolutePath(), "/tmp");
    EXPECT_EQ(save->selectedFiles().value(0), "/tmp/story.pim");
    // A name typed without its extension gets it before the dialog looks for a file to replace.
    EXPECT_EQ(save->defaultSuffix(), "pim");
}

TEST(QtDialogs, EveryMessageBoxCarriesTheProgramsName) {
    EXPECT_EQ(QtDialogs::makeAlert(DialogService::Icon::Stop, {}, "Gone.")->windowTitle(), "Pim! Zuzevuv");
    EXPECT_EQ(QtDialogs::makeAlert(DialogService::Icon::Note, globWksp::theApplicationName, "Saved.")
                  ->windowTitle(),
              "Pim! Zuzevuv");
    const auto question = QtDialogs::makeQuestion(DialogService::Icon::Caution, "\"owl\" has been modified.",
                                                  "", "Save", "Cancel", "Close");
    EXPECT_EQ(question->windowTitle(), "Pim! Zuzevuv");
    EXPECT_EQ(buttonTexts(*question), (QStringList{"Cancel", "Close", "Save"}));
}

// A dialog closed gives the keyboard back to the window that was in use, even where no window
// manager would.
TEST(QtDialogs, TheWindowInUseGetsTheKeyboardBackWhenADialogCloses) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(window.isActiveWindow());
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    QtDialogs().alert(DialogService::Icon::Note, {}, "Saved.");
    QApplication::processEvents();
    EXPECT_TRUE(window.isActiveWindow());
}

// Message boxes and file dialogs stand over the window the program names as their owner (the story a
// question is about); should that window go while a question is up, the question counts as cancelled.
TEST(QtDialogs, DialogsStandOverTheirOwnerWindow) {
    QPointer<QWidget> window = new QWidget;
    window->show();
    dialogs::setOwnerWindow([&window] { return window.data(); });
    EXPECT_EQ(QtDialogs::makeAlert(DialogService::Icon::Note, {}, "Saved.")->parentWidget(), window);
    EXPECT_EQ(
        QtDialogs::makeQuestion(DialogService::Icon::Caution, "m", "", "Save", "Cancel", "")->parentWidget(),
        window);
    EXPECT_EQ(
        QtDialogs::makeFileDialog(QFileDialog::AcceptSave, "Save", "/tmp/a.pim", "(*.pim)")->parentWidget(),
        window);
    QTimer::singleShot(0, [&window] { delete window.data(); });
    EXPECT_EQ(QtDialogs().question(DialogService::Icon::Caution, "m", "", "Save", "Cancel", "Don't Save"), 0);
    EXPECT_TRUE(window.isNull());
    dialogs::setOwnerWindow({});
    EXPECT_EQ(QtDialogs::makeAlert(DialogService::Icon::Note, {}, "Saved.")->parentWidget(), nullptr);
}
