// delegateToolChanger.h — the responder of every tool button: the button's tool becomes current,
// and the view shown is told the user changed tools (choosing the selection tool drops the
// focused editor).
#pragma once
#include "canvas/ActionnABLE.h"

class delegateToolChanger : public ActionnABLE {
public:
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
};
