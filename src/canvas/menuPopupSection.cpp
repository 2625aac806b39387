// menuPopupSection.cpp — menu separators.
#include "canvas/menuPopupSection.h"

menuPopupSection::menuPopupSection(double top) : y(top), bounds(0, top, 0, height) {}
