// spellChecker.h — one document language's dictionary: which words of a paragraph are misspelled
// and what to write instead. Words are split as the word count splits them (white space, hyphens
// and apostrophes); numbers, words in capitals, words of other scripts and words over 100
// characters are never flagged. One checker per language for the whole program.
#pragma once
#include "text/textMarksABLE.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class spellChecker {
public:
    // The program's checker for a document language (0 English, 1 French), made on first use.
    // Never null: without a dictionary it flags nothing and tells why.
    static std::shared_ptr<spellChecker> forLanguage(int language);
    // That checker if it is made already, else none: asking loads nothing.
    static std::shared_ptr<spellChecker> madeFor(int language);
    // Where dictionaries (NAME.aff and NAME.dic) are looked for, in order: "dictionaries" beside
    // the program, then the system's folders. Tests give their own; empty: the usual ones.
    static QStringList dictionaryFolders();
    static void setDictionaryFolders(const QStringList &folders); // forgets the checkers made

    explicit spellChecker(int language);
    ~spellChecker();
    spellChecker(const spellChecker &) = delete;
    spellChecker &operator=(const spellChecker &) = delete;

    int language() const { return language_; }
    bool hasDictionary() const { return bool(engine); }
    QString whyNoDictionary() const; // in the interface language; empty with a dictionary

    // The misspelled words of one paragraph's text, at 1-based positions.
    std::vector<textMark> misspelled(QStringView text);
    // One word as the splitting gives it (a piece, or pieces joined by apostrophes).
    bool isAccepted(const QString &word);
    QStringList suggestions(const QString &word, int most = 6);

    static constexpr int longestWord = 100; // longer words are not checked at all

private:
    struct engineHolder;
    std::unique_ptr<engineHolder> engine;
    int language_;
    QString dictionaryName;
    QHash<QString, bool> known; // the dictionary's answers so far
    bool dictionarySays(const QString &word);
};
