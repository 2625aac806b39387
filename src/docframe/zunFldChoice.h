// zunFldChoice.h — a check box field: a one-character text value, ticked unless it is empty, "0", " "
// or "-". A click toggles it by typing over the value, so the editor's undo takes it back: one step
// per click, never joined with typing before or after it.
#pragma once
#include "docframe/zunFldText.h"

class zunFldChoice : public zunFldText {
public:
    zunFldChoice();

    bool checked = false; // as last drawn; clicks decide from the value itself
    // The undo label of a click (a dictionary key); empty: the editor's own label for typing.
    QString toggleLabelKey;

    // True for a ticked value.
    static bool isTicked(const QString &value);

    std::shared_ptr<pClassID> myKind() override;
    void drawValue(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void internalChange(uiEvent &event, const QVariant &value) override;
    bool mouseDown(uiEvent &) override { return true; }
    void mouseUp(uiEvent &click, uiEvent &over) override;
    std::shared_ptr<zunField> cloneTemplate() override;
    void becomes(const zunObject &other) override;

protected:
    std::shared_ptr<zunFldText> blank() const override { return std::make_shared<zunFldChoice>(); }
};
using zunFldChoicePtr = std::shared_ptr<zunFldChoice>;
