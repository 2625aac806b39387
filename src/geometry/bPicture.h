// bPicture.h — a picture of the program: 32-bit colour with its grey mask kept as the alpha channel
// (white in the mask = transparent, black = opaque). Shared by reference; it owns the one surface
// that draws into it and the one that draws into its mask.
#pragma once
#include <QImage>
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

    int width() const { return img.width(); }
    int height() const { return img.height(); }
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
    void settle() const;
    QImage img;
    std::weak_ptr<bSurface> colourSurface;
    std::weak_ptr<bSurface> greySurface;
};
