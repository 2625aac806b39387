// What the window shows a pupil: a window that fits the screen and comes back where it was left, bars
// whose buttons stay whole, a first view whose heading is whole, and the Undo and Redo a pupil reads;
// the booklet's offer to turn the paper, the linking words' index with its names, spelling marks
// on the pupil's own words only, with their menu beside the word, and a blinking caret that repaints
// only itself.
#include "app/findReplaceWindow.h"
#include "app/helpLinks.h"
#include "app/recentList.h"
#include "app/spellLinks.h"
#include "app/windowPlace.h"
#include "booklet/booklet.h"
#include "booklet/wkspLayoutView.h"
#include "canvas/btnGroup.h"
#include "canvas/btnHandleline.h"
#include "canvas/btnLiCircle.h"
#include "canvas/btnPanel.h"
#include "canvas/btnUndoRedo.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopup.h"
#include "canvas/uiButton.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunRecord.h"
#include "geometry/bDisplayList.h"
#include "geometry/mathAndGraphics.h"
#include "pupilFixture.h"
#include "spell/spellChecker.h"
#include "spell/spellWords.h"
#include "store/appLibrary.h"
#include "support/regionHost.h"
#include "text/paragStyle.h"
#include "textedit/textMarksMenu.h"
#include "workspace/cards/wkspCardViews.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/linking/rewoPage.h"
#include "workspace/manuscript/btnRewo.h"
#include "workspace/manuscript/rewoDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <optional>

namespace {
class PupilScreen : public PupilFixtureAsStarted {
protected:
    void SetUp() override {
        PupilFixtureAsStarted::SetUp();
        globWksp::initRollOverDisplays(); // the hints, as start-up makes them
    }
    // A new story holding story, shown on the booklet's view; null when it does not open.
    std::shared_ptr<wkspLayoutView> openBooklet(const QString &story) {
        booklet::install();
        if (!openManuscript()) return nullptr;
        uiEvent e(widget->canvas());
        manuscript->thePage->myEditor->changeSrcData(e, story);
        if (!window->handleCommand("ZoneGo", 6)) return nullptr;
        return std::dynamic_pointer_cast<wkspLayoutView>(doc->view());
    }
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Every button of a bar, on the canvas's pixels, as drawn last.
    struct placed {
        std::shared_ptr<uiButton> button;
        QRectF onCanvas;
    };
    std::vector<placed> buttonsOf(const btnPanel &panel, const btnGroup &group) {
        std::vector<placed> all;
        const int H = widget->canvas()->height();
        const int strip = panel.myLine ? panel.myLine->height() : 0;
        const double top = panel.bottomAttached ? H - panel.bgHeight + strip : 0;
        for (const auto &s : group.spList)
            if (auto b = std::dynamic_pointer_cast<uiButton>(s))
                all.push_back(
                    {b, QRectF(group.ctxDraw->sx + b->loc.x - b->width / 2.0,
                               top + group.ctxDraw->sy + b->loc.y - b->height / 2.0, b->width, b->height)});
        return all;
    }
    // The window at w x h (no smaller than its minimum), its canvas drawn.
    void resizeTo(int w, int h) {
        window->showNormal();
        window->resize(w, h);
        QCoreApplication::processEvents();
        redraw();
    }
};

// The window opens on most of the screen and never beyond it; at its smallest, every section button,
// the browsing, recentring and zoom buttons and the help character are whole, on the canvas, the bar's two
// groups of buttons clear of each other, and so are the tool bar's.
TEST_F(PupilScreen, TheWindowFitsTheScreenAndItsBarsStayWholeAtItsSmallest) {
    ASSERT_TRUE(openDocument());
    const QRect screen = available();
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << "window beyond the screen";
    EXPECT_GE(window->width(), screen.width() * 8 / 10);
    EXPECT_GE(window->height(), screen.height() * 8 / 10);

    for (const QSize size : {QSize(1, 1), QSize(767, 615)}) {
        resizeTo(size.width(), size.height());
        const int W = widget->canvas()->width(), H = widget->canvas()->height();
        const std::string at = std::to_string(W) + " x " + std::to_string(H);
        const std::pair<btnPanel *, std::vector<btnGroup *>> bars[] = {
            {doc->toolbarPanel().get(), {doc->toolboxGroup().get(), doc->toolRightGroup().get()}},
            {doc->zonebarPanel().get(), {doc->zonebarGroup().get(), doc->funkyGroup().get()}}};
        for (const auto &[panel, groups] : bars) {
            std::vector<QRectF> extents; // each group's buttons together
            for (auto *g : groups) {
                QRectF extent;
                for (const auto &p : buttonsOf(*panel, *g)) {
                    const QRectF r = p.onCanvas;
                    EXPECT_TRUE(QRectF(0, 0, W, H).contains(r))
                        << at << ": a button at " << r.x() << "," << r.y() << " " << r.width() << "x"
                        << r.height() << " is cut";
                    extent = extent.united(r);
                }
                ASSERT_FALSE(extent.isEmpty());
                extents.push_back(extent);
            }
            EXPECT_FALSE(extents[0].intersects(extents[1]))
                << at << ": the bar's left buttons end at " << extents[0].right()
                << ", its right ones start at " << extents[1].left();
        }
        // The help character stands inside the bottom bar, under its strip.
        ASSERT_TRUE(doc->helperButton());
        const auto funky = buttonsOf(*doc->zonebarPanel(), *doc->funkyGroup());
        EXPECT_TRUE(std::any_of(funky.begin(), funky.end(),
                                [&](const placed &p) { return p.button == doc->helperButton(); }));
    }
}

// Moved and resized, the window is kept for this computer: the next window opens there. A place kept
// on a larger screen comes back inside this one.
TEST_F(PupilScreen, TheNextWindowOpensWhereThePupilLeftTheLastOne) {
    ASSERT_TRUE(openDocument());
    const QRect screen = available();
    const QRect left(screen.x() + 10, screen.y() + 60, window->minimumSizeHint().width() + 20,
                     screen.height() / 2 + 120);
    window->showNormal();
    window->setGeometry(left);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->geometry(), left);
    ASSERT_TRUE(window->closeWindow());

    ASSERT_TRUE(openDocument());
    EXPECT_EQ(window->geometry(), left);
    EXPECT_FALSE(window->isMaximized());

    ASSERT_TRUE(window->closeWindow());
    windowPlace::remember(globApp::recentsFolder(), {QRect(-500, 20, 4000, 3000), false});
    ASSERT_TRUE(openDocument());
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << "x"
        << window->height() << " on " << screen.width() << "x" << screen.height();
    EXPECT_GE(window->width(), window->minimumWidth());
}

// A new story's first section shows its heading whole, under the tool bar, at the window's smallest
// and at the size a small screen gives.
TEST_F(PupilScreen, ANewStorysFirstSectionShowsItsHeadingWhole) {
    for (const QSize size : {QSize(767, 615), QSize(1024, 700)}) {
        windowPlace::remember(globApp::recentsFolder(), {QRect(QPoint(0, 0), size), false});
        ASSERT_TRUE(openDocument());
        redraw();
        const auto v = doc->view();
        ASSERT_TRUE(v);
        v->recalcBounds();
        const double top = mathAndGraphics::world2pixValue(v->bounds.y(), v->ctx->sy, v->ctx->z);
        EXPECT_GE(top, globWksp::topPanelHeight) << size.width() << " x " << size.height();
        EXPECT_LE(top, globWksp::topPanelHeight + 40) << size.width() << " x " << size.height();
        ASSERT_TRUE(window->closeWindow());
    }
}

// The tool bar has Undo before Redo, as every editor has them; a Redo that cannot be done reads plain
// "Redo", not the last step it redid.
TEST_F(PupilScreen, UndoStandsBeforeRedoAndAGreyedRedoReadsPlainRedo) {
    ASSERT_TRUE(openManuscript());
    theTools::setTool(theTools::theEditing);
    std::vector<std::shared_ptr<btnUndoRedo>> order;
    for (const auto &s : doc->toolRightGroup()->spList)
        if (auto b = std::dynamic_pointer_cast<btnUndoRedo>(s)) order.push_back(b);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_TRUE(order[0]->isUndoBtn);
    EXPECT_FALSE(order[1]->isUndoBtn);
    EXPECT_LT(order[0]->loc.x, order[1]->loc.x);

    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(0));
    QTest::keyClicks(widget, "Hello");
    auto &bar = wkspMenubar::instance();
    for (const int language : {0, 1}) {
        bar.retranslate(language);
        docTexts::setInterfaceLanguage(language);
        ASSERT_TRUE(bar.dispatch("EditUndo"));
        bar.refreshEnabling();
        EXPECT_TRUE(bar.item("EditRedo")->isEnabled());
        ASSERT_TRUE(bar.dispatch("EditRedo"));
        bar.refreshEnabling();
        EXPECT_FALSE(bar.item("EditRedo")->isEnabled());
        EXPECT_EQ(bar.item("EditRedo")->text(), language == 0 ? "&Redo" : "&Rétablir");
    }
    EXPECT_EQ(story(), "Hello");
    bar.retranslate(0);
    docTexts::setInterfaceLanguage(0);
}

// Find: a hit, and the word put in its place, are scrolled whole into sight, between the tool bar and
// the bottom panel and clear of the find window, which opens over the document; Escape closes it.
TEST_F(PupilScreen, FindShowsEachHitWholeClearOfTheBarsAndOfItselfAndEscapeClosesIt) {
    ASSERT_TRUE(openManuscript());
    theTools::setTool(theTools::theEditing);
    QString text = "Once upon a time there was a little castle on a hill";
    for (int i = 0; i < 80; ++i)
        text += "\rLine " + QString::number(i) + (i == 70 ? " where the dragon slept." : " of the story.");
    uiEvent none(widget->canvas());
    manuscript->thePage->myEditor->changeSrcData(none, text);
    redraw();
    auto &find = globApp::findReplaceWindow();
    globApp::showFindReplaceWindow();
    ASSERT_TRUE(find.isVisible());
    const QRect findArea = find.areaOverFrontCanvas();
    EXPECT_FALSE(findArea.isEmpty()) << "the find window opens over the document";
    EXPECT_GE(findArea.top(), globWksp::topPanelHeight);

    const auto expectWholeInSight = [&](int from, int length, const char *what) {
        redraw();
        const int W = widget->canvas()->width(), H = widget->canvas()->height();
        const QPoint a = pointOfChar(from), b = pointOfChar(from + length);
        auto &ed = *manuscript->thePage->myEditor;
        textLocator at;
        ed.src->char2Loc(from, at);
        const double lineH = at.h * manuscript->ctx->z;
        const QRectF hit(a.x(), a.y() - lineH / 2, b.x() - a.x(), lineH);
        EXPECT_GE(hit.top(), globWksp::topPanelHeight) << what;
        EXPECT_LE(hit.bottom(), H - globWksp::botPanelHeight - 16) << what;
        EXPECT_GE(hit.left(), 0) << what;
        EXPECT_LE(hit.right(), W - 16) << what;
        EXPECT_FALSE(hit.intersects(QRectF(find.areaOverFrontCanvas())))
            << what << " is under the find window";
    };
    const struct {
        const char *word;
        int at;
    } hits[] = {{"dragon", int(text.indexOf("dragon"))}, {"castle", int(text.indexOf("castle"))}};
    for (const auto &h : hits) {
        find.SearchFor->setText(h.word);
        QTest::mouseClick(find.btnSearch, Qt::LeftButton);
        ASSERT_EQ(manuscript->thePage->myEditor->selStart(), h.at + 1) << h.word; // 1: before the first
        expectWholeInSight(h.at + 1, int(strlen(h.word)), h.word);
    }
    find.SearchFor->setText("dragon");
    QTest::mouseClick(find.btnSearch, Qt::LeftButton);
    find.ReplaceWith->setText("sleepy crocodile");
    QTest::mouseClick(find.btnReplace, Qt::LeftButton);
    ASSERT_TRUE(story().contains("where the sleepy crocodile slept."));
    expectWholeInSight(int(story().indexOf("sleepy crocodile")) + 1, 16, "the word put in");

    QTest::keyClick(find.SearchFor, Qt::Key_Escape);
    EXPECT_FALSE(find.isVisible());
}

// The booklet's totals count the sheets of paper a story takes, each word singular or plural as its
// number wants, in the pupil's language: an empty story, a story of one page.
TEST_F(PupilScreen, TheBookletsTotalsCountSheetsOfPaperInBothLanguages) {
    const struct {
        int language;
        const char *story, *totals;
    } cases[] = {
        {0, "", "Total: 0 pages, 0 sheets"},
        {0, "Once upon a time.", "Total: 1 page, 1 sheet"},
        {1, "", "Total\u00A0: 0 page, 0 feuille"},
        {1, "Il était une fois.", "Total\u00A0: 1 page, 1 feuille"},
    };
    for (const auto &c : cases) {
        docTexts::setInterfaceLanguage(c.language);
        const auto layout = openBooklet(QString::fromUtf8(c.story));
        ASSERT_TRUE(layout);
        redraw();
        uiEvent e(widget->canvas());
        // Letter paper on its side, two pages per sheet on one side; every step at once.
        layout->printerSettings =
            std::make_shared<QPageLayout>(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                          QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        layout->infoLayout->pagesBySheet = 2;
        layout->textFormated.reset();
        layout->changePhase(&e, 0, 0);
        layout->computeNow(e);
        EXPECT_EQ(layout->information.toStdString(), c.totals) << c.story;
        ASSERT_TRUE(window->closeWindow() || (doc->setChanged(false), window->closeWindow()));
    }
    docTexts::setInterfaceLanguage(0);
}

// The button of a picture field shows what it is for when the pointer rests on it.
TEST_F(PupilScreen, ThePictureButtonSaysWhatItDoes) {
    for (const int language : {0, 1}) {
        docTexts::setInterfaceLanguage(language);
        ASSERT_TRUE(openDocument());
        ASSERT_TRUE(window->handleCommand("ZoneGo", 1)); // the project sheet: its story card has a picture
        auto view = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
        ASSERT_TRUE(view);
        view->showRecord(0);
        redraw();
        std::shared_ptr<zunFldImage> picture;
        for (int i = 0; i < view->currentRecord->fieldCount() && !picture; ++i)
            picture = std::dynamic_pointer_cast<zunFldImage>(view->currentRecord->field(i));
        ASSERT_TRUE(picture && !picture->btnLittle.empty());
        const auto &button = picture->btnLittle[0];
        widget->canvas()->iHaveTheFocus = true; // the window is the active one
        const QPoint over(int(button->onCanvas.x), int(button->onCanvas.y));
        QMouseEvent move(QEvent::MouseMove, over, widget->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        const auto hint = std::dynamic_pointer_cast<rollOverDisplay>(widget->canvas()->theRollOver.lock());
        ASSERT_TRUE(hint) << "no hint over the picture button";
        EXPECT_EQ(hint->metrics.tData.toStdString(),
                  language == 0 ? "Choose a picture…" : "Choisir une image…");
        ASSERT_TRUE(window->closeWindow());
    }
    docTexts::setInterfaceLanguage(0);
}
} // namespace

namespace {
// Where the booklet's bottom panel placed a part last, if it did.
std::optional<QPoint> centreOfPart(wkspLayoutView &layout, uiEvent &e, const QString &name) {
    for (const auto &p : layout.panelParts(e))
        if (p.name == name) return QPoint(int(p.r.x() + p.r.w() / 2), int(p.r.y() + p.r.h() / 2));
    return std::nullopt;
}
} // namespace

// Two pages a sheet on upright paper: the paper's step offers to turn the paper on its side, and one
// click on the offer does it (the sheets are then wider than tall), after which the offer goes. One
// page a sheet on upright paper is right as it is: no offer.
TEST_F(PupilScreen, TwoPagesASheetOnUprightPaperOffersToTurnItSidewaysInOneClick) {
    const auto layout = openBooklet(QStringLiteral("Once upon a time."));
    ASSERT_TRUE(layout);
    uiEvent e(widget->canvas());
    layout->printerSettings = std::make_shared<QPageLayout>(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                            QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    layout->workScreen = 0;
    layout->changePhase(&e, 0, 0);
    layout->computeNow(e);
    redraw();
    EXPECT_FALSE(centreOfPart(*layout, e, "landscape")) << "an offer for one page a sheet";

    const auto twoPages = centreOfPart(*layout, e, "two pages");
    ASSERT_TRUE(twoPages);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, *twoPages);
    layout->computeNow(e);
    redraw();
    ASSERT_EQ(layout->infoLayout->pagesBySheet, 2);
    const auto offer = centreOfPart(*layout, e, "landscape");
    ASSERT_TRUE(offer) << "no offer to turn the paper";
    EXPECT_GT(layout->infoPaper.paperHeight, layout->infoPaper.paperWidth);

    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, *offer);
    layout->computeNow(e);
    redraw();
    EXPECT_EQ(layout->printerSettings->orientation(), QPageLayout::Landscape);
    EXPECT_GT(layout->infoPaper.paperWidth, layout->infoPaper.paperHeight);
    EXPECT_EQ(layout->infoLayout->pagesBySheet, 2);
    EXPECT_TRUE(doc->changed()) << "the turned paper is kept with the story";
    EXPECT_FALSE(centreOfPart(*layout, e, "landscape")) << "the offer stays once the paper is turned";
    doc->setChanged(false);
}

// The linking words' index, at the window's smallest, in both languages: each kind's name is written
// beside its picture, to its right and level with it, within the kind's tile; no tile covers another;
// a click on a name opens that kind.
TEST_F(PupilScreen, TheLinkingWordsIndexWritesEachKindsNameBesideItsPicture) {
    for (const int language : {0, 1}) {
        docTexts::setInterfaceLanguage(language);
        ASSERT_TRUE(openManuscript());
        resizeTo(1, 1);
        uiEvent e(widget->canvas());
        manuscript->btnLinkingWords->action(e, nullptr, QVariant());
        const auto picker = manuscript->rewoBox;
        ASSERT_TRUE(picker);
        redraw();
        const QImage shot = widget->grab().toImage();
        const double W = widget->canvas()->width();
        const auto dark = [&](const bRect &r) { // a pixel of a written name or a drawn outline
            for (int y = int(r.y()); y < int(r.y() + r.h()); ++y)
                for (int x = int(r.x()); x < int(r.x() + r.w()); ++x)
                    if (shot.rect().contains(x, y) && shot.pixelColor(x, y).lightness() < 130) return true;
            return false;
        };
        const auto inside = [](const bRect &in, const bRect &r) {
            return r.x() >= in.x() && r.y() >= in.y() && r.x() + r.w() <= in.x() + in.w() &&
                   r.y() + r.h() <= in.y() + in.h();
        };
        for (size_t i = 0; i < 12; ++i) {
            const auto &t = picker->tiles[i];
            const std::string kind = globWksp::rewoPage()[i].title.toStdString();
            ASSERT_FALSE(kind.empty());
            EXPECT_GE(t.name.x(), t.picture.x() + t.picture.w())
                << kind << ": the name is not beside the picture";
            const double level = t.name.y() + t.name.h() / 2;
            EXPECT_TRUE(level > t.picture.y() && level < t.picture.y() + t.picture.h()) << kind;
            EXPECT_TRUE(inside(picker->rewoRect[i], t.picture) && inside(picker->rewoRect[i], t.name))
                << kind;
            EXPECT_TRUE(
                inside(bRect(0, 0, W, picker->panel.y() + picker->panel.h() - 50), picker->rewoRect[i]))
                << kind << " is cut or under the bottom band";
            EXPECT_TRUE(dark(t.name)) << kind << ": no name written";
            for (size_t k = i + 1; k < 12; ++k)
                EXPECT_FALSE(picker->rewoRect[i].intersects(picker->rewoRect[k])) << kind;
        }
        const auto &effect = picker->tiles[8].name;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(effect.x() + effect.w() / 2), int(effect.y() + effect.h() / 2)));
        EXPECT_EQ(picker->selectedZone, 8);
        ASSERT_TRUE(window->closeWindow() || (doc->setChanged(false), window->closeWindow()));
    }
    docTexts::setInterfaceLanguage(0);
}

namespace {
// The words a field's editors underline as drawn last: its label's and its value's.
QStringList underlinedIn(const zunField &field) {
    QStringList words;
    const std::shared_ptr<uiTextEditor> editors[] = {
        std::dynamic_pointer_cast<uiTextEditor>(field.myLabel),
        std::dynamic_pointer_cast<uiTextEditor>(const_cast<zunField &>(field).valueEditor())};
    for (const auto &ed : editors)
        if (ed && ed->src && ed->src->marks && ed->src->marks->marksShown())
            for (const auto &p : ed->src->chops)
                for (const auto &m : ed->src->marks->marksOf(*p))
                    words << m.word;
    return words;
}
} // namespace

// Spelling is checked in the pupil's words only. A French story opened in English: its cards' labels,
// now in English, are the program's and not underlined, nor is the text the strategy cards come with;
// a misspelled word the pupil types on a card is.
TEST_F(PupilScreen, SpellingUnderlinesThePupilsWordsNeverTheProgramsTexts) {
    spellWords::reset();
    globApp::installSpellLinks();
    ASSERT_TRUE(spellChecker::forLanguage(1)->hasDictionary()) << "no French dictionary";
    docTexts::setInterfaceLanguage(1);
    ASSERT_TRUE(openDocument());
    ASSERT_EQ(doc->docLang(), 1);
    docTexts::setInterfaceLanguage(0);

    // The strategies' and the sheet's cards, their labels turned into English as opening does.
    theTools::setTool(theTools::theEditing);
    const auto strategies = std::dynamic_pointer_cast<wkspHintView>(doc->vocaDBView(1));
    const auto sheet = std::dynamic_pointer_cast<wkspLiDBView>(doc->titleView());
    ASSERT_TRUE(sheet && strategies);
    for (const std::shared_ptr<wkspLiDBView> &cards : {std::shared_ptr<wkspLiDBView>(strategies), sheet}) {
        uiEvent e(widget->canvas());
        ASSERT_TRUE(doc->viewOnlyActivate(e, doc->viewID2index(cards->pID()), -999));
        ASSERT_EQ(doc->view(), cards);
        cards->translateContent(1, 0);
        cards->showRecord(0);
        redraw();
        ASSERT_TRUE(cards->currentRecord);
        for (int i = 0; i < cards->currentRecord->fieldCount(); ++i) {
            const auto field = cards->currentRecord->field(i);
            EXPECT_EQ(underlinedIn(*field).join(", ").toStdString(), "")
                << cards->codeOfView.toStdString() << ": " << field->label().toStdString();
        }
    }
    // The pupil's own word on the sheet's first card.
    const auto title = sheet->findField("tplTit");
    ASSERT_TRUE(title);
    bRect value = title->bounds;
    mathAndGraphics::world2pixRect(value, sheet->ctx.get());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(value.x() + value.w() / 2), int(value.y() + value.h() / 2)));
    QTest::keyClicks(widget, " Il etait une foix");
    redraw();
    EXPECT_TRUE(title->value().contains("foix")) << title->value().toStdString();
    EXPECT_TRUE(underlinedIn(*title).contains("foix")) << underlinedIn(*title).join(", ").toStdString();
    doc->setChanged(false);
}

// The spelling menu of a misspelled word opens under the word's line, or over it near the bottom of
// the window: the word stays in sight while the pupil chooses.
TEST_F(PupilScreen, TheSpellingMenuOpensBesideTheWordNotOverIt) {
    spellWords::reset();
    globApp::installSpellLinks();
    ASSERT_TRUE(spellChecker::forLanguage(0)->hasDictionary()) << "no English dictionary";
    docTexts::setInterfaceLanguage(0);
    ASSERT_TRUE(openManuscript());
    theTools::setTool(theTools::theEditing);
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QString(i ? "\r" : "") + "Line " + QString::number(i) + " tyme";
    uiEvent e(widget->canvas());
    manuscript->thePage->myEditor->changeSrcData(e, text);
    redraw();
    // Every line checked, not only the first ones shown: spare time also builds the other sections'
    // views, which take many heartbeats of it in a slow build.
    for (int beat = 0; beat < 100; ++beat)
        widget->canvas()->runIdleWork();
    redraw();
    const int H = widget->canvas()->height();
    // The word on the first line, and on the lowest line wholly above the bottom panel.
    std::vector<int> words = {int(text.indexOf("tyme")) + 1};
    for (int at = int(text.lastIndexOf("tyme")); at > 0; at = int(text.lastIndexOf("tyme", at - 1)))
        if (pointOfChar(at + 1).y() < H - globWksp::botPanelHeight - 30) {
            words.push_back(at + 1);
            break;
        }
    ASSERT_EQ(words.size(), 2u);
    auto &ed = *manuscript->thePage->myEditor;
    for (const int at : words) {
        const QPoint a = pointOfChar(at), b = pointOfChar(at + 4);
        textLocator loc;
        ed.src->char2Loc(at, loc);
        const double lineH = loc.h * manuscript->ctx->z;
        const QRectF word(a.x(), a.y() - lineH / 2, b.x() - a.x(), lineH);
        QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, QPoint(a.x() + 6, a.y()));
        ASSERT_TRUE(ed.marksMenu) << "no spelling menu at " << at;
        const auto &popup = ed.marksMenu->anchor->menu;
        ASSERT_TRUE(popup);
        const bRect &menu = popup->outBounds;
        const QRectF onScreen(menu.x(), menu.y(), menu.w(), menu.h());
        EXPECT_FALSE(onScreen.intersects(word))
            << "the menu " << onScreen.top() << " … " << onScreen.bottom() << " covers the word at "
            << word.top() << " … " << word.bottom();
        EXPECT_GE(onScreen.top(), 0);
        EXPECT_LE(onScreen.bottom(), H);
        widget->canvas()->showPopup(nullptr);
        ed.marksMenu.reset();
        redraw();
    }
    doc->setChanged(false);
}

// A selection over paragraphs that wrap is painted inside the text's column: a long paragraph's
// width on one unwrapped line is no measure of where its lines end.
TEST_F(PupilScreen, TheSelectionStaysInsideItsTextColumn) {
    ASSERT_TRUE(openManuscript());
    theTools::setTool(theTools::theEditing);
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("The little fox ran over the hill. ");
    text += QStringLiteral("\rThe end.");
    uiEvent e(widget->canvas());
    manuscript->thePage->myEditor->changeSrcData(e, text);
    ASSERT_TRUE(window->handleCommand("EditSelectAll", 0));
    redraw();
    auto &ed = *manuscript->thePage->myEditor;
    ASSERT_TRUE(ed.src->wrap());
    ASSERT_GT(ed.src->biggestWidth, ed.src->width() * 2) << "the paragraph must be longer than a line";
    bRect column(ed.topX, ed.topY, ed.src->width(), 1);
    mathAndGraphics::world2pixRect(column, manuscript->ctx.get());
    const int right = int(column.x() + column.w()) + 3, firstLine = pointOfChar(1).y(),
              lastLine = pointOfChar(int(text.size()) - 2).y();
    const QImage shot = widget->grab().toImage();
    const QColor selection = QColor::fromRgb(QRgb(ed.colorSelection));
    int inside = 0, outside = 0;
    for (int y = firstLine; y <= lastLine && y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == selection) ++(x > right ? outside : inside);
    EXPECT_GT(inside, 0) << "no selection drawn";
    EXPECT_EQ(outside, 0) << "selection painted right of the column's end at x " << right;
    doc->setChanged(false);
}

namespace {
// A sprite's rectangle on the canvas from its world rectangle.
QRectF onScreen(bRect r, const bGContext *ctx) {
    mathAndGraphics::world2pixRect(r, ctx);
    return QRectF(r.x(), r.y(), r.w(), r.h());
}
} // namespace

// A card view's large pale title sits on its paper, clear of every label, field and field button of
// the card shown, and of the index's headings, on every card of every card view.
TEST_F(PupilScreen, ASectionsLargeTitleStaysOnItsPaperClearOfWhatThePupilReads) {
    ASSERT_TRUE(openDocument());
    theTools::setTool(theTools::theEditing);
    int checked = 0;
    for (int i = 1; i <= doc->viewCount(); ++i) {
        const auto cards = std::dynamic_pointer_cast<wkspLiDBView>(doc->viewAt(i));
        if (!cards || cards->headerText.isEmpty()) continue;
        uiEvent e(widget->canvas());
        ASSERT_TRUE(doc->viewOnlyActivate(e, int(i), -999));
        const int count = cards->stack ? cards->stack->recordCount() : 0;
        for (int card = cards->hasIndex() ? -1 : 0; card < count; ++card) {
            if (card < 0)
                cards->showIndex();
            else
                cards->showRecord(card);
            redraw();
            const std::string where = cards->codeOfView.toStdString() + " card " + std::to_string(card);
            const auto ctx = cards->ctx.get();
            const QRectF title = onScreen(cards->headerDrawn.box, ctx);
            ASSERT_FALSE(title.isEmpty()) << where << ": no title";
            ++checked;
            EXPECT_TRUE(onScreen(*cards->paperZone, ctx).contains(title)) << where << ": past the paper";
            if (card < 0 || !cards->currentRecord) { // the index, or a view whose cards are its rows
                EXPECT_FALSE(title.intersects(onScreen(cards->decorator->headerRect, ctx)))
                    << where << ": over the headings";
                continue;
            }
            for (int f = 0; f < cards->currentRecord->fieldCount(); ++f) {
                const auto field = cards->currentRecord->field(f);
                if (field->hidden) continue;
                EXPECT_FALSE(title.intersects(onScreen(field->selectBounds, ctx)))
                    << where << ": over " << field->label().toStdString();
                for (const auto &b : field->btnLittle) {
                    const double d = b->diametre * ctx->z;
                    const QRectF button(b->onCanvas.x - d / 2, b->onCanvas.y - d / 2, d, d);
                    EXPECT_FALSE(title.intersects(button))
                        << where << ": over a button of " << field->label().toStdString();
                }
            }
        }
    }
    EXPECT_GE(checked, 3);
}

// At the window's smallest, on each of the booklet's three steps, the step pictures a pupil clicks
// and every control of the bottom panel are whole on the canvas and none covers another.
TEST_F(PupilScreen, TheBookletsStepButtonsAreWholeAtTheWindowsSmallest) {
    const auto layout = openBooklet(QStringLiteral("Once upon a time."));
    ASSERT_TRUE(layout);
    uiEvent e(widget->canvas());
    layout->computeNow(e);
    resizeTo(1, 1);
    const int W = widget->canvas()->width(), H = widget->canvas()->height();
    ASSERT_LE(W, std::max(doc->minimumCanvasSize().width(), 767));
    const QRectF canvas(0, 0, W, H);
    for (int step = 0; step < 3; ++step) {
        layout->workScreen = step;
        redraw();
        const auto parts = layout->panelParts(e);
        int steps = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            const auto &p = parts[i];
            const QRectF r(p.r.x(), p.r.y(), p.r.w(), p.r.h());
            if (r.isEmpty()) continue; // a line with nothing to say
            const std::string what = "step " + std::to_string(step) + ", " + p.name.toStdString();
            steps += p.name == QLatin1String("previous step") || p.name == QLatin1String("next step");
            EXPECT_TRUE(canvas.contains(r)) << what << " at " << r.x() << "," << r.y() << " " << r.width()
                                            << "x" << r.height() << " is cut (" << W << "x" << H << ")";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const QRectF o(parts[j].r.x(), parts[j].r.y(), parts[j].r.w(), parts[j].r.h());
                EXPECT_FALSE(r.intersects(o)) << what << " covers " << parts[j].name.toStdString();
            }
        }
        EXPECT_EQ(steps, step == 1 ? 2 : 1) << "step " << step << ": a step button is missing";
    }
}

// The dots that mark a page break cover neither the line before the break nor the line after it,
// even when the paragraph after it has no space above.
TEST_F(PupilScreen, APageBreaksDotsCoverNoLine) {
    ASSERT_TRUE(openManuscript());
    const QString text = QStringLiteral("Once upon a time.\r") + QChar(12) +
                         QStringLiteral("The end came at last, and they all went home.");
    uiEvent e(widget->canvas());
    auto &ed = *manuscript->thePage->myEditor;
    ed.changeSrcData(e, text);
    redraw();
    ASSERT_TRUE(ed.src->pageBreakBefore(1));
    ASSERT_EQ(std::trunc(ed.src->paragStyleOfOrEmpty(1)->dyBefore), 0) << "the fixture needs no space above";
    const QImage shot = widget->grab().toImage();
    std::vector<QRect> lines; // the line before the break and the line after it, from end to end
    const int second = int(text.indexOf(QChar(12))) + 2;
    for (const auto &[from, to] : {std::pair{1, second - 2}, std::pair{second, int(text.size()) + 1}}) {
        textLocator at, end;
        ed.src->char2Loc(from, at);
        ed.src->char2Loc(to, end);
        bRect r(ed.topX + at.x, ed.topY + at.y, end.x - at.x, at.h);
        mathAndGraphics::world2pixRect(r, manuscript->ctx.get());
        lines.push_back(QRectF(r.x(), r.y(), r.w(), r.h()).toAlignedRect());
    }
    const QColor dot(0x99, 0x99, 0x99);
    int dots = 0, onLines = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == dot) {
                ++dots;
                onLines +=
                    std::any_of(lines.begin(), lines.end(), [&](const QRect &l) { return l.contains(x, y); });
            }
    EXPECT_GT(dots, 0) << "no page break shown";
    EXPECT_EQ(onLines, 0) << "dots over the lines at " << lines[0].y() << " and " << lines[1].y();
    doc->setChanged(false);
}

// While the pupil thinks, the blinking caret is all the window repaints: the tool bar's pictures,
// drawn after it while its colour is still the current one, stay as they were.
TEST_F(PupilScreen, TheBlinkingCaretRepaintsOnlyItself) {
    ASSERT_TRUE(openManuscript());
    const auto canvas = widget->canvas();
    canvas->KeyDown("A");
    canvas->drawOwn();
    const auto &editor = manuscript->thePage->myEditor;
    ASSERT_TRUE(editor->inEdition);
    regionHost host;
    canvas->setHost(&host);
    for (int blink = 0; blink < 4; ++blink) {
        host.shown = QRegion();
        editor->blinkVisible = !editor->blinkVisible;
        canvas->redrawNeeded = true;
        canvas->drawOwn();
        EXPECT_FALSE(host.shown.isEmpty()) << "blink " << blink;
        EXPECT_LT(bDisplayList::areaOf(host.shown), 400)
            << "blink " << blink << " repainted " << host.shown.boundingRect().width() << " x "
            << host.shown.boundingRect().height();
    }
    canvas->setHost(widget);
}
