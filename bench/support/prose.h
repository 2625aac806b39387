// prose.h — a text with a pupil's vocabulary for the spelling benchmarks: the words of the program's
// own English help pages and idea banks (thousands of distinct words, in the order they are written),
// laid out in the novel's paragraph shapes, with one word in forty misspelled (two inner letters
// swapped). Always the same text.
#pragma once
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

inline QStringList proseWords() {
    static QStringList words;
    if (!words.isEmpty()) return words;
    for (const char *folder : {"/resources/help/en", "/resources/ideas/en"}) {
        const QDir dir(QStringLiteral(PIM_SOURCE_DIR) + QLatin1String(folder));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            static const QRegularExpression notWord(QStringLiteral("[^\\p{L}'’-]+"));
            for (const QString &w : QString::fromUtf8(f.readAll()).split(notWord, Qt::SkipEmptyParts))
                if (w.size() > 1 && w.front().isLetter()) words << w;
        }
    }
    return words;
}

inline QString prose(int words, int *distinct = nullptr, int *misspelled = nullptr) {
    const QStringList source = proseWords();
    if (source.isEmpty()) return {};
    QRandomGenerator rng(42);
    QStringList parags;
    QSet<QString> seen;
    int done = 0, next = 0, wrong = 0;
    while (done < words) {
        const int n = parags.size() % 20 == 7 ? 200 : 5 + int(rng.bounded(46));
        QStringList w;
        for (int i = 0; i < n; ++i) {
            QString word = source[next++ % source.size()];
            if ((done + i) % 40 == 39 && word.size() >= 4) {
                std::swap(word[1], word[2]);
                ++wrong;
            }
            seen.insert(word.toLower());
            w << word;
        }
        parags << w.join(' ');
        done += n;
    }
    if (distinct) *distinct = int(seen.size());
    if (misspelled) *misspelled = wrong;
    return parags.join('\r');
}
