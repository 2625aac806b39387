// paste.cpp — what another program put on the system clipboard (plain text, HTML or a picture; the
// first byte chooses which, the rest is the content), taken in as a paste takes it. The text taken
// has the program's paragraph ends only and, pasted into a text, reads back as itself; a picture
// taken has a size.
#include "fuzzTargets.h"

#include "text/bClipboard.h"
#include "text/textPresenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace fuzzTargets {

QString paste(const uint8_t *data, size_t size) {
    QClipboard *system = QGuiApplication::clipboard();
    if (!system || size == 0) return {};
    const QByteArray content = bytesOf(data + 1, size - 1);
    auto *mime = new QMimeData;
    switch (data[0] % 4) {
    case 0: mime->setData(QStringLiteral("text/plain;charset=utf-8"), content); break;
    case 1: mime->setData(QStringLiteral("text/html"), content); break;
    case 2: mime->setData(QStringLiteral("image/png"), content); break;
    default:
        mime->setData(QStringLiteral("text/plain"), content);
        mime->setData(QStringLiteral("image/bmp"), content);
        break;
    }
    system->setMimeData(mime);
    bClipboard &clipboard = bClipboard::theClipboard();
    clipboard.getSystemClipboard();
    const QString taken = clipboard.cString;
    if (taken.contains(u'\n')) return QStringLiteral("the text taken holds a line feed");
    if (clipboard.hasPicture() && (clipboard.cPic.width() <= 0 || clipboard.cPic.height() <= 0))
        return QStringLiteral("a picture without a size was taken");
    textPresenter text;
    text.paste(0, 0, taken, nullptr);
    if (text.xtractData(QStringLiteral("\r")) != taken)
        return QStringLiteral("the text taken does not paste as itself");
    clipboard.clean();
    return {};
}

} // namespace fuzzTargets
