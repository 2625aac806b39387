// bPicture.cpp — a picture with its mask as the alpha channel.
#include "geometry/bPicture.h"

#include "geometry/bPainterSurface.h"

#include <algorithm>

namespace {
// Not premultiplied: a transparent pixel keeps its colour, so that a mask can be changed later.
constexpr QImage::Format pictureFormat = QImage::Format_ARGB32;
} // namespace

// Draws grey into a scratch picture built from the mask, and after each drawing writes it back
// as the alpha channel: black opaque, white transparent.
class bMaskSurface : public bPainterSurface {
public:
    // The grey scratch image is owned by greyOwner: the base surface keeps it alive as its
    // keepAlive and draws into it, and scratch keeps it too so drawn() can read it back; false
    // asks for ordinary (antialiased) drawing.
    bMaskSurface(const std::shared_ptr<bPicture> &pic, QImage *grey, std::shared_ptr<QImage> greyOwner)
        : bPainterSurface(grey, greyOwner, false), picture(pic), scratch(std::move(greyOwner)) {}

protected:
    // Settling first ends the open painter so the scratch holds the finished drawing before it is
    // read. The inverted grey becomes the alpha and the colour bits stay: white (qGray 255) gives
    // alpha 0, transparent; black gives 255, opaque. Both loops stop at the smaller of the two
    // sizes.
    void drawn() override {
        settle();
        QImage &colour = picture->imageForWriting();
        for (int y = 0; y < colour.height() && y < scratch->height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(colour.scanLine(y));
            const QRgb *g = reinterpret_cast<const QRgb *>(scratch->constScanLine(y));
            for (int x = 0; x < colour.width() && x < scratch->width(); ++x)
                line[x] = (line[x] & 0xFFFFFF) | (quint32(255 - qGray(g[x])) << 24);
        }
    }

private:
    std::shared_ptr<bPicture> picture;
    std::shared_ptr<QImage> scratch;
};

// Depth 24 stores RGB32, whose alpha is always opaque; any other depth stores non-premultiplied
// ARGB32.
bPicture::bPicture(const QImage &image, int depth)
    : img(image.convertToFormat(depth == 24 ? QImage::Format_RGB32 : pictureFormat)) {}

// A picture with a decode still pending reports the depth it was asked for; afterwards the format
// decides, and every format other than RGB32 (a null image too) counts as 32.
int bPicture::depth() const {
    if (pendingDecode) return pendingDepth;
    return img.format() == QImage::Format_RGB32 ? 24 : 32;
}

bPicturePtr bPicture::create(int w, int h, int depth) {
    // The area is multiplied in 64 bits so that a large w × h cannot overflow int. More than 2^28
    // pixels is refused, e.g. 20000 × 20000 = 4e8.
    if (w <= 0 || h <= 0 || qint64(w) * h > (qint64(1) << 28)) return nullptr;
    QImage image(w, h, depth == 24 ? QImage::Format_RGB32 : pictureFormat);
    // A failed allocation leaves a null image, which is refused here.
    if (image.isNull()) return nullptr;
    image.fill(Qt::white);
    return std::make_shared<bPicture>(image, depth);
}

bPicturePtr bPicture::fromImage(const QImage &image) {
    if (image.isNull()) return nullptr;
    auto pic = std::make_shared<bPicture>(image);
    // The conversion to ARGB32 can itself fail, so the converted image is checked as well.
    if (pic->img.isNull()) return nullptr;
    return pic;
}

bPicturePtr bPicture::whenDrawn(QSize size, int depth, std::function<QImage()> decode) {
    if (!decode || size.isEmpty()) return nullptr;
    // The default constructor is private, so the picture is made with new and not with
    // make_shared; its img stays null until the first decode.
    auto pic = std::shared_ptr<bPicture>(new bPicture());
    pic->pendingDecode = std::move(decode);
    pic->pendingSize = size;
    pic->pendingDepth = depth == 24 ? 24 : 32;
    return pic;
}

void bPicture::decodeIfPending() const {
    if (!pendingDecode) return;
    // The decoder is moved out and cleared before it runs, so it runs at most once even if decode
    // reaches image() or settle() again.
    const auto decode = std::move(pendingDecode);
    pendingDecode = nullptr;
    const QImage decoded = decode();
    if (!decoded.isNull())
        img = decoded.convertToFormat(pendingDepth == 24 ? QImage::Format_RGB32 : pictureFormat);
}

void bPicture::settle() const {
    decodeIfPending();
    // Only the colour surface's painter is ended here; mask drawing already reaches img through
    // bMaskSurface::drawn.
    if (auto s = colourSurface.lock()) s->settle();
}

const QImage &bPicture::image() const {
    settle();
    return img;
}

QImage &bPicture::imageForWriting() {
    settle();
    return img;
}

std::shared_ptr<bSurface> bPicture::surface() {
    // Kept weakly: while someone holds the surface, the same one is returned; once it is released,
    // the next call builds a new one. shared_from_this keeps the picture alive for the surface, so
    // the picture must be owned by a shared_ptr.
    if (auto s = colourSurface.lock()) return s;
    decodeIfPending();
    auto s = std::make_shared<bPainterSurface>(&img, shared_from_this(), exact);
    colourSurface = s;
    return s;
}

std::shared_ptr<bSurface> bPicture::maskSurface() {
    if (auto s = greySurface.lock()) return s;
    // The scratch is a copy of the mask taken when the surface is built.
    auto grey = std::make_shared<QImage>(mask());
    auto s = std::make_shared<bMaskSurface>(shared_from_this(), grey.get(), grey);
    greySurface = s;
    return s;
}

// The alpha is inverted into grey: alpha 255 becomes black, 0 becomes white. A 24-bit picture
// gives all black.
QImage bPicture::mask() const {
    const QImage &src = image();
    QImage grey(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int g = 255 - qAlpha(in[x]);
            out[x] = qRgb(g, g, g);
        }
    }
    return grey;
}

void bPicture::setMask(const QImage &greyMask) {
    QImage &colour = imageForWriting();
    // A 24-bit picture is first converted to ARGB32 so that it has an alpha channel to write.
    if (colour.format() != pictureFormat) colour = colour.convertToFormat(pictureFormat);
    const QImage grey = greyMask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(colour.scanLine(y));
        const QRgb *g = y < grey.height() ? reinterpret_cast<const QRgb *>(grey.constScanLine(y)) : nullptr;
        for (int x = 0; x < colour.width(); ++x) {
            // For example, grey 64 gives alpha 191.
            const int a = (g && x < grey.width()) ? 255 - qGray(g[x]) : 255; // outside the mask: opaque
            line[x] = (line[x] & 0xFFFFFF) | (quint32(a) << 24);
        }
    }
}

void bPicture::fillMask(int grey) {
    QImage m(image().size(), QImage::Format_RGB32);
    // Out-of-range greys are clamped: 300 becomes 255 (fully transparent) and -5 becomes 0
    // (opaque).
    grey = std::clamp(grey, 0, 255);
    m.fill(qRgb(grey, grey, grey));
    setMask(m);
}

// Stops at the first pixel whose alpha is not 255; an RGB32 picture always answers false, since
// its alpha byte is 0xFF.
bool bPicture::hasTransparency() const {
    const QImage &src = image();
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            if (qAlpha(in[x]) != 255) return true;
    }
    return false;
}
