// regionHost.h — the window as the canvas sees it, keeping the regions it is asked to show, so that
// a test sees what each frame sends to the screen.
#pragma once
#include "canvas/uiCanvas.h"

#include <QRegion>

class regionHost : public uiCanvasHost {
public:
    QRegion shown;
    void canvasRefresh() override { shown = QRegion(0, 0, 10000, 10000); }
    void canvasRefreshRegion(const QRegion &region) override { shown += region; }
    void canvasDrawSoon() override {} // the test draws each frame itself
    void canvasSetCursor(const QCursor &) override {}
    void canvasHideCursorUntilMoved() override {}
    QString canvasWindowTitle() const override { return {}; }
    void canvasBringIntoFocus() override {}
};
