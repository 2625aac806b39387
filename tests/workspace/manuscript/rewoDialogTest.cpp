// The linking words picker over a manuscript: its zones and word grid for the canvas width, the
// word taken in lower case, nothing taken without a chosen word, closing by a click outside, cells
// without a word, and the interface language's table.
#include "workspace/manuscript/rewoDialog.h"
#include "../storyTestSetUp.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/btnText.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "store/pValueTypes.h"
#include "text/bClipboard.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/manuscript/btnRewo.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <gtest/gtest.h>

namespace {
struct LinkingWordsPicker : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(800, 600);
    std::shared_ptr<wkspDocument> doc;
    wkspEditViewPtr view;

    void SetUp() override {
        prepareStoryTest(dialogs);
        docTexts::setInterfaceLanguage(0);
        canvas->sleep();
        globWksp::topPanelHeight = 54;
        doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        view = zunView::create<wkspEditView>(doc->depot()->asIDsystem("WKSP_EDIT_VIEW"));
        view->setDocument(doc);
        canvas->theDocument = view;
        canvas->undoHost = doc;
        view->viewEntering(e());
    }
    void TearDown() override {
        globWksp::topPanelHeight = 0;
        textUtils::setMeasurer(nullptr);
        docTexts::setInterfaceLanguage(0);
        dialogs::installQtDialogs();
    }
    uiEvent &e() { return *canvas->eventDraw; }
    QString story() { return view->thePage->myEditor->src->xtractData(); }
    rewoDialog &openPicker() {
        view->btnLinkingWords->action(e(), nullptr, QVariant());
        EXPECT_TRUE(view->rewoBox);
        EXPECT_EQ(canvas->theDialog(), view->rewoBox);
        return *view->rewoBox;
    }
    // A press and release at (x, y), as the canvas hands them to the picker.
    void clickAt(rewoDialog &d, double x, double y) {
        uiEvent at = e();
        at.mousex = int(x);
        at.mousey = int(y);
        d.mouseMove(at);
        d.mouseUp(at, at);
    }
    bPoint centreOf(const bRect &r) { return bPoint(r.x() + r.w() / 2, r.y() + r.h() / 2); }
    // Chooses the section, then its word, by clicking as the pupil does.
    void choose(rewoDialog &d, int section, int word) {
        d.adjustRects(canvas->width());
        const bPoint zone = centreOf(d.rewoRect[size_t(section)]);
        clickAt(d, zone.x, zone.y);
        ASSERT_EQ(d.selectedZone, section);
        clickAt(d, d.zonX + d.zonW * (word / 4) + 20, d.zonY + (word % 4) * d.zonH + 10);
        ASSERT_EQ(d.selectedChoice, word);
    }
};
} // namespace

TEST_F(LinkingWordsPicker, TheZonesAndTheGridFollowTheCanvasWidth) {
    auto &d = openPicker();
    struct Case {
        int width, zone;
        bRect rect;
        int zonW, zonX;
    };
    const Case cases[] = {
        // The index's tiles: four a row, three rows between the tool bar and the bottom band.
        {967, 9, bRect(251, 170, 227, 46), 237, 245},
        {816, 0, bRect(16, 62, 190, 46), 200, 208},
        {767, 10, bRect(386, 170, 177, 46), 187, 195},
        {300, 2, bRect(154, 62, 61, 46), 100, 108}, // a narrow window: the word cells keep 100
    };
    for (const auto &c : cases) {
        d.adjustRects(c.width);
        EXPECT_EQ(d.rewoRect[size_t(c.zone)].toStr(), bRect(c.rect).toStr()) << c.width;
        EXPECT_EQ(d.zonW, c.zonW) << c.width;
        EXPECT_EQ(d.zonX, c.zonX) << c.width;
        EXPECT_EQ(d.zonY, 54 + 10) << c.width;
        EXPECT_EQ(d.zonH, (220 - 72) / 4) << c.width;
    }
}

// Copied, a word keeps the table's small letters; inserted, it starts a sentence with a capital.
TEST_F(LinkingWordsPicker, TheChosenWordIsInsertedOrCopiedInLowerCase) {
    struct Case {
        int section, word;
        bool insert;
        QString taken;
    };
    const Case cases[] = {
        {1, 0, true, "Once upon a time"}, // the story's first words
        {0, 10, false, "over there"},
        {7, 11, true, QString::fromUtf8(" if…then")}, // kept apart from the word before
    };
    for (const auto &c : cases) {
        const QString before = story();
        auto &d = openPicker();
        choose(d, c.section, c.word);
        d.action(e(), d.buttons[c.insert ? 1 : 0].get(), QVariant());
        EXPECT_FALSE(canvas->theDialog()) << c.taken.toStdString();
        EXPECT_EQ(view->btnLinkingWords->state, 0);
        if (c.insert) {
            EXPECT_EQ(story(), before + c.taken);
        } else {
            EXPECT_EQ(story(), before);
            EXPECT_EQ(bClipboard::theClipboard().cString, c.taken);
        }
    }
}

TEST_F(LinkingWordsPicker, WithoutAChosenWordNothingIsTakenAndThePickerStaysOpen) {
    auto &d = openPicker();
    const auto tries = [&](const char *what) {
        d.selectAndClose(e(), true);
        d.selectAndClose(e(), false);
        EXPECT_TRUE(d.keyDown(e(), keyText(uiKey::Return))) << what;
        EXPECT_EQ(canvas->theDialog(), view->rewoBox) << what;
        EXPECT_EQ(story(), "") << what;
    };
    tries("index");
    choose(d, 3, 2);
    clickAt(d, 2, d.zonY + 2); // empty space un-chooses
    EXPECT_EQ(d.selectedChoice, -1);
    tries("section without choice");
    d.action(e(), d.buttons[2].get(), QVariant());
    EXPECT_EQ(d.selectedZone, -1) << "Index goes back to the index";
    EXPECT_TRUE(d.keyDown(e(), "x"));
    clickAt(d, 400, 54 + 220 + 30); // below the panel
    EXPECT_FALSE(canvas->theDialog());
    EXPECT_EQ(story(), "");
}

TEST_F(LinkingWordsPicker, CellsWithoutAWordCannotBePointedAt) {
    auto &d = openPicker();
    choose(d, 1, 8); // nine words in the English past
    for (int cell = 8; cell < 12; ++cell) {
        d.mx = d.zonX + d.zonW * (cell / 4) + 20;
        d.my = d.zonY + (cell % 4) * d.zonH + 10;
        EXPECT_EQ(d.locate(), cell == 8 ? 8 : -1) << cell;
    }
    d.keyDown(e(), keyText(uiKey::Escape));
    EXPECT_FALSE(canvas->theDialog());
}

TEST_F(LinkingWordsPicker, TheInterfaceLanguageChoosesTheTableAndTheIndexPicture) {
    struct Case {
        int language;
        QString first, past0;
    };
    const Case cases[] = {{1, "Sous", QString::fromUtf8("Il était une fois")}, {0, "Under", "Once upon a time"}};
    for (const auto &c : cases) {
        docTexts::setInterfaceLanguage(c.language);
        auto &d = openPicker();
        EXPECT_EQ(globWksp::rewoPage()[0].choices.front(), c.first);
        EXPECT_EQ(globWksp::rewoPage()[1].choices.front(), c.past0);
        EXPECT_EQ(globWksp::rewoPage()[1].image, "ico MRt1");
        d.keyDown(e(), keyText(uiKey::Escape));
    }
}

TEST_F(LinkingWordsPicker, TheBandTellsThePurposeThenTheExampleOfTheWordPointedAt) {
    auto &d = openPicker();
    const auto &past = globWksp::rewoPage()[1];
    struct Step {
        int zone, over, chosen;
        QString says;
    };
    const Step steps[] = {
        {-1, -1, -1, ""},
        {-1, 1, -1, past.nameExamp},
        {1, -1, -1, "Point to a word to see an example"},
        {1, 4, -1, past.choicesExamp.at(4)},
        {1, -1, 2, past.choicesExamp.at(2)},
        {1, 6, 2, past.choicesExamp.at(6)},
        {1, 0, 2, past.choicesExamp.at(0)},
    };
    for (const auto &s : steps) {
        d.selectedZone = s.zone;
        d.isOverZone = s.over;
        d.selectedChoice = s.chosen;
        EXPECT_EQ(d.bandText(), s.says) << s.zone << " " << s.over << " " << s.chosen;
    }
}

TEST_F(LinkingWordsPicker, AnInsertedWordIsKeptApartFromTheWordsAroundIt) {
    struct Case {
        QString text;
        int at, n;
        QString inserted;
    };
    // A sentence's first word takes a capital letter: at the start, after . ! ? … and a paragraph end.
    const Case cases[] = {
        {"", 1, 0, "Once"},
        {"The end.", 9, 0, " Once"},
        {"The end. ", 10, 0, "Once"},
        {"Hello world", 7, 5, "once"},      // over "world"
        {"Hello world", 7, 0, "once "},     // before "world"
        {"(x", 2, 0, "Once "},              // after an opening bracket, before a letter
        {"a\rb", 3, 0, "Once "},            // at a paragraph's start
        {QString::fromUtf8("«\u00a0"), 3, 0, "Once"},
        {"Stop! ", 7, 0, "Once"},
        {"Really? (", 10, 0, "Once"},       // past an opening bracket
        {QString::fromUtf8("Wait… "), 7, 0, "Once"},
        {"It rained, ", 12, 0, "once"},     // inside a sentence
        {"It rained ", 11, 0, "once"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rewoDialog::spacedForInsertion("once", c.text, c.at, c.n), c.inserted) << c.text.toStdString();
}

TEST_F(LinkingWordsPicker, ThePupilClicksThroughTheCanvasAndNothingUnderThePickerIsReached) {
    canvas->iHaveTheFocus = true;
    auto &d = openPicker();
    const auto redraw = [&] {
        canvas->forceRedraw = true;
        canvas->drawOwn();
    };
    const auto click = [&](double x, double y) {
        canvas->platform.mouseDown = true;
        canvas->MouseDown(int(x), int(y));
        canvas->platform.mouseDown = false;
        canvas->MouseUp(int(x), int(y));
        redraw();
    };
    redraw();
    EXPECT_EQ(canvas->locateInFinder(400, 500).get(), &d) << "the page under the picker cannot be reached";
    const bPoint past = centreOf(d.rewoRect[1]);
    click(past.x, past.y);
    ASSERT_EQ(d.selectedZone, 1);
    click(d.zonX + 20, d.zonY + 10);
    ASSERT_EQ(d.selectedChoice, 0);
    click(d.buttons[1]->loc.x, d.buttons[1]->loc.y); // Insert
    EXPECT_FALSE(canvas->theDialog());
    EXPECT_EQ(story(), "Once upon a time"); // the story's first words
}
