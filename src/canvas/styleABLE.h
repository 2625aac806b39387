// styleABLE.h — what takes and gives named style attributes (the style buttons and menus).
#pragma once
#include "text/someParams.h"

class uiEvent;

class styleABLE {
public:
    virtual ~styleABLE() = default;
    virtual void styleApply(uiEvent &event, someParams &params) = 0;
    virtual someParams styleExtract(uiEvent &event, someParams &params) = 0;
};
