// The find window: its fields set the shared search strings, its buttons follow what is typed,
// and closing it only hides it.
#include "app/findReplaceWindow.h"

#include "base/globWksp.h"
#include "docframe/docTexts.h"
#include "docframe/zunFind.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(FindReplaceWindow, FieldsSetTheSearchAndButtonsFollowWhatIsTyped) {
    // The translation dictionary is loaded only when it has no keys yet, so running after other
    // tests loads it once; fixing the interface language gives the window the same texts on every
    // run.
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    docTexts::setInterfaceLanguage(0);
    // Both shared strings are emptied before the window is built, so strings left by an earlier
    // test can neither fill its fields nor meet the first case's check.
    zun::findTextSetSearchString(QString());
    zun::findTextSetReplaceString(QString());
    FindReplace w;
    struct Case {
        const char *find, *with;
        bool search, replace;
    };
    // Replace needs both strings and Search needs only the find string, so "" with "dog" leaves
    // both buttons off.
    const Case cases[] = {
        {"", "", false, false},
        {"cat", "", true, false},
        {"cat", "dog", true, true},
        {"", "dog", false, false},
    };
    for (const Case &c : cases) {
        // Emptying both fields first makes each case type its strings into empty fields, so the
        // typed text is the whole value checked below.
        w.SearchFor->clear();
        w.ReplaceWith->clear();
        QTest::keyClicks(w.SearchFor, c.find);
        QTest::keyClicks(w.ReplaceWith, c.with);
        EXPECT_EQ(zun::theSearch().theSearchString, c.find);
        EXPECT_EQ(zun::theSearch().theReplaceString, c.with);
        EXPECT_EQ(w.btnSearch->isEnabled(), c.search) << c.find << "/" << c.with;
        EXPECT_EQ(w.btnReplace->isEnabled(), c.replace) << c.find << "/" << c.with;
    }
    w.show();
    // close() returns false, yet the window ends hidden: the close is refused, but the window
    // still leaves the screen.
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
}
