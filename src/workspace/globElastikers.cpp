// globElastikers.cpp — the elastickers' shared look.
#include "workspace/globElastikers.h"

#include "base/appIdentity.h"
#include "docframe/theTools.h"
#include "geometry/mathAndGraphics.h"
#include "workspace/toolElasticker.h"

namespace globElastikers {

QString fontName() { return globWksp::theFontSystem; }

// Built once, on the first call, as a function-local static, so the font name and fontSize are
// read at that moment; every later call answers the same object.
const someParams &sty() {
    static const someParams style = [] {
        someParams p({"font", fontName(), "size", fontSize, "align", 1, "color", 0});
        return p;
    }();
    return style;
}

QColor borderColor() { return mathAndGraphics::HSB(44, 70, 15); }
QColor paperColor() { return mathAndGraphics::HSB(40, 4, 100); }
QColor paperColorLighter() { return mathAndGraphics::HSB(40, 8, 92); }
QColor blankColor() { return mathAndGraphics::HSB(210, 70, 70); }

QColor stageColor(int stage) {
    static const double hsb[5][3] = {{260, 21, 97}, {320, 21, 94}, {16, 33, 96}, {60, 40, 88}, {96, 30, 90}};
    // A stage outside 0 … 4 takes stage 0's colour: stage 7 gives HSB(260, 21, 97).
    const auto &c = hsb[stage >= 0 && stage < 5 ? stage : 0];
    return mathAndGraphics::HSB(c[0], c[1], c[2]);
}

void init() {
    (void)sty();
    // Calling sty() first fixes the style at start-up, before the elasticker tool is put in its
    // slot.
    theTools::replaceTool(theTools::indexElasticker, toolElasticker::instance(), QStringLiteral("theElasticker"));
}

} // namespace globElastikers
