// novelProject.h — a saved project whose manuscript holds the generated novel, saved with the
// manuscript on screen, and opened again up to its first draw on a 1280 × 800 canvas.
#pragma once
#include "novel.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "text/paragStyle.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/sections/wkspSections.h"
#include "workspace/wkspDocument.h"

#include <QTemporaryDir>
#include <map>
#include <memory>

namespace {

inline void prepareProjects() {
    static bool done = false;
    if (done) return;
    done = true;
    dialogs::install(std::make_shared<ScriptedDialogs>());
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    zun::hooks() = {};
    wkspSections::install();
}

// The novel in the manuscript's styles: chapter titles in the chapter style, the rest as text.
inline void fillWithNovel(wkspPage &page, int words) {
    auto &text = *page.myEditor->src;
    text.chopInParags(novel(words));
    auto chapter =
        textUtils::someParams2paragStyle(&page.styles[wkspPage::styleChapter], nullptr, nullptr, nullptr);
    for (auto &p : text.chops)
        if (p->xtractData().startsWith("# ")) p->pStyle = chapter;
    text.recalcAfter(true);
}

// A saved project of that many words, made once per size; empty when it could not be made.
inline QString projectPath(int words) {
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (const auto it = made.find(words); it != made.end()) return it->second;
    QString &path = made[words];
    prepareProjects();
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructNew(1)) return path;
    auto view = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
    if (!view) return path;
    fillWithNovel(*view->thePage, words);
    for (int i = 1; i <= doc->viewCount(); ++i) // saved with the manuscript on screen
        if (doc->viewAt(i) == doc->editView()) doc->setCurrentView(i);
    const QString file = dir.filePath(QString("novel%1.pim").arg(words));
    if (doc->saveAsPath(file)) path = file;
    return path;
}

struct shownProject {
    std::shared_ptr<wkspDocument> doc;
    uiCanvasPtr canvas = uiCanvas::create(1280, 800);
    std::shared_ptr<wkspEditView> view;
};

// Opens the project on the view it was saved with (which must be its manuscript) and draws it once.
inline bool openAndDraw(shownProject &s, const QString &path) {
    s.doc = std::make_shared<wkspDocument>();
    if (!s.doc->constructOpen(path)) return false;
    s.view = std::dynamic_pointer_cast<wkspEditView>(s.doc->viewByID(s.doc->savedActive().viewID));
    if (!s.view) return false;
    s.canvas->sleep();
    s.canvas->undoHost = s.doc;
    s.canvas->theDocument = s.view;
    uiEvent e(s.canvas);
    s.view->viewEntering(e);
    s.canvas->forceRedraw = true;
    s.canvas->drawOwn();
    return true;
}

// The story's length in characters.
inline int storyLength(const shownProject &s) { return s.view->thePage->myEditor->src->length(); }

} // namespace
