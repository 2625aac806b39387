// rectViewPanel.h — the test view's surroundings on its canvas: the program's own pictures packed into
// a library of their own, a tool bar panel at the top with the selection, text and pan tools, the
// edit buttons, undo and redo and the recentre button, a hint display, and both scroll bars. Used
// by the tests and by the window that shows the test view for a look by eye.
#pragma once
#include "base/appIdentity.h"
#include "base/globWksp.h"
#include "canvas/btnCentering.h"
#include "canvas/btnCutCopyPasteDup.h"
#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnScroller.h"
#include "canvas/btnUndoRedo.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "docframe/theTools.h"
#include "docframe/zun.h"
#include "store/appLibrary.h"
#include "store/appLibraryPacker.h"

#include <QDir>
#include <QTemporaryDir>

// Packs every picture of resources/pictures into a library and loads it; forgotten at the end.
class programPictures {
public:
    explicit programPictures(const QString &sourceRoot) {
        const QDir folder(sourceRoot + QStringLiteral("/resources/pictures"));
        QStringList paths;
        for (const QString &name : folder.entryList({QStringLiteral("*.svg")}, QDir::Files))
            paths << folder.filePath(name);
        const QString lib = dir.filePath(QStringLiteral("appLib.vPref"));
        ok = appLibraryPacker::pack(paths, lib, &why) && zun::loadAppLibrary(lib, &why);
    }
    ~programPictures() { zun::closeAppLibrary(); }
    programPictures(const programPictures &) = delete;
    programPictures &operator=(const programPictures &) = delete;

    QTemporaryDir dir;
    bool ok = false;
    QString why;
};

// The interface layer of a canvas holding the panel and the scroll bars. The tools must have been
// made (theTools::initTheTools) before.
struct rectViewPanel {
    static constexpr int buttonsHeight = 38;
    std::shared_ptr<uiLayer> iface = std::make_shared<uiLayer>();
    std::shared_ptr<uiList> widgets = std::make_shared<uiList>();
    std::shared_ptr<btnPanel> panel = std::make_shared<btnPanel>(buttonsHeight);
    std::shared_ptr<btnGroup> bar = std::make_shared<btnGroup>(2, 0, 1, 2);
    btnToolPtr selecting, texting, panning;
    std::shared_ptr<btnCutCopyPasteDup> cut, copy, paste, trash;
    std::shared_ptr<btnUndoRedo> undo, redo;
    std::shared_ptr<btnCentering> recentre;
    std::shared_ptr<btnScroller> across, down; // without responder: they scroll the view shown

    explicit rectViewPanel(const uiCanvasPtr &canvas) {
        globWksp::theFontWriting = QStringLiteral("DejaVu Sans");
        globWksp::initRollOverDisplays();
        const auto hints = globWksp::ROtoptoolDisplay;
        const auto mu = [](const char *key) { return globWksp::MU(QString::fromLatin1(key)); };
        selecting = theTools::newBtnForTool(QStringLiteral("mode SELECT"), theTools::theSelecting, hints,
                                            mu("ro select"));
        texting =
            theTools::newBtnForTool(QStringLiteral("mode TEXT"), theTools::theEditing, hints, mu("ro text"));
        panning =
            theTools::newBtnForTool(QStringLiteral("mode PAN"), theTools::thePanning, hints, mu("ro nav"));
        cut = std::make_shared<btnCutCopyPasteDup>(1, hints);
        copy = std::make_shared<btnCutCopyPasteDup>(2, hints);
        paste = std::make_shared<btnCutCopyPasteDup>(3, hints);
        trash = std::make_shared<btnCutCopyPasteDup>(5, hints);
        undo = std::make_shared<btnUndoRedo>(true, hints);
        redo = std::make_shared<btnUndoRedo>(false, hints);
        recentre = std::make_shared<btnCentering>(hints);

        bar->setMarges(12, 0);
        for (const auto &b : {selecting, texting, panning})
            bar->addButton(b);
        bar->addSpace(18);
        for (const auto &b : {cut, copy, paste, trash})
            bar->addButton(b);
        bar->addSpace(18);
        bar->addButton(undo);
        bar->addButton(redo);
        bar->addSpace(18);
        bar->addButton(recentre);
        panel->add(bar);

        // Both bars run from the canvas's edge on their axis; the vertical one's upper end zone
        // reaches under the panel, which covers it.
        across = std::make_shared<btnScroller>(std::weak_ptr<scrollABLE>(), 24, 24 + 15, 0);
        down = std::make_shared<btnScroller>(std::weak_ptr<scrollABLE>(), panel->height() + 24, 24 + 15, 1);
        canvas->theInterface = iface;
        iface->setSpriteVisible(widgets);
        widgets->add(across);
        widgets->add(down);
        widgets->add(panel);
        globWksp::topPanelHeight = panel->height();
        globWksp::botPanelHeight = 0;
        layOut(canvas->width(), canvas->height());
    }
    ~rectViewPanel() {
        globWksp::topPanelHeight = 0;
        globWksp::ROtoptoolDisplay.reset();
        globWksp::ROzoneDisplay.reset();
    }
    // The bars along the bottom and the right edge.
    void layOut(int w, int h) {
        across->setBounds(0, h - 15, w, 16);
        down->setBounds(w - 15, 0, 16, h);
    }
};
