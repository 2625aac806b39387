// readAloud.h — reading a text aloud paragraph by paragraph through a speech engine, telling where
// each word being read stands in the text; pausing, going on, stopping and changing speed. A pause
// silences the voice; going on says the rest again from the word it stopped on (voices pause only
// at the end of a sentence).
#pragma once
#include "speech/speechEngine.h"

#include <memory>

class readAloud {
public:
    enum class speed { slow, normal, fast };
    enum class state { idle, reading, paused };

    explicit readAloud(std::shared_ptr<speechEngine> engine);
    ~readAloud();
    readAloud(const readAloud &) = delete;
    readAloud &operator=(const readAloud &) = delete;

    // The words of a text: letters and digits, with the apostrophes and hyphens inside them.
    static std::vector<speechEngine::word> wordsOf(const QString &text);
    static int rateOf(speed s); // the engine's rate for a speed
    // The speed a preferences file holds ("slow", "normal", "fast"); anything else is normal.
    static speed speedOf(const QByteArray &kept);

    // Reads text aloud from its start, one paragraph (between returns) at a time; the positions it
    // reports are from + the index in text. False, and nothing said, when text has no word.
    bool start(const QString &text, int from, const QString &language);
    void pause();
    void resume();
    void stop(); // ended(false) follows when a reading was under way
    // A reading under way goes on at the new speed from the word being read.
    void setSpeed(speed s);
    speed currentSpeed() const { return speed_; }
    state current() const { return state_; }
    const std::shared_ptr<speechEngine> &engine() const { return engine_; }

    std::function<void(int at, int length)> wordBegins;
    std::function<void(bool reachedTheEnd)> ended; // the end, a stop or a failure
    std::function<void(const QString &why)> failed;

private:
    struct paragraph {
        int start = 0; // index in the text read of its first character
        QString text;
        std::vector<speechEngine::word> words;
    };
    void sayFrom(size_t paragraphIndex, int wordIndex);
    void reached(int index);
    void paragraphDone();
    void finish(bool reachedTheEnd);
    std::shared_ptr<speechEngine> engine_;
    std::vector<paragraph> paragraphs_;
    QString language_;
    int from_ = 0;
    size_t current_ = 0;
    int firstWord_ = 0; // where the paragraph's saying began
    int wordNow_ = 0;   // the word being read, in the paragraph
    speed speed_ = speed::normal;
    state state_ = state::idle;
};
