// zunView.cpp — what document objects ask of their view.
#include "docframe/zunView.h"

#include "base/trace.h"
#include "docframe/zunObject.h"
#include "store/ddDepot.h"

zunView::zunView(ddIDPtr id) : privID(std::move(id)) {
    if (!privID || privID->no() == 0) trace::put(QStringLiteral("zunView: a view without a stored object"));
}

void zunView::newIDforObject(const std::shared_ptr<zunObject> &obj) {
    if (!obj) return;
    obj->myView = std::dynamic_pointer_cast<zunView>(weak_from_this().lock());
    const ddDepotPtr depot = privID ? privID->dd() : nullptr;
    if (!depot) {
        trace::put(QStringLiteral("newIDforObject: the view has no store, ") + obj->myName() +
                   QStringLiteral(" stays as it is"));
        return;
    }
    const ddIDPtr id = obj->pID();
    if (id && id->no() != 0) {
        if (id->belongsTo(*depot)) return;
        trace::put(QStringLiteral("WARNING this zunObject COMES FROM ANOTHER DOCUMENT!!!"));
        obj->linkNone();
    }
    obj->setPID(depot->asIDsystem());
}

bool zunView::scrollForEditor(uiEvent &, const bRectPtr &, uiEditor *) { return false; }
