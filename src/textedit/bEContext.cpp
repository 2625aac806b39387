// bEContext.cpp — editor selection mementos.
#include "textedit/bEContext.h"
#include "base/trace.h"

// A null editor clears ed but leaves the previously snapped locators in place.
void bEContext::snap(const std::shared_ptr<uiTextEditor> &editor) {
    ed = editor;
    if (!editor) return;
    chBegin = editor->chBegin;
    chEnd = editor->chEnd;
}

// An inactive end restores just a caret; otherwise the selection runs from chEnd to chBegin.
void bEContext::apply(uiTextEditor &editor) const {
    if (chEnd.inactive)
        editor.setCaret(chBegin.ch);
    else
        editor.selectText(chEnd.ch, chBegin.ch);
}

void bEContext::dump() const {
    trace::put("******--bEContext--");
    trace::put(chBegin.toStr());
    trace::put(chEnd.toStr());
    trace::put("******-------------");
}
