// viewWindow.cpp — not a test: opens the test view of rectangles in a real window with its tool bar
// panel, its scroll bars, a selection rectangle being drawn and a button's hint, for a look by eye
// (for instance under xvfb with a screenshot). Quits by itself after the seconds given, 30 by default.
#include "rectView.h"
#include "rectViewPanel.h"

#include "canvas/uiCanvasWidget.h"
#include "docframe/theTools.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    pValueTypes::registerAll();
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    programPictures pictures(QStringLiteral(PIM_SOURCE_DIR));
    if (!pictures.ok) {
        std::fprintf(stderr, "pictures: %s\n", qPrintable(pictures.why));
        return 1;
    }
    theTools::initTheTools();
    theTools::setTool(theTools::theSelecting);
    auto doc = std::make_shared<rectDocument>();
    if (!doc->constructNew(1)) return 1;

    QMainWindow window;
    auto *widget = new uiCanvasWidget(&window);
    window.setCentralWidget(widget);
    window.setGeometry(0, 0, 1280, 800);
    window.show();
    app.processEvents();
    const uiCanvasPtr canvas = widget->canvas();
    canvas->undoHost = doc;
    auto view = doc->rects;
    canvas->theDocument = view;
    rectViewPanel around(canvas);

    // Cards of friendly colours in rows.
    const QColor colours[] = {0x7FB3E6, 0xF6C35B, 0x8BD17C, 0xF29C8F, 0xB79CE8, 0x6FD0C8};
    for (int i = 0; i < 18; ++i) {
        auto r = rectObject::make(120 + (i % 6) * 170, 150 + (i / 6) * 150, 120, 80, rectObject::Kind::plain,
                                  colours[(i * 5) % 6]);
        view->contentObjectInsert(r, -1);
    }
    view->recalcBounds();
    canvas->forceRedraw = true;

    QTimer::singleShot(300, [&] {
        // A selection rectangle being drawn over two cards, the button still held.
        canvas->platform.mouseDown = true;
        canvas->MouseDown(560, 330);
        canvas->platform.mouseX = 790, canvas->platform.mouseY = 470;
        canvas->MouseDrag(790, 470);
        // The pointer rests on the copy button: its hint shows, again every two seconds.
        uiEvent e(canvas);
        around.copy->mouseEnter(e);
        canvas->forceRedraw = true;
    });
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
        uiEvent e(canvas);
        around.copy->mouseEnter(e);
    });
    again.start(2000);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    std::printf("showing\n");
    std::fflush(stdout);
    return app.exec();
}
