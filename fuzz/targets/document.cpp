// document.cpp — a whole story file opened as the program opens one: every stored class
// registered, the booklet's view put in, the workspace document built from the store with its
// views, each view drawn on a canvas. A story that opens must be saved again, that copy must open
// and save to the same bytes; every view's bounds stay finite numbers.
#include "fuzzTargets.h"

#include "app/devSupport.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "booklet/booklet.h"
#include "canvas/uiCanvas.h"
#include "docframe/zun.h"
#include "workspace/sections/wkspSections.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspView.h"

#include <QDir>
#include <cmath>

namespace fuzzTargets {

namespace {
void prepareOnce() {
    static const bool done = [] {
        wkspSections::install();
        booklet::install();
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        return true;
    }();
    (void)done;
    dialogs::install(std::make_shared<ScriptedDialogs>()); // nobody answers: every question is cancelled
    zun::hooks().makeWindow = nullptr;
}

bool finite(const bRect &r) {
    return std::isfinite(r.xy->x) && std::isfinite(r.xy->y) && std::isfinite(r.wh->x) && std::isfinite(r.wh->y);
}

// Opens path; none when the document was refused.
std::shared_ptr<wkspDocument> open(const QString &path) {
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructOpen(path)) return nullptr;
    return doc;
}

// Draws every view; a problem, or empty.
QString drawViews(const std::shared_ptr<wkspDocument> &doc) {
    for (int i = 1; i <= doc->viewCount(); ++i) {
        const auto &view = doc->viewAt(i);
        if (!view) continue;
        const auto canvas = devConsole::offscreenCanvas(doc, view);
        canvas->forceRedraw = true;
        canvas->drawOwn();
        if (!finite(view->getBounds()))
            return QStringLiteral("view %1 (%2) has bounds that are not finite numbers").arg(i).arg(view->codeOfView);
    }
    return {};
}
} // namespace

QString document(const uint8_t *data, size_t size) {
    prepareOnce();
    const QString path = writeScratch(QStringLiteral("input.pim"), bytesOf(data, size));
    if (path.isEmpty()) return {};
    const auto doc = open(path);
    if (!doc) return {};
    const QString first = QDir(scratchFolder()).filePath(QStringLiteral("first.pim"));
    const QString second = QDir(scratchFolder()).filePath(QStringLiteral("second.pim"));
    if (!doc->writeCopy(first)) return QStringLiteral("a story that opened cannot be saved");
    const auto again = open(first);
    if (!again) return QStringLiteral("the saved story does not open");
    if (!again->writeCopy(second)) return QStringLiteral("the saved story, opened, cannot be saved");
    if (readWhole(first) != readWhole(second))
        return QStringLiteral("the saved story, opened and saved again, gives other bytes");
    // Drawn last: a view shown on a canvas keeps its scroll for that canvas's size.
    return drawViews(doc);
}

} // namespace fuzzTargets
