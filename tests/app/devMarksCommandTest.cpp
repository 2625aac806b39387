// The console's list of a story's marks: elastickers in text order, notes, plan labels.
#include "app/devConsole.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Builds a small story in memory, saves it, then lists its marks through the console.
TEST(MarksCommand, ListsTheElastickersInTextOrderThenTheNotes) {
    // Loads the translation dictionary only once, sets the interface to language 0, and routes
    // dialogs to scripted answers.
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    docTexts::setInterfaceLanguage(0);
    dialogs::install(std::make_shared<ScriptedDialogs>());
    zun::hooks() = {};
    QTemporaryDir dir;
    const QString project = dir.filePath("story.pim");
    {
        auto doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        auto view = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
        ASSERT_TRUE(view);
        const auto canvas = uiCanvas::create(800, 600);
        canvas->sleep();
        canvas->undoHost = doc;
        canvas->theDocument = view;
        uiEvent e(canvas);
        view->thePage->myEditor->typeText(e, "The wolf knocked twice.");
        // The elastickers are placed at 10 and then at 5. The listing sorts them by text position,
        // so 5 is listed first.
        view->placeElastickerAt(e, 10);
        view->placeElastickerAt(e, 5);
        // The note's line must start "note 1" and end with 40 and the text typed into it.
        auto note = view->placeNewNoteThere(e, 300, 40);
        note->myEditor->typeText(e, "Who is there?");
        // The save happens inside the block, so the document and its view are out of scope before
        // the console reads the file.
        ASSERT_TRUE(doc->saveAsPath(project));
    }
    QString out, err;
    QTextStream o(&out), errors(&err);
    EXPECT_EQ(devConsole::run({"marks", project}, o, errors), 0);
    // Flushes so that out holds everything before it is split.
    o.flush();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "elasticker 5 blank");
    EXPECT_EQ(lines[1], "elasticker 10 blank");
    EXPECT_TRUE(lines[2].startsWith("note 1 ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(" 40 Who is there?")) << lines[2].toStdString();
    // With no file the command answers 2; a missing file answers 1.
    EXPECT_EQ(devConsole::run({"marks"}, o, errors), 2);
    EXPECT_EQ(devConsole::run({"marks", dir.filePath("none.pim")}, o, errors), 1);
    // Restores the Qt dialogs for later tests.
    dialogs::installQtDialogs();
}
