// ActionnABLE.h — the one notification by which a widget tells its responder that it fired.
#pragma once
#include <QVariant>

class uiEvent;
class uiSprite;

class ActionnABLE {
public:
    virtual ~ActionnABLE() = default;
    virtual void action(uiEvent &event, uiSprite *sender, const QVariant &value) = 0;
};
