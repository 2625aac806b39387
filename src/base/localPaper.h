// localPaper.h — the paper and units a page setup starts from where the pupil is: Letter in the
// countries that print on it (the United States, Canada, Mexico, …), A4 everywhere else; inches
// where the locale measures in US units, millimetres otherwise (Canada as its locale says). And
// where a print to a file is proposed: the pupil's documents folder, under the story's name.
#pragma once
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace localPaper {

QPageSize::PageSizeId paperOf(const QLocale &locale);
QPageLayout::Unit unitsOf(const QLocale &locale);

// The printer's default layout on the school's paper (schoolSettings) else the locale's, its margins
// in the locale's units: what a page setup opens with when the story has none of its own and none
// was confirmed in this run.
QPageLayout startingLayout(const QLocale &locale = QLocale::system());

// "<documents folder>/<name>.pdf" (the home folder when there is no documents folder); a name
// without letters or digits, or with a "/", gives "print.pdf".
QString printFileProposal(const QString &name);

} // namespace localPaper
