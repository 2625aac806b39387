// devSupport.cpp — the console commands' dialogs and offscreen canvas.
#include "app/devSupport.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "docframe/zunDocument.h"

namespace devConsole {

void consoleDialogs::alert(Icon, const QString &title, const QString &message) {
    err << (message.isEmpty() ? title : message) << "\n" << Qt::flush;
}

int consoleDialogs::question(Icon, const QString &message, const QString &explanation, const QString &,
                             const QString &, const QString &) {
    err << message << "\n";
    if (!explanation.isEmpty()) err << explanation << "\n";
    err << Qt::flush;
    return answer;
}

std::shared_ptr<uiCanvas> offscreenCanvas(const std::shared_ptr<zunDocument> &doc,
                                          const std::shared_ptr<uiLayer> &view) {
    const auto canvas = uiCanvas::create(1280, 800);
    canvas->sleep();
    canvas->undoHost = doc;
    if (view) canvas->theDocument = view;
    return canvas;
}

} // namespace devConsole
