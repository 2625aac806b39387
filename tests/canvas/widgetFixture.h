// widgetFixture.h — what the widget tests share: a picture library of plain rectangles whose names
// and sizes the test chooses, a canvas with an interface layer the test fills, reading the finder,
// and counting actions.
#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "canvas/clkIDmanagement.h"
#include "canvasFixture.h"
#include "store/appLibrary.h"
#include "store/appLibraryPacker.h"

struct testPicture {
    QString name;
    int w, h;
    QString fill = "#3366cc";
};

// Packs its pictures into a library of its own and loads it; the library is forgotten at the end.
class testLibrary {
public:
    explicit testLibrary(const std::vector<testPicture> &pictures) {
        QStringList paths;
        for (const auto &p : pictures) {
            const QString path = dir.filePath(p.name + ".svg");
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) return;
            f.write(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                            "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/></svg>")
                        .arg(p.w)
                        .arg(p.h)
                        .arg(p.fill)
                        .toUtf8());
            paths << path;
        }
        const QString lib = dir.filePath("lib.vPref");
        ok = appLibraryPacker::pack(paths, lib, &why) && zun::loadAppLibrary(lib, &why);
    }
    ~testLibrary() { zun::closeAppLibrary(); }
    testLibrary(const testLibrary &) = delete;
    testLibrary &operator=(const testLibrary &) = delete;

    QTemporaryDir dir;
    bool ok = false;
    QString why;
};

// The interface layer of a canvas, holding what the test adds to it.
struct widgetFixture : canvasFixture {
    std::shared_ptr<uiLayer> iface = std::make_shared<uiLayer>();
    std::shared_ptr<uiList> widgets = std::make_shared<uiList>();

    explicit widgetFixture(int w = 200, int h = 100) {
        canvas->setSize(w, h);
        canvas->theInterface = iface;
        iface->setSpriteVisible(widgets);
    }
    template <class T> std::shared_ptr<T> put(std::shared_ptr<T> s) {
        widgets->add(s);
        return s;
    }
    uiSpritePtr finderAt(int x, int y) { return canvas->locateInFinder(x, y); }
    QColor viewAt(int x, int y) { return canvas->bufferView->image().pixelColor(x, y); }
    void press(int x, int y) {
        canvas->platform.mouseDown = true;
        canvas->MouseDown(x, y);
    }
    void release(int x, int y) {
        canvas->platform.mouseDown = false;
        canvas->MouseUp(x, y);
    }
    void after(double microseconds) {
        now += microseconds;
        beat();
    }
};

struct actionCounter : ActionnABLE {
    int acted = 0;
    uiSprite *lastSender = nullptr;
    QVariant lastValue;
    void action(uiEvent &, uiSprite *sender, const QVariant &value) override {
        ++acted;
        lastSender = sender;
        lastValue = value;
    }
};
