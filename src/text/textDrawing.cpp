// textDrawing.cpp — drawing of laid-out text through the graphics wrapper.
#include "text/paragObj.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

void paragPresenter::drawOneLine(bGraphics &, textPresenter &, paragObj &, int, double, double, double) {}
void paragPresenter::draw(bGraphics &, textPresenter &, paragObj &, int, double, double, bool, double) {}
void textPresenter::draw(bGraphics &, double, double) { needRedraw = false; }
void textPresenter::drawSelection(bGraphics &, double, double, double, quint32, const textLocator &,
                                  const textLocator &) {}
void textPresenter::drawCaret(bGraphics &, double, double, bool, quint32, const textLocator &) {}
