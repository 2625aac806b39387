// The help assistant: the page that fits the pupil's place, pages built once, their HTML, and the
// bubble's links, back and index.
#include "help/bulleBoy.h"
#include "help/btnHelperBoy.h"
#include "help/globBulle.h"
#include "help/helpSource.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "geometry/recordingSurface.h"
#include "text/paragObj.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Returns the text of a page's first chop, which tells which build of a page is returned.
QString firstParagraph(const hyperPresenter &page) { return page.chops.front()->xtractData(); }

// Each test routes dialogs to a ScriptedDialogs recorder and starts with a fresh helpCatalog, so
// pages built in one test are not seen by the next. TearDown drops the catalogue.
class HelpBubble : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs::install(script);
        globBulle::bullePages = std::make_shared<helpCatalog>();
    }
    void TearDown() override { globBulle::bullePages.reset(); }
    // Counts beeps and records alerts and opened URLs; tests read them through beeps, count and
    // last.
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
};
} // namespace

// Zones match whatever their letter case ('ZON2', 'Zon3'). An unknown or empty zone, or an edited
// number a zone has no page for, falls back to 'I00'.
TEST(HelpChoice, EachZoneAndEditedObjectHasItsPage) {
    struct Case {
        QString zone;
        int edited;
        QString page;
    };
    const Case cases[] = {
        {"zon1", 12, "T1-02"}, {"ZON2", 0, "T1-25"},  {"Zon3", 3, "T2-07"}, {"zonX", 0, "I00"},
        {"zon6", 0, "T0-03"},  {"zon6", 4, "T4-01"},  {"zon6", 7, "I00"},   {"zon1", 1, "IG-1"},
        {"zon1", 4, "T6-01"},  {"zon1", 16, "T1-08"}, {"zon1", 2, "I00"},   {"zon3", 1, "T1-24"},
        {"ZON4", 2, "T4-02"},  {"zon4", 0, "I00"},    {"zon2", 1, "T1-26"}, {"zon5", 2, "T2-03"},
        {"zon5", 1, "IL-2"},   {"zon9", 42, "T5-01"}, {"", 0, "I00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(globBulle::getAppropriateHelp(c.zone, c.edited), c.page) << c.zone.toStdString() << " " << c.edited;
}

// contextualizeHelp turns a Place into helpForView and helpForEditedObject, which the no-argument
// getAppropriateHelp then reads.
TEST(HelpChoice, ThePlaceGivesTheZoneAndTheEditedObject) {
    using P = globBulle::Place;
    struct Case {
        P place;
        QString view;
        int edited;
    };
    // A place in zone; editing: an editor is active inside a field of a card.
    const auto at = [](const QString &zone, bool editing = false, int card = 0, const QString &tag = {}) {
        P p;
        p.zone = zone;
        p.editorActive = p.insideField = editing;
        p.cardNumber = card;
        p.fieldTag = tag;
        return p;
    };
    // The sub-zones fold into 'Zon3' and 'Zon4', with the object number taken from the letter: a
    // 1, b 3, c 2 under zon3, and a 1, b 2 under zon4.
    const P characters = at("zon3a"), places = at("zon3b"), objects = at("zon3c"), words = at("zon4a"),
            strategies = at("zon4b");
    // In zon1, editing the tplSuj field of card 1 gives 12. Card 4 without editing gives 4, and
    // any other field being edited on card 1 gives 1.
    const P subject = at("zon1", true, 1, "tplSuj"), cardFour = at("zon1", false, 4),
            otherField = at("zon1", true, 1, "tplAutre");
    // In zon6 the schedule stage counts only inside a field: stage 3 gives 3, and the same place
    // outside a field gives 0.
    P stage3 = at("zon6", true);
    stage3.scheduleStage = 3;
    P scheduleNoField = stage3;
    scheduleNoField.insideField = false;
    P planLabel = at("zon2", true);
    planLabel.planPart = P::PlanPart::label;
    // In zon5, editing a note gives 2, while a page with no active editor gives 0.
    P note = at("zon5", true);
    note.storyPart = P::StoryPart::note;
    P pageNoEditor = at("zon5");
    pageNoEditor.storyPart = P::StoryPart::page;
    const Case cases[] = {
        {characters, "Zon3", 1}, {places, "Zon3", 3},  {objects, "Zon3", 2},       {words, "Zon4", 1},
        {strategies, "Zon4", 2}, {subject, "zon1", 12}, {cardFour, "zon1", 4},     {otherField, "zon1", 1},
        {stage3, "zon6", 3},     {scheduleNoField, "zon6", 0}, {planLabel, "zon2", 1}, {note, "zon5", 2},
        {pageNoEditor, "zon5", 0},
    };
    for (const auto &c : cases) {
        globBulle::contextualizeHelp(c.place);
        EXPECT_EQ(globBulle::helpForView, c.view) << c.place.zone.toStdString();
        EXPECT_EQ(globBulle::helpForEditedObject, c.edited) << c.place.zone.toStdString();
    }
    // After the subject place, the no-argument form gives T1-02, matching zon1 with 12 in the
    // table of the first test.
    globBulle::contextualizeHelp(subject);
    EXPECT_EQ(globBulle::getAppropriateHelp(), "T1-02");
}

// Codes are looked up whatever their letter case, and each page is built once, as pagesBuilt
// counts. T1-10's index page is T1-09, and a page takes the catalogue's width.
TEST_F(HelpBubble, APageIsBuiltOnceInTheLanguageOfTheMoment) {
    auto &pages = globBulle::pages();
    const auto first = pages.pageGet("T1-10");
    ASSERT_TRUE(first);
    EXPECT_EQ(pages.pageGet("t1-10"), first);
    EXPECT_EQ(pages.pagesBuilt, 1);
    EXPECT_EQ(firstParagraph(*first), "Fairytale");
    EXPECT_EQ(first->indexCode, "T1-09");
    EXPECT_GT(first->height, 0);
    EXPECT_EQ(first->width(), pages.width);

    // After the switch to language 1, T1-10 keeps its first build; only pages not yet built are
    // built after the switch.
    globBulle::setLanguage(1);
    EXPECT_EQ(firstParagraph(*pages.pageGet("T1-10")), "Fairytale") << "pages are never rebuilt";
    EXPECT_EQ(firstParagraph(*pages.pageGet("T1-09")).isEmpty(), false);
    const auto french = pages.pageGet("T1-11");
    ASSERT_TRUE(french);
    // pageGetNo maps 2 to T1-11 and 3 to an empty code. An empty or unknown code gives no page.
    EXPECT_EQ(pages.pageGetNo(2), "T1-11");
    EXPECT_EQ(pages.pageGetNo(3), "");
    EXPECT_FALSE(pages.pageGet(""));
    EXPECT_FALSE(pages.pageGet("T9-99"));
}

// Each paragraph becomes a p whose class is 'bulle' followed by its style. Links start with
// webPrefix, whose & must appear escaped as &amp;.
TEST_F(HelpBubble, PagesExportAsHtmlWithTheirStylesAsClassesAndEscapedLinks) {
    auto &pages = globBulle::pages();
    const auto page = pages.pageGet("I00");
    ASSERT_TRUE(page);
    const QString html = page->exportAsHTML(globBulle::webPrefix);
    EXPECT_TRUE(html.startsWith("<p class='bulleTITRE")) << html.left(80).toStdString();
    EXPECT_TRUE(html.contains("<a href='apprentis.php?D=conseils&amp;H=")) << html.left(400).toStdString();
    EXPECT_TRUE(html.contains("' class='bulleURL'>"));
    EXPECT_FALSE(html.contains("&H=")) << "the prefix's & is escaped";

    // An empty page exports one empty paragraph of class bulle0000. A hyperString of style 2
    // becomes a span of class bulleURL2, with < in its text escaped as &lt;.
    EXPECT_EQ(pages.pageNew("EMPTY", 0, "I00")->exportAsHTML("x"), " <p class='bulle0000'></p>\n");
    hyperString span(2, "", "a < b", nullptr);
    EXPECT_EQ(span.toHtml("p"), "<span class='bulleURL2'>a &lt; b</span>");
}

// exportAllAsHTML returns how many files it wrote, and that count must equal the .html files found
// in the folder: 79.
TEST_F(HelpBubble, EveryPageOfTheMapExportsToItsOwnFile) {
    QTemporaryDir dir;
    const int written = globBulle::exportAllAsHTML(dir.filePath("help"));
    EXPECT_EQ(written, 79);
    EXPECT_EQ(QDir(dir.filePath("help")).entryList({"*.html"}).size(), 79);
}

// The test follows the first link three times, noting each code, and goBack must then return
// through them in reverse. A fourth goBack, with empty history, fails, beeps once and stays on
// I00.
TEST_F(HelpBubble, LinksLeadOnAndBackReturnsAlongThePagesVisited) {
    auto canvas = uiCanvas::create(1000, 700);
    uiEvent event(canvas);
    bulleBoy bulle;
    bulle.show("I00");
    QStringList visited{"I00"};
    for (int i = 0; i < 3; ++i) {
        const auto links = bulle.page->links();
        ASSERT_FALSE(links.empty()) << bulle.current.toStdString();
        bulle.goToPage(event, links.front()->dest);
        visited << bulle.current;
    }
    for (int i = 2; i >= 0; --i) {
        EXPECT_TRUE(bulle.goBack(event));
        EXPECT_EQ(bulle.current, visited[i]);
    }
    EXPECT_FALSE(bulle.goBack(event));
    EXPECT_EQ(script->beeps, 1);
    EXPECT_EQ(bulle.current, "I00");

    // A page that does not exist is shown as the error and is not gone back to.
    bulle.goToPage(event, "NOPE");
    EXPECT_FALSE(bulle.page);
    bulle.goToPage(event, "T1-10");
    EXPECT_TRUE(bulle.goBack(event));
    EXPECT_EQ(bulle.current, "I00");
}

// The bubble is drawn first so that its link has a zone with a width; a hit test at the zone's
// centre must then find that link.
TEST_F(HelpBubble, AClickOnADrawnLinkFollowsIt) {
    auto canvas = uiCanvas::create(1000, 700);
    uiEvent event(canvas);
    bulleBoy bulle;
    bulle.placeAt(100, 50);
    bulle.show("I00");
    const auto picture = bPicture::create(1000, 700);
    bGraphics g;
    g.use(picture, std::make_shared<bGContext>());
    bulle.draw(event, g, nullptr);
    const auto link = bulle.page->links().front();
    ASSERT_GT(link->zone.w(), 0);
    const double x = link->zone.x() + link->zone.w() / 2, y = link->zone.y() + link->zone.h() / 2;
    EXPECT_EQ(bulle.loc2link(x, y), link);
    // (5,5) lies outside the bubble placed at (100,50), so it hits no link.
    EXPECT_FALSE(bulle.loc2link(5, 5));
    uiEvent click(canvas), over(canvas);
    click.mousex = over.mousex = x;
    click.mousey = over.mousey = y;
    // mouseUp follows the link, and the history holds only the page that was left, I00.
    bulle.mouseUp(click, over);
    EXPECT_EQ(bulle.current, link->dest);
    EXPECT_EQ(bulle.history, QStringList({"I00"}));
}

// The program folder points at an empty temporary folder, so the guide is missing at first. A
// pdfPrefix link names a file in that folder's pdf subfolder.
TEST_F(HelpBubble, AGuideLinkOpensTheGuideOfThePdfFolderOrSaysItIsMissing) {
    ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    QTemporaryDir folder;
    const QString previous = prefs::programFolder();
    prefs::setProgramFolder(folder.path());
    auto canvas = uiCanvas::create(1000, 700);
    uiEvent event(canvas);
    bulleBoy bulle;
    bulle.placeAt(100, 50);
    bulle.show("PI-1");
    const auto picture = bPicture::create(1000, 700);
    bGraphics g;
    g.use(picture, std::make_shared<bGContext>());
    bulle.draw(event, g, nullptr);
    hyperStringPtr guideLink;
    for (const auto &link : bulle.page->links())
        if (link->dest.startsWith(helpSource::pdfPrefix)) guideLink = link;
    ASSERT_TRUE(guideLink && guideLink->zone.w() > 0);
    const QString name = guideLink->dest.mid(helpSource::pdfPrefix.size());
    uiEvent click(canvas);
    click.mousex = guideLink->zone.x() + guideLink->zone.w() / 2;
    click.mousey = guideLink->zone.y() + guideLink->zone.h() / 2;

    // With no file present, the click opens no URL and shows one alert that names the guide.
    bulle.mouseUp(click, click);
    EXPECT_EQ(script->count("openUrl"), 0);
    ASSERT_EQ(script->count("alert"), 1) << "a missing guide is named, not just beeped at";
    EXPECT_TRUE(script->last("alert")->message.contains(name));

    ASSERT_TRUE(QDir(folder.path()).mkpath("pdf"));
    QFile guide(QDir(folder.path()).filePath("pdf/" + name));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    // Once pdf/<name> exists, the same click opens it as a local-file URL, and the bubble stays on
    // PI-1.
    bulle.mouseUp(click, click);
    ASSERT_EQ(script->count("openUrl"), 1);
    EXPECT_EQ(QUrl(script->last("openUrl")->message).toLocalFile(), QFileInfo(guide).absoluteFilePath());
    EXPECT_EQ(bulle.current, "PI-1");
    prefs::setProgramFolder(previous);
}

// For languages 0 and 1, a missing page must produce exactly one drawn text call, holding
// helpNoPage in that language.
TEST_F(HelpBubble, APageThatCannotBeFoundIsSaidInTheInterfaceLanguage) {
    ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    auto canvas = uiCanvas::create(1000, 700);
    uiEvent event(canvas);
    for (const int language : {0, 1}) {
        globBulle::setLanguage(language);
        bulleBoy bulle;
        bulle.placeAt(100, 50);
        bulle.show("T9-99");
        ASSERT_FALSE(bulle.page);
        auto surface = std::make_shared<recordingSurface>(1000, 700);
        bGraphics g(surface, std::make_shared<bGContext>());
        bulle.draw(event, g, nullptr);
        EXPECT_TRUE(surface->calls.filter("text \"" + globWksp::MU("helpNoPage", language) + "\"").size() == 1)
            << surface->calls.join("\n").toStdString();
    }
    // The language is set back to 0, since the fixture does not reset it.
    globBulle::setLanguage(0);
}

// placeOf supplies a note being edited in zon5, which maps to T2-03. The action opens the bubble
// as the canvas dialog and keeps it within 1000×700, even though the helper sits at (960,660).
// Escape, character 27, then closes it.
TEST_F(HelpBubble, TheAssistantOpensTheBubbleOnThePageOfThePlace) {
    auto canvas = uiCanvas::create(1000, 700);
    uiEvent event(canvas);
    auto tadou = std::make_shared<btnHelperBoy>();
    tadou->moveTo(960, 660);
    tadou->placeOf = [](uiEvent &) {
        globBulle::Place place;
        place.zone = "zon5";
        place.editorActive = true;
        place.storyPart = globBulle::Place::StoryPart::note;
        return place;
    };
    tadou->action(event, tadou.get(), {});
    ASSERT_TRUE(tadou->bulle);
    EXPECT_EQ(canvas->theDialog(), tadou->bulle);
    EXPECT_EQ(tadou->bulle->current, "T2-03");
    EXPECT_TRUE(tadou->talking);
    EXPECT_LE(tadou->bulle->left + tadou->bulle->width(), 1000);
    EXPECT_LE(tadou->bulle->top + tadou->bulle->height(), 700);
    EXPECT_TRUE(tadou->bulle->keyDown(event, QString(QChar(27))));
    EXPECT_FALSE(canvas->theDialog());
}
