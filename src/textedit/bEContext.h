// bEContext.h — a memento of a text editor's selection, to put it back later (undo, references).
#pragma once
#include "textedit/uiTextEditor.h"
#include <memory>

class bEContext {
public:
    bEContext() = default;
    explicit bEContext(const std::shared_ptr<uiTextEditor> &editor) { snap(editor); }

    std::weak_ptr<uiTextEditor> ed;
    textLocator chBegin, chEnd;

    void snap(const std::shared_ptr<uiTextEditor> &editor);
    void apply(uiTextEditor &editor) const;
    void becomes(const bEContext &other) { *this = other; }
    void dump() const;
};
