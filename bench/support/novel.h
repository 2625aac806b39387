// novel.h — the benchmarks' generated novel: about `words` words in paragraphs of 5 to 50 words,
// one in twenty of 200 words, a chapter title ("# Chapter N") every hundred paragraphs, paragraphs
// separated by returns. Always the same text.
#pragma once
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <iterator>

inline QString novel(int words) {
    static const char *const vocabulary[] = {
        "the",     "little",    "dragon", "walked",     "slowly",  "towards",   "a",        "mysterious",
        "castle,", "where",     "nobody", "had",        "ever",    "returned.", "Suddenly", "well-known",
        "voices",  "whispered", "and",    "everything", "changed", "forever."};
    QRandomGenerator rng(42);
    QStringList parags;
    int done = 0;
    while (done < words) {
        if (parags.size() % 100 == 0) parags << "# Chapter " + QString::number(parags.size() / 100 + 1);
        const int n = parags.size() % 20 == 7 ? 200 : 5 + int(rng.bounded(46));
        QStringList w;
        for (int i = 0; i < n; ++i)
            w << vocabulary[rng.bounded(int(std::size(vocabulary)))];
        parags << w.join(' ');
        done += n;
    }
    return parags.join('\r');
}
