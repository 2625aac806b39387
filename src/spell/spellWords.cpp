// spellWords.cpp — the personal word list, the ignored words and the underlining switch.
#include "spell/spellWords.h"
#include "base/prefs.h"
#include "base/trace.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <optional>

namespace spellWords {
namespace {

// Process-wide state: loaded guards a single read of the list file, mine keeps the order the file
// is rewritten in, mineSet serves lookups and duplicate checks, generation grows on each new added
// or ignored word, and underlining stays empty until first asked.
struct state {
    bool loaded = false;
    QStringList mine; // in the order they were added
    QSet<QString> mineSet;
    QSet<QString> ignored;
    int generation = 0;
    std::optional<bool> underlining;
};

// A function-local static, built on the first call and shared by every function here.
state &s() {
    static state st;
    return st;
}

// An empty answer means there is no preferences folder, and callers then neither read nor write a
// file.
QString inPrefs(const QString &name) {
    const QString folder = prefs::myPreferencesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

void load() {
    state &st = s();
    // Set before reading, so a missing or unreadable list is not tried again this run and stays
    // empty.
    if (st.loaded) return;
    st.loaded = true;
    const QString path = listPath();
    if (path.isEmpty()) {
        trace::put(QStringLiteral("spell: no preferences folder, my words start empty"));
        return;
    }
    QFile f(path);
    if (!f.exists()) {
        trace::put(QStringLiteral("spell: no word list yet at ") + path);
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        trace::put(QStringLiteral("spell: word list unreadable, taken as empty: ") + path + " (" +
                   f.errorString() + ")");
        return;
    }
    const QString all = QString::fromUtf8(f.readAll());
    // Splitting on runs of CR and LF takes CRLF endings and blank lines without making empty
    // words; a word repeated after trimming is kept once, at its first place.
    for (QString w : all.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        // A byte-order mark, wherever an editor left it, is no part of a word.
        w = w.remove(QChar(0xFEFF)).trimmed();
        if (!w.isEmpty() && !st.mineSet.contains(w)) {
            st.mine << w;
            st.mineSet.insert(w);
        }
    }
}

// Tries the word as written, then all in lower case, then with only its first letter lowered: with
// "hello" stored, "Hello" matches, but with "Hello" stored, "hello" does not.
bool matches(const QSet<QString> &set, const QString &word) {
    if (set.contains(word)) return true;
    const QString lower = word.toLower();
    if (set.contains(lower)) return true;
    QString first = word;
    if (!first.isEmpty()) first[0] = first[0].toLower();
    return set.contains(first);
}

} // namespace

QString listPath() { return inPrefs(QStringLiteral("myWords.txt")); }

bool isMine(const QString &word) {
    load();
    // An empty set skips the three lookups and the lower-case copies.
    return !s().mineSet.isEmpty() && matches(s().mineSet, word);
}

QStringList mine() {
    load();
    return s().mine;
}

bool addMine(const QString &word) {
    load();
    state &st = s();
    const QString w = word.trimmed();
    if (w.isEmpty()) return false;
    // Only a new word bumps the generation, but the file is written again even for a word already
    // there.
    if (!st.mineSet.contains(w)) {
        st.mine << w;
        st.mineSet.insert(w);
        ++st.generation;
    }
    const QString path = listPath();
    if (path.isEmpty()) {
        trace::put(QStringLiteral("spell: no preferences folder, \"") + w + "\" kept for this run only");
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        trace::put(QStringLiteral("spell: cannot write the word list ") + path + " (" + f.errorString() +
                   ")");
        return false;
    }
    // The whole list goes out, one word a line with a final newline; QSaveFile replaces the old
    // file only when commit succeeds.
    f.write((st.mine.join('\n') + '\n').toUtf8());
    if (!f.commit()) {
        trace::put(QStringLiteral("spell: the word list was not written: ") + f.errorString());
        return false;
    }
    return true;
}

// No load here: ignored words live in memory only and are never read from a file.
bool isIgnored(const QString &word) { return !s().ignored.isEmpty() && matches(s().ignored, word); }

void ignore(const QString &word) {
    const QString w = word.trimmed();
    // An empty word or one already ignored leaves the generation unchanged.
    if (w.isEmpty() || s().ignored.contains(w)) return;
    s().ignored.insert(w);
    ++s().generation;
}

int generation() { return s().generation; }

bool underlining() {
    state &st = s();
    if (!st.underlining) {
        const QString off = inPrefs(QStringLiteral("spelling.off"));
        // On when there is no preferences folder or no "spelling.off" file there.
        st.underlining = off.isEmpty() || !QFile::exists(off);
    }
    return *st.underlining;
}

void setUnderlining(bool on) {
    // The memory value is set first, so it holds for this run even when the file cannot be
    // changed.
    s().underlining = on;
    const QString off = inPrefs(QStringLiteral("spelling.off"));
    if (off.isEmpty()) return;
    if (on) {
        QFile::remove(off);
        return;
    }
    QSaveFile f(off);
    // A failure is only traced; the in-memory switch keeps the new value.
    if (!f.open(QIODevice::WriteOnly) || f.write("off\n") < 0 || !f.commit())
        trace::put(QStringLiteral("spell: cannot keep the underlining switch in ") + off);
}

void reset() {
    // The generation survives and grows by one, so marks found before the reset count as stale;
    // loaded goes back to false, so the list is read again on next use.
    const int generation = s().generation;
    s() = state();
    s().generation = generation + 1;
}

} // namespace spellWords
