// localPaper.cpp — the locale's paper and units, and the print-to-file proposal.
#include "base/localPaper.h"
#include "base/schoolSettings.h"

#include <QDir>
#include <QPrinter>
#include <QStandardPaths>

namespace localPaper {

// Compares the locale's territory with each listed territory: a match gives Letter, anything else
// A4, so a French-speaking locale in Canada gives Letter.
QPageSize::PageSizeId paperOf(const QLocale &locale) {
    // The territories that print on Letter; the rest of the world prints on A4.
    static const QLocale::Territory letter[] = {
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,    QLocale::Belize,
        QLocale::Chile,        QLocale::Colombia,  QLocale::CostaRica, QLocale::ElSalvador,
        QLocale::Guatemala,    QLocale::Nicaragua, QLocale::Panama,    QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::Venezuela,
    };
    for (const auto territory : letter)
        if (locale.territory() == territory) return QPageSize::Letter;
    return QPageSize::A4;
}

// Only the US imperial system gives inches; the UK imperial system gives millimetres.
QPageLayout::Unit unitsOf(const QLocale &locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageLayout::Inch
                                                                   : QPageLayout::Millimeter;
}

QPageLayout startingLayout(const QLocale &locale) {
    QPrinter printer(QPrinter::HighResolution);
    // The school's paper setting wins over the locale; paperOf is still evaluated, because
    // value_or takes its argument by value.
    printer.setPageSize(QPageSize(schoolSettings::paper().value_or(paperOf(locale))));
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(unitsOf(locale)); // the same margins, counted in the locale's units
    return layout;
}

QString printFileProposal(const QString &name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString plain = name.trimmed();
    // The trimmed name is used only if it holds no '/' and at least one letter or digit: "  Le
    // loup " gives "<folder>/Le loup.pdf", while "--" gives "<folder>/print.pdf".
    bool named = !plain.contains(u'/');
    if (named) {
        named = false;
        for (const QChar c : plain)
            named = named || c.isLetterOrNumber();
    }
    return QDir(folder).filePath((named ? plain : QStringLiteral("print")) + QStringLiteral(".pdf"));
}

} // namespace localPaper
