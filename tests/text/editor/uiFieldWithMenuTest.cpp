// A field with a popup menu: the menu it opens, the choice put in the field and told to the owner,
// fields that only offer their menu.
#include "text/editor/uiFieldWithMenu.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/ActionnABLE.h"
#include "canvas/uiEvent.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include <gtest/gtest.h>

namespace {

// Records each openMenu call (count, position, entries and the choice callback) instead of showing
// a menu. The test then calls the callback itself with any index, including invalid ones.
// Returning true reports that a menu opened.
struct scriptedMenu : fieldMenuOpener {
    int opened = 0;
    double x = 0, y = 0;
    std::vector<fieldMenuEntry> shown;
    std::function<void(uiEvent &, int)> chosen;
    bool openMenu(uiEvent &, double px, double py, const std::vector<fieldMenuEntry> &entries,
                  std::function<void(uiEvent &, int)> c) override {
        ++opened, x = px, y = py, shown = entries, chosen = std::move(c);
        return true;
    }
};

// Collects the values the field passes to action as strings, so a test can check what the owner
// was told and in what order.
struct owner : ActionnABLE {
    QStringList told;
    void action(uiEvent &, uiSprite *, const QVariant &value) override { told << value.toString(); }
};

// Each test gets a focused field whose text starts as "texte", with three entries pairing shown
// text with a value. The last entry, "ça", is non-ASCII and only two characters long.
struct FieldWithMenuTest : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiEvent e{nullptr};
    std::shared_ptr<scriptedMenu> menu = std::make_shared<scriptedMenu>();
    std::shared_ptr<owner> boss = std::make_shared<owner>();
    std::shared_ptr<uiFieldWithMenu> field;

    void SetUp() override {
        // The translation dictionary is built only when it is still empty, so running several
        // tests does not build it twice.
        dialogs::install(dialogs);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        auto text = std::make_shared<textPresenter>();
        text->chopInParags("texte");
        text->setWrapAndWidth(200, true);
        field = std::make_shared<uiFieldWithMenu>(text, bPoint(), 0, boss, menu);
        field->entries = {{"chapitre", "1"}, {"extrait", "2"}, {QString::fromUtf8("ça"), "3"}};
        field->focusGetting(e);
    }
    // Puts back the default measurer and the Qt dialogs so later tests do not inherit the scripted
    // ones.
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
};

// Choosing index 1 puts "extrait" (7 characters) in the field and leaves the caret at 8, after its
// last character. The owner gets the entry's value "2", not its text.
TEST_F(FieldWithMenuTest, ChoosingAnEntryPutsItsTextInTheFieldAndTellsTheOwner) {
    ASSERT_TRUE(field->popupShow(e, 10, 30));
    EXPECT_EQ(menu->opened, 1);
    ASSERT_EQ(menu->shown.size(), 3u);
    EXPECT_EQ(menu->shown[1].text, "extrait");
    menu->chosen(e, 1);
    EXPECT_EQ(field->text(), "extrait");
    EXPECT_EQ(field->chBegin.ch, 8);
    EXPECT_EQ(boss->told, QStringList({"2"}));
    // Indexes -1 and 9 fall outside the three entries, so they change neither the field nor the
    // owner.
    menu->chosen(e, -1); // closed without a choice
    menu->chosen(e, 9);  // no such entry
    EXPECT_EQ(field->text(), "extrait");
    EXPECT_EQ(boss->told.size(), 1);
    // With a limit of 5, "chapitre" (8 characters) is refused, but "ça" (2 characters) is
    // accepted.
    field->fieldMaximumLength = 5;
    menu->chosen(e, 0); // longer than the field allows
    EXPECT_EQ(field->text(), "extrait");
    menu->chosen(e, 2);
    EXPECT_EQ(field->text(), QString::fromUtf8("ça"));
}

// The menu still holds the callback after the field is released. This passes only if that callback
// does not keep the field alive and does nothing once the field is gone.
TEST_F(FieldWithMenuTest, AMenuChoiceAfterTheFieldIsGoneDoesNothing) {
    ASSERT_TRUE(field->popupShow(e, 0, 0));
    field.reset();
    menu->chosen(e, 0);
    EXPECT_TRUE(boss->told.isEmpty());
}

// Both checks must fail before the opener is called: no entries at all, or no opener.
TEST_F(FieldWithMenuTest, NoOpenerOrNoEntriesOpenNothing) {
    field->entries.clear();
    EXPECT_FALSE(field->popupShow(e, 0, 0));
    EXPECT_EQ(menu->opened, 0);
    field->entries = {{"a", "a"}};
    field->menuOpener.reset();
    EXPECT_FALSE(field->popupShow(e, 0, 0));
}

// The field spans x 0 to 100, so a press at x 95 falls on the arrow at the right end. The menu
// opens at x 100 - 16 - 4 = 80 and y 16 + 10 = 26.
TEST_F(FieldWithMenuTest, APressOnTheArrowOpensTheMenuAndAFieldThatCannotBeEditedOnlyOffersIt) {
    field->topX = 0, field->topY = 0, field->topW = 100, field->topH = 16;
    e.mousex = 95, e.mousey = 5;
    EXPECT_TRUE(field->mouseDown(e));
    EXPECT_EQ(menu->opened, 1);
    EXPECT_DOUBLE_EQ(menu->x, 100 - 16 - 4);
    EXPECT_DOUBLE_EQ(menu->y, 16 + 10);
    e.mousex = 20;
    field->mouseDown(e);
    EXPECT_EQ(menu->opened, 1); // in the text: the caret moves
    // Once dontEdit is set, a press anywhere, even in the text at x 20, opens the menu.
    field->dontEdit = true;
    field->mouseDown(e);
    EXPECT_EQ(menu->opened, 2);
    // Typing and backspace (character 8) leave "texte" unchanged, but Tab (character 9) is still
    // handed to the owner.
    field->keyDown(e, "x");
    field->keyDown(e, QString(QChar(8)));
    EXPECT_EQ(field->text(), "texte");
    EXPECT_TRUE(field->keyDown(e, QString(QChar(9)))); // Tab still goes to the owner
    EXPECT_EQ(boss->told, QStringList({QString(QChar(9))}));
}

} // namespace
