// readAloud.cpp — reading a text aloud paragraph by paragraph.
#include "speech/readAloud.h"

#include <QByteArray>
#include <QStringList>

namespace {
// Non-spacing marks count as word characters, so a letter with a combining accent stays one word.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing; }
bool joinsWords(QChar c) {
    return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char('-') || c == QChar(0x2011);
}
} // namespace

readAloud::readAloud(std::shared_ptr<speechEngine> engine) : engine_(std::move(engine)) {
    if (!engine_) return;
    // These callbacks capture this; the destructor clears them.
    engine_->wordReached = [this](int index) { reached(index); };
    engine_->finished = [this] { paragraphDone(); };
    // A failure during a reading ends it first, with ended(false), and then reports why; when idle
    // it is ignored.
    engine_->failed = [this](const QString &why) {
        if (state_ == state::idle) return;
        finish(false);
        if (failed) failed(why);
    };
}

readAloud::~readAloud() {
    if (!engine_) return;
    // A reading, whether under way or paused, is silenced before the callbacks are cleared.
    if (state_ != state::idle) engine_->stop();
    engine_->wordReached = nullptr;
    engine_->finished = nullptr;
    engine_->failed = nullptr;
}

std::vector<speechEngine::word> readAloud::wordsOf(const QString &text) {
    std::vector<speechEngine::word> words;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const int start = i;
        // An apostrophe or hyphen is kept only when a word character follows it: "l'ami" is one
        // word, while "end-" ends before the hyphen.
        while (i < n && (isWordChar(text[i]) ||
                         (joinsWords(text[i]) && i + 1 < n && isWordChar(text[i + 1]) && i > start)))
            ++i;
        words.push_back({start, i - start});
    }
    return words;
}

int readAloud::rateOf(speed s) {
    switch (s) {
    case speed::slow:
        return -45;
    case speed::fast:
        return 35;
    case speed::normal:
        break;
    }
    return 0;
}

readAloud::speed readAloud::speedOf(const QByteArray &kept) {
    const QByteArray word = kept.trimmed();
    return word == "slow" ? speed::slow : word == "fast" ? speed::fast : speed::normal;
}

bool readAloud::start(const QString &text, int from, const QString &language) {
    stop();
    paragraphs_.clear();
    int at = 0;
    // Each return starts a paragraph, and at counts the return too, so "Hi\rYo" gives paragraphs
    // at 0 and 3; a paragraph with no word is skipped but its length still counted.
    for (const QString &piece : text.split(QLatin1Char('\r'))) {
        auto words = wordsOf(piece);
        if (!words.empty()) paragraphs_.push_back({at, piece, std::move(words)});
        at += int(piece.size()) + 1;
    }
    if (paragraphs_.empty() || !engine_) return false;
    from_ = from;
    language_ = language;
    state_ = state::reading;
    sayFrom(0, 0);
    return true;
}

// The engine is given the paragraph from the chosen word on, with the word starts rebased:
// resuming "Hello big world" at word 1 says "big world" with words at 0 and 4.
void readAloud::sayFrom(size_t paragraphIndex, int wordIndex) {
    current_ = paragraphIndex;
    firstWord_ = wordNow_ = wordIndex;
    const paragraph &p = paragraphs_[paragraphIndex];
    const int offset = p.words[size_t(wordIndex)].start;
    std::vector<speechEngine::word> words;
    words.reserve(p.words.size() - size_t(wordIndex));
    for (size_t i = size_t(wordIndex); i < p.words.size(); ++i)
        words.push_back({p.words[i].start - offset, p.words[i].length});
    engine_->say(p.text.mid(offset), words, language_, rateOf(speed_));
}

// The engine counts words from where this saying began, so firstWord_ is added back; the position
// reported adds the paragraph's start and from.
void readAloud::reached(int index) {
    if (state_ != state::reading || current_ >= paragraphs_.size()) return;
    const paragraph &p = paragraphs_[current_];
    const int w = firstWord_ + index;
    if (index < 0 || w >= int(p.words.size())) return;
    wordNow_ = w;
    if (wordBegins) wordBegins(from_ + p.start + p.words[size_t(w)].start, p.words[size_t(w)].length);
}

void readAloud::paragraphDone() {
    if (state_ != state::reading) return;
    if (current_ + 1 < paragraphs_.size()) {
        sayFrom(current_ + 1, 0);
        return;
    }
    finish(true);
}

void readAloud::pause() {
    if (state_ != state::reading) return;
    // The state changes before the engine stops, so paragraphDone does not take a finished signal
    // from the stop for the paragraph's end.
    state_ = state::paused;
    engine_->stop();
}

void readAloud::resume() {
    if (state_ != state::paused) return;
    state_ = state::reading;
    // Goes on from the last word reached, saying that word again.
    sayFrom(current_, wordNow_);
}

void readAloud::stop() {
    if (state_ == state::idle) return;
    if (state_ == state::reading) engine_->stop();
    // A paused reading has already silenced the engine.
    finish(false);
}

void readAloud::finish(bool reachedTheEnd) {
    state_ = state::idle;
    paragraphs_.clear();
    if (ended) ended(reachedTheEnd);
}

void readAloud::setSpeed(speed s) {
    if (s == speed_) return;
    speed_ = s;
    if (state_ != state::reading) return; // a paused reading goes on at the new speed
    engine_->stop();
    sayFrom(current_, wordNow_);
}
