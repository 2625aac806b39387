// wkspWordCount.h — the Word Count window's figures: words, sentences, paragraphs and "chapitre"
// paragraphs of a text, counted on its Unicode text so that accents, typographic apostrophes and
// French spacing before "!", "?" count as the pupil expects.
#pragma once
#include <QString>

class textObj;

namespace wkspWordCount {

// Runs of characters other than white space, hyphen and apostrophe that hold a letter or a digit.
inline const QString wordPattern = QStringLiteral(R"([^\s'\-]*[\p{L}\p{N}][^\s'\-]*)");
// ".", "!", "?" or "…" right after a word's last letter or digit, or after one (non-breaking) space,
// and followed by white space, a closing quote or bracket, or the end.
inline const QString sentencePattern =
    QStringLiteral(R"([\p{L}\p{N}][ \x{00A0}\x{202F}]?[.!?\x{2026}]+(?=[\s\x{00BB}\x{201D}\x{2019}"')]|$))");

// Matches of pattern in source: each search goes on after the previous match, a match counts
// when it starts after the previous one, the count stops at the first failure. An invalid pattern
// gives -999 and its message in error.
int calculerUneStatistique(const QString &source, const QString &pattern, QString *error = nullptr);

struct Stats {
    int words = 0;
    int sentences = 0;
    int paragraphs = 0;
    int chapters = -1; // -1: not counted (a text that is not the manuscript)
    QString error;     // the message of an invalid pattern; the figures are then -999
};

// Words and sentences of a plain text; at least one sentence once there is a word.
Stats countPlain(const QString &text);
// The figures of a styled text: paragraphs, and "chapitre" paragraphs when manuscript is true.
Stats count(const textObj &text, bool manuscript);

// The window's body: one line per figure, in the interface language.
QString body(const Stats &stats);

} // namespace wkspWordCount
