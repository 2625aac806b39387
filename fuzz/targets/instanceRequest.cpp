// instanceRequest.cpp — a request on the running program's socket, as a later launch (or anything
// else that connects) sends it. Whatever arrives, a request is answered at most once, and only full
// paths of files are opened, one line each, as a launch sends them.
#include "fuzzTargets.h"

#include "app/singleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcessEnvironment>

namespace fuzzTargets {

QString instanceRequest(const uint8_t *data, size_t size) {
    static QStringList opened;
    static int requests = 0;
    static const bool listening = [] {
        qputenv("XDG_RUNTIME_DIR", QDir(scratchFolder()).filePath(QStringLiteral("runtime")).toUtf8());
        QDir().mkpath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QFile::setPermissions(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return singleInstance::listen([](const QString &file) {
            if (file.isEmpty()) ++requests;
            opened << file;
        });
    }();
    if (!listening) return {};
    opened.clear();
    requests = 0;
    QLocalSocket client;
    client.connectToServer(singleInstance::socketPath(QProcessEnvironment::systemEnvironment()));
    if (!client.waitForConnected(1000)) return {};
    client.write(bytesOf(data, size));
    client.waitForBytesWritten(1000);
    QByteArray answer;
    // Until the program answers or hangs up; a request left incomplete is given up on.
    for (int turn = 0; turn < 50 && client.state() == QLocalSocket::ConnectedState; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (client.waitForReadyRead(2)) answer += client.readAll();
    }
    answer += client.readAll();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (requests > 1) return QStringLiteral("one request asked for %1 new documents").arg(requests);
    if (!answer.isEmpty() && answer != "OK\n") return QStringLiteral("the answer \"%1\"").arg(QString::fromUtf8(answer.left(20)));
    for (const QString &file : opened)
        if (!file.isEmpty() && (QFileInfo(file).isRelative() || file.contains(u'\n')))
            return QStringLiteral("\"%1\" was opened").arg(file.left(60));
    return {};
}

} // namespace fuzzTargets
