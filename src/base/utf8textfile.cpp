// utf8textfile.cpp — small UTF-8 text files.
#include "base/utf8textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

#include "base/FileTypes.h"
#include "base/fileAlerts.h"
#include "base/fileUtils.h"
#include "base/globWksp.h"
#include "base/macRoman.h"
#include "base/prefs.h"
#include "base/trace.h"

namespace {

// Language 1 is French, the same value webAddresses treats as not English.
bool interfaceIsFrench() { return globWksp::theApplicationLanguage == 1; }

// Removes a UTF-8 byte-order mark so that it does not become a U+FEFF character at the start of
// data.
QString decodeUtf8(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

bool isValidUtf8(const QByteArray &bytes) {
    // hasError reports any invalid sequence met while decoding; the decoded text itself is not
    // used.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

bool hasNonAscii(const QByteArray &bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

} // namespace

utf8textfile::utf8textfile(const QString &filePath) : file(filePath) {}

bool utf8textfile::exists() const { return !file.isEmpty() && QFileInfo(file).isFile(); }

// The file's type chooses the reader; prefixed matters only on the "u8" path.
bool utf8textfile::read(bool prefixed) {
    if (!exists()) return false;
    const QString type = FileTypes::typeOf(file);
    if (type == FileTypes::pU8) return readData(prefixed);
    if (type == FileTypes::pText) return readFromTextFile(file);
    return false;
}

bool utf8textfile::readData(bool prefixed) {
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        fileAlerts::readError(file, interfaceIsFrench(), {}, int(in.error()));
        return false;
    }
    QByteArray bytes;
    if (prefixed) {
        // A file shorter than 4 bytes gives empty bytes and still succeeds, leaving data empty.
        // The count is capped by the bytes after the prefix: a count of 1000 in a 104-byte file
        // reads 100.
        const QByteArray countBytes = in.read(4);
        if (countBytes.size() == 4) {
            const quint32 count = qFromBigEndian<quint32>(countBytes.constData());
            bytes = in.read(qint64(std::min<quint64>(count, quint64(std::max<qint64>(0, in.size() - 4)))));
        }
    } else {
        bytes = in.readAll();
    }
    // The error is checked after reading, because short reads and read failures are not told apart
    // above.
    if (in.error() != QFileDevice::NoError) {
        fileAlerts::readError(file, interfaceIsFrench(), {}, int(in.error()));
        return false;
    }
    data = withCarriageReturns(decodeUtf8(bytes));
    return true;
}

bool utf8textfile::readFromTextFile(const QString &filePath) {
    QFile in(filePath);
    if (!QFileInfo(filePath).isFile() || !in.open(QIODevice::ReadOnly)) {
        fileAlerts::readError(filePath, interfaceIsFrench(), "UTF8-101");
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        fileAlerts::readError(filePath, interfaceIsFrench(), "UTF8-101");
        return false;
    }
    // A pure-ASCII file without a mark takes the Mac Roman path, which decodes ASCII bytes to the
    // same characters.
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF") || (hasNonAscii(bytes) && isValidUtf8(bytes));
    data = withCarriageReturns(utf8 ? decodeUtf8(bytes) : macRoman::decode(bytes));
    const QFileInfo info(filePath);
    // Linking happens only after a successful read, so a failed read leaves file as it was.
    linkTo(info.dir().filePath(fileUtils::withoutExtension(info.fileName()) + ".utf8"));
    return true;
}

bool utf8textfile::readFromTextFileNamed(const QString &name) {
    const QString path = QDir(prefs::programFolder()).filePath(name);
    if (!QFileInfo::exists(path)) return false;
    return readFromTextFile(path);
}

bool utf8textfile::writeData() {
    if (file.isEmpty()) return false;
    const QByteArray bytes = data.toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only on commit; commit fails if
    // any write failed.
    QSaveFile out(file);
    // A folder we may not create files in can still hold a file we may rewrite in place.
    out.setDirectWriteFallback(true);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) return true;
    fileAlerts::writeError(file, interfaceIsFrench(), {}, int(out.error()));
    return false;
}

bool utf8textfile::write() {
    if (file.isEmpty()) return false;
    return writeData(); // type "utf8" and creator "u8ed": no such codes on this platform
}

// "a\rb\r" gives "a", "b" and an empty last line.
QStringList utf8textfile::lines() const { return data.split(u'\r'); }

// CR LF must be replaced before lone LF; in the other order each CR LF would become two carriage
// returns. "a\r\nb\nc" gives "a\rb\rc".
QString utf8textfile::withCarriageReturns(const QString &text) {
    if (!text.contains(u'\n')) return text;
    QString out = text;
    out.replace("\r\n", "\r");
    out.replace(u'\n', u'\r');
    return out;
}
