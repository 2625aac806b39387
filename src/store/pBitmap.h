// pBitmap.h — a picture kept in a store (type code 11), as PNG (how new values are written) or as
// raw pixels. A mask is the picture's alpha channel: in the raw form it is written as a grey in which
// white is fully transparent and black fully opaque.
#pragma once
#include "geometry/bBitmap.h"
#include "store/ddSerializable.h"

#include <QByteArray>
#include <QImage>

class pBitmap;
using pBitmapPtr = std::shared_ptr<pBitmap>;

class pBitmap : public bBitmap, public ddSerializable {
public:
    static constexpr qint32 typeCode = 11;

    // pic (none: no picture) and hasMask come from bBitmap.
    bool saveAsPng = true; // false only for values read in the raw form

    pBitmap() = default;
    // A picture with a mask when it has an alpha channel.
    explicit pBitmap(const QImage &picture);
    void setPicture(const QImage &picture, bool withMask);
    // The pixels (a null image when there is no picture).
    QImage image() const { return pic ? pic->image() : QImage(); }

    // While one lives, PNG pictures read are kept as their bytes (pic stays empty, and writing
    // them gives the same bytes back) until decodeNow: a library of many pictures read at start-up
    // decodes only those it shows.
    class decodeWhenUsed {
    public:
        decodeWhenUsed();
        ~decodeWhenUsed();
        decodeWhenUsed(const decodeWhenUsed &) = delete;
        decodeWhenUsed &operator=(const decodeWhenUsed &) = delete;

    private:
        bool wasWaiting;
    };
    void decodeNow();
    // As decodeNow, but the pixels are made only when the picture is first drawn: pic takes its
    // size from the PNG header now (a header that does not read decodes at once instead).
    void decodeWhenDrawn();

    QString serializeDUMP() override;
    qint32 serializTYP() const override { return typeCode; }
    // A first byte the class does not know, or raw pixels that do not fit the block or cannot be
    // allocated, answer false: the file reader then keeps the block's bytes as they are.
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;

private:
    bool readRaw(ddStreamReader &stream, bool withMask);
    // PNG bytes that did not decode: written back unchanged while no new picture is set, so that a
    // picture the codec cannot read is not lost by saving.
    QByteArray undecodedPng;
    bool decodePending = false; // undecodedPng was read under decodeWhenUsed and not tried yet
};
