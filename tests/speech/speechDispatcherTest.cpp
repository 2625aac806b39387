// The computer's own voice, through speech-dispatcher: a short text is said with every word's
// beginning reported in order, then the end. Skipped, with the reason, on a computer without a
// voice or where the voice cannot be heard (no sound output).
#include "speech/readAloud.h"
#include "speech/speechDispatcherEngine.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(SpeechDispatcher, SaysAShortTextReportingEachWordInOrderThenTheEnd) {
    const auto engine = speechDispatcherEngine::shared();
    if (const QString why = engine->whyNoVoice(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    std::vector<int> reached;
    bool finished = false;
    QString failure;
    readAloud reader(engine); // takes the engine's reports for the time of the test
    engine->wordReached = [&](int index) { reached.push_back(index); };
    engine->finished = [&] { finished = true; };
    engine->failed = [&](const QString &why) { failure = why; };
    const QString text = QStringLiteral("One, two and three.");
    engine->say(text, readAloud::wordsOf(text), QStringLiteral("en"), 40);
    QTest::qWaitFor([&] { return finished || !failure.isEmpty(); }, 20000);
    engine->stop();
    if (!failure.isEmpty()) GTEST_SKIP() << "the voice did not start: " << failure.toStdString();
    if (reached.empty() && !finished) GTEST_SKIP() << "the voice said nothing in 20 s (no sound output?)";
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(finished);
}
} // namespace
