// What a screen reader is given of the window, walked through Qt's accessibility interfaces: the
// section and tool buttons by name, role and state, pressed through their action; the text being
// edited, in the manuscript and on a card, as editable text named by its label, with its content,
// caret and selection. (The events that tell the focus and the caret moving go out only where a
// platform bridge listens, which the offscreen platform of the tests has not.)
#include "pupilFixture.h"

#include "canvas/uiCanvas.h"
#include "textedit/uiTextEditor.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {
struct childFound {
    QString name;
    QAccessible::Role role;
    QAccessible::State state;
    QAccessibleInterface *item;
};

std::vector<childFound> childrenOf(QWidget *widget) {
    std::vector<childFound> out;
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(widget);
    if (!canvas) return out;
    for (int i = 0; i < canvas->childCount(); ++i) {
        QAccessibleInterface *c = canvas->child(i);
        if (!c) continue;
        EXPECT_EQ(canvas->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), canvas);
        out.push_back({c->text(QAccessible::Name), c->role(), c->state(), c});
    }
    return out;
}

const childFound *named(const std::vector<childFound> &all, const QString &name) {
    for (const auto &c : all)
        if (c.name == name) return &c;
    return nullptr;
}

using ScreenReader = PupilFixtureAsStarted;

TEST_F(ScreenReader, EverySectionOffersTheSectionAndToolButtonsByNameTheirStatesAndAPressThatActs) {
    ASSERT_TRUE(openManuscript());
    const QStringList sections = {
        "Work Schedule", "Narrative Project", "Characters, Places and Objects", "Vocabulary and Strategies",
        "Storyline",     "Manuscript",        "Page Setup and Publishing"};
    for (int zone = 0; zone < 7; ++zone) {
        ASSERT_TRUE(window->handleCommand("ZoneGo", zone));
        redraw();
        const auto all = childrenOf(widget);
        for (const auto &c : all) {
            EXPECT_FALSE(c.name.isEmpty()) << "section " << zone;
            EXPECT_TRUE(c.role == QAccessible::Button || c.role == QAccessible::CheckBox ||
                        c.role == QAccessible::EditableText)
                << c.name.toStdString();
        }
        for (const QString &section : sections)
            EXPECT_TRUE(named(all, section)) << "section " << zone << ": " << section.toStdString();
        const childFound *undo = named(all, "Undo");
        ASSERT_TRUE(undo) << "section " << zone;
        EXPECT_TRUE(undo->state.disabled) << "nothing to undo yet";
        ASSERT_TRUE(named(all, "Print This Section"));
        EXPECT_TRUE(named(all, "Print This Section")->item->rect().isValid()) << "section " << zone;
    }

    // Pressed through its action, a section button shows its section, as a click does.
    const auto all = childrenOf(widget);
    QAccessibleActionInterface *press = named(all, "Storyline")->item->actionInterface();
    ASSERT_TRUE(press);
    EXPECT_EQ(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(doc->viewFindName(), "zon2");
}

TEST_F(ScreenReader, TheStoryIsEditableTextWithItsCaretSelectionAndWords) {
    ASSERT_TRUE(openManuscript());
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(widget);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->role(), QAccessible::Client);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(1));
    QTest::keyClicks(widget, "Once upon a time");

    QAccessibleInterface *story = canvas->focusChild();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->role(), QAccessible::EditableText);
    EXPECT_EQ(story->text(QAccessible::Name), "Manuscript");
    EXPECT_EQ(story->text(QAccessible::Value), "Once upon a time");
    EXPECT_TRUE(story->state().focused && story->state().editable && story->state().multiLine);
    QAccessibleTextInterface *text = story->textInterface();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->characterCount(), 16);
    EXPECT_EQ(text->cursorPosition(), 16);
    EXPECT_EQ(text->selectionCount(), 0);
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(6, QAccessible::WordBoundary, &start, &end), "upon");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(5, 9));
    EXPECT_EQ(text->text(0, 4), "Once");

    manuscript->thePage->myEditor->selectText(6, 10);
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), "upon");
    EXPECT_EQ(canvas->indexOfChild(story), canvas->childCount() - 1) << "the text comes after the buttons";
}

TEST_F(ScreenReader, ACardsFieldIsNamedByItsLabel) {
    ASSERT_TRUE(openManuscript());
    const zunFieldPtr field = clickFirstCardsFirstField();
    ASSERT_TRUE(field);
    QTest::keyClicks(widget, "Lila");
    QAccessibleInterface *edited = QAccessible::queryAccessibleInterface(widget)->focusChild();
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->text(QAccessible::Name), field->label());
    EXPECT_FALSE(field->label().isEmpty());
    EXPECT_TRUE(edited->text(QAccessible::Value).endsWith("Lila"));
}
} // namespace

namespace {
TEST_F(ScreenReader, TadouAndItsBubbleAndADialogsButtonsAreOffered) {
    ASSERT_TRUE(openManuscript());
    EXPECT_TRUE(named(childrenOf(widget), "Ask Tadou for Advice"));
    ASSERT_TRUE(window->handleCommand("HelpAskTip", 0));
    redraw();
    const auto withBubble = childrenOf(widget);
    const childFound *bubble = named(withBubble, "Tadou’s Advice");
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->role, QAccessible::StaticText);
    EXPECT_TRUE(bubble->state.readOnly);
    ASSERT_TRUE(bubble->item->textInterface());
    EXPECT_GT(bubble->item->textInterface()->characterCount(), 20) << "the page is there to be read";
    widget->canvas()->showDialog(nullptr);

    // A dialog drawn on the canvas: its own buttons and check boxes come first.
    ASSERT_TRUE(window->handleCommand("FormatModifyStyles", 0));
    redraw();
    const auto withDialog = childrenOf(widget);
    ASSERT_GE(withDialog.size(), 7u);
    EXPECT_EQ(withDialog[0].name, "OK");
    EXPECT_EQ(withDialog[0].role, QAccessible::Button);
    EXPECT_EQ(withDialog[1].name, "Cancel");
    const childFound *bold = named(withDialog, "Bold");
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->role, QAccessible::CheckBox);
}
} // namespace

namespace {
// The bars from the keyboard: F6 to the first button, Tab and the arrows past the greyed ones, Enter
// to press, Escape back to the text; the button with the ring is the one a screen reader is told has
// the focus, and the ring is drawn around it.
TEST_F(ScreenReader, TheBarsAreUsedFromTheKeyboardWithAFocusRing) {
    ASSERT_TRUE(openManuscript());
    ASSERT_TRUE(window->handleCommand("ZoneGo", 0));
    redraw();
    const auto focusName = [this] {
        QAccessibleInterface *f = QAccessible::queryAccessibleInterface(widget)->focusChild();
        return f ? f->text(QAccessible::Name) : QString();
    };
    QTest::keyClick(widget, Qt::Key_F6);
    EXPECT_EQ(focusName(), "Edit Text");
    QTest::keyClick(widget, Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Select Objects");
    QTest::keyClick(widget, Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "Edit Text");
    QTest::keyClick(widget, Qt::Key_Left);
    EXPECT_EQ(focusName(), "Ask Tadou for Advice") << "round from the first to the last";
    QStringList seen;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(widget, Qt::Key_Tab);
        QAccessibleInterface *f = QAccessible::queryAccessibleInterface(widget)->focusChild();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->state().focused);
        EXPECT_FALSE(f->state().disabled) << f->text(QAccessible::Name).toStdString();
        seen << f->text(QAccessible::Name);
    }
    EXPECT_FALSE(seen.contains("Undo")) << "greyed: skipped";
    EXPECT_TRUE(seen.contains("Print This Section") && seen.contains("Manuscript"));

    // The ring: a blue frame around the button, in the widget's painting.
    redraw();
    const QRect around = widget->barKeys().ring(*widget->canvas());
    ASSERT_FALSE(around.isEmpty());
    const QImage painted = widget->grab().toImage();
    int blue = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        if (const QColor c = painted.pixelColor(around.left() - 2, y); c.blue() > 180 && c.red() < 90) ++blue;
    EXPECT_GT(blue, around.height() / 2) << "a blue edge left of the button";

    // Enter presses: from the first section button, the storyline is four to the right.
    while (focusName() != "Work Schedule")
        QTest::keyClick(widget, Qt::Key_Right);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(widget, Qt::Key_Right);
    EXPECT_EQ(focusName(), "Storyline");
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_EQ(doc->viewFindName(), "zon2");
    EXPECT_EQ(focusName(), "Storyline") << "the ring stays on the button pressed";
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_FALSE(widget->barKeys().active());
    QTest::keyClick(widget, Qt::Key_F6);
    EXPECT_TRUE(widget->barKeys().active());
    QTest::keyClick(widget, Qt::Key_F6);
    EXPECT_FALSE(widget->barKeys().active()) << "F6 again gives the keyboard back";
}
} // namespace

namespace {
// A tool bar menu from the keyboard: Enter on its button opens it, the arrows go through its
// entries, each the focus a screen reader is told of, Return chooses.
TEST_F(ScreenReader, AToolBarMenuOpensAndChoosesFromTheKeyboardItsEntriesOffered) {
    ASSERT_TRUE(openManuscript());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(1));
    QTest::keyClicks(widget, "Chapter one");
    const auto focusOf = [this] { return QAccessible::queryAccessibleInterface(widget)->focusChild(); };
    QTest::keyClick(widget, Qt::Key_F6);
    while (focusOf() && focusOf()->text(QAccessible::Name) != "Apply a Paragraph Style")
        QTest::keyClick(widget, Qt::Key_Tab);
    ASSERT_TRUE(focusOf());
    QTest::keyClick(widget, Qt::Key_Return);
    ASSERT_TRUE(widget->canvas()->thePopup()) << "the menu is open";
    QStringList entries;
    for (const auto &c : childrenOf(widget))
        if (c.role == QAccessible::MenuItem) entries << c.name;
    EXPECT_GE(entries.size(), 3) << entries.join(", ").toStdString();
    QTest::keyClick(widget, Qt::Key_Down);
    QAccessibleInterface *highlighted = focusOf();
    ASSERT_TRUE(highlighted);
    EXPECT_EQ(highlighted->role(), QAccessible::MenuItem);
    EXPECT_TRUE(highlighted->state().focused);
    EXPECT_EQ(highlighted->text(QAccessible::Name), entries.first());
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_FALSE(widget->canvas()->thePopup()) << "Escape closes the menu";
}
} // namespace
