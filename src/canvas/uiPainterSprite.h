// uiPainterSprite.h — a sprite whose look is drawn by code that already speaks QPainter (the splash
// and progress viewers): the callback gets the back buffer's painter and the canvas size. When it
// takes presses, its whole area is its hit area.
#pragma once
#include <QPainter>
#include <QSize>
#include <functional>

#include "canvas/uiSprite.h"

class uiPainterSprite : public uiSprite {
public:
    using Painting = std::function<void(QPainter &painter, const QSize &size)>;
    explicit uiPainterSprite(Painting painting, bool hitable = false);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;

private:
    Painting painting;
};
