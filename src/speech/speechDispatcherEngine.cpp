// speechDispatcherEngine.cpp — speech-dispatcher's client library, on a thread of its own.
#include "speech/speechDispatcherEngine.h"

#include "base/globWksp.h"
#include "base/trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <libspeechd.h>

namespace {
// The service's callbacks carry no context of ours: the one engine is reached through here.
std::weak_ptr<speechDispatcherEngine::worker> theWorker;
// No word begun for this long while reading: the voice is not heard (a service without a sound
// output takes the text and never says it). Longer than any word at the slowest speed.
constexpr int silenceLimitMs = 12000;
} // namespace

struct speechDispatcherEngine::worker {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    SPDConnection *connection = nullptr;
    bool connectionFailed = false;
    int serial = 0;                 // the text now being said (main thread's count)
    QPointer<QObject> mainSide;     // where reports go: an object of the main thread
    QTimer *silence = nullptr;      // main thread: restarted by every report while reading
    speechDispatcherEngine *engine; // lives as long as the program

    void post(std::function<void()> task) {
        {
            std::lock_guard<std::mutex> guard(lock);
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
    }
    [[noreturn]] void run() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> guard(lock);
                wake.wait(guard, [this] { return !tasks.empty(); });
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            task();
        }
    }
    // On the main thread, when the text it is about is still the one being said.
    void report(int textSerial, std::function<void(speechDispatcherEngine &)> what) {
        const QPointer<QObject> target = mainSide;
        if (!target) return;
        QMetaObject::invokeMethod(
            target.data(),
            [this, textSerial, what = std::move(what)] {
                if (textSerial != serial) return;
                if (silence->isActive()) silence->start();
                what(*engine);
            },
            Qt::QueuedConnection);
    }
    bool connect() {
        if (connection) return true;
        if (connectionFailed) return false;
        char *error = nullptr;
        connection = spd_open2("pim", "readAloud", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
        if (!connection) {
            trace::put(QStringLiteral("speech: no connection to speech-dispatcher: ") +
                       QString::fromUtf8(error ? error : "?"));
            free(error);
            connectionFailed = true;
            return false;
        }
        connection->callback_im = [](size_t, size_t, SPDNotificationType, char *mark) {
            const auto w = theWorker.lock();
            if (!w || !mark) return;
            const QString name = QString::fromUtf8(mark);
            const int cut = int(name.indexOf(QLatin1Char('_')));
            bool ok = false;
            const int textSerial = name.left(cut).toInt(&ok);
            if (!ok || cut < 0) return;
            const QString what = name.mid(cut + 1);
            if (what == QLatin1String("end")) {
                w->report(textSerial, [](speechDispatcherEngine &e) {
                    e.work_->silence->stop();
                    if (e.finished) e.finished();
                });
                return;
            }
            const int index = what.toInt(&ok);
            if (ok)
                w->report(textSerial, [index](speechDispatcherEngine &e) {
                    if (e.wordReached) e.wordReached(index);
                });
        };
        spd_set_notification_on(connection, SPD_INDEX_MARKS);
        spd_set_data_mode(connection, SPD_DATA_SSML);
        return true;
    }
};

speechDispatcherEngine::speechDispatcherEngine() : work_(std::make_shared<worker>()) {
    work_->engine = this;
    // An object of the main thread's, so that reports are delivered there.
    auto *side = new QObject;
    if (QCoreApplication::instance()) side->moveToThread(QCoreApplication::instance()->thread());
    work_->mainSide = side;
    work_->silence = new QTimer(side);
    work_->silence->setSingleShot(true);
    work_->silence->setInterval(silenceLimitMs);
    QObject::connect(work_->silence, &QTimer::timeout, side, [this] {
        trace::put(QStringLiteral("speech: no word begun in ") + QString::number(silenceLimitMs) + " ms");
        stop();
        if (failed) failed(globWksp::MU(QStringLiteral("raNoConnection")));
    });
    theWorker = work_;
    std::thread([w = work_] { w->run(); }).detach();
}

std::shared_ptr<speechDispatcherEngine> speechDispatcherEngine::shared() {
    // Never destroyed: its thread may be waiting on the service when the program ends.
    static auto *engine = new std::shared_ptr<speechDispatcherEngine>(new speechDispatcherEngine);
    return *engine;
}

QString speechDispatcherEngine::voiceMissing() {
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
        return globWksp::MU(QStringLiteral("raNoService"));
    // The service's own modules aside (the silent one, and the one that runs programs set up by
    // hand), a synthesizer must be there to speak.
    const QStringList modules = QDir(QStringLiteral(PIM_SPEECHD_MODULES))
                                    .entryList({QStringLiteral("sd_*")}, QDir::Files | QDir::Executable);
    for (const QString &m : modules)
        if (m != QLatin1String("sd_dummy") && m != QLatin1String("sd_generic")) return {};
    return globWksp::MU(QStringLiteral("raNoVoice"));
}

QString speechDispatcherEngine::markedText(const QString &text, const std::vector<word> &words, int serial) {
    const QString prefix = QString::number(serial) + QLatin1Char('_');
    QString ssml = QStringLiteral("<speak>");
    const auto escaped = [](QStringView piece) {
        QString out;
        out.reserve(piece.size());
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar c = piece[i];
            const bool pair = c.isHighSurrogate() && i + 1 < piece.size() && piece[i + 1].isLowSurrogate();
            if (pair) {
                out += c;
                out += piece[++i];
            } else if (c == QLatin1Char('&')) {
                out += QStringLiteral("&amp;");
            } else if (c == QLatin1Char('<')) {
                out += QStringLiteral("&lt;");
            } else if (c == QLatin1Char('>')) {
                out += QStringLiteral("&gt;");
            } else if (c.unicode() < 0x20 || c.unicode() >= 0xFFFE || c.isSurrogate() ||
                       c.category() == QChar::Other_Format) {
                out += QLatin1Char(' '); // page breaks, half characters and the like: nothing XML may hold
            } else {
                out += c;
            }
        }
        return out;
    };
    int at = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const int start = std::clamp(words[i].start, at, int(text.size()));
        ssml += escaped(QStringView(text).mid(at, start - at));
        ssml += QStringLiteral("<mark name=\"") + prefix + QString::number(i) + QStringLiteral("\"/>");
        at = start;
    }
    ssml += escaped(QStringView(text).mid(at));
    ssml += QStringLiteral("<mark name=\"") + prefix + QStringLiteral("end\"/></speak>");
    return ssml;
}

void speechDispatcherEngine::say(const QString &text, const std::vector<word> &words, const QString &language,
                                 int rate) {
    const int serial = ++work_->serial;
    work_->silence->start();
    const QByteArray ssml = markedText(text, words, serial).toUtf8();
    const QByteArray lang = language.toUtf8();
    work_->post([w = work_.get(), ssml, lang, rate, serial] {
        if (!w->connect()) {
            w->report(serial, [](speechDispatcherEngine &e) {
                if (e.failed) e.failed(globWksp::MU(QStringLiteral("raNoConnection")));
            });
            return;
        }
        spd_cancel(w->connection);
        spd_set_language(w->connection, lang.constData());
        spd_set_voice_rate(w->connection, std::clamp(rate, -100, 100));
        if (spd_say(w->connection, SPD_TEXT, ssml.constData()) < 0)
            w->report(serial, [](speechDispatcherEngine &e) {
                if (e.failed) e.failed(globWksp::MU(QStringLiteral("raNoConnection")));
            });
    });
}

void speechDispatcherEngine::stop() {
    ++work_->serial; // what is still reported of the text is not heard of
    work_->silence->stop();
    work_->post([w = work_.get()] {
        if (w->connection) spd_cancel(w->connection);
    });
}
