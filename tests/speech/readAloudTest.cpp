// Reading aloud through a scripted voice: the words of a text, paragraphs said one after another,
// the positions of the words being read, stopping mid-sentence, pausing, a new speed, a failure;
// and the marked text given to speech-dispatcher.
#include "support/scriptedSpeech.h"

#include "speech/readAloud.h"
#include "speech/speechDispatcherEngine.h"

#include <gtest/gtest.h>

namespace {
// Turns each word span (start, length) from wordsOf back into its text, so the cases compare
// strings.
QStringList wordTexts(const QString &text) {
    QStringList out;
    for (const auto &w : readAloud::wordsOf(text))
        out << text.mid(w.start, w.length);
    return out;
}

struct WordsCase {
    QString text;
    QStringList words;
};

// Apostrophes, straight or curly, and hyphens stay inside a word but are dropped at its edges:
// "'quoted'" gives "quoted", "end-" gives "end". Punctuation alone or an empty text gives no
// words.
TEST(ReadAloudWords, AreLettersAndDigitsWithTheApostrophesAndHyphensInsideThem) {
    const WordsCase cases[] = {
        {"The fox ran.", {"The", "fox", "ran"}},
        {"Léa's well-known cat, 12 years old!", {"Léa's", "well-known", "cat", "12", "years", "old"}},
        {"L’ami d’Éloïse — « Viens ! »", {"L’ami", "d’Éloïse", "Viens"}},
        {"'quoted' -dash- end-", {"quoted", "dash", "end"}},
        {"... -- !?", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wordTexts(c.text), c.words) << c.text.toStdString();
}

// The reader speaks through a scripted voice. reach(i) plays word i of the text last said, and
// end() finishes it.
struct Reading : ::testing::Test {
    std::shared_ptr<scriptedSpeech> voice = std::make_shared<scriptedSpeech>();
    readAloud reader{voice};
    std::vector<std::pair<int, int>> heard; // positions and lengths of the words begun
    // One entry per finished reading: true when the end was reached, false when it was stopped or
    // failed.
    std::vector<bool> endings;
    QStringList failures;
    void SetUp() override {
        reader.wordBegins = [this](int at, int length) { heard.emplace_back(at, length); };
        reader.ended = [this](bool reachedTheEnd) { endings.push_back(reachedTheEnd); };
        reader.failed = [this](const QString &why) { failures << why; };
    }
};

TEST_F(Reading, SaysEachParagraphInTurnAndTellsWhereEachWordBeginsInTheText) {
    // Positions start at 5: the text read begins at the fifth character of the pupil's text.
    ASSERT_TRUE(reader.start("Once upon\r\ra time.", 5, "fr"));
    ASSERT_EQ(voice->texts.size(), 1u);
    EXPECT_EQ(voice->texts[0].text, "Once upon");
    EXPECT_EQ(voice->texts[0].language, "fr");
    EXPECT_EQ(voice->lastWords(), QStringList({"Once", "upon"}));
    voice->reach(0);
    voice->reach(1);
    voice->end();
    ASSERT_EQ(voice->texts.size(), 2u) << "the empty paragraph is skipped";
    EXPECT_EQ(voice->texts[1].text, "a time.");
    voice->reach(0);
    voice->reach(1);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{5, 4}, {10, 4}, {16, 1}, {18, 4}}));
    EXPECT_EQ(reader.current(), readAloud::state::reading);
    voice->end();
    EXPECT_EQ(reader.current(), readAloud::state::idle);
    EXPECT_EQ(endings, std::vector<bool>{true});
}

TEST_F(Reading, AStopMidSentenceSilencesTheVoiceAndWhatItStillReportsIsNotHeard) {
    // A stop sends "stop" to the voice and reports ended(false) at once. Words and endings the
    // voice reports afterwards are dropped, and no further paragraph is said.
    ASSERT_TRUE(reader.start("One two three. Four five.", 1, "en"));
    voice->reach(0);
    voice->reach(1);
    reader.stop();
    EXPECT_EQ(voice->calls.last(), "stop");
    EXPECT_EQ(endings, std::vector<bool>{false});
    voice->reach(2);
    voice->end();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(voice->texts.size(), 1u) << "nothing more is said after a stop";
    EXPECT_EQ(reader.current(), readAloud::state::idle);
}

TEST_F(Reading, NothingToSayIsNoReading) {
    // Spaces, dots, dashes and '\r' hold no word, so start returns false and reports no ending.
    EXPECT_FALSE(reader.start(" ... \r -- ", 1, "en"));
    EXPECT_TRUE(voice->texts.empty());
    EXPECT_EQ(reader.current(), readAloud::state::idle);
    EXPECT_TRUE(endings.empty());
}

TEST_F(Reading, APauseSilencesTheVoiceAndGoingOnSaysTheRestFromTheWordItStoppedOn) {
    // Pausing after word 1 ("the") silences the voice. Resuming says the text again from that
    // word, so the second text starts with "the".
    ASSERT_TRUE(reader.start("Slowly the snail went home.", 1, "en"));
    voice->reach(0);
    voice->reach(1);
    reader.pause();
    EXPECT_EQ(reader.current(), readAloud::state::paused);
    EXPECT_EQ(voice->calls, QStringList({"say", "stop"}));
    voice->reach(2); // still on its way when silenced: not heard
    EXPECT_EQ(heard.size(), 2u);
    reader.resume();
    EXPECT_EQ(reader.current(), readAloud::state::reading);
    ASSERT_EQ(voice->texts.size(), 2u);
    EXPECT_EQ(voice->texts.back().text, "the snail went home.");
    reader.stop();
    EXPECT_EQ(voice->calls, QStringList({"say", "stop", "say", "stop"}));
    EXPECT_EQ(endings, std::vector<bool>{false});
}

TEST_F(Reading, ANewSpeedGoesOnFromTheWordBeingRead) {
    // A speed change while reading restarts at once from the current word. The normal rate is that
    // of speed::normal, slow is below zero and fast above.
    ASSERT_TRUE(reader.start("Slowly the snail went home.", 1, "en"));
    EXPECT_EQ(voice->texts.back().rate, readAloud::rateOf(readAloud::speed::normal));
    voice->reach(0);
    voice->reach(1);
    reader.setSpeed(readAloud::speed::slow);
    ASSERT_EQ(voice->texts.size(), 2u);
    EXPECT_EQ(voice->texts.back().text, "the snail went home.");
    EXPECT_LT(voice->texts.back().rate, 0);
    // "snail" is word 1 of the restarted text, but it is reported at 11 + offset 1 = 12, with
    // length 5.
    voice->reach(1); // "snail": its place in the whole text, not in what was said again
    EXPECT_EQ(heard.back(), std::make_pair(12, 5));

    // Changed while paused: the rest is said at the new speed when the pupil goes on.
    reader.pause();
    // While paused, nothing is said. resume uses the fast rate and starts from "snail", the last
    // word reached.
    reader.setSpeed(readAloud::speed::fast);
    EXPECT_EQ(voice->texts.size(), 2u);
    reader.resume();
    ASSERT_EQ(voice->texts.size(), 3u);
    EXPECT_EQ(voice->texts.back().text, "snail went home.");
    EXPECT_GT(voice->texts.back().rate, 0);
}

TEST_F(Reading, AVoiceThatFailsEndsTheReadingAndSaysWhy) {
    ASSERT_TRUE(reader.start("Hello there.", 1, "en"));
    // A voice failure ends the reading, passes its reason to failed and reports ended(false).
    voice->failed("no answer");
    EXPECT_EQ(reader.current(), readAloud::state::idle);
    EXPECT_EQ(failures, QStringList{"no answer"});
    EXPECT_EQ(endings, std::vector<bool>{false});
}

struct MarkCase {
    QString text;
    QString ssml;
};

// A mark named "<id>_<word index>" (here id 7) comes before each word, with "<id>_end" after the
// last. '&' and '<' are escaped, and a form feed becomes a space. In "Tom & Zoé <3", '<' is not
// part of a word, so "3" is word 2.
TEST(SpeechDispatcherText, MarksEachWordAndTheEndAndEscapesWhatXmlCannotHold) {
    const MarkCase cases[] = {
        {"Hi you", "<speak><mark name=\"7_0\"/>Hi <mark name=\"7_1\"/>you<mark name=\"7_end\"/></speak>"},
        {"Tom & Zoé <3",
         "<speak><mark name=\"7_0\"/>Tom &amp; <mark name=\"7_1\"/>Zoé &lt;<mark name=\"7_2\"/>3"
         "<mark name=\"7_end\"/></speak>"},
        {"page\fbreak",
         "<speak><mark name=\"7_0\"/>page <mark name=\"7_1\"/>break<mark name=\"7_end\"/></speak>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(speechDispatcherEngine::markedText(c.text, readAloud::wordsOf(c.text), 7), c.ssml)
            << c.text.toStdString();
}
} // namespace
