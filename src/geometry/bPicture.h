// bPicture.h — a picture of the program: 32-bit colour with its grey mask kept as the alpha channel
// (white in the mask = transparent, black = opaque). Shared by reference; it owns the one surface
// that draws into it and the one that draws into its mask.
#pragma once
#include <QImage>
#include <functional>
#include <memory>

class bSurface;
class bPicture;
using bPicturePtr = std::shared_ptr<bPicture>;

class bPicture : public std::enable_shared_from_this<bPicture> {
public:
    // Depth 32: colour and mask; 24: opaque colour only (the canvas buffers).
    explicit bPicture(const QImage &image, int depth = 32);
    // A new w × h picture, opaque white, or none when it cannot be created (no memory, no size).
    static bPicturePtr create(int w, int h, int depth = 32);
    int depth() const;
    // From an image of any format; none for a null image.
    static bPicturePtr fromImage(const QImage &image);
    // A picture of a known size whose pixels are made by decode the first time anything asks for
    // them (drawing it, drawing into it): a sprite built but never shown never decodes its picture.
    // A decode that gives a null image leaves a picture of no pixels (drawn as nothing).
    static bPicturePtr whenDrawn(QSize size, int depth, std::function<QImage()> decode);
    // True while the pixels of a whenDrawn picture have not been made yet.
    bool awaitsDecoding() const { return bool(pendingDecode); }

    int width() const { return pendingDecode ? pendingSize.width() : img.width(); }
    int height() const { return pendingDecode ? pendingSize.height() : img.height(); }
    // The pixels, with every pending drawing finished.
    const QImage &image() const;
    QImage &imageForWriting();

    // Drawing into the picture's colour (opaque) and into its mask (grey: black shows the colour).
    std::shared_ptr<bSurface> surface();
    std::shared_ptr<bSurface> maskSurface();

    // A finder cache: white pixels are not copied when the picture is drawn elsewhere.
    bool transparentWhite = false;
    // An exact picture is drawn without antialiasing (a finder or its cache).
    bool exact = false;

    // The mask as a grey picture, and its replacement from one (a 24-bit picture becomes 32-bit).
    QImage mask() const;
    void setMask(const QImage &grey);
    void fillMask(int grey);
    bool hasTransparency() const;

private:
    friend class bMaskSurface;
    bPicture() = default;
    void settle() const;
    void decodeIfPending() const;
    mutable QImage img;
    mutable std::function<QImage()> pendingDecode;
    QSize pendingSize;
    int pendingDepth = 32;
    std::weak_ptr<bSurface> colourSurface;
    std::weak_ptr<bSurface> greySurface;
};
