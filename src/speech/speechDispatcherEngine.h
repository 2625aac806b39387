// speechDispatcherEngine.h — the computer's voices through speech-dispatcher (espeak-ng and the
// other synthesizers it drives). Each word is preceded by an index mark, so the service tells when
// its reading begins; a last mark tells the end. Every call to the service runs on a thread of its
// own: a service that is slow to start, or stuck, never holds up the window.
#pragma once
#include "speech/speechEngine.h"

#include <memory>

class speechDispatcherEngine : public speechEngine {
public:
    // The program's one connection, made when first used and kept until the program ends.
    static std::shared_ptr<speechDispatcherEngine> shared();

    QString whyNoVoice() const override { return voiceMissing(); }
    // Why no voice can speak: the service or every synthesizer missing; empty when one can.
    static QString voiceMissing();
    void say(const QString &text, const std::vector<word> &words, const QString &language, int rate) override;
    void stop() override;

    // The SSML the service is given: serial_index marks before each word, serial_end at the end.
    static QString markedText(const QString &text, const std::vector<word> &words, int serial);

    struct worker;

private:
    speechDispatcherEngine();
    std::shared_ptr<worker> work_;
};
