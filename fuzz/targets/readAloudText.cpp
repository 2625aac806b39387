// readAloudText.cpp — a pupil's text read aloud: its words are found inside it, in order, apart and
// never empty; the text given to speech-dispatcher is well-formed SSML with one mark per word and one
// for the end, whatever the text holds (markup characters, control characters, broken UTF-8). The
// same bytes as the kept reading speed give one of the three speeds.
#include "fuzzTargets.h"

#include "speech/readAloud.h"
#include "speech/speechDispatcherEngine.h"

#include <QXmlStreamReader>

namespace fuzzTargets {

QString readAloudText(const uint8_t *data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    const auto s = readAloud::speedOf(bytes);
    if (s != readAloud::speed::slow && s != readAloud::speed::normal && s != readAloud::speed::fast)
        return QStringLiteral("a speed out of range");
    const QString text = QString::fromUtf8(bytes);
    const auto words = readAloud::wordsOf(text);
    int after = 0;
    for (const auto &w : words) {
        if (w.length <= 0 || w.start < after || w.start + w.length > text.size())
            return QStringLiteral("the word at %1 (length %2)").arg(w.start).arg(w.length);
        after = w.start + w.length;
    }
    QXmlStreamReader ssml(speechDispatcherEngine::markedText(text, words, 3));
    int marks = 0;
    while (!ssml.atEnd())
        if (ssml.readNext() == QXmlStreamReader::StartElement && ssml.name() == QLatin1String("mark"))
            ++marks;
    if (ssml.hasError()) return QStringLiteral("SSML not well formed: ") + ssml.errorString();
    if (marks != int(words.size()) + 1)
        return QStringLiteral("%1 marks for %2 words").arg(marks).arg(words.size());
    return {};
}

} // namespace fuzzTargets
