// canvasRoutingTest.cpp — hit testing through identity colours, presses and multiple clicks,
// owners, dialogs and popups, keys, wheel, hover, the heartbeat and sprites that disappear.
#include "canvas/clkIDmanagement.h"
#include "canvasFixture.h"

#include <gtest/gtest.h>

TEST(IdentityColours, StepByElevenNeverWhiteAndForgottenWithTheSprite) {
    const QColor a = clkIDmanagement::clkidUnique(), b = clkIDmanagement::clkidUnique();
    EXPECT_EQ(int(b.rgb() & 0xFFFFFF) - int(a.rgb() & 0xFFFFFF), 11);
    auto log = std::make_shared<QStringList>();
    auto s = std::make_shared<fakeSprite>("s", log, 0, 0, 1, 1);
    const quint32 id = s->identity();
    EXPECT_EQ(clkIDmanagement::clkid2obj(id), s);
    EXPECT_TRUE(clkIDmanagement::isFinderColour(id));
    s.reset();
    EXPECT_EQ(clkIDmanagement::clkid2obj(id), nullptr);
    EXPECT_FALSE(clkIDmanagement::isFinderColour(id));
    EXPECT_EQ(clkIDmanagement::clkid2obj(0xFFFFFF), nullptr);
}

// Sprite a spans x and y from 0 to 19 (position 0, size 20), so (0,0) and (19,19) are its first
// and last pixels. (30,30) lies between a and b, and x = -1 or 200 must answer nullptr rather than
// read past the finder's edge.
TEST(HitTesting, FindsTheSpriteUnderThePointIncludingRowAndColumnZero) {
    canvasFixture f;
    auto a = f.add("a", 0, 0, 20, 20);
    auto b = f.add("b", 50, 50, 20, 20);
    // The lookups below read the finder that this redraw paints.
    f.redraw();
    EXPECT_EQ(f.canvas->locateInFinder(0, 0), a);
    EXPECT_EQ(f.canvas->locateInFinder(19, 19), a);
    EXPECT_EQ(f.canvas->locateInFinder(55, 60), b);
    EXPECT_EQ(f.canvas->locateInFinder(30, 30), nullptr);
    EXPECT_EQ(f.canvas->locateInFinder(-1, 5), nullptr);
    EXPECT_EQ(f.canvas->locateInFinder(200, 5), nullptr);
}

// under covers 10..59 and over covers 20..29, so (25,25) is inside both and must resolve to the
// interface layer's sprite, while (15,15) is inside under alone.
TEST(HitTesting, LaterOwnersCoverEarlierOnesInTheFinder) {
    canvasFixture f;
    auto under = f.add("under", 10, 10, 50, 50);
    auto iface = std::make_shared<fakeLayer>("interface", f.log);
    auto over = std::make_shared<fakeSprite>("over", f.log, 20, 20, 10, 10);
    iface->setSpriteVisible(over);
    f.canvas->theInterface = iface;
    f.redraw();
    EXPECT_EQ(f.canvas->locateInFinder(25, 25), over);
    EXPECT_EQ(f.canvas->locateInFinder(15, 15), under);
}

// Every press is made at y = 20; wanted is the whole log expected for the case, in order.
struct ClickCase {
    const char *name;
    std::vector<std::pair<double, int>> presses; // (ms after the previous, x)
    QStringList wanted;
};

// The 1000 ms first gap keeps each case's first press apart from anything earlier. Quick presses
// at x 20 count 0, 1, 2, logging double then triple, and a fourth starts again at 0. 600 ms apart
// is too slow, but exactly 525 ms still counts. A 4 pixel shift breaks the count and a 3 pixel
// shift keeps it.
TEST(MultipleClicks, CountWithinTheTimeAndDistanceLimits) {
    const ClickCase cases[] = {
        {"three quick presses, then a fourth",
         {{1000, 20}, {100, 20}, {100, 20}, {100, 20}},
         {"s down 0", "s up over", "s down 1", "s up over", "s double", "s down 2", "s up over", "s triple",
          "s down 0", "s up over"}},
        {"0.6 s apart", {{1000, 20}, {600, 20}}, {"s down 0", "s up over", "s down 0", "s up over"}},
        {"exactly the delay",
         {{1000, 20}, {525, 20}},
         {"s down 0", "s up over", "s down 1", "s up over", "s double"}},
        {"4 pixels apart", {{1000, 20}, {100, 24}}, {"s down 0", "s up over", "s down 0", "s up over"}},
        {"3 pixels apart",
         {{1000, 20}, {100, 23}},
         {"s down 0", "s up over", "s down 1", "s up over", "s double"}},
    };
    // Each case gets a new fixture so no click count or clock value carries into the next case.
    for (const auto &c : cases) {
        canvasFixture f;
        f.add("s", 10, 10, 30, 30);
        f.redraw();
        // ms is the gap since the previous press and x the column; f.click presses and releases
        // there.
        for (const auto &[ms, x] : c.presses)
            f.click(x, 20, ms);
        EXPECT_EQ(f.take(), c.wanted) << c.name;
    }
}

// The second press still counts as 1. Its drag wanders 5 pixels and comes back, and the release
// then logs no double, so the distance limit is checked over the whole press and not only at its
// end points.
TEST(MultipleClicks, APressThatWandersIsNoLongerADoubleClick) {
    canvasFixture f;
    f.add("s", 10, 10, 50, 50);
    f.redraw();
    f.click(20, 20);
    f.now += 100000;
    // The platform flag is held up between press and release so the drags happen as with a real
    // held button.
    f.canvas->platform.mouseDown = true;
    f.canvas->MouseDown(20, 20);
    f.canvas->MouseDrag(25, 20);
    f.canvas->MouseDrag(20, 20);
    f.canvas->platform.mouseDown = false;
    f.canvas->MouseUp(20, 20);
    EXPECT_EQ(f.take(), QStringList({"s down 0", "s up over", "s down 1", "s drag 25,20", "s drag 20,20",
                                     "s up over"}));
}

// The refused press returns false and is logged only as "s down 0"; its drag and release reach
// nobody. The next press, 100 ms later, starts again at count 0.
TEST(Presses, ARefusedPressRoutesNoDragsAndBreaksTheDoubleClick) {
    canvasFixture f;
    auto s = f.add("s", 10, 10, 30, 30);
    f.redraw();
    s->takesPress = false;
    f.canvas->platform.mouseDown = true;
    EXPECT_FALSE(f.canvas->MouseDown(20, 20));
    f.canvas->MouseDrag(22, 20);
    f.canvas->MouseUp(22, 20);
    s->takesPress = true;
    f.click(20, 20, 100);
    EXPECT_EQ(f.take(), QStringList({"s down 0", "s down 0", "s up over"}));
}

TEST(Presses, AReleaseElsewhereTellsTheSpriteItWasNotOverIt) {
    canvasFixture f;
    f.add("s", 10, 10, 30, 30);
    f.redraw();
    f.canvas->MouseDown(20, 20);
    f.canvas->MouseUp(100, 80);
    EXPECT_EQ(f.take(), QStringList({"s down 0", "s up away"}));
}

// Nothing is under (100,50), so the owners are asked in turn. The interface declines, the document
// takes the press, and the drag and release go to the document alone.
TEST(Presses, APressOnNothingIsOfferedToTheOwnersAndTheTakerGetsItsRelease) {
    canvasFixture f;
    auto iface = std::make_shared<fakeLayer>("interface", f.log);
    f.canvas->theInterface = iface;
    f.redraw();
    f.document->takesPress = true;
    EXPECT_TRUE(f.canvas->MouseDown(100, 50));
    f.canvas->MouseDrag(110, 50);
    f.canvas->MouseUp(110, 50);
    EXPECT_EQ(f.take(), QStringList({"interface down", "document down", "document drag", "document up"}));
    f.document->takesPress = false;
    // Once every owner refuses, MouseDown reports false.
    EXPECT_FALSE(f.canvas->MouseDown(100, 50));
}

// A second press comes while a is still held: a is first sent a release marked away, then b gets
// its own press and release.
TEST(Presses, APressWhoseReleaseWasLostIsCompletedFirst) {
    canvasFixture f;
    f.add("a", 10, 10, 20, 20);
    f.add("b", 100, 10, 20, 20);
    f.redraw();
    f.canvas->MouseDown(15, 15);
    f.canvas->MouseDown(105, 15);
    f.canvas->MouseUp(105, 15);
    EXPECT_EQ(f.take(), QStringList({"a down 0", "a up away", "b down 0", "b up over"}));
}

// The sheep stays the clicked sprite in eventClic, but the logged press and release are the
// tool's.
TEST(Presses, ToolSheepSpritesHandTheirEventsToTheCurrentTool) {
    canvasFixture f;
    auto s = f.add("sheep", 10, 10, 30, 30);
    s->toolSheep = true;
    auto tool = std::make_shared<fakeSprite>("tool", f.log, 0, 0, 0, 0);
    f.document->theTool = tool;
    f.redraw();
    f.canvas->MouseDown(20, 20);
    EXPECT_EQ(f.canvas->eventClic->sprite(), s);
    f.canvas->MouseUp(20, 20);
    EXPECT_EQ(f.take(), QStringList({"tool down 0", "tool up away"}));
}

// With the dialog up, the document sprite is missing from the finder, and a press there returns
// false even though the document takes presses. The press on the button goes to the dialog layer
// first, then to the button.
TEST(DialogsAndPopups, WhileADialogIsShownOnlyItCanBePressed) {
    canvasFixture f;
    f.add("docSprite", 10, 10, 100, 80);
    f.document->takesPress = true;
    auto dialogLayer = std::make_shared<fakeLayer>("dialog", f.log);
    auto button = std::make_shared<fakeSprite>("button", f.log, 60, 40, 20, 20);
    dialogLayer->setSpriteVisible(button);
    f.canvas->showDialog(dialogLayer);
    f.redraw();
    EXPECT_EQ(f.canvas->locateInFinder(20, 20), nullptr);
    EXPECT_FALSE(f.canvas->MouseDown(20, 20));
    f.canvas->MouseDown(65, 45);
    f.canvas->MouseUp(65, 45);
    EXPECT_EQ(f.take(), QStringList({"dialog down", "button down 0", "button up over"}));
}

// Both layers take presses; the popup is asked first, so the dialog hears nothing of this press or
// its release.
TEST(DialogsAndPopups, APopupIsOfferedAPressBeforeTheDialog) {
    canvasFixture f;
    auto popup = std::make_shared<fakeLayer>("popup", f.log);
    auto dialog = std::make_shared<fakeLayer>("dialog", f.log);
    popup->takesPress = dialog->takesPress = true;
    f.canvas->showDialog(dialog);
    f.canvas->showPopup(popup);
    f.redraw();
    f.canvas->MouseDown(50, 50);
    f.canvas->MouseUp(50, 50);
    EXPECT_EQ(f.take(), QStringList({"popup down", "popup up"}));
}

// mouseDownPopup gives the press to entry with no hit test, and entry receives the drags and
// release that follow.
TEST(DialogsAndPopups, APopupJustOpenedUnderThePointerTakesThePressDirectly) {
    canvasFixture f;
    auto entry = std::make_shared<fakeSprite>("entry", f.log, 0, 0, 0, 0);
    f.redraw();
    f.canvas->mouseDownPopup(40, 40, entry);
    f.canvas->MouseDrag(45, 40);
    f.canvas->MouseUp(45, 40);
    EXPECT_EQ(f.take(), QStringList({"entry down 0", "entry drag 45,40", "entry up away"}));
}

// No redraw is made here: showPopup itself empties the finder and asks for a redraw.
TEST(DialogsAndPopups, ShowingAPopupClearsTheFinderAtOnce) {
    canvasFixture f;
    f.add("s", 10, 10, 30, 30);
    f.redraw();
    f.canvas->showPopup(std::make_shared<fakeLayer>("popup", f.log));
    EXPECT_EQ(f.canvas->locateInFinder(20, 20), nullptr);
    EXPECT_TRUE(f.canvas->redrawNeeded);
}

// The order tried is popup, dialog, editor, interface, document. KeyDown answers true even when
// every one of them refuses.
TEST(Keys, OfferedToPopupDialogEditorInterfaceDocumentUntilOneTakesIt) {
    canvasFixture f;
    auto popup = std::make_shared<fakeLayer>("popup", f.log);
    auto dialog = std::make_shared<fakeLayer>("dialog", f.log);
    auto iface = std::make_shared<fakeLayer>("interface", f.log);
    auto editor = std::make_shared<fakeEditor>(f.log);
    editor->takesKeys = false;
    f.canvas->showPopup(popup);
    f.canvas->showDialog(dialog);
    f.canvas->theInterface = iface;
    f.canvas->activateEditor(*f.canvas->eventDraw, editor);
    // Clears the focus line that activateEditor logged.
    f.take();
    EXPECT_TRUE(f.canvas->KeyDown("a")); // nobody wants it: still not the platform's
    EXPECT_EQ(f.take(),
              QStringList({"popup key", "dialog key", "editor key", "interface key", "document key"}));
    // Once the dialog takes keys, the chain stops there.
    dialog->takesKeys = true;
    f.canvas->KeyDown("a");
    EXPECT_EQ(f.take(), QStringList({"popup key", "dialog key"}));
}

// Activating the second editor takes focus away from the first. The second logs its focus attempt,
// refuses, and leaves theEditor null.
TEST(Keys, AnEditorThatRefusesTheFocusLeavesNone) {
    canvasFixture f;
    auto first = std::make_shared<fakeEditor>(f.log), second = std::make_shared<fakeEditor>(f.log);
    f.canvas->activateEditor(*f.canvas->eventDraw, first);
    second->accepts = false;
    f.canvas->activateEditor(*f.canvas->eventDraw, second);
    EXPECT_EQ(f.take(), QStringList({"editor focus", "editor loses focus", "editor focus"}));
    EXPECT_EQ(f.canvas->theEditor(), nullptr);
}

// Wheel events are offered in the same order as keys, stopping at the first taker, and MouseWheel
// answers true whether or not anyone took them.
TEST(Wheel, FollowsTheKeyChainAndAlwaysAnswersTrue) {
    canvasFixture f;
    auto iface = std::make_shared<fakeLayer>("interface", f.log);
    f.canvas->theInterface = iface;
    iface->takesWheel = true;
    EXPECT_TRUE(f.canvas->MouseWheel(10, 10, 0, 3));
    EXPECT_EQ(f.take(), QStringList({"interface wheel 0 3"}));
    iface->takesWheel = false;
    EXPECT_TRUE(f.canvas->MouseWheel(10, 10, 0, 3));
    EXPECT_EQ(f.take(), QStringList({"interface wheel 0 3", "document wheel 0 3"}));
}

TEST(RollOver, AnyKeyWheelOrPressRemovesIt) {
    canvasFixture f;
    auto hint = std::make_shared<fakeSprite>("hint", f.log, 0, 0, 10, 10);
    const std::function<void()> actions[] = {[&] { f.canvas->KeyDown("x"); },
                                             [&] { f.canvas->MouseWheel(1, 1, 0, 1); },
                                             [&] { f.canvas->MouseDown(150, 80); }};
    // theRollOver is set again before each action, so each action must clear it by itself.
    for (const auto &act : actions) {
        f.canvas->theRollOver = hint;
        act();
        EXPECT_TRUE(f.canvas->theRollOver.expired());
    }
}

// a is entered and then moved over inside it. Moving to b leaves a and enters b, and MouseExit
// leaves b. After LostFocus, hovering logs nothing.
TEST(Hover, EnterMoveLeaveAndLeaveWhenThePointerExits) {
    canvasFixture f;
    f.add("a", 10, 10, 20, 20);
    f.add("b", 50, 10, 20, 20);
    f.redraw();
    // logHover is a global switch; hover lines are logged only while it is set.
    logHover = true;
    f.canvas->MouseMove(15, 15);
    f.canvas->MouseMove(16, 15);
    f.canvas->MouseMove(55, 15);
    f.canvas->MouseExit();
    EXPECT_EQ(f.take(), QStringList({"a enter", "a move", "a leave", "b enter", "b leave"}));
    f.canvas->LostFocus();
    f.canvas->MouseMove(15, 15);
    EXPECT_TRUE(f.take().isEmpty());
}

TEST(Heartbeat, AnimatesTheOwnersInOrderAndRedrawsTheFramesAskedFor) {
    canvasFixture f;
    f.add("s", 10, 10, 10, 10);
    f.redraw();
    // The redraw count is read after the fixture's own redraw so only the ones below are measured.
    const int before = f.canvas->countOfRedraws;
    // pleaseRedraw(2) asks for redraws over the next two heartbeats: four beats add 2 redraws,
    // while s gets a frame on every one of the 4.
    f.canvas->pleaseRedraw(2);
    f.beat();
    f.beat();
    f.beat();
    f.beat();
    EXPECT_EQ(f.canvas->countOfRedraws, before + 2); // frames heartbeats, then no more
    EXPECT_EQ(f.take().count("s frame"), 4);
    // After sleep, a direct nextFrame animates nothing.
    f.canvas->sleep();
    f.canvas->nextFrame();
    EXPECT_TRUE(f.take().isEmpty());
    // Without focus, pleaseRedraw(0) still yields one redraw at the next beat (before + 3), yet no
    // frame reaches s.
    f.canvas->LostFocus(); // without the focus nothing animates, but asked redraws still happen
    f.canvas->pleaseRedraw(0);
    f.beat();
    EXPECT_TRUE(f.take().isEmpty());
    EXPECT_EQ(f.canvas->countOfRedraws, before + 3);
}

// The real drag is logged once. The first beat follows that drag and adds nothing; the next two
// repeat the last point (30,25). The beat after the release adds nothing, so 3 drags in all.
TEST(Heartbeat, AHeldPressWhoseMouseRestsStillGetsDrags) {
    canvasFixture f;
    f.add("s", 10, 10, 50, 50);
    f.redraw();
    f.canvas->platform.mouseDown = true;
    f.canvas->MouseDown(20, 20);
    f.canvas->MouseDrag(30, 25);
    f.beat(); // a real drag came since the last beat
    f.beat();
    f.beat();
    f.canvas->platform.mouseDown = false;
    f.canvas->MouseUp(30, 25);
    f.beat();
    QStringList drags = f.take().filter("drag");
    EXPECT_EQ(drags, QStringList({"s drag 30,25", "s drag 30,25", "s drag 30,25"}));
}

// The canvas holds the sprite as hovered, pressed, roll-over and beside the focused editor. After
// the sprite and editor are destroyed, each of those references must read as gone.
TEST(DanglingSprites, ADestroyedSpriteLeavesEveryReferenceOfTheCanvas) {
    canvasFixture f;
    auto s = f.add("s", 10, 10, 50, 50);
    auto editor = std::make_shared<fakeEditor>(f.log);
    f.redraw();
    f.canvas->MouseMove(20, 20); // hovered
    f.canvas->platform.mouseDown = true;
    f.canvas->MouseDown(20, 20);                            // pressed
    f.canvas->theRollOver = s;                              // roll-over
    f.canvas->activateEditor(*f.canvas->eventDraw, editor); // focused editor
    f.take();
    f.content->remove(s);
    s.reset();
    editor.reset();
    EXPECT_TRUE(f.canvas->wasClicked.expired());
    EXPECT_TRUE(f.canvas->theRollOver.expired());
    EXPECT_EQ(f.canvas->theEditor(), nullptr);
    EXPECT_EQ(f.canvas->eventClic->receiver(), nullptr);
    // The finder still shows the old colour until the next redraw: it finds nothing.
    EXPECT_EQ(f.canvas->locateInFinder(20, 20), nullptr);
    // With its targets gone, the drag, beat, release and move log nothing. The key falls through
    // to the document, and a new press on the stale finder pixel reaches the document.
    f.canvas->MouseDrag(25, 25);
    f.beat();
    f.canvas->platform.mouseDown = false;
    f.canvas->MouseUp(25, 25);
    f.canvas->MouseMove(30, 30);
    f.canvas->KeyDown("a");
    f.canvas->MouseDown(20, 20);
    EXPECT_EQ(f.take(), QStringList({"document key", "document down"}));
}

// Adding a twice keeps one copy: after inserting b at the front, uBound is 1, the last index of
// two items. Indexes outside 0..1 give nullptr, and removeBlindly(7) must do nothing. After
// removeAllBut(a), has gives a's index 0 and -1 for b.
TEST(Lists, GetOutsideTheBoundsIsNothing) {
    uiList l;
    auto log = std::make_shared<QStringList>();
    auto a = std::make_shared<fakeSprite>("a", log, 0, 0, 1, 1),
         b = std::make_shared<fakeSprite>("b", log, 0, 0, 1, 1);
    l.add(a);
    l.add(a);
    l.insert(0, b);
    EXPECT_EQ(l.uBound(), 1);
    EXPECT_EQ(l.get(0), b);
    EXPECT_EQ(l.get(-1), nullptr);
    EXPECT_EQ(l.get(2), nullptr);
    l.removeBlindly(7);
    l.removeAllBut(a);
    EXPECT_EQ(l.has(a), 0);
    EXPECT_EQ(l.has(b), -1);
}
