// The assistant's page for where the pupil is: a project sheet field is known by its tag, whatever
// its label reads, and only on the first card.
#include "app/helpLinks.h"

#include "docframe/zunFldText.h"
#include "docframe/zunRecord.h"
#include "docframe/zunStack.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/wkspFixture.h"

namespace {
// The fixture adds nothing to WorkspaceFixture; newDocument, canvas, event and someParams all come
// from it.
struct HelpPlace : WorkspaceFixture {};
} // namespace

TEST_F(HelpPlace, AProjectSheetFieldIsKnownByItsTagOnTheFirstCard) {
    auto d = newDocument();
    d->viewActivate(bVContext(d->viewByName("zon1"), -999));
    ASSERT_EQ(d->viewFindName(), "zon1");
    auto stack = std::make_shared<zunStack>();
    struct Case {
        const char *what;
        QString tag, label;
        int card; // 1 or 2
        QString page;
    };
    // The tag decides the page, not the label: "My big idea" still gives T1-02. An empty tag with
    // the label "tplTit" falls back to IG-1, so label text is never taken for a tag. On card 2
    // even tplSuj gives I00.
    const Case cases[] = {
        {"the topic field", "tplSuj", "tplSuj", 1, "T1-02"},
        {"a label the pupil changed", "tplSuj", "My big idea", 1, "T1-02"},
        {"the title field", "tplTit", "tplTit", 1, "T5-02"},
        {"a field the pupil added", "", "tplTit", 1, "IG-1"},
        {"the topic field on the second card", "tplSuj", "tplSuj", 2, "I00"},
    };
    // Both cards are in the stack before any case runs, and fields are never removed, so each card
    // gathers the fields of every case that targets it.
    std::vector<zunRecordPtr> cards{std::make_shared<zunRecord>(), std::make_shared<zunRecord>()};
    for (const auto &c : cards)
        stack->addRecord(c);
    for (const Case &c : cases) {
        auto field = std::make_shared<zunFldText>();
        field->prepareNew(c.label, someParams(), "value", someParams(), 200, false);
        field->setTag(c.tag);
        // card is 1-based, so card 1 maps to cards[0].
        cards[size_t(c.card - 1)]->addField(field);
        field->active();
        canvas->activateEditor(event(), field->valueEditor());
        // The help place is read from the active editor, so the page check means something only
        // once this field's editor holds the canvas.
        ASSERT_EQ(canvas->theEditor(), field->valueEditor()) << c.what;
        const globBulle::Place place = globApp::helpPlace(*d);
        EXPECT_EQ(place.cardNumber, c.card) << c.what;
        globBulle::contextualizeHelp(place);
        EXPECT_EQ(globBulle::getAppropriateHelp(), c.page) << c.what;
    }
}

TEST_F(HelpPlace, TheProjectSheetsOwnFieldsAndTheCardOnShowGiveTheirPages) {
    auto d = newDocument();
    d->viewActivate(bVContext(d->viewByName("zon1"), -999));
    const auto sheet = wkspCards::cardView(*d, "zon1");
    ASSERT_TRUE(sheet);
    sheet->showRecord(0);
    struct Case {
        const char *tag, *page;
    };
    // Each of the sheet's own tags, found on the displayed sheet, must lead to its own page.
    for (const Case &c : {Case{"tplSuj", "T1-02"}, Case{"tplTit", "T5-02"}, Case{"tplTypReci", "T1-09"},
                          Case{"tplIntent", "T1-06"}, Case{"tplDest", "T1-07"}, Case{"tplMire", "T1-08"}}) {
        const auto field = wkspCards::sheetField(*d, c.tag);
        ASSERT_TRUE(field) << c.tag;
        canvas->activateEditor(event(), field->valueEditor());
        globBulle::contextualizeHelp(globApp::helpPlace(*d));
        EXPECT_EQ(globBulle::getAppropriateHelp(), c.page) << c.tag;
    }
    // With no editor active, only the card on show is left to choose the page.
    canvas->activateEditor(event(), nullptr);
    globBulle::contextualizeHelp(globApp::helpPlace(*d));
    EXPECT_EQ(globBulle::getAppropriateHelp(), "IG-1") << "the first card on show, nothing edited";
}
