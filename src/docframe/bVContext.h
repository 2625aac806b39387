// bVContext.h — a place in a document: which view, and which page of it. Undo records keep one so
// that undoing returns to where the edit was made, and the document activates views by it.
#pragma once
#include <QtGlobal>
#include <memory>

class bVContext {
public:
    bVContext() = default;
    bVContext(qint32 view, qint32 page) : viewID(view), pageID(page) {}

    qint32 viewID = 0;
    qint32 pageID = -999; // -999: no page to set

    void becomes(const bVContext &other) {
        viewID = other.viewID;
        pageID = other.pageID;
    }
};
using bVContextPtr = std::shared_ptr<bVContext>;
