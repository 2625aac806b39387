// textLocator.cpp — tracing of text positions.
#include "text/textLocator.h"
#include "base/trace.h"
#include "text/textStyle.h"

// Every caret field on one line, then the peeked text style's own text, or PEEK=NIL when there is
// none.
QString textLocator::toStr() const {
    return "CHLOC:[ch=" + QString::number(ch) + " line=" + QString::number(wrapLine) +
           " x=" + QString::number(x) + " y=" + QString::number(y) + " h=" + QString::number(h) +
           " parag=" + QString::number(pgiNo) + (inactive ? " inactive" : "") + "] " +
           (peekTxStyle ? peekTxStyle->toStr() : QStringLiteral("PEEK=NIL"));
}

// Sends the same line to the trace.
void textLocator::dump() const { trace::put(toStr()); }
