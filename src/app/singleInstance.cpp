// singleInstance.cpp — a local socket per user and desktop session; a launch writes its request, the running
// program answers "OK" once it has taken it.
//   request  "PIM-OPEN 1\n" then one absolute file path a line, UTF-8, then an empty line
//   answer   "OK\n"
#include "app/singleInstance.h"

#include "base/trace.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>
#include <optional>

namespace singleInstance {
namespace {
const QByteArray requestHeader = "PIM-OPEN 1\n";
const QByteArray answerOK = "OK\n";
constexpr int waitMs = 3000;
constexpr qint64 largestRequest = 1 << 20;

std::unique_ptr<QLocalServer> &server() {
    static std::unique_ptr<QLocalServer> s;
    return s;
}

// Letters, digits, "." and "_" kept, anything else made "_": a display such as "thin12:10.0"
// becomes part of a plain file name.
QString plain(const QString &text) {
    QString out;
    for (const QChar c : text)
        out += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'_' ? c : QChar(u'_');
    return out.left(24);
}

// The files of a whole request, or nothing while it is incomplete. The header's own line end and
// the closing empty line make "\n\n", which never occurs inside a request.
std::optional<QStringList> parseRequest(const QByteArray &bytes) {
    if (!bytes.startsWith(requestHeader) || !bytes.endsWith("\n\n")) return std::nullopt;
    QStringList files;
    const QList<QByteArray> lines = bytes.mid(requestHeader.size()).split('\n');
    for (const QByteArray &line : lines)
        if (!line.isEmpty()) files << QString::fromUtf8(line);
    return files;
}

void serve(QLocalSocket *socket, const std::function<void(const QString &)> &open) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, open] {
        buffer->append(socket->readAll());
        if (buffer->size() > largestRequest || !requestHeader.startsWith(buffer->left(requestHeader.size()))) {
            trace::put("Single instance: a request that is not ours was refused");
            socket->abort();
            return;
        }
        const auto files = parseRequest(*buffer);
        if (!files) return;
        socket->write(answerOK);
        socket->flush();
        socket->disconnectFromServer();
        if (files->isEmpty()) {
            trace::put("Opening [handed over by a second launch] a new document");
            open(QString());
        }
        for (const QString &file : *files) {
            trace::put("Opening [handed over by a second launch] " + file);
            open(file);
        }
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}
} // namespace

QString serverName(const QProcessEnvironment &env) {
    const QString chosen = env.value(QStringLiteral("PIM_INSTANCE_NAME"));
    if (!chosen.isEmpty()) return chosen;
    QString user = env.value(QStringLiteral("USER"));
    if (user.isEmpty()) user = QDir::home().dirName();
    QString name = QStringLiteral("pim-zuzevuv-") + plain(user);
    QString display = env.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty()) display = env.value(QStringLiteral("DISPLAY"));
    if (!display.isEmpty()) name += QStringLiteral("-d") + plain(display);
    const QString session = env.value(QStringLiteral("XDG_SESSION_ID"));
    if (!session.isEmpty()) name += QStringLiteral("-s") + plain(session);
    return name;
}

QString serverName() { return serverName(QProcessEnvironment::systemEnvironment()); }

bool handOver(const QStringList &files) {
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(waitMs)) return false;
    QByteArray request = requestHeader;
    for (const QString &file : files)
        request += QFileInfo(file).absoluteFilePath().toUtf8() + "\n";
    request += "\n";
    socket.write(request);
    if (!socket.waitForBytesWritten(waitMs)) return false;
    QByteArray answer;
    while (answer.size() < answerOK.size() && socket.waitForReadyRead(waitMs))
        answer += socket.readAll();
    return answer.startsWith(answerOK);
}

bool listen(std::function<void(const QString &file)> open) {
    stop();
    auto s = std::make_unique<QLocalServer>();
    s->setSocketOptions(QLocalServer::UserAccessOption);
    if (!s->listen(serverName())) {
        // A program that crashed leaves its socket file behind: no one answers on it, so it goes.
        QLocalServer::removeServer(serverName());
        if (!s->listen(serverName())) {
            trace::put("Single instance: cannot listen on " + serverName() + ": " + s->errorString());
            return false;
        }
    }
    QLocalServer *raw = s.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [raw, open] {
        while (QLocalSocket *socket = raw->nextPendingConnection())
            serve(socket, open);
    });
    server() = std::move(s);
    return true;
}

void stop() {
    if (server()) server()->close();
    server().reset();
}

} // namespace singleInstance
