// uiField.h — a single-line entry field: a text editor with a caption, whose Tab, Return and
// Enter go to its owner and whose Escape gives the keyboard back.
#pragma once
#include "text/textStyle.h"
#include "textedit/uiTextEditor.h"

class uiField : public uiTextEditor {
public:
    uiField(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
            std::weak_ptr<ActionnABLE> boss);

    std::weak_ptr<ActionnABLE> boss;
    int marge = 2;
    int fldHeight = 0;
    textMetrics label;
    QString lastText;

    bool keyDown(uiEvent &event, const QString &key) override;
};
