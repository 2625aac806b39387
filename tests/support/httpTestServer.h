// httpTestServer.h — a tiny HTTP server on 127.0.0.1 for tests: each path answers with a scripted
// status and body, or cuts the body short, or never answers; every request line is recorded.
#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class httpTestServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        int cutAfter = -1;    // >= 0: announce the whole body, send this many bytes, then hang up
        bool silent = false;  // read the request and never answer
        bool noLength = false;  // no Content-Length: the end of the body is the end of the connection
        int trickleMs = 0;      // > 0: send the body one byte at a time, this often
        QByteArray location;    // a Location header (with a 3xx status: a redirect)
        bool endlessBody = false;   // after the body, filler for as long as the client reads
        bool endlessHeader = false; // header lines for as long as the client reads
    };

    httpTestServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                ++connections_;
                serve(socket);
            }
        });
    }

    QUrl base() const { return QUrl("http://127.0.0.1:" + QString::number(server_.serverPort())); }
    void answer(const QString &path, Reply reply) { replies_[path] = std::move(reply); }
    const QStringList &requests() const { return requests_; } // "path?query" of each request
    qint64 bytesSent() const { return sent_; }                 // by every answer so far
    int connections() const { return connections_; }

    // Runs the event loop until done() or the deadline (the transfers are real, on 127.0.0.1).
    static bool waitUntil(const std::function<bool()> &done, int milliseconds = 5000) {
        QDeadlineTimer deadline(milliseconds);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // A port where nothing listens: connections to it are refused.
    static QUrl refusingBase() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QUrl("http://127.0.0.1:" + QString::number(port));
    }

private:
    void serve(QTcpSocket *socket) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray &pending = buffers_[socket];
            pending += socket->readAll();
            const int end = pending.indexOf("\r\n\r\n");
            if (end < 0) return;
            const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
            buffers_.remove(socket);
            const QString target = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
            requests_ << target;
            const Reply reply = replies_.value(QUrl(target).path(), Reply{404, "not here", -1, false});
            if (reply.silent) return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n" +
                              "Content-Type: application/octet-stream\r\n";
            if (!reply.noLength && !reply.endlessBody)
                head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            if (!reply.location.isEmpty()) head += "Location: " + reply.location + "\r\n";
            head += "Connection: close\r\n";
            if (reply.endlessHeader) {
                send(socket, head);
                keepSending(socket, "X-Filler: " + QByteArray(1000, 'h') + "\r\n");
                return;
            }
            head += "\r\n";
            const QByteArray body = reply.cutAfter >= 0 ? reply.body.left(reply.cutAfter) : reply.body;
            if (reply.endlessBody) {
                send(socket, head + body);
                keepSending(socket, QByteArray(64 * 1024, 'f'));
                return;
            }
            if (reply.trickleMs > 0) {
                send(socket, head);
                auto *timer = new QTimer(socket);
                auto next = std::make_shared<qsizetype>(0);
                QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, body, next] {
                    if (*next >= body.size()) {
                        timer->stop();
                        socket->disconnectFromHost();
                        return;
                    }
                    send(socket, body.mid((*next)++, 1));
                });
                timer->start(reply.trickleMs);
                return;
            }
            send(socket, head + body);
            socket->disconnectFromHost();
        });
    }

    void send(QTcpSocket *socket, const QByteArray &bytes) {
        sent_ += socket->write(bytes);
        socket->flush();
    }
    // Keeps filler waiting to go out, until the client hangs up.
    void keepSending(QTcpSocket *socket, const QByteArray &filler) {
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [this, socket, filler] {
            if (socket->state() != QAbstractSocket::ConnectedState) return;
            while (socket->bytesToWrite() < 4 * filler.size()) sent_ += socket->write(filler);
        });
        timer->start(0);
    }

    QTcpServer server_;
    QMap<QString, Reply> replies_;
    QMap<QTcpSocket *, QByteArray> buffers_;
    QStringList requests_;
    qint64 sent_ = 0;
    int connections_ = 0;
};
