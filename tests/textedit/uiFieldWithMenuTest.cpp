// A field with a popup menu, driven through the canvas: the arrow opens the menu, a chosen entry
// fills the field and is told to the owner, nothing chosen changes nothing, and a field that cannot
// be edited only offers its menu. Every character is 10 pixels wide.
#include "textedit/uiFieldWithMenu.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/canvasFixture.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopup.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include <gtest/gtest.h>

namespace {

struct owner : ActionnABLE {
    QStringList told;
    void action(uiEvent &, uiSprite *, const QVariant &value) override { told << value.toString(); }
};

struct FieldWithMenuTest : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    canvasFixture f;
    std::shared_ptr<owner> boss = std::make_shared<owner>();
    std::shared_ptr<uiFieldWithMenu> field;

    // The field spans (40, 50)-(240, 66), its arrow (224, 50)-(240, 66). The menu below the arrow
    // is pushed left to end 16 pixels from the canvas's right edge: its rows start at y = 80 and
    // are 18 high, their text at x = 196.
    void SetUp() override {
        dialogs::install(dialogs);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        f.canvas->setSize(300, 200);
        auto text = std::make_shared<textPresenter>();
        text->chopInParags("texte");
        text->setWrapAndWidth(200, true);
        field = std::make_shared<uiFieldWithMenu>(text, bPoint(40, 50), 0, boss);
        field->menu().addSimple("chapitre", 1);
        field->menu().addSimple("extrait", 2);
        field->menu().addSimple(QString::fromUtf8("ça"), 3);
        field->active(); // its owner makes it clickable
        f.content->add(field);
        f.canvas->activateEditor(*f.canvas->eventDraw, field);
        f.redraw();
    }
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    void click(int x, int y) {
        f.click(x, y);
        f.beat();
    }
    bool isOpen() const { return f.canvas->thePopup() != nullptr; }
    void choose(int row) {
        click(232, 58);
        ASSERT_TRUE(isOpen());
        click(row < 0 ? 20 : 230, 89 + 18 * std::max(row, 0));
        EXPECT_FALSE(isOpen());
    }
};

TEST_F(FieldWithMenuTest, ChoosingAnEntryPutsItsTextInTheFieldAndTellsTheOwner) {
    choose(1);
    EXPECT_EQ(field->text(), "extrait");
    EXPECT_EQ(field->chBegin.ch, 8);
    EXPECT_EQ(boss->told, QStringList({"2"}));
    choose(-1); // outside the menu: nothing chosen
    EXPECT_EQ(field->text(), "extrait");
    field->fieldMaximumLength = 5;
    choose(0); // longer than the field allows
    EXPECT_EQ(field->text(), "extrait");
    choose(2);
    EXPECT_EQ(field->text(), QString::fromUtf8("ça"));
    EXPECT_EQ(boss->told, QStringList({"2", "3"}));
}

TEST_F(FieldWithMenuTest, AMenuChoiceAfterTheFieldIsGoneDoesNothing) {
    click(232, 58);
    ASSERT_TRUE(isOpen());
    f.content->removeAll();
    f.canvas->activateEditor(*f.canvas->eventDraw, nullptr);
    field.reset();
    click(230, 89);
    EXPECT_TRUE(boss->told.isEmpty());
    EXPECT_FALSE(isOpen());
}

TEST_F(FieldWithMenuTest, WithoutEntriesTheArrowOpensNothing) {
    field->menu().addStart(nullptr, false);
    f.redraw();
    click(232, 58);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(field->popupShow(*f.canvas->eventDraw, 0, 0));
}

TEST_F(FieldWithMenuTest, TheTextPlacesTheCaretAndAFieldThatCannotBeEditedOnlyOffersItsMenu) {
    click(60, 58);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(field->chBegin.ch, 3);
    field->dontEdit = true;
    f.redraw();
    click(60, 58);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(f.canvas->thePopup()->CLKID, field->menu().menu->CLKID);
    EXPECT_EQ(field->menu().menu->outBounds.x(), 300 - 16 - 96);
    EXPECT_EQ(field->menu().menu->outBounds.y(), 66 + 10);
    click(20, 20);
    field->keyDown(*f.canvas->eventDraw, "x");
    field->keyDown(*f.canvas->eventDraw, keyText(uiKey::Backspace));
    EXPECT_EQ(field->text(), "texte");
    EXPECT_TRUE(field->keyDown(*f.canvas->eventDraw, keyText(uiKey::Tab))); // Tab still goes to the owner
    EXPECT_EQ(boss->told, QStringList({keyText(uiKey::Tab)}));
}

} // namespace
