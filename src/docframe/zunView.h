// zunView.h — one page of a document that shows document objects: here only what the objects
// themselves ask of their view (their identity in the store, scrolling an editor into sight);
// concrete views add the content, the selection, the tools and the edit commands.
#pragma once
#include "canvas/uiLayer.h"
#include "geometry/bRect.h"
#include "store/ddID.h"

#include <memory>

class uiEditor;
class zunObject;

class zunView : public uiLayer {
public:
    // A view always belongs to a stored object: with no identifier it can give none to its objects.
    explicit zunView(ddIDPtr id);

    ddIDPtr privID; // the view's own object in the store

    virtual qint32 pID() const { return privID ? privID->no() : 0; }
    // The object joins this view and is bound to an identifier of this view's store: a fresh one
    // when it has none or when its identifier belongs to another store.
    virtual void newIDforObject(const std::shared_ptr<zunObject> &obj);
    // Brings rect, or the caret of editor, into sight; true when the view scrolled. This view does
    // not scroll: views with a scrolling context answer it.
    virtual bool scrollForEditor(uiEvent &event, const bRectPtr &rect, uiEditor *editor);
};
using zunViewPtr = std::shared_ptr<zunView>;
