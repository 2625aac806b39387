// zunList.h — the ordered content list of a view: document objects in drawing order (later is
// drawn over earlier), with the moves that bring objects to the front.
#pragma once
#include "canvas/uiList.h"

#include <QString>
#include <memory>

class zunObject;

class zunList : public uiList {
public:
    // Writes the list and each object's own dump (indent doubled) to the trace.
    virtual void dump(const QString &indent);
    std::shared_ptr<zunObject> getObj(int i) const; // none outside the list or for other sprites
    std::shared_ptr<zunObject> getObjBlindly(int i) const { return getObj(i); }
    // Each object of list, in its order, brings itself to the front of this list.
    virtual void orderToFront(const uiList &list);
    // Moves obj to the end when it is in the list.
    virtual void orderToFrontInList(const std::shared_ptr<zunObject> &obj);
};
using zunListPtr = std::shared_ptr<zunList>;
