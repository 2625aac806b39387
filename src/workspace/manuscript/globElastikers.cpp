// globElastikers.cpp — the elastickers' shared look.
#include "workspace/manuscript/globElastikers.h"

#include "base/appIdentity.h"
#include "docframe/theTools.h"
#include "geometry/mathAndGraphics.h"
#include "workspace/globPlan.h"
#include "workspace/manuscript/toolElasticker.h"

namespace globElastikers {

// The system font is also the elasticker labels' font.
QString fontName() { return globWksp::theFontSystem; }

const someParams &sty() {
    // The style is built once, on the first call, and every later call returns the same object.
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

// Stages outside 0 … 4 fall back to stage 0; for example, stageColor(7) is the same as
// stageColor(0).
QColor stageColor(int stage) { return globPlan::sectionColor(stage >= 0 && stage < 5 ? stage : 0); }

void init() {
    (void)sty();
    // theElasticker is set only when replaceTool reports that the tool took its place at
    // indexElasticker.
    if (theTools::replaceTool(theTools::indexElasticker, toolElasticker::instance()))
        theTools::theElasticker = toolElasticker::instance();
}

} // namespace globElastikers
