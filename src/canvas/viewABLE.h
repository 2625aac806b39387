// viewABLE.h — what the canvas's widgets ask of a document view shown as the canvas's document
// layer (the document framework's views implement it). A view also answers the edit buttons as a
// clipABLE and drives the scrollers as a scrollABLE; those interfaces are told where they are
// declared. The hint display places its text under the pointer only over such a view.
#pragma once

class uiEvent;

class viewABLE {
public:
    virtual ~viewABLE() = default;
    // The recentre button: the view scrolls back to its centre at its current zoom.
    virtual void scrollCentered(uiEvent &event) = 0;
};
