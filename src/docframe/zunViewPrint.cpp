// zunViewPrint.cpp — printing a view with its header and footer, the page setup, the picture export
// and the text export's header.
#include "docframe/zunView.h"

#include "geometry/bGraphics.h"

void zunView::print(uiEvent &) {}

void zunView::printSetup(uiEvent &) {}

std::unique_ptr<bGraphics> zunView::printPrepare(uiEvent &) { return nullptr; }

void zunView::printPages(uiEvent &, bGraphics &) {}

void zunView::printHeaders(uiEvent &, bGraphics &) {}

void zunView::printSetupInternal(uiEvent &) {}

bPicturePtr zunView::exportAsPNG(uiEvent &) { return nullptr; }

QString zunView::makeExportTXTHeader(uiEvent &) { return QString(); }
