// wkspHazard.h — how a dealt idea becomes text for the document: which text a target takes, and
// how it joins text already in a field.
#pragma once
#include <QString>
#include <QStringList>

namespace wkspHazard {

// The text an idea puts into its target. Project sheet (viewNo 1): the title ("tplTit") and topic
// ("tplSuj") take the first text; the summary ("tplAbs") the five labels each before its text,
// one per line, or a single text; any other tag "<ERROR!?>". Manuscript (5): "A" the first text,
// "3" the three texts one per line; any other tag "<ERROR!?>". A card without the texts expected
// gives "<ERROR?>".
QString ideaText(int viewNo, const QString &fieldTag, const QStringList &texts, const QStringList &labels);
// What a field holding old becomes once idea is added at its end: nothing between them when old is
// empty or already ends with a blank; otherwise a line end before the summary's idea, a space
// before any other.
QString separatorBefore(const QString &old, const QString &fieldTag);
// The card field tag a deck's field name answers to in that language (its key in the dictionary),
// or the name itself when no key has that text.
QString fieldTagOf(const QString &fieldName, int language);

} // namespace wkspHazard
