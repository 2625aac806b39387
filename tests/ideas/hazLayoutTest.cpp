// Where the random idea dialog puts its pieces, with the idea banks and pictures the program ships:
// in every canvas from the smallest window to a large screen, the list and each kind of card stay
// inside the dialog's area (never over the tool bar or the zone bar) and never overlap one another.
#include "ideas/hazDialog.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazMachine.h"
#include "store/appLibrary.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class nobody : public hazardable {
public:
    bool hazardHasHappened(uiEvent &, int, const QString &, const QStringList &,
                           const std::vector<std::shared_ptr<picFile>> &, const QStringList &) override {
        return true;
    }
};

class HazLayout : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs::install(std::make_shared<ScriptedDialogs>());
        if (globWksp::dictionaryKeyCount() == 0) {
            ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
        }
        ASSERT_TRUE(zun::loadAppLibrary(QDir(QStringLiteral(PIM_BUILD_DIR)).filePath("appLib.vPref")));
        // The program's tool bar and zone bar.
        globWksp::topPanelHeight = 42;
        globWksp::botPanelHeight = 46;
    }
    void TearDown() override {
        zun::closeAppLibrary();
        globWksp::initHasardSystem(QString(), 0);
        docTexts::setInterfaceLanguage(0);
        globWksp::topPanelHeight = globWksp::botPanelHeight = 0;
    }
    static QString dataFolder(const char *language) {
        return QDir(QStringLiteral(PIM_BUILD_DIR)).filePath(QStringLiteral("haz/") + language);
    }
    static void redraw(uiCanvas &canvas) {
        canvas.forceRedraw = true;
        canvas.drawOwn();
    }
    std::shared_ptr<nobody> master = std::make_shared<nobody>();
};

QString describe(const std::vector<hazBox> &boxes) {
    QString all;
    for (const hazBox &b : boxes)
        all += QStringLiteral("\n  %1: %2, %3 %4 x %5")
                   .arg(b.what)
                   .arg(b.r.x())
                   .arg(b.r.y())
                   .arg(b.r.width())
                   .arg(b.r.height());
    return all;
}

TEST_F(HazLayout, EveryPieceStaysInsideTheAreaAndClearOfTheOthers) {
    struct canvasSize {
        int w, h;
    };
    // The smallest canvas the window allows, the window as it opens, 1280 × 800, a large screen.
    const canvasSize sizes[] = {{660, 320}, {767, 596}, {1000, 700}, {1280, 781}, {1920, 1150}};
    // The list, then one bucket of each kind: text only, a record, a cover picture, three and five cards.
    const char *shown[] = {"", "Haz1-1", "Haz1-3", "Haz2-1", "Haz1-5", "Haz3-2", "Haz1-4"};
    for (const char *language : {"en", "fr"}) {
        docTexts::setInterfaceLanguage(QString(language) == "fr" ? 1 : 0);
        mathAndGraphics::seedRandom(5);
        globWksp::initHasardSystem(dataFolder(language), docTexts::interfaceLanguage());
        for (const canvasSize &size : sizes) {
            for (const char *key : shown) {
                SCOPED_TRACE(QStringLiteral("%1 %2 x %3 %4")
                                 .arg(language)
                                 .arg(size.w)
                                 .arg(size.h)
                                 .arg(key)
                                 .toStdString());
                const auto canvas = uiCanvas::create(size.w, size.h);
                canvas->sleep();
                canvas->theDocument = std::make_shared<uiLayer>();
                canvas->theInterface = std::make_shared<uiLayer>();
                const auto dialog = hazDialog::create(master);
                uiEvent &e = *canvas->eventDraw;
                dialog->openPanel(e);
                redraw(*canvas);
                dialog->nextFrame(e);
                redraw(*canvas);
                if (*key) {
                    ASSERT_TRUE(dialog->choose(e, key));
                    redraw(*canvas);
                    for (int f = 0; f < 8; ++f)
                        dialog->nextFrame(e);
                    redraw(*canvas);
                }
                const QRectF area = dialog->area();
                const std::vector<hazBox> boxes = dialog->boxes();
                ASSERT_GE(boxes.size(), *key ? 4u : 15u) << describe(boxes).toStdString();
                for (const hazBox &b : boxes) {
                    EXPECT_TRUE(b.r.width() > 0 && b.r.height() > 0) << b.what.toStdString();
                    EXPECT_TRUE(area.contains(b.r))
                        << b.what.toStdString() << " leaves the area" << describe(boxes).toStdString();
                }
                for (size_t i = 0; i < boxes.size(); ++i)
                    for (size_t j = i + 1; j < boxes.size(); ++j)
                        EXPECT_FALSE(boxes[i].r.intersects(boxes[j].r))
                            << boxes[i].what.toStdString() << " overlaps " << boxes[j].what.toStdString()
                            << describe(boxes).toStdString();
                // Even the smallest window keeps the list's type readable (two columns there).
                EXPECT_GE(dialog->listScale, 0.45);
                // Room to spare: nothing is made smaller than it is drawn.
                if (size.w >= 1920) {
                    EXPECT_EQ(dialog->listScale, 1.0);
                    for (const auto &card :
                         *key ? dialog->chosen->showcard : decltype(dialog->chosen->showcard){})
                        EXPECT_EQ(card->scale, 1.0);
                }
                dialog->cancel(e);
            }
        }
    }
}

} // namespace
