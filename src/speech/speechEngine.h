// speechEngine.h — the voice that reads a text aloud and says, word by word, where it has got to.
#pragma once
#include <QString>
#include <functional>
#include <vector>

class speechEngine {
public:
    struct word {
        int start = 0; // index of its first character in the text said
        int length = 0;
        bool operator==(const word &) const = default;
    };

    virtual ~speechEngine() = default;

    // Why no voice can read on this computer, in the interface language; empty when one can.
    virtual QString whyNoVoice() const = 0;
    // Says text, whose words are given in order, in language ("en", "fr"), at rate (-100 slowest,
    // 0 the voice's own, 100 fastest), in place of anything still being said. Reports the index of
    // each word as its reading begins, then the end; nothing of a text said before.
    virtual void say(const QString &text, const std::vector<word> &words, const QString &language,
                     int rate) = 0;
    virtual void stop() = 0; // at once; nothing more is reported of the text

    // Where the engine reports, always on the program's main thread.
    std::function<void(int index)> wordReached;
    std::function<void()> finished;
    std::function<void(const QString &why)> failed; // the voice could not say the text
};
