// The workspace's ten views: built under their stored names, registered, switched by the section
// buttons and the menu, remembered as the start view, kept whole through saving; the scrollers.
#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnTool.h"
#include "canvas/uiScroller.h"
#include "store/ddFile.h"
#include "wkspFixture.h"
#include "workspace/btnWkspSectionsGRP.h"

namespace {
// A view's position in the document's list, the ID name it is stored under, its zone code, and its
// English and French names.
struct viewCase {
    int index;
    QString stored, zone, english, french;
};
// Indexes run from 1 to 10, but the zone codes do not follow them: index 1 is zon6.
const viewCase viewCases[] = {
    {1, "WKSP_WP2_VIEW", "zon6", "Work Schedule", "Agenda de travail"},
    {2, "WKSP_PROJECT_VIEW", "zon1", "Narrative Project", "Projet de récit"},
    {3, "WKSP_PLAN_VIEW", "zon2", "Storyline", "Plan de l’histoire"},
    {4, "WKSP_CHAR_VIEW", "zon3a", "Characters", "Personnages"},
    {5, "WKSP_PROP_VIEW", "zon3c", "Objects", "Objets"},
    {6, "WKSP_PLACE_VIEW", "zon3b", "Places", "Lieux"},
    {7, "WKSP_VOCA_VIEW", "zon4a", "Vocabulary", "Lexique"},
    {8, "WKSP_HINT_VIEW", "zon4b", "Strategies", "Stratégies"},
    {9, "WKSP_EDIT_VIEW", "zon5", "Manuscript", "Manuscrit"},
    {10, "WKSP_LAYOUT_VIEW", "zon9", "Page Setup and Publishing", "Mise en pages et publication"},
};

using WorkspaceSections = WorkspaceFixture;

// Each document is built under each interface language, because nameOfView follows that language.
TEST_F(WorkspaceSections, TheTenViewsHangUnderTheirStoredNamesAndAreFoundByZoneKey) {
    for (const int language : {0, 1}) {
        docTexts::setInterfaceLanguage(language);
        auto doc = newDocument();
        ASSERT_EQ(doc->viewCount(), 10);
        // Slot 0 holds no view; the views take slots 1 to 10.
        EXPECT_EQ(doc->viewAt(0), nullptr);
        for (const auto &c : viewCases) {
            const auto &v = doc->viewAt(c.index);
            ASSERT_TRUE(v) << c.stored.toStdString();
            // A view's pID is the number of the object stored under its ID name.
            EXPECT_EQ(v->pID(), doc->getMeThisID(c.stored)->no()) << c.stored.toStdString();
            EXPECT_EQ(v->codeOfView, c.zone);
            EXPECT_EQ(v->nameOfView(), language == 0 ? c.english : c.french);
            EXPECT_EQ(doc->viewByName(c.zone), v->pID());
            EXPECT_EQ(doc->viewID2index(v->pID()), c.index);
        }
        // An unknown zone code gives -1. An id of 0 or an id no view has maps to index 0.
        EXPECT_EQ(doc->viewByName("zon7"), -1);
        EXPECT_EQ(doc->viewID2index(0), 0);
        EXPECT_EQ(doc->viewID2index(987654), 0);
        EXPECT_EQ(doc->editView(), doc->viewAt(9));
        EXPECT_EQ(doc->layoutView(), doc->viewAt(10));
    }
}

TEST_F(WorkspaceSections, ANewDocumentOpensOnTheWorkScheduleWithItsButtonCurrent) {
    sectionPictures pictures;
    ASSERT_TRUE(pictures.ok);
    auto doc = newDocument();
    EXPECT_EQ(doc->viewFindName(), "zon6");
    EXPECT_EQ(canvas->theDocument, doc->wriprocView());
    // Slot 0 of the permanent data holds the pID of the start view.
    EXPECT_EQ(doc->permData()->get(0), doc->wriprocView()->pID());
    redraw();
    // Seven buttons serve ten views, so some buttons stand for a group of views (CHAR for the
    // three card views zon3a, zon3b and zon3c, as the next test shows).
    ASSERT_EQ(doc->zoneBtnAccess().size(), 7u);
    const QStringList codes{"PROCESS", "PROJECT", "CHAR", "VOCA", "PLAN", "EDIT", "LAYOUT3"};
    for (int i = 0; i < 7; ++i) {
        const auto &b = doc->zoneBtnAccess()[size_t(i)];
        EXPECT_EQ(b->code, codes[i]);
        // Icon 1 marks the current section, so only PROCESS shows it on a new document.
        EXPECT_EQ(b->shownIcon(), i == 0 ? 1 : 0) << b->code.toStdString();
    }
}

TEST_F(WorkspaceSections, TheMenuAndTheButtonsShowEachSectionAndAGroupReturnsToItsLastMember) {
    auto doc = newDocument();
    struct step {
        int zone; // zoneGo index; -1: the places view directly
        QString shown;
    };
    // Trace: zoneGo(2) first shows zon3a. After zon3b is shown directly and zoneGo(0) leaves the
    // group, zoneGo(2) returns to zon3b. zoneGo(7) and zoneGo(-1) leave zon9 on screen.
    const step steps[] = {{1, "zon1"}, {2, "zon3a"}, {-1, "zon3b"}, {0, "zon6"}, {2, "zon3b"}, {3, "zon4a"},
                          {4, "zon2"}, {5, "zon5"},  {6, "zon9"},   {7, "zon9"}, {-2, "zon9"}, {3, "zon4a"}};
    for (const auto &s : steps) {
        if (s.zone == -1)
            doc->viewActivate(bVContext(doc->viewByName("zon3b"), -999));
        else
            doc->zoneGo(s.zone == -2 ? -1 : s.zone);
        EXPECT_EQ(doc->viewFindName(), s.shown) << s.zone;
        // After every step the canvas shows the view the document calls current.
        EXPECT_EQ(canvas->theDocument, doc->view());
    }
}

// The canvas leaves its picture uncleared under a view, which paints its whole background: a
// colour left from before shows wherever a view does not.
TEST_F(WorkspaceSections, EveryViewPaintsTheWholeCanvasOverWhatWasThereBefore) {
    auto doc = newDocument();
    const QColor leftOver(0xFF00FF);
    for (const auto &c : viewCases) {
        doc->viewActivate(bVContext(doc->viewByName(c.zone), -999));
        redraw();
        // The colour is laid down after one redraw, so only the second redraw can cover it.
        canvas->bufferView->imageForWriting().fill(leftOver);
        redraw();
        const QImage &shown = canvas->bufferView->image();
        int leftOverPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                leftOverPixels += shown.pixelColor(x, y) == leftOver;
        EXPECT_EQ(leftOverPixels, 0) << c.zone.toStdString();
    }
}

TEST_F(WorkspaceSections, AButtonPressedShowsItsViewAndACurrentOneOrAnyUnderADialogRefusesThePress) {
    sectionPictures pictures;
    ASSERT_TRUE(pictures.ok);
    auto doc = newDocument();
    redraw();
    // The places view, then "CHAR" from elsewhere: back to the places.
    doc->viewActivate(bVContext(doc->viewByName("zon3b"), -999));
    // Moving to the work schedule means CHAR is pressed from outside its group.
    doc->zoneGo(0);
    redraw();
    // Each button's picture, 64 wide, from 18 pixels in with 6 between them.
    const auto centre = [](int i) { return QPoint(18 + i * (64 + 6) + 32, 600 - 20); };
    press(centre(2).x(), centre(2).y());
    release(centre(2).x(), centre(2).y());
    EXPECT_EQ(doc->viewFindName(), "zon3b");
    redraw();
    // The pressed button's picture takes the current colour, and PROCESS loses it.
    EXPECT_EQ(pixel(centre(2).x(), centre(2).y()), sectionPictures::zoneColour(true));
    EXPECT_EQ(pixel(centre(0).x(), centre(0).y()), sectionPictures::zoneColour(false));

    // Under a dialog every button is current, shows " ina" and takes no press.
    auto dialog = std::make_shared<uiSprite>();
    // Any dialog on the canvas makes every section button show as current and refuse mouseDown.
    canvas->showDialog(dialog);
    redraw();
    for (int i = 0; i < 7; ++i) {
        const auto &b = doc->zoneBtnAccess()[size_t(i)];
        EXPECT_EQ(b->shownIcon(), 1) << b->code.toStdString();
        EXPECT_EQ(pixel(centre(i).x(), centre(i).y()), sectionPictures::zoneColour(true)) << i;
        EXPECT_FALSE(b->mouseDown(event())) << b->code.toStdString();
    }
    canvas->showDialog(nullptr);
    // With the dialog gone, a button still refuses a press while its own view is on screen.
    EXPECT_FALSE(doc->zoneBtnAccess()[2]->mouseDown(event())); // its own view is on screen
    EXPECT_TRUE(doc->zoneBtnAccess()[0]->mouseDown(event()));
}

TEST_F(WorkspaceSections, TheViewOnScreenWhenSavedIsTheOneShownAtTheNextOpening) {
    struct startCase {
        QString savedOn, reopensOn;
    };
    // A document saved on zon9 reopens on zon5; each of the others reopens on the view it was
    // saved on.
    const startCase cases[] = {{"zon9", "zon5"}, {"zon3b", "zon3b"}, {"zon1", "zon1"}, {"zon6", "zon6"}};
    for (const auto &c : cases) {
        auto doc = newDocument();
        doc->viewActivate(bVContext(doc->viewByName(c.savedOn), -999));
        const QString file = saveAs(*doc, "start.pim");
        auto again = open(file);
        EXPECT_EQ(again->viewFindName(), c.reopensOn) << c.savedOn.toStdString();
        // Reopening also writes the start view's pID back into slot 0.
        EXPECT_EQ(again->permData()->get(0), again->viewByName(c.reopensOn));
    }
    // A stored start view that no view has: the work schedule.
    auto doc = newDocument();
    const QString file = saveAs(*doc, "lost.pim");
    {
        // The saved file is read and rewritten directly so that slot 0 holds an id no view has.
        auto store = std::make_shared<ddDepot>();
        ddFile f(store);
        f.linkDirect(file);
        ASSERT_TRUE(f.read().isRead());
        ddStuff root(store->asIDsystem("WKSP_DOCUMENT"));
        root.at("PERM_DATA").as<ddArray>()->a[0] = 424242;
        ASSERT_TRUE(f.write().isWritten());
    }
    // The unknown start view falls back to the work schedule.
    EXPECT_EQ(open(file)->viewFindName(), "zon6");
}

TEST_F(WorkspaceSections, EveryStandInViewKeepsItsStoredContentAndSelectionThroughSaving) {
    auto doc = newDocument();
    const QString file = saveAs(*doc, "rows.pim");
    // Rows another version would have written under each view.
    const auto rowsOf = [](const QString &path) {
        auto store = std::make_shared<ddDepot>();
        ddFile f(store);
        f.linkDirect(path);
        EXPECT_TRUE(f.read().isRead());
        ddStuff root(store->asIDsystem("WKSP_DOCUMENT"));
        std::map<QString, std::pair<QList<qint32>, QList<qint32>>> rows;
        for (const auto &c : viewCases) {
            ddStuff view(root.asIDat(c.stored));
            const auto content = view.at("CONTENT").as<ddArray>();
            const auto selection = view.at("SELECTION").as<ddArray>();
            rows[c.stored] = {content ? content->a : QList<qint32>(),
                              selection ? selection->a : QList<qint32>()};
        }
        return rows;
    };
    {
        auto store = std::make_shared<ddDepot>();
        ddFile f(store);
        f.linkDirect(file);
        ASSERT_TRUE(f.read().isRead());
        ddStuff root(store->asIDsystem("WKSP_DOCUMENT"));
        // n starts at 100 and grows by 10 per view: the first view stores {100, 101, 102} with
        // {101} selected, the second {110, 111, 112} with {111}.
        qint32 n = 100;
        for (const auto &c : viewCases) {
            ddStuff view(root.asIDat(c.stored));
            auto content = std::make_shared<ddArray>();
            content->a = {n, n + 1, n + 2};
            auto selection = std::make_shared<ddArray>();
            selection->a = {n + 1};
            view.setAt("CONTENT", content);
            view.setAt("SELECTION", selection);
            n += 10;
        }
        ASSERT_TRUE(f.write().isWritten());
    }
    const auto before = rowsOf(file);
    auto again = open(file);
    // Marking the document changed makes save write even though nothing was edited.
    again->setChanged(true);
    ASSERT_TRUE(again->save());
    const auto after = rowsOf(file);
    for (const auto &c : viewCases) {
        // Sections with a view of their own (the manuscript, the plan, the card views) are no stand-ins.
        if (!again->viewAt(c.index)->keepsStoredRows) continue;
        EXPECT_EQ(after.at(c.stored).first, before.at(c.stored).first) << c.stored.toStdString();
        EXPECT_EQ(after.at(c.stored).second, before.at(c.stored).second) << c.stored.toStdString();
        // The size check also fails if the rows were written back empty.
        EXPECT_EQ(after.at(c.stored).first.size(), 3);
    }
}

TEST_F(WorkspaceSections, TheViewsOfACardGroupShareOneZoomAndScroll) {
    auto doc = newDocument();
    // Views of one card group hold the same ctx object, while the vocabulary group, the card group
    // and the plan each hold their own.
    EXPECT_EQ(doc->charDBView(1)->ctx, doc->charDBView(0)->ctx);
    EXPECT_EQ(doc->charDBView(2)->ctx, doc->charDBView(0)->ctx);
    EXPECT_EQ(doc->vocaDBView(1)->ctx, doc->vocaDBView(0)->ctx);
    EXPECT_NE(doc->vocaDBView(0)->ctx, doc->charDBView(0)->ctx);
    EXPECT_NE(doc->planView()->ctx, doc->charDBView(0)->ctx);
    doc->charDBView(1)->zoomDirectSet(nullptr, 4);
    // A zoom set on one card view shows in another of its group, because they share ctx: step 4
    // gives z = 4/3.
    EXPECT_DOUBLE_EQ(doc->charDBView(2)->ctx->z, 4.0 / 3.0);
}

TEST_F(WorkspaceSections, TheScrollersFollowTheCanvasAboveTheZoneBar) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->viewScroller()[0] && doc->viewScroller()[1]);
    EXPECT_EQ(globWksp::botPanelHeight, 46);
    const auto bounds = [](const uiScroller &s) {
        return QRect(s.loc.xi(), s.loc.yi(), s.wh.xi(), s.wh.yi());
    };
    // On 800 by 600 the horizontal scroller spans the width 16 high at y 539, and the vertical one
    // spans the height at x 785. Resizing to 1000 by 700 moves both by the change.
    EXPECT_EQ(bounds(*doc->viewScroller()[0]), QRect(0, 539, 800, 16));
    EXPECT_EQ(bounds(*doc->viewScroller()[1]), QRect(785, 0, 16, 600));
    canvas->setSize(1000, 700);
    redraw();
    EXPECT_EQ(bounds(*doc->viewScroller()[0]), QRect(0, 639, 1000, 16));
    EXPECT_EQ(bounds(*doc->viewScroller()[1]), QRect(985, 0, 16, 700));
    // The section buttons rise over the horizontal one's left end zone, and end before its arrow.
    sectionPictures pictures;
    auto wide = newDocument();
    // 18 + 7*64 + 6*6 = 502, so the left end zone must be at least max(480, 503) = 503 pixels
    // long.
    const int lastButtonEnd = 18 + 7 * 64 + 6 * 6;
    EXPECT_GE(wide->viewScroller()[0]->lessLength(), std::max(480, lastButtonEnd + 1));
    EXPECT_EQ(wide->viewScroller()[0]->moreLength(), 90);
    EXPECT_EQ(wide->viewScroller()[1]->lessLength(), 120);
    // The view on screen scrolls with them.
    EXPECT_EQ(doc->view()->viewScrollHelper[1].get(), &doc->viewScroller()[1]->helper);
}

TEST_F(WorkspaceSections, TheZoneBarsZoomScaleTakesItsPicturesWidthAndPressesAtBothEnds) {
    sectionPictures pictures;
    ASSERT_TRUE(pictures.ok);
    auto doc = newDocument();
    std::shared_ptr<btnTool> zoom;
    for (const auto &s : doc->funkyGroup()->spList)
        if (auto b = std::dynamic_pointer_cast<btnTool>(s); b && b->kind == "ico ZOOMSCALE1.1") zoom = b;
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->width, 65);
    redraw();
    // The picture's ends, 2 pixels in, are the scale's, past any neighbour.
    const auto &ctx = *doc->funkyGroup()->ctxDraw;
    // The picture spans from the group's x offset plus the icon's left edge to 64 pixels further
    // right.
    const int left = ctx.sx + zoom->icon[0]->left(), right = left + 64;
    // The row is the bar's top (canvas height minus botPanelHeight), plus 6, plus the group's y
    // offset, plus the icon's top, plus 5 rows into the picture.
    const int y = canvas->height() - globWksp::botPanelHeight + 6 + ctx.sy + zoom->icon[0]->top() + 5;
    // Points 2 pixels inside each end of the picture hit the scale, not a neighbouring sprite.
    EXPECT_EQ(canvas->locateInFinder(left + 2, y), zoom);
    EXPECT_EQ(canvas->locateInFinder(right - 2, y), zoom);
}

} // namespace
