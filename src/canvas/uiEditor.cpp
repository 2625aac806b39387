// uiEditor.cpp — the editor base has no behaviour of its own beyond its defaults.
#include "canvas/uiEditor.h"
