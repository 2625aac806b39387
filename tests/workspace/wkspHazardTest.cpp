// A dealt idea as text for the document: the text each target takes, how it joins text already in a
// field, a deck's field names as card tags; and the document's dialog released when the view
// changes under it.
#include "workspace/wkspHazard.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "docframe/zun.h"
#include "workspace/wkspDocument.h"

#include <gtest/gtest.h>

namespace {

const QStringList tale = {"a fox", "an owl", "a storm", "find the key", "a river"};
const QStringList labels = {"Hero: ", "Friend: ", "Enemy: ", "Quest: ", "Obstacle: "};

// Each row runs ideaText and compares its result whole. tplAbs takes one text as it is or five,
// each after the label at its position; two texts give "<ERROR?>". Tag "3" of view 5 takes three
// texts joined by line breaks with no labels. A tag the view does not know gives "<ERROR!?>".
TEST(WkspHazard, EachTargetTakesItsText) {
    struct row {
        int view;
        const char *tag;
        QStringList texts;
        QString expected;
    };
    // Worked row: with the five tale texts, tplAbs gives "Hero: a fox", then a line break, then
    // "Friend: an owl", and so on to "Obstacle: a river", with no break after the last.
    const row rows[] = {
        {1, "tplTit", {"The Lost Kite"}, "The Lost Kite"},
        {1, "tplSuj", {"A new pupil"}, "A new pupil"},
        {1, "tplAbs", tale,
         "Hero: a fox\nFriend: an owl\nEnemy: a storm\nQuest: find the key\nObstacle: a river"},
        {1, "tplAbs", {"one line"}, "one line"},
        {1, "tplAbs", {"a", "b"}, "<ERROR?>"},
        {1, "tplNom", {"x"}, "<ERROR!?>"},
        {5, "A", {"Once upon a time."}, "Once upon a time."},
        {5, "3", {"map", "cave", "torch"}, "map\ncave\ntorch"},
        {5, "3", {"map", "cave"}, "<ERROR?>"},
        {5, "Z", {"x"}, "<ERROR!?>"},
    };
    for (const row &r : rows) {
        // The trace names the view and tag, so a failing row can be told apart from the others.
        SCOPED_TRACE(QString("%1 %2").arg(r.view).arg(r.tag).toStdString());
        EXPECT_EQ(wkspHazard::ideaText(r.view, r.tag, r.texts, labels), r.expected);
    }
}

// Empty text takes no separator, and neither does text that already ends in a space. Other text
// takes a space before a tplTit or tplSuj idea and a line break before a tplAbs idea.
TEST(WkspHazard, AnIdeaAddedAfterTextIsKeptApart) {
    struct row {
        const char *old, *tag, *separator;
    };
    const row rows[] = {
        {"", "tplTit", ""},      {"My", "tplTit", " "},          {"My ", "tplTit", ""},
        {"Pets", "tplSuj", " "}, {"It starts.", "tplAbs", "\n"}, {"", "tplAbs", ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.old);
        EXPECT_EQ(wkspHazard::separatorBefore(r.old, r.tag), QString(r.separator));
    }
}

TEST(WkspHazard, FieldNamesOfEitherLanguageGiveTheirTag) {
    // The dictionary is loaded only when no key is there yet, so a run that already loaded it
    // keeps it.
    if (globWksp::dictionaryKeyCount() == 0) {
        ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    }
    // The expected tag is read from the dictionary itself, so fieldTagOf is checked against the
    // same lookup in either language.
    const QString tag = globWksp::getTagDictionary(globWksp::MU("Haz1-1", 0), 0);
    EXPECT_EQ(wkspHazard::fieldTagOf(globWksp::MU("Haz1-1", 0), 0), tag);
    EXPECT_EQ(wkspHazard::fieldTagOf(globWksp::MU("Haz1-1", 1), 1),
              globWksp::getTagDictionary(globWksp::MU("Haz1-1", 1), 1));
    // A label that is in no dictionary comes back unchanged as its own tag.
    EXPECT_EQ(wkspHazard::fieldTagOf("No such label at all", 0), "No such label at all");
    // The banks write the typographic apostrophe; the card templates' labels may hold either.
    EXPECT_EQ(wkspHazard::fieldTagOf(QString::fromUtf8("R\u00f4le dans l\u2019histoire"), 1), "z3 rol");
    // This label also carries the typographic apostrophe and still maps to its fixed tag in
    // language 1.
    EXPECT_EQ(wkspHazard::fieldTagOf(QString::fromUtf8("N\u2019aime pas"), 1), "z3 aimpa");
}

// A stand-in dialog: it says whether it is up and records being released.
class panelStandIn : public hazardPanelABLE {
public:
    // Set by openPanel and cleared by releaseAsCancel; isUp reports it.
    bool upNow = false;
    // Counts the releases, so the test can tell that a second view change left an already released
    // dialog alone.
    int released = 0;
    void openPanel(uiEvent &) override { upNow = true; }
    void releaseAsCancel(uiEvent &) override {
        upNow = false;
        ++released;
    }
    bool isUp() const override { return upNow; }
};

TEST(WkspHazard, TheDocumentMakesItsDialogAndReleasesItWhenTheViewChanges) {
    // Scripted dialogs and empty zun hooks keep this document free of state left by other tests.
    dialogs::install(std::make_shared<ScriptedDialogs>());
    zun::hooks() = {};
    if (globWksp::dictionaryKeyCount() == 0) {
        ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    }
    std::shared_ptr<panelStandIn> panel;
    // The maker captures panel by reference, so the test holds the same instance the document
    // builds during constructNew.
    wkspDocument::setHazPanelMaker([&panel](wkspDocument &) {
        panel = std::make_shared<panelStandIn>();
        return panel;
    });
    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(0));
    // Resetting the maker stops later documents from calling a lambda that holds this test's
    // local.
    wkspDocument::setHazPanelMaker(nullptr);
    ASSERT_TRUE(panel);
    EXPECT_EQ(doc->hazPanel(), panel);
    auto canvas = uiCanvas::create(800, 600);
    uiEvent &event = *canvas->eventDraw;
    doc->openHazard(event);
    ASSERT_TRUE(panel->isUp());
    // Changing to view 1 while the panel is up calls releaseAsCancel exactly once.
    doc->viewOnlyActivate(event, 1, -999);
    EXPECT_FALSE(panel->isUp());
    EXPECT_EQ(panel->released, 1);
    doc->viewOnlyActivate(event, 2, -999);
    EXPECT_EQ(panel->released, 1) << "a dialog that is not up is left alone";
}

} // namespace
