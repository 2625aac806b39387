// focusABLE.h — the keyboard focus owner of a canvas (an editor).
#pragma once
#include <QString>

class uiEvent;

class focusABLE {
public:
    virtual ~focusABLE() = default;
    virtual bool focusGetting(uiEvent &event) = 0; // true: accepts the focus
    virtual void focusLoosing(uiEvent &event) = 0;
    virtual bool keyDown(uiEvent &event, const QString &key) = 0;
    virtual void nextBlinking(uiEvent &event, bool hasFocus) = 0; // every heartbeat
    virtual bool mouseWheel(uiEvent &event, int dx, int dy) = 0;
};
