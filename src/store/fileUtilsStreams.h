// fileUtilsStreams.h — the stream helpers that value blocks and the text-style encodings share:
// counted UTF-8 texts, colours, integer arrays, and pictures as PNG bytes.
#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class ddStreamReader;
class ddStreamWriter;

namespace fileUtils {

// UTF-8 bytes as the text they encode, a leading U+FEFF included (QString::fromUtf8 drops it as a
// byte order mark: a stored text is not a file, and what was written must read back).
QString textOfUtf8(QByteArrayView bytes);

// A long byte count, then the UTF-8 bytes.
void writeUTF8(ddStreamWriter &stream, const QString &text);
// The reverse; a negative count or one beyond what remains fails the stream and answers an empty text.
QString readUTF8(ddStreamReader &stream);

// Three bytes: red, green, blue.
void writeColor(ddStreamWriter &stream, const QColor &colour);
QColor readColor(ddStreamReader &stream);

// The element count as a long, then each element as a byte (width 1), a short (2) or a long (4).
// Elements that do not fit the width are refused (false) rather than written cut.
[[nodiscard]] bool writeIntegerArray(ddStreamWriter &stream, const QList<qint32> &list, int width);
// A negative count reads as 0. The list never grows beyond what the stream still holds: a count
// larger than that fails the stream and the list keeps the elements that were there.
void readIntegerArray(ddStreamReader &stream, QList<qint32> &list, int width);

// The picture as PNG bytes (empty, and traced, when it cannot be encoded). resolution: dots per
// inch to record, or -999 for the codec's default.
QByteArray picture2strpng(const QImage &picture, int resolution = -999);
// Decodes PNG bytes; with withMask the PNG's transparency is kept as the picture's mask, otherwise
// the picture is made opaque. A null picture when the bytes do not decode.
QImage strpng2picture(const QByteArray &bytes, bool withMask, int resolution = -999);
// Writes the picture as a PNG file (the whole file is the PNG data), through a temporary file that
// replaces an existing one only once every byte is written. False (and traced) on failure.
[[nodiscard]] bool saveAsPNG(const QImage &picture, const QString &path, int resolution = -999);
// Reads a whole file as PNG; a null picture (traced) when the file cannot be opened.
[[nodiscard]] QImage openAsPNG(const QString &path, bool withMask, int resolution = -999);

} // namespace fileUtils
