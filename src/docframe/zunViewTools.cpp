// zunViewTools.cpp — the tool centre as the views see it.
#include "docframe/zunViewTools.h"

namespace zunViewTools {
namespace {
centre &installed() {
    static centre c;
    return c;
}
} // namespace

void install(centre c) { installed() = std::move(c); }

uiSpritePtr current() { return installed().current ? installed().current() : nullptr; }

void setCurrent(const uiSpritePtr &tool) {
    if (installed().setCurrent) installed().setCurrent(tool);
}

uiSpritePtr tool(named which) { return installed().tool ? installed().tool(which) : nullptr; }

} // namespace zunViewTools
