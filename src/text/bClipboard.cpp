// bClipboard.cpp — the internal clipboard and its exchange with the system clipboard.
#include "text/bClipboard.h"
#include "base/trace.h"
#include "text/textObj.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUuid>

// A function-local static: the one instance is made on first use.
bClipboard &bClipboard::theClipboard() {
    static bClipboard clipboard;
    return clipboard;
}

QString bClipboard::markerFormat() { return QStringLiteral("application/x-pim-bClp"); }

QByteArray bClipboard::programToken() {
    // A random UUID made once per process, so two running copies have different tokens and each
    // adopts what the other published.
    static const QByteArray token = "OK " + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return token;
}

// Empties all content and the view, and sets closeNeeded so that the next close publishes whatever
// is put in.
void bClipboard::clean() {
    cObj.clear();
    cX.clear();
    cY.clear();
    cText.reset();
    cViewCtx.reset();
    cPic = QImage();
    cEditor.reset();
    cViewID = -1;
    cViewCode.clear();
    cString.clear();
    closeNeeded = true;
}

void bClipboard::copyView(qint32 viewID, const QString &viewCode, const bGContext *viewCtx) {
    cViewID = viewID;
    cViewCode = viewCode;
    // A new context every time, filled from viewCtx only when one is given, so hasViewContext is
    // true after any copyView.
    cViewCtx = std::make_shared<bGContext>();
    if (viewCtx) cViewCtx->becomes(*viewCtx);
}

void bClipboard::open(qint32 viewID, const QString &viewCode, const bGContext *viewCtx) {
    clean();
    copyView(viewID, viewCode, viewCtx);
}

bool bClipboard::hasText() const { return bool(cText) || !cString.isEmpty(); }

bool bClipboard::isSomethingAvailable() const { return hasObjects() || hasPicture() || hasText(); }

bool bClipboard::isFromEditor(const std::shared_ptr<void> &editor) const {
    const auto mine = cEditor.lock();
    // True only when both are live and the same object; a null argument or an expired editor
    // answers false.
    return editor && mine && mine == editor;
}

void bClipboard::setSystemClipboard() {
    QClipboard *system = QGuiApplication::clipboard();
    if (!system) return;
    auto *data = new QMimeData;
    if (hasText()) {
        // Styled text takes precedence over cString. "\r\n" is collapsed first so that one break
        // does not become two: "a\r\nb" becomes "a\rb", then "a\nb".
        QString text = cText ? cText->xtractData(QStringLiteral("\r")) : cString;
        text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
        text.replace(QChar('\r'), QChar('\n')); // the platform's line ending
        data->setText(text);
    }
    if (hasPicture()) data->setImageData(cPic);
    // The marker goes on even without text or picture, so getSystemClipboard always recognises
    // this program's own content.
    data->setData(markerFormat(), programToken());
    system->setMimeData(data);
}

void bClipboard::getSystemClipboard() {
    QClipboard *system = QGuiApplication::clipboard();
    if (!system) return;
    trace::put("IN <<< Getting external Clipboard?");
    const QMimeData *data = system->mimeData();
    // This program's own content: the internal clipboard already holds the richer version, so it
    // is kept as it is.
    if (data && data->hasFormat(markerFormat()) && data->data(markerFormat()) == programToken()) {
        trace::put("   <<< NOPE!! it's my INTERNAL clipboard again...");
        return;
    }
    open(); // leaves closeNeeded true, so the next close publishes as usual
    if (data && data->hasText()) {
        QString text = data->text();
        text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
        // Internal text uses "\r" for breaks: "a\r\nb\nc" becomes "a\rb\rc".
        text.replace(QChar('\n'), QChar('\r'));
        trace::put("   <<< and it has some text!!! [" + text.left(40) + "...]");
        cString = text;
    } else {
        trace::put("   ...no text available");
    }
    if (data && data->hasImage()) {
        cPic = qvariant_cast<QImage>(data->imageData());
        trace::put("   <<< and it has some Picture; Width,Height=[" + QString::number(cPic.width()) + ", " +
                   QString::number(cPic.height()) + "]");
    }
}

void bClipboard::close() {
    if (closeNeeded) {
        trace::put("bClipboard.close()");
        setSystemClipboard();
    }
    // Cleared in every case, so a second close publishes nothing until clean sets it again.
    closeNeeded = false;
}
