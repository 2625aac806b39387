// spellChecker.cpp — word splitting and the dictionary's verdicts, through Hunspell.
#include "spell/spellChecker.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/schoolSettings.h"
#include "base/trace.h"
#include "spell/spellWords.h"
#include <QDir>
#include <QFileInfo>
#include <QVarLengthArray>
#include <hunspell/hunspell.hxx>
#include <map>

// Holds the loaded Hunspell and decides whether words are handed to it as ISO 8859-1 or UTF-8
// bytes; a checker without one has no dictionary.
struct spellChecker::engineHolder {
    std::unique_ptr<Hunspell> h;
    bool latin1 = false; // the dictionary's own encoding: UTF-8, or ISO 8859-1
};

namespace {

// Folders that tests put in place of the usual ones; empty means the usual list.
QStringList &folderOverride() {
    static QStringList folders;
    return folders;
}

// One checker per language, kept until the folders change, so every caller of forLanguage shares
// the same dictionary and the same cache of answers.
std::map<int, std::shared_ptr<spellChecker>> &checkers() {
    static std::map<int, std::shared_ptr<spellChecker>> all;
    return all;
}

// Dictionary file names by document language, best first.
// The school's variant first (en_CA, fr_CA, …), then the usual ones.
QStringList namesFor(int language) {
    QStringList names;
    switch (language) {
    case 0:
        names = {QStringLiteral("en_US"), QStringLiteral("en_GB"), QStringLiteral("en")};
        break;
    case 1:
        names = {QStringLiteral("fr_FR"), QStringLiteral("fr")};
        break;
    // Any other language has no names, so its checker finds no dictionary and flags nothing.
    default:
        return {};
    }
    // The school's variant is moved to the front rather than added, so it is not tried twice:
    // variant "en_GB" gives en_GB, en_US, en; variant "fr_CA" gives fr_CA, fr_FR, fr.
    const QString variant = schoolSettings::spellingVariant(language);
    if (!variant.isEmpty()) {
        names.removeAll(variant);
        names.prepend(variant);
    }
    return names;
}

bool isApostrophe(QChar c) { return c == u'\'' || c == u'\u2019' || c == u'\u02BC'; }

// Typographic and modifier apostrophes become the plain one before any lookup, so "l’horizon" and
// "l'horizon" get one verdict, one cache entry and one match in the user's lists.
QString withPlainApostrophes(const QString &word) {
    QString w = word; // shared: copied only when an apostrophe is changed
    for (qsizetype i = 0; i < w.size(); ++i)
        if (w.at(i) != u'\'' && isApostrophe(w.at(i))) w[i] = u'\'';
    return w;
}

// The code point at i and how many UTF-16 units it takes; a lone surrogate is reported as such.
struct unit {
    char32_t cp = 0;
    int size = 1;
    bool lone = false;
};
// A valid pair gives one code point of size 2; a surrogate without its partner is returned alone,
// flagged lone, so callers can skip the word instead of reading a bad character.
inline unit unitAt(QStringView t, int i) {
    const QChar c = t.at(i);
    if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, t.at(i + 1)), 2, false};
    if (c.isSurrogate()) return {c.unicode(), 1, true};
    return {c.unicode(), 1, false};
}

// Or-ing 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61 'a'; the ASCII signs next
// to the letters fold outside a–z and are rejected.
bool isAsciiLetter(char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

bool isWordUnit(const unit &u) {
    if (u.cp < 0x80) return isAsciiLetter(u.cp) || (u.cp >= '0' && u.cp <= '9');
    // A broken character stays inside its word, so the whole group is later found broken and left
    // unmarked rather than cut into pieces.
    if (u.lone) return true; // kept inside its word, which is then left alone
    const auto cat = QChar::category(u.cp);
    return QChar::isLetterOrNumber(u.cp) || cat == QChar::Mark_NonSpacing ||
           cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing;
}

// A piece worth asking the dictionary about: two letters or more, no digit, not all in
// capitals, only letters of the Latin script, no broken character, not too long.
bool worthChecking(const QString &w) {
    // The length is counted in UTF-16 units, the same measure misspelled uses for its groups.
    if (w.size() > spellChecker::longestWord) return false;
    int letters = 0;
    bool lower = false;
    for (int i = 0; i < w.size();) {
        const unit u = unitAt(w, i);
        i += u.size;
        if (u.cp < 0x80) { // most letters: no table to look up
            if (u.cp >= '0' && u.cp <= '9') return false;
            if (!isAsciiLetter(u.cp)) continue;
            ++letters;
            // Among ASCII letters only the small ones are at or above 'a', so "NASA" sets no small
            // letter and is not checked, while "Nasa" is.
            if (u.cp >= 'a') lower = true;
            continue;
        }
        if (u.lone) return false;
        if (QChar::isNumber(u.cp)) return false;
        if (!QChar::isLetter(u.cp)) continue;
        if (QChar::script(u.cp) != QChar::Script_Latin) return false;
        ++letters;
        // Any letter that is not a capital, titlecase included, counts as small.
        if (!QChar::isUpper(u.cp)) lower = true;
    }
    // "a" has one letter and "ÉTÉ" has no small letter, so neither goes to the dictionary.
    return letters >= 2 && lower;
}

} // namespace

QStringList spellChecker::dictionaryFolders() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return {QDir(prefs::programFolder()).filePath(QStringLiteral("dictionaries")),
            QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts"),
            QStringLiteral("/usr/share/myspell")};
}

void spellChecker::setDictionaryFolders(const QStringList &folders) {
    // The same folders again keep the loaded dictionaries; other folders drop every cached checker
    // so the next forLanguage loads from them, while checkers already handed out stay alive with
    // their owners.
    if (folderOverride() == folders) return;
    folderOverride() = folders;
    checkers().clear();
}

std::shared_ptr<spellChecker> spellChecker::forLanguage(int language) {
    auto &all = checkers();
    auto it = all.find(language);
    if (it != all.end()) return it->second;
    auto made = std::make_shared<spellChecker>(language);
    all[language] = made;
    return made;
}

std::shared_ptr<spellChecker> spellChecker::madeFor(int language) {
    const auto &all = checkers();
    const auto it = all.find(language);
    // Unlike forLanguage, nothing is made or loaded here.
    return it != all.end() ? it->second : nullptr;
}

spellChecker::spellChecker(int language) : language_(language) {
    // Names are the outer loop: a better name in a later folder beats a worse name in an earlier
    // one. The first readable .aff and .dic pair in a known encoding wins; an unknown encoding is
    // logged and the search goes on.
    for (const QString &name : namesFor(language)) {
        for (const QString &folder : dictionaryFolders()) {
            const QString aff = QDir(folder).filePath(name + ".aff"),
                          dic = QDir(folder).filePath(name + ".dic");
            if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) continue;
            auto holder = std::make_unique<engineHolder>();
            holder->h = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                   QFile::encodeName(dic).constData());
            const QString enc = QString::fromLatin1(holder->h->get_dict_encoding().c_str()).toUpper();
            if (enc == u"UTF-8" || enc == u"UTF8") {
                holder->latin1 = false;
            } else if (enc == u"ISO8859-1" || enc == u"ISO-8859-1" || enc == u"LATIN1") {
                holder->latin1 = true;
            } else {
                trace::put("spell: dictionary " + dic + " in " + enc + ", which is not read here");
                continue;
            }
            engine = std::move(holder);
            dictionaryName = dic;
            trace::put("spell: language " + QString::number(language) + " checked with " + dic);
            return;
        }
    }
    // Without a dictionary the engine stays null: misspelled flags nothing, isAccepted accepts
    // everything, suggestions returns none.
    trace::put("spell: no dictionary for language " + QString::number(language));
}

spellChecker::~spellChecker() = default;

QString spellChecker::whyNoDictionary() const {
    if (engine) return {};
    switch (language_) {
    case 0:
        return globWksp::MU(QStringLiteral("spellNoDictEnglish"));
    case 1:
        return globWksp::MU(QStringLiteral("spellNoDictFrench"));
    default:
        return globWksp::MU(QStringLiteral("spellNoDictOther"));
    }
}

// Only called once the engine is known to exist, with apostrophes already made plain.
bool spellChecker::dictionarySays(const QString &word) {
    auto it = known.constFind(word);
    if (it != known.constEnd()) return *it;
    bool ok = true;
    if (engine->latin1) {
        bool fits = true;
        for (QChar c : word)
            fits = fits && c.unicode() < 256;
        // A Latin-1 dictionary cannot hold a word with a character above 255: "œuvre" (œ is
        // U+0153) is accepted unjudged rather than flagged.
        ok = !fits || engine->h->spell(word.toLatin1().toStdString()); // unwritable there: not judged
    } else {
        ok = engine->h->spell(word.toUtf8().toStdString());
    }
    // The whole cache is dropped at once, so it never holds more than about 200 000 answers.
    if (known.size() > 200000) known.clear(); // a bound, never reached by one story
    known.insert(word, ok);
    return ok;
}

bool spellChecker::isAccepted(const QString &word) {
    if (!engine) return true;
    const QString w = withPlainApostrophes(word);
    // The user's own words and ignored words are looked at before the dictionary, so they win over
    // it.
    if (spellWords::isMine(w) || spellWords::isIgnored(w)) return true;
    return dictionarySays(w);
}

// Scans for groups of word characters joined by single apostrophes; a group the dictionary knows
// as a whole is accepted, otherwise each piece is judged alone. Marks are 1-based, so "chatt" at
// index 3 of "le chatt" is marked at 4.
std::vector<textMark> spellChecker::misspelled(QStringView text) {
    std::vector<textMark> out;
    if (!engine) return out;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        unit u = unitAt(text, i);
        if (!isWordUnit(u)) {
            i += u.size;
            continue;
        }
        // A group: runs of word characters joined by single apostrophes ("aujourd'hui", "l'horizon").
        const int start = i;
        bool broken = false;
        QVarLengthArray<std::pair<int, int>, 8> pieces;
        for (;;) {
            const int s = i;
            while (i < n && isWordUnit(u = unitAt(text, i))) {
                broken = broken || u.lone;
                i += u.size;
            }
            pieces.append({s, i - s});
            // An apostrophe joins only when a word character follows it; a trailing one ends the
            // group and is skipped by the next pass of the outer loop.
            if (i + 1 < n && isApostrophe(text.at(i)) && isWordUnit(unitAt(text, i + 1))) {
                ++i;
                continue;
            }
            break;
        }
        // Broken or overlong groups give no marks at all, not even for their pieces.
        if (broken || i - start > longestWord) continue;
        // A known whole such as "aujourd'hui" spares its pieces, "aujourd" among them, from being
        // flagged.
        if (pieces.size() > 1 && isAccepted(text.mid(start, i - start).toString())) continue;
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            const QString w = text.mid(pieces[k].first, pieces[k].second).toString();
            if (!worthChecking(w) || isAccepted(w)) continue;
            // An elided word keeps its apostrophe in the dictionary: "qu'", "jusqu'".
            if (k + 1 < pieces.size() && isAccepted(w + u'\'')) continue;
            out.push_back({pieces[k].first + 1, pieces[k].second, w});
        }
    }
    return out;
}

QStringList spellChecker::suggestions(const QString &word, int most) {
    QStringList out;
    if (!engine || word.isEmpty() || word.size() > longestWord) return out;
    const QString w = withPlainApostrophes(word);
    std::vector<std::string> found;
    if (engine->latin1) {
        for (QChar c : w)
            if (c.unicode() > 255) return out;
        found = engine->h->suggest(w.toLatin1().toStdString());
    } else {
        found = engine->h->suggest(w.toUtf8().toStdString());
    }
    for (const std::string &s : found) {
        const QString q = engine->latin1 ? QString::fromLatin1(s.c_str()) : QString::fromUtf8(s.c_str());
        // Empty and repeated answers are dropped, and the list stops at most entries.
        if (!q.isEmpty() && !out.contains(q)) out << q;
        if (out.size() >= most) break;
    }
    return out;
}
