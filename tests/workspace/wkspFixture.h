// wkspFixture.h — a workspace document in a stand-in window whose canvas (800 × 600 unless told,
// clock driven by the test) is the document's own, scripted dialogs, stand-in tools, and a
// picture library of plain rectangles for the section buttons (each picture its own colour).
#pragma once
#include "../docframe/rectView.h"
#include "canvas/globWkspDisplays.h"
#include "docframe/docTexts.h"
#include "docframe/zunWindowHost.h"
#include "store/appLibrary.h"
#include "store/appLibraryPacker.h"
#include "workspace/btnWkspSections.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspView.h"
#include "workspace/wkspViews.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A window that is only its canvas.
class canvasWindow : public zunWindowHost {
public:
    // Each window call either records the title or answers from the canvas. The frame is the
    // canvas's size at the origin, the window is always shown, and closing always succeeds.
    explicit canvasWindow(uiCanvasPtr c) : c_(std::move(c)) {}
    void setTitle(const QString &t) override { title_ = t; }
    QString title() const override { return title_; }
    void setModifiedMark(bool) override {}
    QRect frame() const override { return {0, 0, c_->width(), c_->height()}; }
    void showMaximizedWindow() override {}
    bool isShown() const override { return true; }
    void bringToFront() override {}
    bool closeWindow() override { return true; }
    std::shared_ptr<uiCanvas> canvas() const override { return c_; }

private:
    uiCanvasPtr c_;
    QString title_;
};

// The section pictures as rectangles: "zone CODE" blue-ish, " ina" grey, shadows black; the zoom
// scale (65 × 28) and a tool's frame (36 × 36).
struct sectionPictures {
    // Grey for the inactive " ina" pictures and blue for the others, so one pixel tells which kind
    // was drawn.
    static QColor zoneColour(bool ina) { return ina ? QColor(0x808080) : QColor(0x2266EE); }
    QTemporaryDir dir;
    bool ok = false;
    sectionPictures() {
        QStringList paths;
        // Writes one SVG rectangle of the given size and colour. A file that cannot be opened is
        // skipped and left out of the library.
        const auto add = [&](const QString &name, int w, int h, const QColor &c) {
            const QString path = dir.filePath(name + ".svg");
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) return;
            f.write(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                            "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/></svg>")
                        .arg(w)
                        .arg(h)
                        .arg(c.name())
                        .toUtf8());
            paths << path;
        };
        for (const char *code : {"PROCESS", "PROJECT", "CHAR", "VOCA", "PLAN", "EDIT", "LAYOUT3"}) {
            add(QString("zone %1").arg(code), 64, 76, zoneColour(false));
            add(QString("zone %1 ina").arg(code), 64, 76, zoneColour(true));
        }
        for (const char *code : {"PROCESS", "PROJECT", "LIDB", "PLAN", "EDIT", "LAYOUT3"})
            add(QString("shadow %1").arg(code), 64, 76, QColor(Qt::black));
        add("ico ZOOMSCALE1.1", 65, 28, QColor(0x33AA33));
        add("btn tool 0", 36, 36, QColor(0xDDDDDD));
        const QString lib = dir.filePath("lib.vPref");
        // ok is true only when packing and loading the library both succeed. The destructor closes
        // the library again.
        ok = appLibraryPacker::pack(paths, lib, nullptr) && zun::loadAppLibrary(lib, nullptr);
    }
    ~sectionPictures() { zun::closeAppLibrary(); }
};

class WorkspaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        pValueTypes::registerAll();
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        dialogs::install(script);
        docTexts::setInterfaceLanguage(0);
        zun::hooks() = {};
        // Each document that asks for a window gets one on the fixture's single canvas and becomes
        // that canvas's undo host, so undo and redo on the canvas act on it.
        zun::hooks().makeWindow = [this](const std::shared_ptr<zunDocument> &d) {
            canvas->undoHost = d;
            return std::make_shared<canvasWindow>(canvas);
        };
        // The canvas clock reads now, so time moves only when press and release move it.
        canvas->setClock([this] { return now; });
        canvas->sleep();
        tools.install();
        // Panel heights of 0 leave the whole canvas to the view.
        globWksp::topPanelHeight = globWksp::botPanelHeight = 0;
    }
    // Clears the view maker and the hooks, and puts back the real Qt dialogs.
    void TearDown() override {
        wkspViews::setMaker(nullptr);
        zun::hooks() = {};
        dialogs::installQtDialogs();
    }

    std::shared_ptr<wkspDocument> newDocument() {
        auto d = std::make_shared<wkspDocument>();
        EXPECT_TRUE(d->constructNew(1));
        return d;
    }
    std::shared_ptr<wkspDocument> open(const QString &p) {
        auto d = std::make_shared<wkspDocument>();
        // Expects construction to succeed, and still returns the document when it does not.
        EXPECT_TRUE(d->constructOpen(p));
        return d;
    }
    QString saveAs(wkspDocument &d, const QString &name) {
        // The file answer is queued before saving, because saveAs asks for the place.
        script->fileAnswers.push_back(dir.filePath(name));
        EXPECT_TRUE(d.saveAs());
        return dir.filePath(name);
    }
    // The canvas's draw event, which tests pass to every call that needs an event.
    uiEvent &event() { return *canvas->eventDraw; }
    void redraw() {
        canvas->forceRedraw = true;
        canvas->drawOwn();
    }
    void press(int x, int y) {
        // Each press moves the clock 300000 ahead and each release 20000, so events carry rising
        // times set by the test.
        now += 300000;
        canvas->platform.mouseDown = true;
        canvas->MouseDown(x, y);
    }
    void release(int x, int y) {
        now += 20000;
        canvas->platform.mouseDown = false;
        canvas->MouseUp(x, y);
    }
    QColor pixel(int x, int y) { return canvas->bufferView->image().pixelColor(x, y); }
    // The index of the view of that zone key; 0 when none.
    static int indexOf(const wkspDocument &d, const QString &zone) {
        return d.viewID2index(d.viewByName(zone));
    }

    // Starts at 1e9 and only grows through press and release.
    double now = 1e9;
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(800, 600);
    standInTools tools;
    QTemporaryDir dir;
};
