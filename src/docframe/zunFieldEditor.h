// zunFieldEditor.h — the label or value editor of a card field: after every edit, undone or redone
// too, it tells the field, which works out its bounds again and lets its view re-lay the card; when
// it loses the keyboard, however that happens, it tells the field too, which takes a changed label
// as the field's own name.
#pragma once
#include "docframe/zunTextObjectPart.h"

class zunFieldEditor : public zunTextObjectPart {
public:
    using zunTextObjectPart::zunTextObjectPart;

    std::shared_ptr<zunTextObjectPart> clone() const override;
    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override;
    void focusLoosing(uiEvent &event) override;
    // A card's label and the text a card comes with are the program's: a paragraph that reads as
    // one of its texts, in either language, is not checked for spelling; the pupil's own are.
    void marksMade(textMarksABLE &marks) override;

protected:
    void recordEdit(uiEvent &event, editKind kind, int at, const std::shared_ptr<textObj> &removed, int inserted,
                    int caretBefore) override;

private:
    void tellField(uiEvent &event);
};
