// zunDecorator.h — a light sprite that is given a rectangle in which a concrete decorator arranges
// its own drawing.
#pragma once
#include "canvas/uiSprite.h"
#include "geometry/bRect.h"

class zunDecorator : public uiSprite {
public:
    explicit zunDecorator(bRectPtr rect = nullptr) : roomRect(std::move(rect)) {} // shared, not copied

    bRectPtr roomRect; // the space given to the decorator

    virtual void arrange() {} // a concrete decorator lays its parts out in roomRect
};
using zunDecoratorPtr = std::shared_ptr<zunDecorator>;
