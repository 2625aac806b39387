// zunViewTools.h — what a view asks of the program's tool centre: the current tool, making a tool
// current, and the few tools a view substitutes or forces by itself. The tool centre installs
// itself here when it is built; until then a view has no tools and leaves tools alone.
#pragma once
#include "canvas/uiSprite.h"

#include <functional>

namespace zunViewTools {

enum class named { selecting, editing, panning, zooming };

struct centre {
    std::function<uiSpritePtr()> current;
    std::function<void(const uiSpritePtr &)> setCurrent;
    std::function<uiSpritePtr(named)> tool;
};

void install(centre c);
uiSpritePtr current();                    // none without a tool centre
void setCurrent(const uiSpritePtr &tool); // nothing without a tool centre
uiSpritePtr tool(named which);            // none without a tool centre

} // namespace zunViewTools
