// pBitmap.cpp — stored pictures.
//
// Block, by its first byte:
//   255  no picture
//    14  PNG without mask: long L, L bytes
//    15  PNG with mask (its transparency): long L, L bytes
//     0  raw without mask: long W, long H, then column by column (x outer, y inner) red, green, blue
//     1  raw with mask: as 0, then column by column one byte per pixel, the mask's grey
#include "store/pBitmap.h"

#include "base/trace.h"
#include "store/ddStream.h"
#include "store/fileUtilsStreams.h"

namespace {
constexpr quint8 noPicture = 255;
constexpr quint8 pngPlain = 14;
constexpr quint8 pngMasked = 15;
constexpr quint8 rawPlain = 0;
constexpr quint8 rawMasked = 1;
// The flag is thread_local, so a decodeWhenUsed scope on one thread does not defer decoding for
// reads on another.
thread_local bool decodingWaits = false;
} // namespace

// The previous flag is saved here and restored by the destructor, so scopes nest: when an inner
// one ends, an outer one still defers.
pBitmap::decodeWhenUsed::decodeWhenUsed() : wasWaiting(decodingWaits) { decodingWaits = true; }
pBitmap::decodeWhenUsed::~decodeWhenUsed() { decodingWaits = wasWaiting; }

void pBitmap::decodeNow() {
    // Only a pending PNG read is decoded, and only once; after setPicture, a raw read or an
    // earlier call, this returns at once.
    if (!decodePending) return;
    decodePending = false;
    const QImage decoded = fileUtils::strpng2picture(undecodedPng, hasMask);
    pic = decoded.isNull() ? nullptr : std::make_shared<bPicture>(decoded, hasMask ? 32 : 24);
    if (!pic) {
        trace::put("pBitmap.read() <ERROR> PNG does not decode, " + QString::number(undecodedPng.size()) +
                   " bytes");
        return; // the bytes stay, written back unchanged
    }
    // The bytes are dropped only after a successful decode; from then on serializeWRITE re-encodes
    // pic instead.
    undecodedPng.clear();
}

namespace {
// The width and height of a PNG's header chunk, which the format puts first; empty when the bytes
// do not start as a PNG does.
QSize pngHeaderSize(const QByteArray &png) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // A PNG starts with an 8-byte signature, then the first chunk's length and its type at offset
    // 12. IHDR's width and height follow at offsets 16 and 20, so at least 24 bytes are needed.
    if (png.size() < 24 || !png.startsWith(signature) || png.mid(12, 4) != "IHDR") return {};
    const auto bigEndian = [&png](int at) {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | quint8(png[at + i]);
        return v;
    };
    const quint32 w = bigEndian(16), h = bigEndian(20);
    // A zero side or a side over 32768 is refused, so the header is not trusted and the picture is
    // decoded at once instead.
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return {};
    return QSize(int(w), int(h));
}
} // namespace

void pBitmap::decodeWhenDrawn() {
    if (!decodePending) return;
    const QSize size = pngHeaderSize(undecodedPng);
    // Without a readable header there is no size to give the deferred picture, so it decodes now
    // instead.
    if (size.isEmpty()) return decodeNow();
    decodePending = false;
    // The lambda captures the bytes and the mask flag by value, so it does not need this pBitmap
    // at draw time. undecodedPng stays set, so serializeWRITE can write it back while pic awaits
    // decoding.
    pic = bPicture::whenDrawn(size, hasMask ? 32 : 24, [png = undecodedPng, mask = hasMask] {
        const QImage decoded = fileUtils::strpng2picture(png, mask);
        if (decoded.isNull())
            trace::put("pBitmap.draw() <ERROR> PNG does not decode, " + QString::number(png.size()) +
                       " bytes");
        return decoded;
    });
}

pBitmap::pBitmap(const QImage &picture) { setPicture(picture, picture.hasAlphaChannel()); }

void pBitmap::setPicture(const QImage &picture, bool withMask) {
    pic = picture.isNull() ? nullptr : std::make_shared<bPicture>(picture, withMask ? 32 : 24);
    // A bPicture whose image comes out null counts as no picture, and hasMask then stays false.
    if (pic && pic->image().isNull()) pic = nullptr;
    hasMask = withMask && pic;
    undecodedPng.clear();
    decodePending = false;
}

QString pBitmap::serializeDUMP() {
    decodeNow();
    // After decodeNow, a missing pic with bytes still kept means the PNG did not decode.
    if (!pic) return undecodedPng.isEmpty() ? "<no picture>" : "<undecodable PNG PNG!>";
    QString s = "<" + QString::number(pic->width()) + "x" + QString::number(pic->height()) + " " +
                QString::number(hasMask ? 32 : 24) + " bits,HasMask=" + (hasMask ? "true" : "false");
    if (saveAsPng) s += " PNG!";
    return s + ">";
}

bool pBitmap::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const quint8 kind = stream->readByte();
    if (!stream->ok()) return false;
    switch (kind) {
    case noPicture:
        pic = nullptr;
        hasMask = false;
        undecodedPng.clear();
        decodePending = false;
        return true;
    case pngPlain:
    case pngMasked: {
        // Fields change only after the stream is checked, so a cut block leaves the previous
        // picture in place.
        const QByteArray png = stream->readBytes(stream->readLong());
        if (!stream->ok()) return false;
        hasMask = kind == pngMasked;
        saveAsPng = true;
        pic = nullptr;
        undecodedPng = png;
        decodePending = true;
        // Outside any decodeWhenUsed scope the bytes decode at once; inside one, they wait for
        // decodeNow or decodeWhenDrawn.
        if (!decodingWaits) decodeNow();
        return true;
    }
    case rawPlain:
    case rawMasked:
        return readRaw(*stream, kind == rawMasked);
    default:
        return false;
    }
}

bool pBitmap::readRaw(ddStreamReader &stream, bool withMask) {
    const qint32 w = stream.readLong();
    const qint32 h = stream.readLong();
    if (!stream.ok()) return false;
    const qint64 perPixel = withMask ? 4 : 3;
    // Every count is bounded by what the block still holds before anything is allocated.
    if (w <= 0 || h <= 0 || qint64(w) * qint64(h) > stream.remaining() / perPixel) {
        trace::put("pBitmap.read() <ERROR> newPicture() w,h = " + QString::number(w) + "," +
                   QString::number(h));
        hasMask = false;
        return false;
    }
    QImage image(w, h, withMask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        trace::put("pBitmap.read() <ERROR> newPicture() w,h = " + QString::number(w) + "," +
                   QString::number(h));
        hasMask = false;
        return false;
    }
    // Columns are outer and rows inner, the same order serializeWRITE uses.
    for (qint32 x = 0; x < w; ++x) {
        for (qint32 y = 0; y < h; ++y) {
            const int r = stream.readByte(), g = stream.readByte(), b = stream.readByte();
            image.setPixel(x, y, qRgba(r, g, b, 255));
        }
    }
    if (withMask) {
        for (qint32 x = 0; x < w; ++x) {
            for (qint32 y = 0; y < h; ++y) {
                const QRgb p = image.pixel(x, y);
                // The stored grey is inverted into alpha: grey 255 gives alpha 0, fully
                // transparent, and grey 0 gives 255, fully opaque.
                image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), 255 - stream.readByte()));
            }
        }
    }
    // The stream is checked once after all pixels are read; a short block keeps the previous
    // picture.
    if (!stream.ok()) return false;
    pic = std::make_shared<bPicture>(image, withMask ? 32 : 24);
    hasMask = withMask;
    saveAsPng = false;
    undecodedPng.clear();
    decodePending = false;
    return true;
}

bool pBitmap::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    // The bytes read stand for the picture until its pixels are made, and when they do not decode.
    if (!undecodedPng.isEmpty() && (!pic || pic->awaitsDecoding() || pic->image().isNull())) {
        stream.writeByte(hasMask ? pngMasked : pngPlain);
        stream.writeLong(qint32(undecodedPng.size()));
        stream.writeBytes(undecodedPng);
        return true;
    }
    if (!pic) {
        stream.writeByte(noPicture);
        return true;
    }
    if (saveAsPng) {
        // Converting first drops any alpha when there is no mask, so an unmasked picture is
        // encoded opaque.
        const QImage source =
            pic->image().convertToFormat(hasMask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QByteArray png = fileUtils::picture2strpng(source);
        if (png.isEmpty()) return false; // never write a picture as nothing
        stream.writeByte(hasMask ? pngMasked : pngPlain);
        stream.writeLong(qint32(png.size()));
        stream.writeBytes(png);
        return true;
    }
    const QImage &pixels = pic->image();
    const int w = pixels.width(), h = pixels.height();
    stream.writeByte(hasMask ? rawMasked : rawPlain);
    stream.writeLong(w);
    stream.writeLong(h);
    // The raw form is red, green and blue column by column, then the mask as inverted alpha,
    // mirroring readRaw.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const QRgb p = pixels.pixel(x, y);
            stream.writeByte(quint8(qRed(p)));
            stream.writeByte(quint8(qGreen(p)));
            stream.writeByte(quint8(qBlue(p)));
        }
    }
    if (hasMask) {
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                stream.writeByte(quint8(255 - qAlpha(pixels.pixel(x, y))));
    }
    return true;
}
