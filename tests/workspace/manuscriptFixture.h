// manuscriptFixture.h — a new story's manuscript shown on a windowless canvas of 900 × 600 without
// panels, with scripted dialogs and letters of fixed widths (storyTestSetUp.h).
#pragma once
#include "storyTestSetUp.h"

#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/wkspDocument.h"

#include <gtest/gtest.h>

struct ManuscriptFixture : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(900, 600);
    std::shared_ptr<wkspDocument> doc;
    wkspEditViewPtr view;

    void SetUp() override {
        prepareStoryTest(dialogs);
        docTexts::setInterfaceLanguage(0);
        globWksp::topPanelHeight = globWksp::botPanelHeight = 0;
        canvas->sleep();
        doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        view = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
        ASSERT_TRUE(view);
        show();
    }
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    // The manuscript on the canvas, as its section button shows it.
    uiEvent show() {
        canvas->theDocument = view;
        canvas->undoHost = doc;
        uiEvent e(canvas);
        view->viewEntering(e);
        return e;
    }
    zunTextObjectPart &editor() { return *view->thePage->myEditor; }
};
