// sectionsInstalled.cpp — every document these tests make has its sections' own views, as in the
// program, which installs them at start-up.
#include "workspace/sections/wkspSections.h"

namespace {
const bool installed = (wkspSections::install(), true);
} // namespace
