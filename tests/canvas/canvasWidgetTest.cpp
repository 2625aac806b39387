// canvasWidgetTest.cpp — the canvas in a real widget under the offscreen platform, driven with
// QTest events: clicks and double clicks, drags, keys through the key table, Tab, the wheel.
#include "canvas/uiCanvasWidget.h"
#include "canvasFixture.h"

#include "text/bClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
struct widgetFixture {
    double now = 1e9;
    Log log = std::make_shared<QStringList>();
    uiCanvasWidget widget;
    std::shared_ptr<fakeLayer> document = std::make_shared<fakeLayer>("document", log);
    std::shared_ptr<fakeSprite> sprite = std::make_shared<fakeSprite>("s", log, 10, 10, 60, 40);

    widgetFixture() {
        logHover = false;
        widget.resize(200, 100);
        widget.show();
        const uiCanvasPtr &c = widget.canvas();
        c->setClock([this] { return now; });
        c->sleep();
        c->theDocument = document;
        document->setSpriteVisible(sprite);
        sprite->takesKeys = true;
        sprite->takesWheel = true;
        c->forceRedraw = true;
        c->drawOwn();
    }
    QStringList take() {
        QStringList l = *log;
        log->clear();
        return l;
    }
    void wheel(QPoint angle) {
        QWheelEvent e(QPointF(20, 20), widget.mapToGlobal(QPointF(20, 20)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &e);
    }
};
} // namespace

TEST(CanvasWidget, ClicksAndADoubleClickReachTheSpriteUnderThePointer) {
    widgetFixture f;
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Where the platform sends both the second press and the double-click event, the canvas counts
    // the presses itself and ignores the double-click event.
    f.now += 100000;
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(21, 20));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(21, 20), f.widget.mapToGlobal(QPointF(21, 20)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &dbl);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(21, 20));
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(150, 80)); // nothing there
    EXPECT_EQ(f.take(),
              QStringList({"s down 0", "s up over", "s down 1", "s up over", "s double", "document down"}));
}

TEST(CanvasWidget, ADoubleClickEventInPlaceOfTheSecondPressIsThatPress) {
    widgetFixture f;
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    f.now += 100000;
    // Under X11 the second press arrives only as the double-click event.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(21, 20), f.widget.mapToGlobal(QPointF(21, 20)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &dbl);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(21, 20));
    EXPECT_EQ(f.take(), QStringList({"s down 0", "s up over", "s down 1", "s up over", "s double"}));
}

TEST(CanvasWidget, DragsWhileTheButtonIsHeld) {
    widgetFixture f;
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 25), f.widget.mapToGlobal(QPointF(30, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &move);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 25));
    EXPECT_EQ(f.take(), QStringList({"s down 0", "s drag 30,25", "s up over"}));
}

TEST(CanvasWidget, KeysArriveThroughTheKeyTable) {
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        uiKey code;
    };
    const KeyCase cases[] = {
        {Qt::Key_Left, Qt::NoModifier, uiKey::Left},
        {Qt::Key_Right, Qt::NoModifier, uiKey::Right},
        {Qt::Key_Up, Qt::NoModifier, uiKey::Up},
        {Qt::Key_Down, Qt::NoModifier, uiKey::Down},
        {Qt::Key_Home, Qt::NoModifier, uiKey::Home},
        {Qt::Key_End, Qt::NoModifier, uiKey::End},
        {Qt::Key_PageUp, Qt::NoModifier, uiKey::PageUp},
        {Qt::Key_PageDown, Qt::NoModifier, uiKey::PageDown},
        {Qt::Key_Return, Qt::NoModifier, uiKey::Return},
        {Qt::Key_Enter, Qt::KeypadModifier, uiKey::Enter},
        {Qt::Key_Escape, Qt::NoModifier, uiKey::Escape},
        {Qt::Key_Backspace, Qt::NoModifier, uiKey::Backspace},
        {Qt::Key_Delete, Qt::NoModifier, uiKey::Delete},
        {Qt::Key_Tab, Qt::NoModifier, uiKey::Tab},
        {Qt::Key_A, Qt::NoModifier, uiKey(u'a')},
        {Qt::Key_A, Qt::ControlModifier, uiKey(u'a')}, // the letter, not the control character typed
    };
    for (const auto &c : cases) {
        widgetFixture f;
        f.widget.setFocus();
        QTest::keyClick(&f.widget, c.key, c.mods);
        EXPECT_EQ(f.take().filter("s key"), QStringList({"s key " + QString::number(int(c.code))}))
            << int(c.key);
    }
}

TEST(CanvasWidget, ModifiersAreSnappedWithTheEvent) {
    widgetFixture f;
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(20, 20));
    const uiEvent &e = *f.widget.canvas()->eventClic;
    EXPECT_TRUE(e.commandDown);
    EXPECT_TRUE(e.shiftDown);
    EXPECT_FALSE(e.optionDown);
    EXPECT_FALSE(e.controlDown);
}

TEST(CanvasWidget, TheWheelTurnsInWholeStepsDownwardsPositive) {
    widgetFixture f;
    f.wheel(QPoint(0, -120)); // towards the user: one step down
    f.wheel(QPoint(0, 240));
    f.wheel(QPoint(0, 60)); // half a notch: nothing yet
    f.wheel(QPoint(0, 60));
    f.wheel(QPoint(-120, 0));
    EXPECT_EQ(f.take(), QStringList({"document wheel 0 1", "document wheel 0 -2", "document wheel 0 -1",
                                     "document wheel 1 0"}));
}

TEST(CanvasWidget, PaintsTheBackBuffer) {
    widgetFixture f;
    const QImage shot = f.widget.grab().toImage();
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(0x3366CC));
    EXPECT_EQ(shot.pixelColor(150, 80), QColor(Qt::white));
}

// The window's first frame goes to the screen before the picture that tells what is under the
// mouse is drawn: a press right after it, and the next heartbeat, draw that picture.
TEST(CanvasWidget, TheFirstFramePaintedLeavesHitTestingToThePressOrTheHeartbeatAfter) {
    double now = 1e9;
    Log log = std::make_shared<QStringList>();
    uiCanvasWidget widget;
    auto document = std::make_shared<fakeLayer>("document", log);
    auto sprite = std::make_shared<fakeSprite>("s", log, 10, 10, 60, 40);
    logHover = false;
    const uiCanvasPtr &c = widget.canvas();
    c->setClock([&now] { return now; });
    c->sleep();
    c->theDocument = document;
    document->setSpriteVisible(sprite);
    widget.resize(200, 100);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    ASSERT_EQ(c->countOfRedraws, 1);
    EXPECT_EQ(widget.grab().toImage().pixelColor(30, 30), QColor(0x3366CC)) << "the frame is shown";
    EXPECT_EQ(c->locateInFinder(30, 30), nullptr) << "its hit testing is not drawn yet";

    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(log->join(" | ").contains("s down")) << log->join(" | ").toStdString();
    EXPECT_EQ(c->locateInFinder(30, 30), sprite);

    uiCanvasWidget other;
    const uiCanvasPtr &d = other.canvas();
    d->setClock([&now] { return now; });
    d->sleep();
    d->theDocument = document;
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.repaint();
    EXPECT_EQ(d->locateInFinder(30, 30), nullptr);
    d->havingBadDreams = false;
    d->nextFrame();
    d->havingBadDreams = true;
    EXPECT_EQ(d->locateInFinder(30, 30), sprite) << "the heartbeat draws it";
}

// A key that changes the looks is drawn once the window's queue of events is through, one frame
// for a burst of keys, and the window shows it at once, without a heartbeat.
namespace {
class movingSprite : public fakeSprite {
public:
    using fakeSprite::fakeSprite;
    bool keyDown(uiEvent &e, const QString &) override {
        x += 20;
        mustRedraw(e, 1);
        return true;
    }
};
} // namespace

TEST(CanvasWidget, KeysAreDrawnOnceTheQueueIsThroughAndShownAtOnce) {
    widgetFixture f;
    auto mover = std::make_shared<movingSprite>("m", f.log, 10, 60, 20, 20);
    f.document->setSpriteVisible(mover);
    mover->takesKeys = true;
    const uiCanvasPtr &c = f.widget.canvas();
    c->forceRedraw = true;
    c->drawOwn();
    QApplication::processEvents();
    const int redraws = c->countOfRedraws;
    QTest::keyClick(&f.widget, Qt::Key_A);
    QTest::keyClick(&f.widget, Qt::Key_B);
    EXPECT_EQ(c->countOfRedraws, redraws) << "not drawn while keys wait in the queue";
    QApplication::processEvents();
    EXPECT_EQ(c->countOfRedraws, redraws + 1) << "one frame for both keys";
    EXPECT_EQ(mover->x, 50);
    const QImage shot = f.widget.grab().toImage();
    EXPECT_EQ(shot.pixelColor(55, 70), QColor(0x3366CC)) << "the sprite where the keys put it";
    EXPECT_EQ(shot.pixelColor(15, 70), QColor(Qt::white)) << "and no longer where it was";
}

TEST(CanvasWidget, SleepsWhileAModalWindowBlocksItsWindowAndWakesAfter) {
    QWidget window;
    auto *canvasWidget = new uiCanvasWidget(&window);
    window.resize(200, 100);
    window.show();
    QWidget lonely; // a canvas that is its own window, put to sleep by its owner (a hidden splash)
    auto *asleepWidget = new uiCanvasWidget(&lonely);
    lonely.show();
    asleepWidget->canvas()->sleep();
    QApplication::processEvents();
    ASSERT_FALSE(canvasWidget->canvas()->havingBadDreams);

    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QApplication::processEvents();
    EXPECT_TRUE(canvasWidget->canvas()->havingBadDreams);
    EXPECT_FALSE(canvasWidget->canvas()->beacon->enabled());
    modal.hide();
    QApplication::processEvents();
    EXPECT_FALSE(canvasWidget->canvas()->havingBadDreams);
    EXPECT_TRUE(canvasWidget->canvas()->beacon->enabled());
    EXPECT_TRUE(asleepWidget->canvas()->havingBadDreams) << "a canvas asleep before stays asleep";
}

TEST(CanvasWidget, ACanvasMovedIntoAnotherWindowFollowsThatWindow) {
    QWidget first, second;
    auto *canvasWidget = new uiCanvasWidget(&first);
    second.show();
    canvasWidget->setParent(&second);
    canvasWidget->show();
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QApplication::processEvents();
    EXPECT_TRUE(canvasWidget->canvas()->havingBadDreams);
    modal.hide();
    QApplication::processEvents();
    EXPECT_FALSE(canvasWidget->canvas()->havingBadDreams);
}

// Coming back to the window (or at once in the window in use), Paste gives what another program
// copied; what this program copied itself stays as it was, richer than the system's copy of it.
TEST(CanvasWidget, RegainingTheFocusAdoptsWhatAnotherProgramCopied) {
    uiCanvasWidget widget;
    bClipboard &clip = bClipboard::theClipboard();
    const auto focusIn = [&widget] {
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&widget, &in);
    };
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    focusIn();
    ASSERT_TRUE(clip.hasPicture());
    EXPECT_EQ(clip.cPic.size(), QSize(40, 30));
    EXPECT_EQ(clip.cPic.pixelColor(5, 5), QColor(Qt::blue));

    clip.open();
    clip.cString = "ours";
    clip.close(); // published with the program's mark
    focusIn();
    EXPECT_EQ(clip.cString, "ours");
    EXPECT_FALSE(clip.hasPicture());

    QGuiApplication::clipboard()->setText("theirs\nline two");
    focusIn();
    EXPECT_EQ(clip.cString, "theirs\rline two");

    // While the window is in use, a copy made elsewhere is adopted without waiting for the focus.
    widget.show();
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(widget.isActiveWindow());
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_TRUE(clip.hasPicture());
    EXPECT_TRUE(clip.cString.isEmpty());
}
