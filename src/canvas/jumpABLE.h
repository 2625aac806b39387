// jumpABLE.h — a remembered place in a document that a reference button jumps back to (the find
// module's jump context implements it).
#pragma once
#include <QMetaType>
#include <memory>

class uiEvent;

class jumpABLE {
public:
    virtual ~jumpABLE() = default;
    virtual void jumpNow(uiEvent &event) = 0;
};
using jumpABLEPtr = std::shared_ptr<jumpABLE>;
Q_DECLARE_METATYPE(jumpABLEPtr)
