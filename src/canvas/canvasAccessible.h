// canvasAccessible.h — the canvas widget as assistive technologies (a screen reader such as Orca,
// through AT-SPI) see it: the whole interface is drawn on the one widget, so its named buttons
// (tool bars, section buttons, a dialog's buttons) and the text being edited are offered as its
// children, with their names, roles, states, places and, for the text, content, caret and selection.
#pragma once

class QAccessibleInterface;
class uiCanvasWidget;

namespace canvasAccessible {
// Makes canvas widgets answer with the interface below; once, any time before they are asked.
void install();
// The text being edited, or its caret, changed on the widget's canvas: assistive technologies are
// told (only while one listens).
void tellChanged(uiCanvasWidget *widget, bool focusMoved);
// The child that stands for the text being edited; none when no text has the keyboard.
QAccessibleInterface *editedText(uiCanvasWidget *widget);
} // namespace canvasAccessible
