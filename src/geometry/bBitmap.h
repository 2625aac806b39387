// bBitmap.h — a picture holder that knows whether its picture carries a mask.
#pragma once
#include "geometry/bPicture.h"

class bBitmap {
public:
    bPicturePtr pic;
    bool hasMask = false;

    virtual ~bBitmap() = default;

    // White in maskPic is transparent, black opaque; the picture becomes 32-bit when it was not.
    void addMask(const bPicturePtr &maskPic);
    void removeMask();
    void setBitmap(const bPicturePtr &picture); // keeps a 32-bit copy
    void share(const bBitmap &other);           // the same picture, by reference
};
