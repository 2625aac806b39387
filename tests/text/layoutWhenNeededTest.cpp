// A very long text read from a file: laid out where it is shown and the rest in spare time, giving
// everyone the same positions meanwhile and, once finished, exactly those of a text laid out whole.
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "support/storeRoundTrip.h"
#include "text/pTextPresenter.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textStore.h"
#include "textTestSupport.h"
#include <QTemporaryDir>

namespace {

constexpr int paragraphs = 1500; // past what is laid out at once

// Paragraphs of one to seven lines at width 85 (eight characters a line).
QString longStory() {
    QStringList all;
    for (int i = 0; i < paragraphs; ++i)
        all << QString("word ").repeated(1 + (i * 7) % 11).trimmed();
    return all.join('\r');
}

// The story as a file gives it: waiting for its layout past its first paragraphs (when `waits`), or
// laid out whole.
std::shared_ptr<textPresenter> story(bool waits) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags(longStory());
    t->setLayOutWhenNeeded(waits);
    t->setWrapAndWidth(85, true);
    return t;
}

bool always() { return true; }

textLocator at(textPresenter &t, int ch) {
    textLocator l;
    t.char2Loc(ch, l);
    return l;
}

// The text drawn with its top `y` units above a 200 x 120 picture.
QImage band(textPresenter &t, double y) {
    auto pic = bPicture::create(200, 120);
    bGraphics g(pic->surface());
    t.draw(g, 5, 5 - y);
    return pic->image();
}

} // namespace

TEST_F(FixedWidthText, AVeryLongTextWaitsPastItsFirstParagraphsAndEndsAsIfLaidOutWhole) {
    auto whole = story(false), waiting = story(true);
    EXPECT_TRUE(whole->layoutFinished());
    ASSERT_FALSE(waiting->layoutFinished());
    // The beginning is laid out and drawn the same.
    EXPECT_EQ(waiting->paragTop(40), whole->paragTop(40));
    EXPECT_EQ(band(*waiting, 0), band(*whole, 0));
    EXPECT_FALSE(waiting->layoutFinished()); // drawing the beginning laid out no more
    // Anywhere else, a paragraph shown is laid out as it will stay.
    const double middle = waiting->paragTop(800);
    EXPECT_TRUE(waiting->layOutBand(middle, middle + 300));
    EXPECT_EQ(waiting->layoutOf(801).height, whole->layoutOf(801).height);
    EXPECT_FALSE(waiting->layoutFinished());
    // Positions asked meanwhile are those a drawing and a click use.
    for (const int ch : {1, 3000, 9000, waiting->length()}) {
        const textLocator l = at(*waiting, ch);
        textLocator back;
        waiting->loc2char(l.x, l.y + 1, back);
        EXPECT_EQ(back.ch, ch) << ch;
    }
    // Spare time finishes it: every position, the height and the drawing are those of the whole.
    EXPECT_TRUE(waiting->layOutSome(always));
    EXPECT_TRUE(waiting->layoutFinished());
    EXPECT_FALSE(waiting->layOutSome(always));
    EXPECT_EQ(waiting->height, whole->height);
    for (const int ch : {1, 3000, 9000, waiting->length()}) {
        const textLocator a = at(*waiting, ch), b = at(*whole, ch);
        EXPECT_EQ(a.y, b.y) << ch;
        EXPECT_EQ(a.x, b.x) << ch;
    }
    const double late = whole->paragTop(1200);
    EXPECT_EQ(band(*waiting, late), band(*whole, late));
}

TEST_F(FixedWidthText, SpareTimeAboveTheParagraphShownFirstTellsHowFarItMoved) {
    auto t = story(true);
    const int shown = t->chopStart(1000);
    const double top = t->paragTop(1000);
    t->layOutBand(top + 1, top + 200);
    const double before = at(*t, shown).y;
    t->layOutSome(always);
    const double moved = t->takeShownShift();
    EXPECT_NE(moved, 0); // the estimates were not the heights
    EXPECT_EQ(at(*t, shown).y - before, moved);
    EXPECT_EQ(t->takeShownShift(), 0); // told once
}

// Edits while paragraphs wait: the text and, once laid out, every position as in a text laid out
// whole that took the same edits.
TEST_F(FixedWidthText, EditsWhileParagraphsWaitLeaveTheTextAsEditsLeaveAWholeOne) {
    const std::vector<std::function<void(textPresenter &)>> edits = {
        [](textPresenter &t) { t.paste(3, 0, "\rnew start", nullptr); },
        [](textPresenter &t) { t.paste(t.chopStart(700) + 2, 0, "typed in a waiting paragraph", nullptr); },
        [](textPresenter &t) { t.clear(t.chopStart(900), t.chopStart(950) - t.chopStart(900)); },
        [](textPresenter &t) { t.paste(t.length() + 1, 0, "\rthe end", nullptr); },
    };
    auto whole = story(false), waiting = story(true);
    for (size_t e = 0; e < edits.size(); ++e) {
        edits[e](*whole);
        edits[e](*waiting);
        EXPECT_EQ(waiting->xtractData(), whole->xtractData()) << "edit " << e;
        const textLocator a = at(*waiting, 5), b = at(*whole, 5);
        EXPECT_EQ(a.y, b.y) << "edit " << e; // the beginning stays laid out
    }
    waiting->layOutSome(always);
    EXPECT_EQ(waiting->height, whole->height);
    for (const int ch : {1, 5000, whole->length() / 2, whole->length()})
        EXPECT_EQ(at(*waiting, ch).y, at(*whole, ch).y) << ch;
}

TEST_F(FixedWidthText, AVeryLongStoredTextReadWaitsAndAShortOneDoesNot) {
    textUtils::registerValueClasses();
    for (const int count : {paragraphs, 40}) {
        auto t = std::make_shared<pTextPresenter>();
        t->chopInParags(longStory().section('\r', 0, count - 1));
        t->setWrapAndWidth(85, true);
        QTemporaryDir dir;
        auto dd = std::make_shared<ddDepot>();
        dd->directAdd(dd->asID("story"), dd->asIDsystem("text"), ddValue(t));
        const ddDepotPtr read = savedAndReadBack(dd, dir.filePath("s.pim"));
        auto back = read->getV(read->lastIndex()).as<pTextPresenter>();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->layoutFinished(), count < textPresenter::layOutAtOnce) << count;
        back->layOutSome(always);
        EXPECT_EQ(back->height, t->height) << count;
    }
}
