// singleInstance.cpp — a local socket per user and desktop session; a launch writes its request, the running
// program answers "OK" once it has taken it.
//   request  "PIM-OPEN 1\n" then one absolute file path a line, UTF-8, then an empty line
//   answer   "OK\n"
#include "app/singleInstance.h"

#include "base/trace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace singleInstance {
namespace {
const QByteArray requestHeader = "PIM-OPEN 1\n";
const QByteArray answerOK = "OK\n";
constexpr int waitMs = 3000;
int busyWait = 30000; // how long a running program that took the connection is waited for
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
// the closing empty line make "\n\n", which never occurs inside a request. A launch names its files
// by their whole path; any other name would be found from wherever this program started, so it is
// left out. empty: the request named no file at all (a new document).
std::optional<QStringList> parseRequest(const QByteArray &bytes, bool &empty) {
    if (!bytes.startsWith(requestHeader) || !bytes.endsWith("\n\n")) return std::nullopt;
    QStringList files;
    empty = true;
    const QList<QByteArray> lines = bytes.mid(requestHeader.size()).split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty()) continue;
        empty = false;
        const QString file = QString::fromUtf8(line);
        if (QDir::isAbsolutePath(file))
            files << file;
        else
            trace::put("Single instance: a file not named by its whole path was left out: " + file.left(200));
    }
    return files;
}

void serve(QLocalSocket *socket, const std::function<void(const QString &)> &open) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, open] {
        buffer->append(socket->readAll());
        if (buffer->size() > largestRequest ||
            !requestHeader.startsWith(buffer->left(requestHeader.size()))) {
            trace::put("Single instance: a request that is not ours was refused");
            socket->abort();
            return;
        }
        bool noFile = false;
        const auto files = parseRequest(*buffer, noFile);
        if (!files) return;
        socket->write(answerOK);
        socket->flush();
        socket->disconnectFromServer();
        if (noFile) {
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

QString privateFolder(const QProcessEnvironment &env) {
    // A folder that is ours alone: another local user must never make the socket first and
    // receive a pupil's file paths. The session's runtime folder when it is one, else our own
    // folder in the temporary folder, made private (and refused when another user owns it).
    const uid_t me = ::getuid();
    const auto ours = [me](const QString &folder, bool makePrivate) {
        struct stat st {};
        const QByteArray path = QFile::encodeName(folder);
        if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me) return false;
        if ((st.st_mode & 077) == 0) return true;
        return makePrivate && ::chmod(path.constData(), 0700) == 0;
    };
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && ours(runtime, false)) return runtime;
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("pim-zuzevuv-%1").arg(me));
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return ours(own, true) ? own : QString();
}

QString socketPath(const QProcessEnvironment &env) {
    const QString folder = privateFolder(env);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(serverName(env));
}

void setBusyWaitMs(int ms) { busyWait = ms; }

namespace {
// The user that runs the other end of a connected socket; -1 when it cannot be told.
qint64 peerUser(const QLocalSocket &socket) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return -1;
    return qint64(credentials.uid);
}

// Someone answers on the socket: a program runs there, even if it is too busy to take a request.
bool someoneListens(const QString &path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(waitMs);
}
} // namespace

handOverResult handOver(const QStringList &files) {
    const QString path = socketPath(QProcessEnvironment::systemEnvironment());
    if (path.isEmpty()) return handOverResult::noneRunning;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(waitMs)) return handOverResult::noneRunning;
    if (peerUser(socket) != qint64(::getuid())) {
        trace::put("Single instance: the socket " + path + " is not this user's program");
        return handOverResult::noneRunning;
    }
    QByteArray request = requestHeader;
    for (const QString &file : files)
        request += QFileInfo(file).absoluteFilePath().toUtf8() + "\n";
    request += "\n";
    socket.write(request);
    // A program busy with a long task answers when it is done: it is waited for, since a second
    // program would open the same stories and the last save would silently win.
    const QDeadlineTimer deadline(busyWait);
    if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
        return handOverResult::notAnswering;
    QByteArray answer;
    while (answer.size() < answerOK.size() && !deadline.hasExpired() &&
           socket.state() == QLocalSocket::ConnectedState) {
        if (socket.waitForReadyRead(
                int(std::min<qint64>(waitMs, std::max<qint64>(1, deadline.remainingTime())))))
            answer += socket.readAll();
    }
    answer += socket.readAll();
    if (answer.startsWith(answerOK)) return handOverResult::taken;
    return socket.state() == QLocalSocket::ConnectedState || deadline.hasExpired()
               ? handOverResult::notAnswering
               : handOverResult::noneRunning;
}

bool listen(std::function<void(const QString &file)> open) {
    stop();
    auto s = std::make_unique<QLocalServer>();
    s->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(QProcessEnvironment::systemEnvironment());
    if (path.isEmpty()) {
        trace::put("Single instance: no private folder for the socket; this program runs on its own");
        return false;
    }
    // A socket someone answers on is a running program's, and is never taken from it (listening
    // with access options would put ours in its place). A program that crashed leaves its socket
    // file behind: no one answers on it, so it goes.
    if (QFileInfo::exists(path)) {
        if (someoneListens(path)) {
            trace::put("Single instance: another program answers on " + path);
            return false;
        }
        QLocalServer::removeServer(path);
    }
    if (!s->listen(path)) {
        trace::put("Single instance: cannot listen on " + path + ": " + s->errorString());
        return false;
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
