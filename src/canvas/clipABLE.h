// clipABLE.h — what answers the edit commands (cut, copy, paste, clear, duplicate, select).
#pragma once

class uiEvent;

class clipABLE {
public:
    virtual ~clipABLE() = default;
    virtual void clipCopy(uiEvent &event) = 0;
    virtual void clipCut(uiEvent &event) = 0;
    virtual void clipPaste(uiEvent &event) = 0;
    virtual bool isSomethingSelected() = 0;
    virtual bool isSomethingThere() = 0;
    virtual void clipClear(uiEvent &event) = 0;
    virtual void clipDuplicate(uiEvent &event) = 0;
    virtual void selectAll(uiEvent &event) = 0;
    virtual void selectClear(uiEvent &event) = 0;
};
