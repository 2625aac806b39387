// The manuscript's styled text under long random sessions of a pupil's edits: typing in both
// languages (accents, emoji), deleting across paragraphs, styled paste, character styles over
// selections that cross paragraph ends, paragraph styles, page breaks, undo and redo. After every
// step the text must hold together, and undoing everything gives back the stored bytes it started
// from.
#include "workspace/manuscript/wkspPage.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "store/ddDepot.h"
#include "store/ddStream.h"
#include "store/ddStuff.h"
#include "store/pValueTypes.h"
#include "support/storeRoundTrip.h"
#include "text/pTextPresenter.h"
#include "text/paragStyle.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textStyle.h"
#include "text/textUtils.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a pupil can see of one character: the character and its look.
struct seenChar {
    QString ch; // one character (two UTF-16 units for an emoji)
    bool bold, italic, underline;
    int size;
    bool operator==(const seenChar &) const = default;
};

// What a pupil can see of the whole text: each paragraph's style and its characters.
struct seenText {
    std::vector<QString> parags;              // a paragraph style, as it lays out
    std::vector<std::vector<seenChar>> chars; // per paragraph
    bool operator==(const seenText &) const = default;
    // Rebuilds the text as one string with paragraphs joined by '\r', so the expected result of an
    // edit can be worked out on it and compared with xtractData. Positions in this string start at
    // 0 while editor positions start at 1, hence the at - 1 throughout.
    QString plain() const {
        QStringList lines;
        for (const auto &p : chars) {
            QString line;
            for (const auto &c : p)
                line += c.ch;
            lines << line;
        }
        return lines.join(QChar(u'\r'));
    }
};

// Flattens a paragraph style into one line of its name and measures, so two styles compare as
// strings. The name comes first, which the startsWith checks on "texte ", "extrait " and "chapitre
// " rely on. A page feed adds "page" at the end, so a style that starts a page differs from the
// same style without one.
QString parag(const paragStyle &p) {
    return QString("%1 align %2 first %3 left %4 right %5 before %6 after %7 line %8 %9")
        .arg(p.name)
        .arg(p.align)
        .arg(p.dxFirst)
        .arg(p.dxLeft)
        .arg(p.dxRight)
        .arg(p.dyBefore)
        .arg(p.dyAfter)
        .arg(p.dyLine)
        .arg(p.pageFeed ? "page" : "");
}

// Every paragraph has one style; the runs hold exactly the text's characters, each in one style.
::testing::AssertionResult holdsTogether(const textObj &text) {
    // A text with no paragraph at all fails at once, before any index is used.
    if (text.chops.empty()) return ::testing::AssertionFailure() << "no paragraph";
    int total = 0;
    for (size_t i = 0; i < text.chops.size(); ++i) {
        const auto &p = text.chops[i];
        if (!p || !text.paragStyleOf(int(i))) return ::testing::AssertionFailure() << "paragraph " << i;
        int runs = 0;
        for (const auto &r : p->tString) {
            if (!r) return ::testing::AssertionFailure() << "a missing run in paragraph " << i;
            if (!text.textStyleOf(*r)) return ::testing::AssertionFailure() << "a run without style";
            runs += r->length();
        }
        // A paragraph counts one more than its runs, for its end mark: runs "ab" and "c" give 3,
        // so the paragraph must be 4 long.
        if (runs + 1 != p->length()) return ::testing::AssertionFailure() << "runs miscounted in " << i;
        total += p->length();
    }
    // The text's length counts the end marks between paragraphs but not the last one: paragraphs
    // of 4 and 3 sum to 7, so the text must be 6.
    if (total - 1 != text.length()) return ::testing::AssertionFailure() << "length " << text.length();
    return ::testing::AssertionSuccess();
}

// Walks every run of every paragraph and splits its data into characters, each carrying its run's
// bold, italic, underline and size, so two texts compare by what shows and not by how the runs are
// cut.
seenText seen(const textObj &text) {
    seenText s;
    for (size_t i = 0; i < text.chops.size(); ++i) {
        s.parags.push_back(parag(*text.paragStyleOf(int(i))));
        std::vector<seenChar> line;
        for (const auto &r : text.chops[i]->tString) {
            const auto t = text.textStyleOf(*r);
            const QString data = r->tData;
            for (int k = 0; k < data.size(); ++k) {
                // A high surrogate takes the unit after it, so an emoji is one seen character; a
                // lone high surrogate at the end of the data stays one unit rather than reading
                // past it.
                const int w = data.at(k).isHighSurrogate() && k + 1 < data.size() ? 2 : 1;
                line.push_back({data.mid(k, w), t->tBold, t->tItalic, t->tUnderline, t->tSize});
                // Skips the low surrogate just taken; the loop's own ++k then moves past the pair.
                k += w - 1;
            }
        }
        s.chars.push_back(line);
    }
    return s;
}

// Serializes a copy of the text, made by pTextPresenter::copyOf, into a fresh depot and writer and
// returns the bytes. The test compares these bytes before the session and after undoing all of it.
QByteArray storedBytes(const textObj &text) {
    ddDepot depot;
    ddStreamWriter out;
    const auto stored = pTextPresenter::copyOf(static_cast<const textPresenter &>(text));
    EXPECT_TRUE(stored->serializeWRITE(depot, out));
    return out.data();
}

struct ManuscriptModel : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiEvent e{nullptr};
    std::shared_ptr<undoStack> history = std::make_shared<undoStack>(100000);
    ddDepotPtr depot = std::make_shared<ddDepot>();
    wkspPagePtr page;

    // The depot and history are made anew here, not only at construction, because the test calls
    // SetUp again for every seed; otherwise rows and undo records of the former seed would remain.
    void SetUp() override {
        depot = std::make_shared<ddDepot>();
        history = std::make_shared<undoStack>(100000);
        dialogs::install(dialogs);
        // The translation dictionary is filled only while it is still empty, so repeated SetUp
        // calls don't fill it twice.
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        pValueTypes::registerAll();
        textUtils::registerValueClasses();
        // Text is measured by a fixedTextMeasurer for as long as the fixture runs; TearDown
        // removes it again.
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        page = std::make_shared<wkspPage>();
        page->setPID(depot->asIDsystem("PAGE")); // bound to its rows, as in a document
        // The editor records into this fixture's history, so the session can undo and redo through
        // it and the final loop can undo everything.
        page->myEditor->history = history;
        page->myEditor->focusGetting(e);
    }
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    uiTextEditor &ed() { return *page->myEditor; }
    textObj &text() { return *page->myEditor->src; }
    // The story as a saved and reopened document holds it.
    std::shared_ptr<pTextPresenter> savedAndReopened() {
        // Saves the depot to story.pim in the temporary directory, reads it back, and takes the
        // entry under TEXT in the reopened PAGE rows as a pTextPresenter.
        const auto back = savedAndReadBack(depot, dir.filePath("story.pim"));
        return ddStuff(back->asIDsystem("PAGE")).at("TEXT").as<pTextPresenter>();
    }
    // Holds the saved document; every save, for every seed, writes the same file name.
    QTemporaryDir dir;
};

// One random session: each step is checked against what it may change.
class session {
public:
    // A given seed always gives the same sequence of choices, so a failing seed can be run again
    // and its logged steps followed.
    session(ManuscriptModel &t, quint32 seed) : test(t), random(seed) {}

    void run(int steps) {
        // The session stops at the first fatal failure, such as a text that no longer holds
        // together, so no later step runs on a broken text.
        for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
            ed().cancelClose(); // each step its own undo record, as after a click
            const seenText before = seen(text());
            // A number in 0…99 picks the step. Out of 100: 30 type, 4 replace a selection, 6
            // delete, 8 press Return, 3 insert a page break, 14 set a character style, 10 set a
            // paragraph style, 9 copy and paste, 11 undo and 5 redo.
            const int kind = int(random.bounded(100));
            QString what;
            if (kind < 30)
                what = typeSomething(before);
            else if (kind < 34)
                what = replaceSelection(before);
            else if (kind < 40)
                what = deleteSomething(before);
            else if (kind < 48)
                what = returnSomewhere(before);
            else if (kind < 51)
                what = pageBreak(before);
            else if (kind < 65)
                what = characterStyle(before);
            else if (kind < 75)
                what = paragraphStyle(before);
            else if (kind < 84)
                what = copyAndPaste(before);
            else if (kind < 95)
                what = undo(before);
            else
                what = redo(before);
            // The structure is checked after every step, even one that did nothing; a step that
            // returns an empty string changed nothing and is not logged.
            ASSERT_TRUE(holdsTogether(text())) << "step " << step << ": " << what.toStdString();
            if (what.isEmpty()) continue;
            log << QString::number(step) + " " + what;
        }
    }
    QStringList log;

private:
    ManuscriptModel &test;
    QRandomGenerator random;
    std::vector<seenText> done, undone; // states before each step still to undo, and after each undone
    uiEvent &e() { return test.e; }
    uiTextEditor &ed() { return test.ed(); }
    textObj &text() { return test.text(); }

    // A position between two whole characters, 1 … length + 1.
    int place() {
        // Draws 1 … length + 1 and, if that lands between the two halves of an emoji, steps back
        // one, to just before the emoji. In "a👋", at = 3 falls on the low surrogate at plain index
        // 2, so it becomes 2.
        int at = 1 + int(random.bounded(quint32(text().length() + 1)));
        const QString plain = text().xtractData();
        if (at > 1 && at <= plain.size() && plain.at(at - 1).isLowSurrogate()) --at;
        return at;
    }
    // Most selections short, as a pupil makes them; some long.
    void selectSome() {
        const int a = place();
        // Three times in four the second end lies within six places of the first, on either side;
        // otherwise it can be anywhere. It is then clamped to the text and kept off the middle of
        // an emoji, like the first end.
        int b = random.bounded(4) == 0 ? place() : a + int(random.bounded(12)) - 6;
        b = std::clamp(b, 1, text().length() + 1);
        const QString plain = text().xtractData();
        if (b > 1 && b <= plain.size() && plain.at(b - 1).isLowSurrogate()) --b;
        ed().selectText(a, b);
    }
    // Records the state before an edit as the one the next undo must give back. It also empties
    // undone, so redo is only tried again after a new undo.
    void edited(const seenText &before) {
        done.push_back(before);
        undone.clear();
    }
    // The selection as [start,length] for the log, read before the step changes it.
    QString where() const {
        return QString("[%1,%2]").arg(test.page->myEditor->selStart()).arg(test.page->myEditor->selLength());
    }

    QString typeSomething(const seenText &before) {
        static const QStringList words = {"a", "é", "ç",     "Œuf",    " ",  "👋",
                                          "ß", "ï", "Noël ", "garçon", "🐸!", "well-known "};
        // Types a random word one key at a time at a random caret, and checks that the text equals
        // the former plain text with the word put in at that place.
        ed().setCaret(place());
        const QString w = words[int(random.bounded(quint32(words.size())))];
        // With n zero, the replace is an insertion: in "abc" with the caret at 2, typing "é"
        // expects "aébc".
        const int at = ed().selStart(), n = ed().selLength();
        const QString where = this->where();
        for (int k = 0; k < w.size(); ++k) {
            const int units = w.at(k).isHighSurrogate() ? 2 : 1;
            ed().keyDown(e(), w.mid(k, units));
            k += units - 1;
        }
        QString expected = before.plain();
        expected.replace(at - 1, n, w);
        EXPECT_EQ(text().xtractData().toStdString(), expected.toStdString()) << "typing " << w.toStdString();
        edited(before);
        return "type " + w + " at " + where;
    }
    QString replaceSelection(const seenText &before) {
        selectSome();
        // A selection that comes out empty ends the step with nothing recorded or logged.
        if (!ed().hasSelection()) return {};
        const int at = ed().selStart(), n = ed().selLength();
        const QString where = this->where();
        ed().keyDown(e(), QStringLiteral("ê"));
        QString expected = before.plain();
        expected.replace(at - 1, n, QStringLiteral("ê"));
        EXPECT_EQ(text().xtractData().toStdString(), expected.toStdString()) << "replacing";
        edited(before);
        return "replace " + where;
    }
    QString deleteSomething(const seenText &before) {
        selectSome();
        if (!ed().hasSelection()) return {};
        const int at = ed().selStart(), n = ed().selLength();
        const QString where = this->where();
        // QChar(8), backspace, removes the selection. Across a paragraph end this joins
        // paragraphs, which the plain check covers by removing the '\r' with the rest.
        ed().keyDown(e(), QString(QChar(8)));
        QString expected = before.plain();
        expected.remove(at - 1, n);
        EXPECT_EQ(text().xtractData().toStdString(), expected.toStdString()) << "deleting";
        // The paragraph that held the start keeps its style.
        int pos = at;
        // The paragraph that holds the old start position; its index is the same before and after,
        // since only later paragraphs can be joined into it.
        const int i = text().findChop(pos);
        EXPECT_EQ(seen(text()).parags[size_t(i)].toStdString(), before.parags[size_t(i)].toStdString());
        edited(before);
        return "delete " + where;
    }
    QString returnSomewhere(const seenText &before) {
        ed().setCaret(place());
        const int at = ed().selStart();
        int pos = at;
        // findChop gives the paragraph holding the caret, and pos is then compared with that
        // paragraph's length to tell whether the caret sits at its end.
        const int i = text().findChop(pos);
        const bool atHeadingEnd =
            before.parags[size_t(i)].startsWith("chapitre ") && pos == text().chops[size_t(i)]->length();
        ed().keyDown(e(), QStringLiteral("\r"));
        QString expected = before.plain();
        // Return puts one '\r' at the caret: "ab" with the caret at 2 gives "a\rb".
        expected.insert(at - 1, QChar(u'\r'));
        EXPECT_EQ(text().xtractData().toStdString(), expected.toStdString()) << "return at " << at;
        // Both halves keep the paragraph's style, but for a new line after a heading: body text.
        const seenText after = seen(text());
        EXPECT_EQ(after.parags[size_t(i)], before.parags[size_t(i)]);
        if (atHeadingEnd)
            EXPECT_TRUE(after.parags[size_t(i) + 1].startsWith("texte "))
                << "return at the end of a heading, at " << at << " in " << before.plain().toStdString()
                << " -> " << after.parags[size_t(i) + 1].toStdString();
        else
            EXPECT_EQ(after.parags[size_t(i) + 1], before.parags[size_t(i)]) << "return at " << at;
        edited(before);
        return "return at " + QString::number(at);
    }
    QString pageBreak(const seenText &before) {
        ed().setCaret(place());
        const int at = ed().selStart();
        // The page's page break puts a paragraph end followed by a form feed at the caret, so the
        // plain text gains "\r\f" there.
        test.page->styleApplyPageBreak(e());
        QString expected = before.plain();
        expected.insert(at - 1, QStringLiteral("\r\f"));
        EXPECT_EQ(text().xtractData().toStdString(), expected.toStdString()) << "page break at " << at;
        edited(before);
        return "page break at " + QString::number(at);
    }
    QString characterStyle(const seenText &before) {
        selectSome();
        if (!ed().hasSelection()) return {};
        static const char *keys[] = {"bold", "italic", "underline"};
        const QString key = QString::fromLatin1(keys[random.bounded(3)]);
        const bool on = random.bounded(2) == 1;
        const int from = ed().selStart(), n = ed().selLength();
        const QString where = this->where();
        // Only the chosen key is set in the change, so every other look of the selected characters
        // must stay as it was.
        someParams change;
        change.set(key, on);
        ed().styleApply(e(), change);
        const seenText after = seen(text());
        EXPECT_EQ(after.parags, before.parags) << "a character style changed a paragraph style";
        // Only the selected characters change, and only in the key applied.
        int ch = 1;
        for (size_t i = 0; i < before.chars.size(); ++i) {
            for (size_t k = 0; k < before.chars[i].size(); ++k) {
                seenChar expected = before.chars[i][k];
                // A character counts as selected when its position lies in [from, from + n).
                // Positions advance by the character's UTF-16 units, two for an emoji, and by one
                // more at each paragraph end.
                if (ch >= from && ch < from + n) {
                    if (key == "bold") expected.bold = on;
                    if (key == "italic") expected.italic = on;
                    if (key == "underline") expected.underline = on;
                }
                EXPECT_TRUE(after.chars[i][k] == expected)
                    << key.toStdString() << " over " << where.toStdString() << " changed character " << ch;
                ch += int(before.chars[i][k].ch.size());
            }
            ++ch; // the end mark
        }
        edited(before);
        return key + (on ? " on " : " off ") + where;
    }
    QString paragraphStyle(const seenText &before) {
        selectSome();
        const int index = int(random.bounded(3));
        // Index 0, 1 or 2 picks texte, extrait or chapitre, as the names table below checks.
        int from = ed().selStart(), to = ed().selStart() + ed().selLength();
        // Paragraphs first to last, both included, hold the selection's ends and must take the
        // style; all others must be untouched. An empty selection still styles the caret's
        // paragraph.
        const int first = text().findChop(from), last = text().findChop(to);
        const QString where = this->where();
        test.page->styleApplySpecial(e(), index);
        const seenText after = seen(text());
        // A paragraph style changes no characters, not even for a chapter that starts a page.
        EXPECT_EQ(after.plain().toStdString(), before.plain().toStdString());
        static const char *names[] = {"texte ", "extrait ", "chapitre "};
        for (int i = 0; i < int(before.parags.size()); ++i) {
            if (i < first || i > last) {
                EXPECT_EQ(after.parags[size_t(i)], before.parags[size_t(i)]) << "paragraph " << i;
                EXPECT_TRUE(after.chars[size_t(i)] == before.chars[size_t(i)]) << "paragraph " << i;
                continue;
            }
            EXPECT_TRUE(after.parags[size_t(i)].startsWith(QString::fromLatin1(names[index])))
                << after.parags[size_t(i)].toStdString();
            // The style's size; its bold and italic only where the characters had the former style's.
            const int from = styleOf(before.parags[size_t(i)]);
            for (size_t k = 0; k < after.chars[size_t(i)].size(); ++k) {
                const seenChar &was = before.chars[size_t(i)][k], &is = after.chars[size_t(i)][k];
                EXPECT_EQ(is.underline, was.underline);
                EXPECT_EQ(is.size, looks[index].size);
                // A character whose bold or italic matches the former style takes the new style's;
                // one set apart keeps its own. Going from extrait to texte, an italic character
                // becomes upright, while a non-italic one stays non-italic.
                EXPECT_EQ(is.bold, was.bold == looks[from].bold ? looks[index].bold : was.bold);
                EXPECT_EQ(is.italic, was.italic == looks[from].italic ? looks[index].italic : was.italic);
            }
        }
        edited(before);
        return "style " + QString::number(index) + " on " + where;
    }
    // The page's three styles as characters show them: text, excerpt, chapter.
    struct look {
        bool bold, italic;
        int size;
    };
    // Indexed like styleApplySpecial's index: texte, extrait, chapitre. Only the excerpt is
    // italic, and only the chapter has size 32.
    static constexpr look looks[3] = {{false, false, 16}, {false, true, 16}, {false, false, 32}};
    static int styleOf(const QString &parag) {
        return parag.startsWith("extrait ") ? 1 : parag.startsWith("chapitre ") ? 2 : 0;
    }
    QString copyAndPaste(const seenText &before) {
        selectSome();
        if (!ed().hasSelection()) return {};
        const QString where = this->where();
        // The selection's characters are read before copying, since the paste must bring exactly
        // these back.
        const QString copied = text().copy(ed().selStart(), ed().selLength())->xtractData();
        ed().clipCopy(e());
        // A second selection picks where to paste; the pasted text replaces whatever that
        // selection covers.
        selectSome();
        const int at = ed().selStart(), n = ed().selLength();
        const QString into = this->where();
        ed().clipPaste(e());
        QString expected = before.plain();
        expected.replace(at - 1, n, copied);
        EXPECT_EQ(text().xtractData().toStdString(), expected.toStdString()) << "paste";
        edited(before);
        return "copy " + where + " paste " + into;
    }
    QString undo(const seenText &before) {
        // An undo is tried only when both the history and the session's record have one, so the
        // two stay in step.
        if (!test.history->undoPossible() || done.empty()) return {};
        test.history->undo(e());
        const seenText after = seen(text());
        EXPECT_TRUE(after == done.back()) << "undo did not give back the text before the step\n"
                                          << after.plain().toStdString() << "\n"
                                          << done.back().plain().toStdString();
        done.pop_back();
        // The state just before this undo is what the matching redo must give back.
        undone.push_back(before);
        return "undo";
    }
    QString redo(const seenText &before) {
        if (!test.history->redoPossible() || undone.empty()) return {};
        test.history->redo(e());
        const seenText after = seen(text());
        EXPECT_TRUE(after == undone.back()) << "redo did not give back the text after the step";
        undone.pop_back();
        // After a redo, the state before it is again the one an undo must restore.
        done.push_back(before);
        return "redo";
    }
};

TEST_F(ManuscriptModel, RandomEditsKeepTheTextWholeAndUndoGivesBackItsStoredBytes) {
    for (const quint32 seed : {1u, 7u, 42u, 2024u, 65537u}) {
        // Each seed starts over on a new page, depot and history, because SetUp is called by hand
        // here; the end of the loop calls TearDown to match.
        SetUp();
        // A start with a heading, an excerpt and body text.
        for (const QChar c : QStringLiteral("Le début\rUne citation\rIl était une fois, en été…"))
            ed().keyDown(e, c == QChar(u'\r') ? QStringLiteral("\r") : QString(c));
        // "Le début" is 8 characters and its end mark is position 9, so "Une citation" starts at
        // 10; caret 1 lies in the first paragraph and caret 12 in the second.
        ed().setCaret(1);
        page->styleApplySpecial(e, wkspPage::styleChapter);
        ed().setCaret(12);
        page->styleApplySpecial(e, wkspPage::styleExcerpt);
        // Clearing the history makes the final undo loop stop at this styled start rather than at
        // the empty page.
        history->clearAll();
        const QByteArray start = storedBytes(text());
        const seenText startSeen = seen(text());

        session s(*this, seed);
        s.run(400);
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed << "\n" << s.log.join("\n").toStdString();
        // The saved and reopened text must show the same as the edited text does.
        const auto reopened = savedAndReopened();
        ASSERT_TRUE(reopened);
        EXPECT_TRUE(seen(*reopened) == seen(text())) << "seed " << seed << ": saved and reopened";
        // Undoing every recorded step must give back what a pupil saw at the start and, after a
        // save and reopen, the exact stored bytes of the start.
        while (history->undoPossible())
            history->undo(e);
        EXPECT_TRUE(seen(text()) == startSeen) << "seed " << seed;
        EXPECT_EQ(storedBytes(*savedAndReopened()), start) << "seed " << seed;
        // On any failure the session's log is printed with the seed and the remaining seeds are
        // not run.
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << "\n" << s.log.join("\n").toStdString();
            return;
        }
        TearDown();
    }
}

} // namespace
