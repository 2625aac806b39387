// scrollMetrics.h — the thumb arithmetic of a scroller along one axis: world extent, visible
// extent, track length in pixels, thumb offset and length.
#pragma once
#include <QtGlobal>

class scrollMetrics {
public:
    double wDim = 0, wStart = 0; // the world's extent, world units
    double vDim = 0, vStart = 0; // the visible extent, world units
    qint32 sDim = 0;             // the track, pixels
    qint32 tDim = 0, tStart = 0; // the thumb, pixels
    double factor = 0;           // pixels per world unit
    // A thumb is never shorter than this (unless the track is), so a long content's can be held;
    // the track then stands for what the thumb can travel, from the first view to the last.
    static constexpr qint32 minThumb = 20;

    void worldChanged(double wStart, double wDim, double vStart, double vDim);
    void scrollerChanged(qint32 sDim);
    // The range is the union of the world and the visible extent, so the thumb stays on the track.
    void recalc();
    // Moves the thumb by delta pixels (kept on the track); answers the new visible start.
    double moveThumbBy(qint32 delta);

private:
    double rangeStart = 0, travelRatio = 0; // first visible start; world units per pixel of travel
};
