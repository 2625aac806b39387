// smallButtonsTest.cpp — text buttons, check boxes and radio buttons, big captioned buttons and
// letter buttons. Every character is 10 pixels wide, 16 high, ascent 12.
#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnRemoteRef.h"
#include "canvas/btnText.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include "widgetFixture.h"

#include <gtest/gtest.h>

namespace {

struct SmallButtonsTest : ::testing::Test {
    // Every test here runs with the fixed measurer, so each text width asserted below is an exact
    // multiple of its character count.
    void SetUp() override { textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12)); }
    // Clears the measurer that SetUp installed, so tests outside this fixture don't measure text
    // with it.
    void TearDown() override { textUtils::setMeasurer(nullptr); }
};

// Paints a letter button at a point of its choice, as the letter buttons' owners do.
struct letterOwner : uiSprite {
    // Set by the test after construction; draw dereferences it, so it must be set before the first
    // redraw.
    std::shared_ptr<btnLiCircle> btn;
    double x = 50, y = 50;
    // Asks the button to draw itself at the owner's chosen point (x, y), which is where the test
    // later expects its hit area to be centred.
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override {
        btn->drawAt(event, g, finder, x, y);
    }
};

struct recordingSprite : uiSprite {
    int acted = 0;
    QVariant value;
    // Counts each action and keeps the last value, so a test can read what a sender handed over.
    void action(uiEvent &, uiSprite *, const QVariant &v) override {
        ++acted;
        value = v;
    }
};

struct fakePlace : jumpABLE {
    int jumps = 0;
    // Counts jumps, so a test can tell whether a reference button went to this place or passed it
    // on.
    void jumpNow(uiEvent &) override { ++jumps; }
};

} // namespace

TEST_F(SmallButtonsTest, ATextButtonIsAsWideAsItsTextAndAtLeastItsMinimum) {
    testLibrary lib({{"btn wtxt", 25, 22}});
    ASSERT_TRUE(lib.ok);
    // A two-letter caption measures 20, below the minimum of 60, so the minimum wins.
    EXPECT_EQ(btnText(std::weak_ptr<ActionnABLE>(), "OK", 60).width, 60);
    btnText longer(std::weak_ptr<ActionnABLE>(), "abcdefghij", 60);
    // Ten letters measure 100; the expected 116 leaves 16 pixels beyond the text, which is already
    // above the minimum.
    EXPECT_EQ(longer.width, 116);
    // The height comes from the library picture's 22, not from the text's 16.
    EXPECT_EQ(longer.height, 22);
}

TEST_F(SmallButtonsTest, ATextButtonPictureIsStretchedToExactlyItsWidth) {
    testLibrary lib({{"btn wtxt", 25, 22, "#3366cc"}});
    ASSERT_TRUE(lib.ok);
    widgetFixture f(200, 100);
    auto resp = std::make_shared<actionCounter>();
    auto b = f.put(std::make_shared<btnText>(resp, "", 60));
    // The button is centred on its location: 100 - 60 / 2 puts its left edge at 70 and its last
    // column at 129.
    b->moveTo(100, 50);
    f.redraw();
    EXPECT_EQ(f.viewAt(70, 45), QColor(0x3366cc)) << "its left edge";
    EXPECT_EQ(f.viewAt(100, 45), QColor(0x3366cc));
    EXPECT_EQ(f.viewAt(129, 45), QColor(0x3366cc)) << "its last column";
    EXPECT_EQ(f.viewAt(130, 45), QColor(0xffffff)) << "nothing past its width";
    // The hit area is painted wider than the picture, so a click at 131 still reaches the button
    // and counts as an action.
    EXPECT_EQ(f.finderAt(131, 45), b) << "the hit area reaches 2 pixels further";
    f.click(131, 45);
    EXPECT_EQ(resp->acted, 1);
}

TEST_F(SmallButtonsTest, ARadioButtonThatIsOnCannotBeClickedOffButACheckBoxCan) {
    testLibrary lib({{"btn little 0", 16, 16}, {"ico radio 0", 12, 12}, {"ico radio 1", 12, 12}});
    ASSERT_TRUE(lib.ok);
    widgetFixture f(200, 100);
    auto resp = std::make_shared<actionCounter>();
    // The last constructor argument picks the kind: true makes the radio button, false the check
    // box; both use the same pictures.
    auto radio = f.put(std::make_shared<btnRadioCheck>(resp, "yes", "little", "ico radio", true));
    auto check = f.put(std::make_shared<btnRadioCheck>(resp, "yes", "little", "ico radio", false));
    // The width adds the 16-pixel picture, "yes" at 3 × 10 = 30, and 3 more pixels.
    EXPECT_EQ(radio->width, 16 + 30 + 3);
    EXPECT_EQ(radio->height, 16);
    EXPECT_EQ(radio->deltaTX, 11);
    radio->moveTo(20, 20);
    check->moveTo(20, 60);
    f.redraw();
    f.click(20, 20);
    f.click(20, 60);
    EXPECT_EQ(resp->acted, 2);
    EXPECT_EQ(radio->state, 1);
    EXPECT_EQ(check->state, 1);
    f.redraw();
    // Once on, the radio button leaves no hit area in the finder, which is why the later click at
    // (20, 20) cannot reach it.
    EXPECT_EQ(f.finderAt(20, 20), nullptr) << "an on radio button paints no hit area";
    f.click(20, 20, 1000);
    f.click(20, 60, 1000);
    EXPECT_EQ(radio->state, 1);
    // The check box turns off on its second click while the radio button stays on; only the check
    // box's click counts, giving 3 actions in all.
    EXPECT_EQ(check->state, 0);
    EXPECT_EQ(resp->acted, 3);
}

TEST_F(SmallButtonsTest, ABigButtonCarriesItsCaptionUnderItsIcon) {
    testLibrary lib({{"btn jumbo+ 0", 60, 50}, {"ico big", 20, 20}});
    ASSERT_TRUE(lib.ok);
    btnJumbo b(std::weak_ptr<ActionnABLE>(), "Go on", "ico big");
    EXPECT_FALSE(b.normalyHidden);
    EXPECT_EQ(b.icoY, 8) << "(20 + 16) / 2 - 10";
    EXPECT_EQ(b.deltaTX, 25);
    EXPECT_EQ(b.deltaTY, 10 + 12 - 1);
    b.moveTo(100, 100);
    // The icon sits above the location by icoY: 100 - 8 = 92.
    EXPECT_EQ(b.icon[0]->loc(), bPoint(100, 92));
    // The 60-wide button picture is centred on x 100, so its left edge is 70.
    EXPECT_EQ(b.btn[0][0]->left(), 70);
}

TEST_F(SmallButtonsTest, ALetterButtonActsOnEveryReleaseOfItsPress) {
    widgetFixture f(200, 100);
    auto resp = std::make_shared<recordingSprite>();
    auto owner = f.put(std::make_shared<letterOwner>());
    owner->btn = std::make_shared<btnLiCircle>(resp, 2, 14, "+", 0, 0);
    EXPECT_EQ(owner->btn->textSize, 10);
    f.redraw();
    // The test expects the hit area to reach 7 + 2 pixels left of the point the owner draws at.
    EXPECT_EQ(f.finderAt(50 - 7 - 2, 50), owner->btn) << "the hit area is 2 pixels larger";
    f.press(50, 50);
    EXPECT_TRUE(owner->btn->isDown);
    // Dragging far outside the button and releasing there still counts as the release of its
    // press, so it acts once.
    f.canvas->MouseDrag(150, 90);
    f.release(150, 90);
    EXPECT_FALSE(owner->btn->isDown);
    EXPECT_EQ(resp->acted, 1);
    // An inactive button ignores a full click, which leaves the count at 1.
    owner->btn->inactif = true;
    f.click(50, 50, 1000);
    EXPECT_EQ(resp->acted, 1);
}

TEST_F(SmallButtonsTest, AReferenceButtonHandsItsPlaceToItsOwnerOrJumpsThere) {
    widgetFixture f(200, 100);
    auto place = std::make_shared<fakePlace>();
    auto owner = std::make_shared<recordingSprite>();
    btnRemoteRef lonely(std::weak_ptr<uiSprite>(), 0);
    // A diameter of 0 falls back to the class default.
    EXPECT_EQ(lonely.diametre, btnRemoteRef::defaultDiametre);
    EXPECT_EQ(lonely.letter, "t");
    EXPECT_TRUE(lonely.isRound);
    // With neither an owner nor a place set, action does nothing.
    lonely.action(*f.canvas->eventDraw, &lonely, QVariant());
    EXPECT_EQ(place->jumps, 0) << "nowhere to go";
    lonely.labas = place;
    lonely.action(*f.canvas->eventDraw, &lonely, QVariant());
    EXPECT_EQ(place->jumps, 1);
    btnRemoteRef owned(owner, 14);
    owned.labas = place;
    // With an owner, action hands the place to the owner as a QVariant instead of jumping, so the
    // jump count stays at 1.
    owned.action(*f.canvas->eventDraw, &owned, QVariant());
    EXPECT_EQ(place->jumps, 1);
    EXPECT_EQ(owner->acted, 1);
    EXPECT_EQ(owner->value.value<jumpABLEPtr>(), place);
}
