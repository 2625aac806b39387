// The focus point a pupil writes on the project sheet: it stands in a banner under the tool bar of
// every section, also once the story is read back from its file, and a click on the banner opens it.
#include "app/DocumentWindow.h"
#include "app/globApp.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/theTools.h"
#include "docframe/zunField.h"
#include "geometry/bGContext.h"
#include "geometry/mathAndGraphics.h"
#include "pupilFixture.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/wkspDocument.h"

#include <QTest>

namespace {
class PupilFocusPoint : public PupilFixture {
protected:
    // The banner's light colour at the left end of the band just under the tool bar (its text is
    // centred, so nothing is written there).
    bool bannerShown() {
        redraw();
        const QImage shot = widget->grab().toImage();
        return shot.pixelColor(4, globWksp::topPanelHeight + 3) == mathAndGraphics::HSB(44, 32, 100);
    }
    // The focus point field of the project sheet's first card, on screen.
    zunFieldPtr focusPointField() {
        if (!window->handleCommand("ZoneGo", 1)) return nullptr;
        auto sheet = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
        if (!sheet) return nullptr;
        sheet->showRecord(0);
        redraw();
        return sheet->findField("tplMire");
    }
    // A click in the middle of a field's value, where the pupil starts typing.
    void clickInto(const zunField &field) {
        bRect value = field.bounds;
        mathAndGraphics::world2pixRect(value, doc->view()->ctx.get());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(value.x() + value.w() / 2), int(value.y() + value.h() / 2)));
    }
};

TEST_F(PupilFocusPoint, TheBannerStandsInEverySectionOnceTheFieldIsWrittenAndAfterReopening) {
    theTools::setTool(theTools::theEditing);
    ASSERT_TRUE(openDocument());
    EXPECT_FALSE(bannerShown()) << "no focus point yet";
    const zunFieldPtr field = focusPointField();
    ASSERT_TRUE(field);
    clickInto(*field);
    QTest::keyClicks(widget, "Be brave");
    ASSERT_EQ(field->value(), "Be brave");
    for (int zone = 0; zone <= 6; ++zone) {
        ASSERT_TRUE(window->handleCommand("ZoneGo", zone));
        EXPECT_TRUE(bannerShown()) << "section " << zone;
    }
    ASSERT_TRUE(doc->saveAsPath(path("brave.pim")));
    ASSERT_TRUE(window->closeWindow());
    doc = std::dynamic_pointer_cast<wkspDocument>(globApp::registryDocumentOpen(path("brave.pim")));
    ASSERT_TRUE(doc);
    window = dynamic_cast<DocumentWindow *>(doc->theWindow().get());
    ASSERT_TRUE(window);
    widget = window->theCanvas();
    EXPECT_TRUE(bannerShown()) << "read back from the file";
    ASSERT_TRUE(window->handleCommand("ZoneGo", 5));
    EXPECT_TRUE(bannerShown()) << "read back, in the manuscript";
}

// From the manuscript, a click on the banner shows the project sheet with the field open: what the
// pupil types then replaces the focus point.
TEST_F(PupilFocusPoint, AClickOnTheBannerOpensTheField) {
    theTools::setTool(theTools::theEditing);
    ASSERT_TRUE(openDocument());
    const zunFieldPtr field = focusPointField();
    ASSERT_TRUE(field);
    clickInto(*field);
    QTest::keyClicks(widget, "Be brave");
    ASSERT_TRUE(window->handleCommand("ZoneGo", 5));
    ASSERT_TRUE(bannerShown());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, globWksp::topPanelHeight + 3));
    EXPECT_EQ(doc->view(), doc->titleView());
    QTest::keyClicks(widget, "Be kind");
    EXPECT_EQ(field->value(), "Be kind");
}

// The banner hides nothing the pupil needs: the tabs and the paper of the card views stand below it
// when a section is entered.
TEST_F(PupilFocusPoint, TheCardTabsStandBelowTheBanner) {
    theTools::setTool(theTools::theEditing);
    ASSERT_TRUE(openDocument());
    const zunFieldPtr field = focusPointField();
    ASSERT_TRUE(field);
    clickInto(*field);
    QTest::keyClicks(widget, "Be brave");
    for (const int zone : {2, 1}) {
        ASSERT_TRUE(window->handleCommand("ZoneGo", zone));
        ASSERT_TRUE(bannerShown()) << "section " << zone;
        const QImage shot = widget->grab().toImage();
        int below = globWksp::topPanelHeight; // the first row under the banner and its frame
        while (below < shot.height() && shot.pixelColor(4, below) != doc->view()->backgroundColor)
            ++below;
        // The row under it is the table's colour all across: no tab or paper is cut by the banner.
        int cut = 0;
        for (int x = 0; x < shot.width() - 20; ++x) // the vertical scroll bar aside
            cut += shot.pixelColor(x, below) != doc->view()->backgroundColor ? 1 : 0;
        EXPECT_EQ(cut, 0) << "section " << zone;
    }
}
} // namespace
