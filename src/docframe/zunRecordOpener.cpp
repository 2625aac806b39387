// zunRecordOpener.cpp — opening the card that was pressed.
#include "docframe/zunRecordOpener.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

bool zunRecordOpener::mouseDown(uiEvent &event) {
    mustRedraw(event, 1);
    return true;
}

void zunRecordOpener::mouseUp(uiEvent &click, uiEvent &) {
    // A release over anything but a record only redraws. Opening also needs an openRecord from the
    // view.
    if (auto record = std::dynamic_pointer_cast<zunRecord>(click.sprite())) {
        if (auto canvas = click.canvas()) canvas->clearFinder();
        if (openRecord) openRecord(click, record);
    }
    mustRedraw(click, 1);
}
