// What a pupil does on the card views of a real window, with clicks and keys: Tab from field to
// field, past the picture fields.
#include "app/DocumentWindow.h"
#include "app/globApp.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/theTools.h"
#include "docframe/zunField.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunRecord.h"
#include "geometry/bGContext.h"
#include "registryFixture.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspLiDBView.h"

#include <QTest>

namespace {
class PupilCards : public RegistryTest {
protected:
    std::shared_ptr<wkspDocument> doc;
    DocumentWindow *window = nullptr;
    uiCanvasWidget *widget = nullptr;

    void SetUp() override {
        RegistryTest::SetUp();
        globApp::setDocumentMaker([] { return std::make_shared<wkspDocument>(); });
        theTools::initTheTools();
        theTools::install();
        doc = std::dynamic_pointer_cast<wkspDocument>(globApp::registryDocumentNew());
        ASSERT_TRUE(doc);
        window = dynamic_cast<DocumentWindow *>(doc->theWindow().get());
        ASSERT_TRUE(window);
        widget = window->theCanvas();
    }
    void redraw() {
        widget->canvas()->forceRedraw = true;
        widget->canvas()->drawOwn();
    }
    // The first card of a section's card view, drawn.
    std::shared_ptr<wkspLiDBView> showFirstCard(int zone) {
        EXPECT_TRUE(window->handleCommand("ZoneGo", zone));
        auto view = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
        if (!view) return view;
        view->showRecord(0);
        redraw();
        return view;
    }
    void clickIn(const wkspLiDBView &view, bRect world, double across = 0.5) {
        mathAndGraphics::world2pixRect(world, view.ctx.get());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(world.x() + world.w() * across), int(world.y() + world.h() / 2)));
    }
};

// Tab from the field before a picture stops on the picture (where a paste would go) and the next
// Tab goes on to the field after it, which takes the typing.
TEST_F(PupilCards, TabGoesOnPastAPictureField) {
    theTools::setTool(theTools::theEditing);
    for (const int zone : {1, 2}) { // the project sheet's story card, a character card
        auto view = showFirstCard(zone);
        ASSERT_TRUE(view) << zone;
        const auto card = view->currentRecord;
        int picture = -1;
        for (int i = 1; i + 1 < card->fieldCount() && picture < 0; ++i)
            if (std::dynamic_pointer_cast<zunFldImage>(card->field(i))) picture = i;
        ASSERT_GT(picture, 0) << zone;
        const auto after = card->field(picture + 1);
        const QString before = after->value();
        clickIn(*view, card->field(picture - 1)->bounds, 0.95);
        QTest::keyClick(widget, Qt::Key_Tab);
        EXPECT_EQ(widget->canvas()->theEditor(), card->field(picture)->valueEditor()) << zone;
        QTest::keyClick(widget, Qt::Key_Tab);
        QTest::keyClicks(widget, "Go");
        EXPECT_EQ(after->value().toStdString(), (before + "Go").toStdString()) << zone;
    }
}
} // namespace
