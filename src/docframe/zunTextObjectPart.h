// zunTextObjectPart.h — a text editor that is part of a document object (a card field's value or
// label): built from a style dictionary and a position, and bound to a text kept in its owner's
// stored rows, so that every edit changes the stored text in place and saving the document saves it.
#pragma once
#include "text/pTextPresenter.h"
#include "textedit/zunTextEditor.h"

class zunTextObjectPart : public zunTextEditor {
public:
    // An empty text in the styles of params, at loc; edits go to history when one is given, else
    // to the history of the document whose canvas the event comes from.
    zunTextObjectPart(const someParams &params, const bPoint &loc,
                      std::shared_ptr<undoStack> history = nullptr);

    // Binds the editor to the text stored under name in its owner's rows (resp, a document object),
    // at loc. Without one, a new stored text is made there, taking the editor's current text. False,
    // with the editor's text left unbound, when the owner is not stored or name holds something
    // that is no text (kept untouched).
    bool linkStuff(const QString &name, const bPoint &loc);
    // The stored text the editor is bound to; none while unbound.
    std::shared_ptr<pTextPresenter> storedText() const;

    // A copy with a text of its own (a value, not shared), unbound, not editing.
    virtual std::shared_ptr<zunTextObjectPart> clone() const;
    virtual void becomes(const zunTextObjectPart &other);
    // The text is drawn in its owner's view: the view's zoom and scroll turn the mouse into it.
    const bGContext *mouseContext(uiEvent &event) const override;
    // A key that moves the caret brings it into the view; Page Up and Page Down scroll the view as
    // far as the caret went, so that it keeps its place on the screen.
    bool keyDown(uiEvent &event, const QString &key) override;
    // For assistive technologies: a card field's text is named by its label, another text (the
    // manuscript's page) by its view.
    QString accessibleName() const override;

protected:
    // A page is most of the part of the view between its panels.
    double pageHeight(uiEvent &event) const override;

private:
    std::weak_ptr<pTextPresenter> stored;
};
using zunTextObjectPartPtr = std::shared_ptr<zunTextObjectPart>;
