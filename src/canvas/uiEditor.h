// uiEditor.h — the base of the in-place editors (text, bitmap): the editor's frame, its blinking
// and its edit commands, all doing nothing here until an editor overrides them.
#pragma once
#include "canvas/clipABLE.h"
#include "canvas/focusABLE.h"
#include "canvas/styleABLE.h"
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include <memory>

class textLocator;

// Every edit hook below does nothing, answers false or gives an empty or null result. An editor
// that overrides none of them refuses focus, keys and the wheel, reports nothing selected or
// present, and leaves the clipboard and style commands without effect.
class uiEditor : public uiSprite, public focusABLE, public clipABLE, public styleABLE {
public:
    double topX = 0, topY = 0, topW = 0, topH = 0, topA = 0;
    // Held weakly: once the edited sprite is destroyed, locking this gives null, so users must
    // check before editing through it.
    std::weak_ptr<uiSprite> resp; // what is being edited
    bPoint minDim;
    int blink = 0, blinkCycle = 2;
    bool blinkVisible = true, inEdition = false;

    bool focusGetting(uiEvent &) override { return false; }
    void focusLoosing(uiEvent &) override {}
    bool keyDown(uiEvent &, const QString &) override { return false; }
    void nextBlinking(uiEvent &, bool) override {}
    bool mouseWheel(uiEvent &, int, int) override { return false; }

    void clipCopy(uiEvent &) override {}
    void clipCut(uiEvent &) override {}
    void clipPaste(uiEvent &) override {}
    bool isSomethingSelected() override { return false; }
    bool isSomethingThere() override { return false; }
    void clipClear(uiEvent &) override {}
    void clipDuplicate(uiEvent &) override {}
    void selectAll(uiEvent &) override {}
    void selectClear(uiEvent &) override {}

    void styleApply(uiEvent &, someParams &) override {}
    // The parameters passed in are ignored and a default-constructed someParams comes back.
    someParams styleExtract(uiEvent &, someParams &) override { return someParams(); }

    virtual bool isMine(const QVariant &) { return false; }
    // Null unless an editor overrides it, so callers must test the pointer before reading a caret
    // position.
    virtual const textLocator *caret() const { return nullptr; }
    virtual void moveCaret(uiEvent &, const textLocator &) {}
};
using uiEditorPtr = std::shared_ptr<uiEditor>;
