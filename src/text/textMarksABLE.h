// textMarksABLE.h — marks that only the screen shows on some words of a text (the misspelled
// ones): the marked ranges of a paragraph, the work left for idle time, and what a menu on a
// marked word offers. The text engine draws the marks; whoever implements this decides them.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class paragObj;
class textObj;

struct textMark {
    int at = 0;  // 1-based position of the word's first character within its paragraph
    int len = 0; // characters
    QString word;
    bool operator==(const textMark &o) const { return at == o.at && len == o.len && word == o.word; }
};

class textMarksABLE {
public:
    virtual ~textMarksABLE() = default;
    // Marks are drawn at all: switched on, and something to mark them with.
    virtual bool marksShown() const = 0;
    // The marks of a paragraph as far as they are known now: a paragraph that was just edited is
    // marked again at once, one never seen may be left for idle time (no marks until then). The
    // list stays valid until the next call on this object.
    virtual const std::vector<textMark> &marksOf(const paragObj &paragraph) = 0;
    // Work for idle time on this text, going on while `more` answers true; answers whether marks
    // changed (the owner redraws).
    virtual bool idleStep(const textObj &text, const std::function<bool()> &more) = 0;
    // The menu on a marked word.
    virtual QStringList suggestions(const QString &word) = 0; // at most six, best first
    virtual void addToMyWords(const QString &word) = 0;       // kept from one run to the next
    virtual void ignore(const QString &word) = 0;             // until the program quits
    // Why nothing can be marked (no dictionary for the text's language); empty when marks can be shown.
    virtual QString whyNoMarks() const = 0;
    // Paragraphs that answer true are the program's own words, never marked (a card's label, the
    // text a card comes with).
    virtual void spareParagraphs(std::function<bool(const QString &paragraph)> spared) { (void)spared; }
};
