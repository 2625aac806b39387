// pupilFixture.h — a new workspace document in a real window, driven as a pupil drives it: the tools
// the program installs at start-up, presses and keys sent to the window's canvas with QTest.
#pragma once
#include "app/DocumentWindow.h"
#include "app/globApp.h"
#include "app/helpLinks.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/theTools.h"
#include "docframe/zunField.h"
#include "docframe/zunRecord.h"
#include "docframe/zunView.h"
#include "geometry/bGContext.h"
#include "registryFixture.h"
#include "store/appLibrary.h"
#include "store/pValueTypes.h"
#include "text/textStore.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/wkspDocument.h"

#include <QFileInfo>
#include <QTest>

class PupilFixture : public RegistryTest {
protected:
    std::shared_ptr<wkspDocument> doc;
    DocumentWindow *window = nullptr;
    uiCanvasWidget *widget = nullptr;

    void SetUp() override {
        RegistryTest::SetUp();
        globApp::setDocumentMaker([] { return std::make_shared<wkspDocument>(); });
        theTools::initTheTools();
        theTools::install();
        // The stored value classes start-up registers: a story read back has its texts and pictures.
        pValueTypes::registerAll();
        textUtils::registerValueClasses();
    }
    // A new document in its window; doc, window and widget are that one's.
    bool openDocument() {
        doc = std::dynamic_pointer_cast<wkspDocument>(globApp::registryDocumentNew());
        window = doc ? dynamic_cast<DocumentWindow *>(doc->theWindow().get()) : nullptr;
        widget = window ? window->theCanvas() : nullptr;
        return widget != nullptr;
    }
    void redraw() {
        widget->canvas()->forceRedraw = true;
        widget->canvas()->drawOwn();
    }
    // A new document on the manuscript, its window's canvas drawn once.
    bool openManuscript() {
        if (!openDocument() || !window->handleCommand("ZoneGo", 5)) return false;
        manuscript = std::dynamic_pointer_cast<wkspEditView>(doc->view());
        redraw();
        return manuscript && manuscript->thePage;
    }
    // Where on the widget the caret stands before character ch of the story.
    QPoint pointOfChar(int ch) {
        auto &ed = *manuscript->thePage->myEditor;
        textLocator at;
        ed.src->char2Loc(ch, at);
        bRect r(ed.topX + at.x, ed.topY + at.y, 1, at.h);
        mathAndGraphics::world2pixRect(r, manuscript->ctx.get());
        return {int(r.x()) + 1, int(r.y() + r.h() / 2)};
    }
    QString story() const { return manuscript->thePage->myEditor->text(); }
    std::shared_ptr<wkspEditView> manuscript; // openManuscript's
    // A click in a rectangle of the view's world, across its width (0 left end, 1 right end).
    void clickIn(const zunView &view, bRect world, double across = 0.5) {
        mathAndGraphics::world2pixRect(world, view.ctx.get());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(world.x() + world.w() * across), int(world.y() + world.h() / 2)));
    }
    // The first character card shown with the editing tool, and a click near the right end of its
    // first field's value; that field (none when the card is not there).
    zunFieldPtr clickFirstCardsFirstField() {
        theTools::setTool(theTools::theEditing);
        if (!window->handleCommand("ZoneGo", 2)) return nullptr;
        cards = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
        if (!cards) return nullptr;
        cards->showRecord(0);
        redraw();
        const zunFieldPtr field = cards->currentRecord ? cards->currentRecord->field(0) : nullptr;
        if (!field) return nullptr;
        bRect value = field->bounds;
        mathAndGraphics::world2pixRect(value, cards->ctx.get());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(value.x() + value.w() - 4), int(value.y() + value.h() / 2)));
        return field;
    }
    std::shared_ptr<wkspLiDBView> cards; // clickFirstCardsFirstField's
};

// The window as start-up makes it: the help character in the bottom bar and the program's own
// pictures, which give the buttons their sizes.
class PupilFixtureAsStarted : public PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        globApp::installHelpHooks();
        pictures = zun::loadAppLibrary(QFileInfo(QStringLiteral(PIM_PROGRAM)).dir().filePath("appLib.vPref"),
                                       nullptr);
        ASSERT_TRUE(pictures);
    }
    void TearDown() override {
        PupilFixture::TearDown();
        if (pictures) zun::closeAppLibrary();
    }
    bool pictures = false;
};
