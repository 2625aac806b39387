// scriptedSpeech.h — a voice for tests: it records what it is told and reports only what the test
// makes it report.
#pragma once
#include "speech/speechEngine.h"

#include <QStringList>

class scriptedSpeech : public speechEngine {
public:
    struct said {
        QString text;
        std::vector<word> words;
        QString language;
        int rate = 0;
    };
    std::vector<said> texts;
    QStringList calls; // "say" and "stop", in order
    QString missing;   // what whyNoVoice answers

    QString whyNoVoice() const override { return missing; }
    void say(const QString &text, const std::vector<word> &words, const QString &language,
             int rate) override {
        texts.push_back({text, words, language, rate});
        calls << QStringLiteral("say");
    }
    void stop() override { calls << QStringLiteral("stop"); }

    // The voice begins the word at index of the last text said; it reaches the text's end.
    void reach(int index) {
        if (wordReached) wordReached(index);
    }
    void end() {
        if (finished) finished();
    }
    // The words of the last text said, as read from it.
    QStringList lastWords() const {
        QStringList out;
        if (texts.empty()) return out;
        for (const auto &w : texts.back().words)
            out << texts.back().text.mid(w.start, w.length);
        return out;
    }
};
