// spellMarks.h — the misspelled words of one text, as its presenter draws them: paragraphs are
// checked when first shown (a few at a time) or in idle time, and again only when their text
// changed, so that a keystroke costs the check of its own paragraph.
#pragma once
#include "spell/spellChecker.h"
#include "text/textMarksABLE.h"
#include <QHash>
#include <QSet>
#include <memory>

class textPresenter;

class spellMarks : public textMarksABLE {
public:
    explicit spellMarks(std::shared_ptr<spellChecker> checker);
    // Gives the text marks in the dictionary of that document language (0 English, 1 French).
    static std::shared_ptr<spellMarks> attach(textPresenter &text, int language);

    bool marksShown() const override;
    const std::vector<textMark> &marksOf(const paragObj &paragraph) override;
    bool idleStep(const textObj &text, const std::function<bool()> &more) override;
    QStringList suggestions(const QString &word) override;
    void addToMyWords(const QString &word) override;
    void ignore(const QString &word) override;
    QString whyNoMarks() const override;
    void spareParagraphs(std::function<bool(const QString &paragraph)> spared) override;

    const std::shared_ptr<spellChecker> &checker() const { return checker_; }
    int paragraphsChecked() const { return checks; } // paragraphs checked whole or after an edit
    bool wholeTextChecked() const { return wholeDone; }

    // Paragraphs first seen while drawing that are checked at once; the others wait for idle time.
    static constexpr int checkedWhenShown = 4;

private:
    struct paragraphMarks {
        QString text; // as it was checked
        std::vector<textMark> marks;
    };
    const std::vector<textMark> &checkWhole(const paragObj &paragraph, const QString &text);
    // The marks of an edited paragraph from those of its text before: only the words between the
    // first and the last changed character are checked again, the others move with the edit.
    void checkEdit(paragraphMarks &known, const QString &text);
    bool lookAgain(); // words added or ignored since: drop their marks; answers whether any went

    std::shared_ptr<spellChecker> checker_;
    std::function<bool(const QString &)> spared_;
    QHash<const paragObj *, paragraphMarks> known; // by paragraph; an old entry only serves as "before"
    QSet<const paragObj *> waiting;                // shown before they could be checked
    int eagerLeft = checkedWhenShown;
    int nextParagraph = 0;
    bool wholeDone = false;
    int generation = 0;
    int checks = 0;
};
