// spellLinksTest.cpp — the program checks a document's texts in the document's own language, and
// the Edit menu's item turns the underlining on and off or says why nothing can be underlined.
#include "app/menuEnabling.h"
#include "app/spellLinks.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "canvas/uiCanvas.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "spell/spellChecker.h"
#include "spell/spellWords.h"
#include "text/paragObj.h"
#include "textedit/zunTextEditor.h"
#include "workspace/wkspDocument.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture: SetUp installs scripted dialogs, fills the translation dictionary only if it has no
// keys yet, clears the zun hooks, points preferences at a temporary folder and resets the spelling
// state. TearDown undoes these steps so that later tests get Qt's dialogs and interface language 0
// back.
struct SpellLinks : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    QTemporaryDir config;
    void SetUp() override {
        dialogs::install(script);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        zun::hooks() = {};
        // The underlining switch is kept in preferences, so each test gets a fresh folder and
        // cannot inherit another test's setting.
        prefs::setUserConfigFolder(config.path());
        spellWords::reset();
    }
    void TearDown() override {
        uiTextEditor::setMarksMaker({});
        docTexts::setInterfaceLanguage(0);
        spellWords::reset();
        prefs::setUserConfigFolder({});
        dialogs::installQtDialogs();
    }
};

TEST_F(SpellLinks, AFrenchStoryIsCheckedInFrenchWithTheEnglishInterface) {
    // The document is created while the interface is in language 1 and takes that as its own
    // language. Switching the interface back to 0 before installing the links shows that the check
    // follows the document, not the interface.
    docTexts::setInterfaceLanguage(1);
    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(1));
    ASSERT_EQ(doc->docLang(), 1);
    docTexts::setInterfaceLanguage(0);
    globApp::installSpellLinks();

    auto canvas = uiCanvas::create(300, 100);
    // Tying the canvas to the document gives the editor's text a document whose language the check
    // is expected to use.
    canvas->undoHost = doc;
    auto text = std::make_shared<textPresenter>();
    text->chopInParags("Il était une foix");
    text->setWrapAndWidth(280, true);
    auto editor = std::make_shared<zunTextEditor>(text, bPoint(), 0, nullptr);
    auto picture = bPicture::create(300, 100);
    bGraphics g(picture->surface());
    editor->draw(*canvas->eventDraw, g, nullptr);
    canvas->drawOwn(); // the canvas's first frame, shown before the dictionary is loaded
    canvas->runIdleWork();
    canvas->runIdleWork(); // the dictionary is loaded in spare time, then the text drawn again
    editor->draw(*canvas->eventDraw, g, nullptr);
    // After the second draw, the first paragraph's marks list only the misspelled word; the
    // correct French words are not marked.
    ASSERT_TRUE(text->marks);
    QStringList words;
    for (const auto &m : text->marks->marksOf(*text->chops[0]))
        words << m.word;
    EXPECT_EQ(words, QStringList{"foix"});
    doc->close();
}

TEST_F(SpellLinks, TheMenuItemTurnsUnderliningOnAndOffOrSaysWhyNot) {
    struct Case {
        const char *what;
        bool document, underlined;
        QString why;
        bool enabled, checked;
        QString caption;
    };
    const QString english = "Underline Spelling &Mistakes";
    // Language 7 is assumed to have no dictionary here, and its reason text becomes the expected
    // caption of the disabled item.
    const QString why = spellChecker::forLanguage(7)->whyNoDictionary();
    // Without a document the item is still enabled and its tick follows the underlining state.
    // With a reason text, the item is disabled, unticked and captioned by that reason.
    const Case cases[] = {
        {"no document, on", false, true, "", true, true, english},
        {"a document, off", true, false, "", true, false, english},
        {"no dictionary", true, true, why, false, false, why},
    };
    for (const Case &c : cases) {
        MenuState s;
        s.hasDocumentWindow = c.document;
        s.spellingUnderlined = c.underlined;
        s.spellingWhyNot = c.why;
        const ItemState item = menuEnabling(s, 0).at("SpellUnderline");
        EXPECT_EQ(item.enabled, c.enabled) << c.what;
        EXPECT_EQ(item.checked, c.checked) << c.what;
        EXPECT_EQ(item.caption, c.caption) << c.what;
    }
    EXPECT_FALSE(why.isEmpty());

    // Underlining starts on after the reset in SetUp, and each SpellUnderline call flips it.
    EXPECT_TRUE(spellWords::underlining());
    globApp::SpellUnderline();
    spellWords::reset(); // kept in the preferences
    EXPECT_FALSE(spellWords::underlining());
    globApp::SpellUnderline();
    EXPECT_TRUE(spellWords::underlining());
}

TEST_F(SpellLinks, TheDictionaryIsLoadedInSpareTimeAfterTheFirstFrameNotWhenAsked) {
    QTemporaryDir empty;
    // An empty folder means no dictionary is found, which is why the loaded checker gives a reason
    // text below.
    spellChecker::setDictionaryFolders({empty.path()}); // forgets the checkers made
    const int language = 0;
    ASSERT_EQ(spellChecker::madeFor(language), nullptr);
    auto canvas = uiCanvas::create(100, 100);
    globApp::loadDictionaryInSpareTime(*canvas, language);
    globApp::loadDictionaryInSpareTime(*canvas, language); // asked again: still one load to come
    EXPECT_EQ(spellChecker::madeFor(language), nullptr) << "nothing loaded before the spare time";
    // Beat count: the first idle beat comes before any frame, the next follows drawOwn and still
    // only lets the frame show, and the third does the single load.
    canvas->runIdleWork();
    EXPECT_EQ(spellChecker::madeFor(language), nullptr) << "nothing loaded before the first frame";
    canvas->drawOwn();
    canvas->runIdleWork();
    EXPECT_EQ(spellChecker::madeFor(language), nullptr) << "the first frame is shown first";
    canvas->runIdleWork();
    const auto checker = spellChecker::madeFor(language);
    ASSERT_NE(checker, nullptr);
    EXPECT_FALSE(checker->whyNoDictionary().isEmpty()) << "the menu can now say why nothing is underlined";
    // A further beat leaves the same checker in place rather than making a new one.
    canvas->runIdleWork();
    EXPECT_EQ(spellChecker::madeFor(language), checker) << "loaded once";
    spellChecker::setDictionaryFolders({});
}

} // namespace
