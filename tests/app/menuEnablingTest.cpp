// Menu enabling as a function of the state, and the menu bar's names, captions and shortcuts.
#include "app/menuEnabling.h"
#include "app/DocumentWindow.h"
#include "app/appCommands.h"
#include "app/commandTable.h"
#include "app/wkspMenubar.h"
#include "docframe/docTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Item names are sorted before they are returned, so the list can be compared with a sorted
// expected list whatever order menuEnabling gives. The 0 is the interface language; the undo test
// below shows 0 gives the English captions.
QStringList enabledNames(const MenuState &state) {
    QStringList names;
    for (const auto &[name, item] : menuEnabling(state, 0))
        if (item.enabled) names << name;
    names.sort();
    return names;
}

// The baseline document state is a view of kind Other that can export text, picture and HTML. Each
// rule below changes only a field or two from it, so what that rule lists follows from the change
// alone.
MenuState withDocument() {
    MenuState s;
    s.hasDocumentWindow = true;
    s.view = MenuState::View::Other;
    s.canExportText = s.canExportPicture = s.canExportHTML = true; // a view with something in it
    return s;
}

TEST(MenuEnabling, WithoutADocumentOnlyTheApplicationItemsAreEnabled) {
    MenuState s;
    // Open Recent is enabled here because recentNotEmpty is set; the second check clears it again.
    s.recentNotEmpty = true;
    QStringList expected = {"AppleAboutMe",
                            "ComfortFont",
                            "ComfortPageBlue",
                            "ComfortPageCream",
                            "ComfortPageGreen",
                            "ComfortPageWhite",
                            "ComfortSpacing",
                            "FileMenu",
                            "FileNew",
                            "FileOpen",
                            "FileOpenRecent",
                            "FileQuit",
                            "HelpAutoVerifyUpdate",
                            "HelpGoWeb",
                            "HelpGoWebPim",
                            "HelpMenu",
                            "HelpOpenPDF",
                            "HelpUpdateSoftware",
                            "ReadingComfort",
                            "SpellUnderline",
                            "WindowMenu"};
    // Sorted to match enabledNames, which sorts its result.
    expected.sort();
    EXPECT_EQ(enabledNames(s), expected);
    s.recentNotEmpty = false;
    // Two fields change at once, so the test shows only that together they turn off FileOpenRecent
    // and AppleAboutMe, not which change turns off which item.
    s.splashVisible = true;
    expected.removeAll("FileOpenRecent");
    expected.removeAll("AppleAboutMe");
    EXPECT_EQ(enabledNames(s), expected);
}

// A rule is a state with item names that must be enabled (on) and names that must be disabled
// (off); names in neither list go unchecked for that state.
struct Rule {
    const char *what;
    MenuState state;
    QStringList on;
    QStringList off;
};

TEST(MenuEnabling, TheFrontWindowDecidesByItsViewFocusAndSelection) {
    // with() starts each state from withDocument() and applies one change to it. For example,
    // "changed" sets only documentChanged, and FileSave, off in the baseline, turns on.
    auto with = [](auto change) {
        MenuState s = withDocument();
        change(s);
        return s;
    };
    // A rule checks only the items it names. For example, "a reading paused" leaves canRead false,
    // yet ReadAloud is still on because reading is Paused.
    const Rule rules[] = {
        {"a document",
         withDocument(),
         {"FileClose", "FileSaveas", "FilePrint", "FilePageSetup", "FileImport", "SearchText", "EditMenu",
          "ExporterSousTXT", "ExporterSousPNG", "EditCopySpecialText", "StylePlaintext", "ZoneGo",
          "HelpAskTip"},
         {"FileSave", "EditUndo", "EditRedo", "EditCopy", "EditPaste", "ExporterSousHTML", "StyleBold",
          "CompterLesMots", "EditInsertPageBreak", "EditSelectAll"}},
        {"changed", with([](MenuState &s) { s.documentChanged = true; }), {"FileSave"}, {}},
        {"layout view (cannot export text or picture)",
         with([](MenuState &s) { s.view = MenuState::View::Layout; }),
         {},
         {"ExporterSousTXT", "ExporterSousPNG", "ExporterSousHTML", "EditCopySpecialText",
          "EditCopySpecialImage"}},
        {"a view with nothing to export",
         with([](MenuState &s) { s.canExportText = s.canExportPicture = s.canExportHTML = false; }),
         {"FileSaveas"},
         {"ExporterSousTXT", "ExporterSousPNG", "EditCopySpecialText", "EditCopySpecialImage"}},
        {"story text view",
         with([](MenuState &s) { s.view = MenuState::View::StoryText; }),
         {"ExporterSousHTML", "ExporterSousTXT"},
         {}},
        {"object selection",
         with([](MenuState &s) { s.hasSelection = true; }),
         {"EditCopy", "EditCut", "EditClear", "EditDeselect", "EditDuplicate"},
         {"StyleBold"}},
        {"text selection on a page",
         with([](MenuState &s) { s.hasSelection = s.isText = s.onPage = true; }),
         {"EditCopy", "EditCut", "StyleBold", "StyleItalic", "CompterLesMots", "EditInsertPageBreak",
          "EditApplyStyleChapter", "FormatModifyStyles"},
         {"EditDuplicate"}},
        {"clipboard and select all",
         with([](MenuState &s) { s.clipboardFull = s.canSelectAll = true; }),
         {"EditPaste", "EditSelectAll"},
         {}},
        {"a text to read aloud",
         with([](MenuState &s) { s.canRead = true; }),
         {"ReadAloud", "ReadAloudSpeed", "ReadAloudSlow"},
         {"ReadAloudPause", "ReadAloudStop"}},
        {"nothing to read", withDocument(), {"ReadAloudSpeed"}, {"ReadAloud", "ReadAloudPause", "ReadAloudStop"}},
        {"reading aloud",
         with([](MenuState &s) { s.canRead = true, s.reading = MenuState::Reading::Reading; }),
         {"ReadAloudPause", "ReadAloudStop"},
         {"ReadAloud"}},
        {"a reading paused (Read Aloud goes on)",
         with([](MenuState &s) { s.reading = MenuState::Reading::Paused; }),
         {"ReadAloud", "ReadAloudStop"},
         {"ReadAloudPause"}},
        {"no voice on the computer",
         with([](MenuState &s) { s.canRead = true, s.readingWhyNot = "no voice"; }),
         {},
         {"ReadAloud", "ReadAloudSpeed", "ReadAloudFast"}},
        {"a dialog took the canvas",
         with([](MenuState &s) { s.modalSprite = s.hasSelection = true; }),
         {"FileClose", "FileSaveas"},
         {"EditMenu", "FormatMenu", "viewMenu", "FilePrint", "FilePageSetup"}},
    };
    for (const auto &rule : rules) {
        // A name missing from the result makes at() throw, so a misspelled item fails the test
        // instead of passing unnoticed.
        const auto items = menuEnabling(rule.state, 0);
        for (const QString &name : rule.on)
            EXPECT_TRUE(items.at(name).enabled) << rule.what << ": " << name.toStdString();
        for (const QString &name : rule.off)
            EXPECT_FALSE(items.at(name).enabled) << rule.what << ": " << name.toStdString();
    }
}

// An enabled Undo or Redo caption is the mnemonic word followed by the step text; language 1
// switches the word to "&Rétablir".
TEST(MenuEnabling, UndoAndRedoReadTheirLabelInTheInterfaceLanguage) {
    MenuState s = withDocument();
    s.canUndo = true;
    s.undoText = "Insert Text";
    EXPECT_EQ(menuEnabling(s, 0).at("EditUndo").caption, "&Undo Insert Text");
    s.canRedo = true;
    s.redoText = "Insérer du texte";
    EXPECT_EQ(menuEnabling(s, 1).at("EditRedo").caption, "&Rétablir Insérer du texte");
    // A "&" in the step text is doubled into "&&", so it shows as a literal ampersand and does not
    // mark the next letter as the mnemonic.
    s.undoText = "Delete & Insert Text"; // its "&" marks no mnemonic
    EXPECT_EQ(menuEnabling(s, 0).at("EditUndo").caption, "&Undo Delete && Insert Text");
    s.canUndo = false; // greyed: the plain item, without the step it no longer has
    EXPECT_EQ(menuEnabling(s, 0).at("EditUndo").caption, "&Undo");
    s.canRedo = false;
    EXPECT_EQ(menuEnabling(s, 1).at("EditRedo").caption, "&Rétablir");
}

// A speed of 0 checks the Slow item and not Normal; only one speed item is checked at a time.
TEST(MenuEnabling, ReadingAloudSaysWhyNotInPlaceOfItsCaptionAndChecksTheSpeed) {
    MenuState s = withDocument();
    s.canRead = true;
    s.readingSpeed = 0;
    auto items = menuEnabling(s, 0);
    EXPECT_TRUE(items.at("ReadAloudSlow").checked);
    EXPECT_FALSE(items.at("ReadAloudNormal").checked);
    EXPECT_TRUE(items.at("ReadAloud").caption.isEmpty()) << "the item keeps its own caption";
    // readingWhyNot replaces the caption, with its "&" doubled just as in the undo step text.
    s.readingWhyNot = "Read Aloud: no voice & no service";
    items = menuEnabling(s, 0);
    EXPECT_EQ(items.at("ReadAloud").caption, "Read Aloud: no voice && no service");
}

// pageTint 2 checks Blue, and only Blue, among the four page tints.
TEST(MenuEnabling, ReadingComfortChecksTheChoicesAndSaysWhenTheFontIsMissing) {
    MenuState s = withDocument();
    s.wideLines = true;
    s.easyFont = true;
    s.pageTint = 2;
    auto items = menuEnabling(s, 0);
    EXPECT_TRUE(items.at("ComfortFont").checked);
    EXPECT_TRUE(items.at("ComfortSpacing").checked);
    EXPECT_TRUE(items.at("ComfortPageBlue").checked);
    for (const char *other : {"ComfortPageWhite", "ComfortPageCream", "ComfortPageGreen"})
        EXPECT_FALSE(items.at(other).checked) << other;
    EXPECT_TRUE(items.at("ComfortFont").enabled);
    // A reason for the font overrides the choice: easyFont stays true, yet the item is disabled,
    // unchecked and captioned with the reason, while the spacing item is unaffected.
    s.easyFontWhyNot = "Easy-to-Read Font: not installed";
    items = menuEnabling(s, 0);
    EXPECT_FALSE(items.at("ComfortFont").enabled);
    EXPECT_FALSE(items.at("ComfortFont").checked) << "a font that is not there is not shown as chosen";
    EXPECT_EQ(items.at("ComfortFont").caption, "Easy-to-Read Font: not installed");
    EXPECT_TRUE(items.at("ComfortSpacing").enabled);
}

// bold 1 gives a checked item and italic 2 does not; underline, left at its default, stays
// unchecked.
TEST(MenuEnabling, StyleItemsAreCheckedFromTheStyleButtonOfAWorkspace) {
    MenuState s = withDocument();
    s.isText = s.workspace = true;
    s.bold = 1;
    s.italic = 2;
    const auto items = menuEnabling(s, 0);
    EXPECT_TRUE(items.at("StyleBold").checked);
    EXPECT_FALSE(items.at("StyleItalic").checked);
    EXPECT_FALSE(items.at("StyleUnderline").checked);
}

TEST(MenuBar, ItemsCarryTheirNamesCaptionsAndShortcuts) {
    // The menu bar is a single instance shared by all tests, so it is put into language 0 first
    // and returned to 0 after the French checks.
    auto &bar = wkspMenubar::instance();
    bar.retranslate(0);
    struct Item {
        const char *name;
        // index picks among rows that share a name: ZoneGo index 5 is Manuscript, and
        // FileImportRecords index 1 is Vocabulary and Strategies.
        int index;
        const char *english;
        const char *french;
        const char *shortcut;
    };
    const Item items[] = {
        {"FileNew", 0, "&New", "&Nouveau", "Ctrl+N"},
        {"FileSaveas", 0, "Save &as...", "Enregistrer &sous…", ""},
        {"EditRedo", 0, "&Redo", "&Rétablir", "Ctrl+Shift+Z"},
        {"EditInsertPageBreak", 0, "Insert &Page Break", "Insérer un saut de &page", "Ctrl+/"},
        {"ZoneGo", 5, "&Manuscript", "&Manuscrit", ""},
        {"FileImportRecords", 1, "&Vocabulary and Strategies", "&Lexique et stratégies", ""},
        {"FileQuit", 0, "&Quit", "&Quitter", "Ctrl+Q"},
    };
    for (const auto &it : items) {
        QAction *a = bar.item(it.name, it.index);
        ASSERT_TRUE(a) << it.name;
        EXPECT_EQ(a->text(), QString(it.english)) << it.name;
        // An empty string means no shortcut; the others use Qt's portable form, such as
        // "Ctrl+Shift+Z".
        EXPECT_EQ(a->shortcut().toString(), QString(it.shortcut)) << it.name;
    }
    bar.retranslate(1);
    for (const auto &it : items)
        EXPECT_EQ(bar.item(it.name, it.index)->text(), QString(it.french)) << it.name;
    EXPECT_EQ(bar.menu("EditMenu")->title(), "É&dition");
    bar.retranslate(0);
    // The File menu's actions are listed by object name in menu order, so separators appear under
    // their own names (fx1, fx3, fx2).
    QStringList fileMenu;
    for (QAction *a : bar.menu("FileMenu")->actions())
        fileMenu << a->objectName();
    EXPECT_EQ(fileMenu, (QStringList{"FileNew", "FileOpen", "FileOpenRecent", "fx1", "FileClose", "FileSave",
                                     "FileSaveas", "fx3", "FileImport", "FichierExporter", "fx2",
                                     "FilePageSetup", "FilePrint", "FileQuit"}));
}

// Every menu can be worked from the keyboard in both languages: each of its items has one mnemonic
// letter, and no two items of a menu share one. (The Window menu and Open Recent list documents.)
TEST(MenuBar, EveryItemHasAMnemonicUniqueInItsMenuInBothLanguages) {
    // Letters are grouped per parent menu and per language, so one letter may be reused in
    // different menus.
    for (const int language : {0, 1}) {
        QHash<QString, QHash<QChar, QString>> lettersByMenu;
        for (const auto &row : commandTable::rows()) {
            // Separators, and rows under the Window menu or Open Recent, need no mnemonic and are
            // skipped.
            if (commandTable::isSeparator(row) || row.parent == "WindowMenu" ||
                row.parent == "FileOpenRecent")
                continue;
            const QString caption = language == 1 ? row.french : row.english;
            const std::string where = (row.name + " " + caption).toStdString();
            // Removing "&&" first drops literal ampersands, so the single "&" left marks the
            // mnemonic. For example, "Save &as..." gives 'a'.
            const QString marks = QString(caption).remove("&&");
            ASSERT_EQ(marks.count('&'), 1) << where;
            // The letter is lower-cased before the uniqueness check, and it must be ASCII:
            // "É&dition" gives 'd', while an accented letter would fail.
            const QChar letter = marks.at(marks.indexOf('&') + 1).toLower();
            EXPECT_TRUE(letter.isLetter() && letter.unicode() < 128)
                << where << ": a letter of every keyboard";
            auto &letters = lettersByMenu[row.parent];
            EXPECT_FALSE(letters.contains(letter))
                << where << ": also " << letters.value(letter).toStdString();
            letters.insert(letter, caption);
        }
    }
}

// A menu command is one row of the table: a command of the application's runs without a window,
// a window's runs in the front window, and a menu, a separator or a list runs nothing. Every row
// that is an item has its enabling (the table's rule or its scope's), both captions, and is found
// by its name and index.
TEST(MenuBar, EveryRowIsACommandOfOneScopeWithItsRunAndCaptions) {
    using Scope = MenuCommand::Scope;
    // Only which names the baseline enabling contains matters here, not whether they are enabled.
    const auto rules = menuEnabling(withDocument(), 0);
    for (const auto &row : commandTable::rows()) {
        SCOPED_TRACE(row.name.toStdString());
        // find() must give back this very row, so each (name, index) pair names one row of the
        // table.
        EXPECT_EQ(commandTable::find(row.name, row.index), &row);
        EXPECT_FALSE(row.english.isEmpty());
        EXPECT_FALSE(row.french.isEmpty());
        // A run function is set exactly when the scope matches: application rows have only runApp,
        // window rows only runWindow, and menus, separators and lists have neither.
        EXPECT_EQ(bool(row.runApp), row.scope == Scope::Application);
        EXPECT_EQ(bool(row.runWindow), row.scope == Scope::Window);
        EXPECT_EQ(globApp::isAppCommand(row.name), row.scope == Scope::Application);
        EXPECT_EQ(DocumentWindow::runs(row.name), row.scope == Scope::Window);
        const bool item = row.scope != Scope::Separator && row.scope != Scope::List;
        // Every row that is an item has exactly one enabling entry, and separators and lists have
        // none.
        EXPECT_EQ(rules.count(row.name), item ? 1u : 0u);
        EXPECT_EQ(commandTable::isMenu(row.name), row.scope == Scope::Menu);
        if (row.scope == Scope::Menu) EXPECT_FALSE(row.checked);
    }
    EXPECT_EQ(commandTable::find("NoSuchCommand"), nullptr);
    EXPECT_FALSE(globApp::isAppCommand("NoSuchCommand"));
    EXPECT_FALSE(DocumentWindow::runs("NoSuchCommand"));
}

TEST(MenuBar, ADisabledCommandDoesNotRun) {
    auto &bar = wkspMenubar::instance();
    int ran = 0;
    // A default MenuState has no document, so FileSave is disabled and FileNew is enabled, as the
    // first enabling test shows.
    bar.setStateProvider([] { return MenuState{}; });
    // The window router is emptied so that a router left by another test cannot run a window
    // command here.
    bar.setWindowRouter({});
    bar.setApplicationRouter([&ran](const QString &, int) { return ++ran, true; });
    EXPECT_FALSE(bar.dispatch("FileSave"));
    EXPECT_TRUE(bar.dispatch("FileNew"));
    // ran stays at 1 only if the disabled FileSave never reached the router.
    EXPECT_EQ(ran, 1);
    // Emptying the router and provider afterwards keeps the shared menu bar from calling lambdas
    // whose captures are gone.
    bar.setApplicationRouter({});
    bar.setStateProvider({});
}
// A refresh is counted by the state provider, which counts each time it is called. Plain and
// shifted letters and the space key are typing and cause no refresh, while Ctrl and Ctrl+Shift
// keys do.
TEST(MenuBar, KeysWithTheCommandKeyRefreshTheEnablingAndTypingDoesNot) {
    auto &bar = wkspMenubar::instance();
    int refreshes = 0;
    bar.setStateProvider([&refreshes] { return ++refreshes, MenuState{}; });
    QWidget parent;
    // The child widget belongs to parent and is deleted with it.
    QWidget *field = new QWidget(&parent);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool refreshes;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", false},
        {Qt::Key_A, Qt::ShiftModifier, "A", false},
        {Qt::Key_Space, Qt::NoModifier, " ", false},
        {Qt::Key_N, Qt::ControlModifier, "", true},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", true},
    };
    for (const auto &c : cases) {
        refreshes = 0;
        // A ShortcutOverride event is sent straight to a child widget, as a key press would reach
        // it before any shortcut handling.
        QKeyEvent press(QEvent::ShortcutOverride, c.key, c.modifiers, c.text);
        QCoreApplication::sendEvent(field, &press);
        EXPECT_EQ(refreshes > 0, c.refreshes) << c.key << " " << int(c.modifiers);
    }
    // The provider captures the local refreshes counter, so it is cleared before that counter goes
    // out of scope.
    bar.setStateProvider({});
}
} // namespace
