// The paper and units a page setup opens with, from the locale, and where a print to a file goes.
#include "base/localPaper.h"
#include "base/QtDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One locale with the paper and units its page setup should open with.
struct PaperCase {
    const char *locale;
    QPageSize::PageSizeId paper;
    QPageLayout::Unit units;
};
} // namespace

TEST(LocalPaper, APageSetupStartsOnTheLocalesPaperInItsUnits) {
    // Letter is chosen for the US, Canadian and Mexican locales. Only en_US gets inches, while
    // both Canadian locales use millimetres.
    const PaperCase cases[] = {
        {"fr_FR", QPageSize::A4, QPageLayout::Millimeter},
        {"en_US", QPageSize::Letter, QPageLayout::Inch},
        {"en_CA", QPageSize::Letter, QPageLayout::Millimeter},
        {"fr_CA", QPageSize::Letter, QPageLayout::Millimeter},
        {"en_GB", QPageSize::A4, QPageLayout::Millimeter},
        {"fr_BE", QPageSize::A4, QPageLayout::Millimeter},
        {"es_MX", QPageSize::Letter, QPageLayout::Millimeter},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        const QPageLayout layout = localPaper::startingLayout(QLocale(c.locale));
        EXPECT_EQ(layout.pageSize().id(), c.paper);
        EXPECT_EQ(layout.units(), c.units);
        EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
        // Qt's own page setup shows that paper, in those units.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(layout);
        QPageSetupDialog dialog(&printer);
        // The combos are found by the object names Qt gives them inside its dialog. The ASSERTs
        // stop the row if those names are not found.
        const auto *units = dialog.findChild<QComboBox *>("unitCombo");
        const auto *paper = dialog.findChild<QComboBox *>("pageSizeCombo");
        ASSERT_NE(units, nullptr);
        ASSERT_NE(paper, nullptr);
        EXPECT_TRUE(units->currentText().contains(c.units == QPageLayout::Inch ? "(in)" : "(mm)"))
            << units->currentText().toStdString();
        EXPECT_TRUE(paper->currentText().startsWith(c.paper == QPageSize::A4 ? "A4" : "Letter"))
            << paper->currentText().toStdString();
    }
}

TEST(LocalPaper, APrintToAFileIsProposedInTheDocumentsFolderUnderTheStorysName) {
    QTemporaryDir home;
    // HOME and XDG_CONFIG_HOME are redirected so the documents folder resolves inside the scratch
    // home. Both are restored at the end.
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    const QString documents = QDir(home.path()).filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    const std::pair<QString, QString> cases[] = {
        {"Le chat botté", "Le chat botté.pdf"}, {"", "print.pdf"}, {"a/b", "print.pdf"}, {"  ", "print.pdf"}};
    for (const auto &[name, file] : cases)
        EXPECT_EQ(localPaper::printFileProposal(name), QDir(documents).filePath(file)) << name.toStdString();

    // Qt's print dialog proposes it for the printer's document.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Le chat botté");
    // The proposal reaches Qt's dialog through the printer's document name, shown in its
    // "filename" field.
    const auto dialog = QtDialogs::makePrintDialog(printer);
    const auto *field = dialog->findChild<QLineEdit *>("filename");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QDir(documents).filePath("Le chat botté.pdf"));
    EXPECT_TRUE(printer.outputFileName().isEmpty()) << "the printer stays a printer until the pupil chooses";
    // An unset XDG_CONFIG_HOME is unset again rather than set to an empty value.
    qputenv("HOME", savedHome);
    if (savedConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}
