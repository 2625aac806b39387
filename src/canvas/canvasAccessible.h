// canvasAccessible.h — the canvas widget as assistive technologies (a screen reader such as Orca,
// through AT-SPI) see it: the whole interface is drawn on the one widget, so its named buttons
// (tool bars, section buttons, a dialog's buttons) and the text being edited are offered as its
// children, with their names, roles, states, places and, for the text, content, caret and selection.
#pragma once
#include <memory>
#include <vector>

class QAccessibleInterface;
class uiCanvas;
class uiCanvasWidget;
class uiSprite;

namespace canvasAccessible {
// Makes canvas widgets answer with the interface below; once, any time before they are asked.
void install();
// The text being edited, or its caret, changed on the widget's canvas: assistive technologies are
// told (only while one listens).
void tellChanged(uiCanvasWidget *widget, bool focusMoved);
// The child that has the keyboard: the bar button with the focus ring, else the text being edited;
// none when neither.
QAccessibleInterface *editedText(uiCanvasWidget *widget);
// The named buttons (and a dialog's other things to press) the keyboard goes through: a dialog's,
// else the tool and section bars'.
std::vector<std::shared_ptr<uiSprite>> barButtons(uiCanvas &canvas);
} // namespace canvasAccessible
