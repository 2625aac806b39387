// wkspWordCount.cpp — counting words and sentences for the Word Count window.
#include "workspace/manuscript/wkspWordCount.h"

#include "base/trace.h"
#include "docframe/docTexts.h"
#include "text/paragStyle.h"
#include "text/textObj.h"

#include <QRegularExpression>

namespace wkspWordCount {

// The pattern is compiled with Unicode properties, so \s, \p{L} and \p{N} also cover accented
// letters, non-breaking spaces and other non-ASCII characters; both the source and the pattern go
// to the trace first.
int calculerUneStatistique(const QString &source, const QString &pattern, QString *error) {
    trace::put(QStringLiteral("SOURCE[") + source + QStringLiteral("]"));
    trace::put(QStringLiteral("PATTERN[") + pattern + QStringLiteral("]"));
    const QRegularExpression re(pattern, QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid()) {
        if (error) *error = re.errorString();
        return -999;
    }
    int count = 0;
    // previousStart holds where the last counted match began; a match that does not begin later
    // ends the loop.
    qsizetype from = 0, previousStart = -1;
    while (from <= source.size()) {
        const QRegularExpressionMatch m = re.match(source, from);
        if (!m.hasMatch() || m.capturedStart() <= previousStart) break;
        ++count;
        previousStart = m.capturedStart();
        // The next search starts at least one character past the match's start, so an empty match
        // cannot be found again at the same place; an empty match at 5 moves the search to 6.
        from = std::max(m.capturedEnd(), m.capturedStart() + 1);
    }
    return count;
}

Stats countPlain(const QString &text) {
    // The added space means the text's last character is always followed by white space.
    QString source = text + QLatin1Char(' ');
    // wordPattern excludes ', so "l’école" becomes "l'école" and counts as the two words "l" and
    // "école".
    source.replace(QChar(0x2019), QLatin1Char('\'')); // the typographic apostrophe elides like '
    Stats s;
    s.words = calculerUneStatistique(source, wordPattern, &s.error);
    // Sentences are only counted when the word pattern compiled; otherwise they are -999.
    s.sentences = s.error.isEmpty() ? calculerUneStatistique(source, sentencePattern, &s.error) : -999;
    // A text with no final punctuation, such as "bonjour", has 1 word and 0 matched sentences; it
    // is given 1 sentence.
    if (s.words > 0 && s.sentences == 0) s.sentences = 1;
    return s;
}

Stats count(const textObj &text, bool manuscript) {
    // Joining paragraphs with "\n" puts white space between them, so a word never runs across a
    // paragraph break.
    Stats s = countPlain(text.xtractData(QStringLiteral("\n")));
    s.paragraphs = int(text.chops.size());
    if (manuscript) {
        // chapters stays -1 unless the text is the manuscript, and body then leaves out the
        // chapter line.
        s.chapters = 0;
        for (int i = 0; i < s.paragraphs; ++i) {
            // A paragraph with no style is skipped; "Chapitre" and "CHAPITRE" also count.
            const auto style = text.paragStyleOf(i);
            if (style && style->name.compare(QLatin1String("chapitre"), Qt::CaseInsensitive) == 0)
                ++s.chapters;
        }
    }
    return s;
}

QString body(const Stats &stats) {
    QStringList lines{docTexts::text("wordcount05") + QString::number(stats.words),
                      docTexts::text("wordcount06") + QString::number(stats.sentences),
                      docTexts::text("wordcount07") + QString::number(stats.paragraphs)};
    // chapters of -1 means not counted, so the fourth line is only shown for the manuscript.
    if (stats.chapters >= 0) lines << docTexts::text("wordcount08") + QString::number(stats.chapters);
    return lines.join(QLatin1Char('\n'));
}

} // namespace wkspWordCount
