// zunList.cpp — the content list of a view.
#include "docframe/zunList.h"

#include "base/trace.h"
#include "docframe/zunObject.h"

void zunList::dump(const QString &indent) {
    trace::put(indent + QStringLiteral("<dump of zunview.CONTENT:>"));
    for (const auto &s : spList)
        if (auto obj = std::dynamic_pointer_cast<zunObject>(s)) obj->dump(indent + indent);
    trace::put(indent + QStringLiteral("<end>"));
}

std::shared_ptr<zunObject> zunList::getObj(int i) const {
    return std::dynamic_pointer_cast<zunObject>(get(i));
}

void zunList::orderToFront(const uiList &list) {
    // A copy: an object moving to the front may be in the very list being walked.
    const std::vector<uiSpritePtr> order = list.spList;
    for (const auto &s : order)
        if (auto obj = std::dynamic_pointer_cast<zunObject>(s)) obj->orderToFront(*this);
}

void zunList::orderToFrontInList(const std::shared_ptr<zunObject> &obj) {
    const uiSpritePtr s = obj;
    const int i = has(s);
    if (i < 0) return;
    removeBlindly(i);
    addBlindly(s);
}
