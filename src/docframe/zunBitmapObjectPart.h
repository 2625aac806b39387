// zunBitmapObjectPart.h — a picture editor that is part of a document object (a card's picture
// field): bound to the picture kept in its owner's stored rows, so every change of picture changes
// the stored value in place and saving the document saves it.
#pragma once
#include "docframe/zunBitmapEditor.h"

class zunBitmapObjectPart : public zunBitmapEditor {
public:
    using zunBitmapEditor::zunBitmapEditor;

    // Binds the editor to the picture stored under name in its owner's rows (resp, a document
    // object), with its frame at loc. Without one, a new stored picture is made there, taking the
    // editor's current picture. False, the editor's picture left unbound, when the owner is not
    // stored or name holds something that is no picture (kept untouched).
    bool linkStuff(const QString &name, const bPoint &loc);
    // The stored picture the editor is bound to; none while unbound.
    pBitmapPtr storedPicture() const;

    std::shared_ptr<uiBitmapEditor> clone() const override;
    // Text typed while the picture has the keyboard is no picture's: it goes on to the view, which
    // gives it to the field the pupil is writing in.
    bool keyDown(uiEvent &event, const QString &key) override;

private:
    std::weak_ptr<pBitmap> stored;
};
using zunBitmapObjectPartPtr = std::shared_ptr<zunBitmapObjectPart>;
