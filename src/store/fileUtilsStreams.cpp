// fileUtilsStreams.cpp — stream helpers for value blocks.
#include "store/fileUtilsStreams.h"

#include "base/trace.h"
#include "store/ddStream.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace fileUtils {

QString textOfUtf8(QByteArrayView bytes) {
    // ConvertInitialBom keeps a leading U+FEFF as a character instead of dropping it, so a text
    // written with one reads back equal.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

void writeUTF8(ddStreamWriter &stream, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    // The count is of UTF-8 bytes, not characters: "é" writes a count of 2.
    stream.writeLong(qint32(bytes.size()));
    stream.writeBytes(bytes);
}

QString readUTF8(ddStreamReader &stream) {
    const qint32 n = stream.readLong();
    if (n < 0) stream.fail(); // a negative length is damage, not an empty text
    if (!stream.ok() || n <= 0) return QString();
    const QByteArray bytes = stream.readBytes(n);
    // Only a read that left the stream ok is decoded; otherwise the answer is an empty text.
    return stream.ok() ? textOfUtf8(bytes) : QString();
}

void writeColor(ddStreamWriter &stream, const QColor &colour) {
    // Alpha is not stored, and readColor builds an opaque colour, so a translucent colour reads
    // back opaque.
    stream.writeByte(quint8(colour.red()));
    stream.writeByte(quint8(colour.green()));
    stream.writeByte(quint8(colour.blue()));
}

QColor readColor(ddStreamReader &stream) {
    const int r = stream.readByte();
    const int g = stream.readByte();
    const int b = stream.readByte();
    return QColor(r, g, b);
}

namespace {
// Any width other than 1 or 2, 0 and 3 included, is treated as 4, so the division by width in
// readIntegerArray never divides by zero.
int normalWidth(int width) { return (width == 1 || width == 2) ? width : 4; }
} // namespace

bool writeIntegerArray(ddStreamWriter &stream, const QList<qint32> &list, int width) {
    width = normalWidth(width);
    // Every element is checked before anything is written, so a refused list leaves the stream
    // untouched. Width 1 takes 0...255 and width 2 takes -32768...32767; for example, 300 fits
    // width 2 but not width 1.
    for (const qint32 v : list) {
        if (width == 1 && (v < 0 || v > 255)) return false;
        if (width == 2 && (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max()))
            return false;
    }
    stream.writeLong(qint32(list.size()));
    for (const qint32 v : list) {
        if (width == 1)
            stream.writeByte(quint8(v));
        else if (width == 2)
            stream.writeShort(qint16(v));
        else
            stream.writeLong(v);
    }
    return true;
}

void readIntegerArray(ddStreamReader &stream, QList<qint32> &list, int width) {
    width = normalWidth(width);
    qint32 n = stream.readLong();
    if (!stream.ok()) return;
    if (n < 0) n = 0;
    // The count is checked against the bytes left divided by the width before resizing. With width
    // 2 and 10 bytes left, a count of 6 fails and 5 passes.
    if (qint64(n) > stream.remaining() / width) {
        stream.fail();
        return;
    }
    list.resize(n);
    // Reading stops if the stream fails midway; the slots not yet read keep their earlier values,
    // or 0 where resize added them.
    for (qint32 i = 0; i < n && stream.ok(); ++i) {
        if (width == 1)
            list[i] = stream.readByte();
        else if (width == 2)
            list[i] = stream.readShort();
        else
            list[i] = stream.readLong();
    }
}

QByteArray picture2strpng(const QImage &picture, int resolution) {
    QByteArray out;
    if (!picture.isNull()) {
        QImage pic = picture;
        // Dots per inch divided by 0.0254 metres per inch gives dots per metre. For example, 72
        // gives 2834.6, which rounds to 2835.
        if (resolution != -999 && resolution > 0) {
            const int dpm = int(std::lround(resolution / 0.0254));
            pic.setDotsPerMeterX(dpm);
            pic.setDotsPerMeterY(dpm);
        }
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // A failed encode clears any partial bytes, so callers see either empty or complete PNG
        // data.
        if (!writer.write(pic)) out.clear();
    }
    if (out.isEmpty()) trace::put("<error> picture2string (PNGu.getData)");
    return out;
}

QImage strpng2picture(const QByteArray &bytes, bool withMask, int) {
    if (bytes.isEmpty()) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Looking the format up would ask every image plugin of the system whether it reads PNG,
    // loading them all; none does, the reader's own PNG decoder does.
    reader.setAutoDetectImageFormat(false);
    QImage pic = reader.read();
    if (pic.isNull()) return {};
    // A fixed 32-bit format gives callers one pixel layout; RGB32 drops the alpha, which makes the
    // picture opaque.
    return pic.convertToFormat(withMask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

bool saveAsPNG(const QImage &picture, const QString &path, int resolution) {
    const QByteArray png = picture2strpng(picture, resolution);
    QSaveFile file(path);
    // Short-circuiting stops at the first failure. A QSaveFile that was never committed discards
    // its temporary file, so an existing file at path stays as it was.
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() ||
        !file.commit()) {
        trace::put("<error> saveAsPNG: " + path + " (" +
                   (png.isEmpty() ? "nothing to write" : file.errorString()) + ")");
        return false;
    }
    return true;
}

QImage openAsPNG(const QString &path, bool withMask, int resolution) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        trace::put("<error> openAsPNG: " + path + " (" + file.errorString() + ")");
        return {};
    }
    // An empty or non-PNG file yields a null picture without a trace, because only a failure to
    // open is traced.
    return strpng2picture(file.readAll(), withMask, resolution);
}

} // namespace fileUtils
