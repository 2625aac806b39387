// The workspace views' shared behaviour: tools held by keys, the tool bar's view buttons, the focus
// point banner and its jumps, the translation of content, the print button, centring, exports.
#include "canvas/btnGroup.h"
#include "canvas/btnTool.h"
#include "geometry/bPicture.h"
#include "geometry/mathAndGraphics.h"
#include "wkspFixture.h"
#include "workspace/btnPrintNow.h"
#include "workspace/globWkspViews.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/plan/wkspPlanView.h"
#include "workspace/schedule/wkspWPview.h"
#include "workspace/sections/wkspSections.h"
#include "workspace/wkspTargetSprite.h"

namespace {
// A keyboard focus that is a text being edited.
class editingText : public focusABLE {
public:
    bool focusGetting(uiEvent &) override { return true; }
    void focusLoosing(uiEvent &) override {}
    bool keyDown(uiEvent &, const QString &) override { return false; }
    void nextBlinking(uiEvent &, bool) override {}
    bool mouseWheel(uiEvent &, int, int) override { return false; }
};

class textField : public wkspField {
public:
    QString text;
    QString fieldText() const override { return text; }
};

// A project sheet with fields by name; the focus point field is "tplMire".
class sheetView : public wkspView {
public:
    using wkspView::wkspView;
    std::map<QString, std::shared_ptr<textField>> fields;
    QStringList opened;
    std::shared_ptr<wkspField> findSourceOfTarget() override {
        const auto f = fields.find("tplMire");
        return f == fields.end() ? nullptr : f->second;
    }
    bool hasField(const QString &name) const override { return fields.count(name) > 0; }
    void openFieldEditor(uiEvent &, const QString &name, int card) override {
        opened << QString("%1 %2").arg(name).arg(card);
    }
};

// Every view records what it is asked to translate.
class translatingView : public wkspView {
public:
    using wkspView::wkspView;
    std::shared_ptr<QStringList> log;
    void translateContent(int from, int to) override {
        *log << QString("%1 %2>%3").arg(codeOfView).arg(from).arg(to);
    }
};

// A view that brings two buttons and a gap to the tool bar.
class buttonsView : public wkspView {
public:
    explicit buttonsView(ddIDPtr id) : wkspView(std::move(id)) {
        for (int i = 0; i < 2; ++i) {
            auto b = std::make_shared<btnTool>(std::weak_ptr<ActionnABLE>(), "tool", "ico X", false, true);
            b->width = b->height = 30;
            mine.push_back(b);
        }
        myButtons->add(mine[0]);
        myButtons->add(std::make_shared<uiSprite>());
        myButtons->add(mine[1]);
    }
    std::vector<std::shared_ptr<btnTool>> mine;
};

using WorkspaceViews = WorkspaceFixture;

TEST_F(WorkspaceViews, HeldKeysChooseTheBrowseZoomOrTheOtherEditingToolButNotWhileATextIsEdited) {
    auto doc = newDocument();
    auto v = doc->view();
    enum Tool { none, selecting, editing, panning, zooming, other };
    const auto toolOf = [&](Tool t) -> uiSpritePtr {
        switch (t) {
        case selecting:
            return tools.selecting;
        case editing:
            return tools.editing;
        case panning:
            return tools.panning;
        case zooming:
            return tools.zooming;
        case other:
            return std::make_shared<uiSprite>();
        case none:
            break;
        }
        return nullptr;
    };
    struct keyCase {
        bool space, command, textEdited;
        Tool current, chosen;
    };
    const keyCase cases[] = {
        {true, false, false, selecting, panning}, {true, true, false, selecting, zooming},
        {true, false, true, editing, none},       {true, true, true, selecting, editing},
        {false, true, false, selecting, editing}, {false, true, false, editing, selecting},
        {false, true, false, other, none},        {false, false, false, selecting, none},
    };
    auto text = std::make_shared<editingText>();
    for (const auto &c : cases) {
        canvas->activateEditor(event(), c.textEdited ? std::shared_ptr<focusABLE>(text) : nullptr);
        uiEvent e(canvas);
        e.spacebarDown = c.space;
        e.commandDown = c.command;
        const uiSpritePtr current = toolOf(c.current);
        const uiSpritePtr chosen = v->toolWhileModifiers(e, current);
        EXPECT_EQ(chosen, toolOf(c.chosen)) << c.space << c.command << c.textEdited << int(c.current);
    }
}

TEST_F(WorkspaceViews, TheToolBarShowsTheButtonsOfTheViewOnScreenAfterItsFixedPart) {
    // The start view (the work schedule) without buttons of its own, so that only the plan brings some.
    wkspViews::setMaker([](const ddIDPtr &id, const QString &name) -> wkspViewPtr {
        if (name == "WKSP_WP2_VIEW") return wkspViews::makePlaceholderView(id);
        return name == "WKSP_PLAN_VIEW" ? zunView::create<buttonsView>(id) : nullptr;
    });
    auto doc = newDocument();
    auto &bar = *doc->toolboxGroup();
    const int fixed = bar.fixedPartTot;
    EXPECT_EQ(bar.uBound(), fixed);
    doc->zoneGo(4);
    auto plan = std::dynamic_pointer_cast<buttonsView>(doc->planView());
    ASSERT_TRUE(plan);
    ASSERT_EQ(bar.uBound(), fixed + 2);
    EXPECT_EQ(bar.get(fixed + 1), plan->mine[0]);
    EXPECT_EQ(bar.get(fixed + 2), plan->mine[1]);
    // The gap between them is the workspace's.
    EXPECT_EQ(plan->mine[1]->loc.x - plan->mine[0]->loc.x,
              30 + bar.margeX + doc->spaceBetweenTools() + bar.margeX);
    doc->zoneGo(0);
    EXPECT_EQ(bar.uBound(), fixed);
    EXPECT_EQ(bar.renduX, bar.fixedPartX);
}

TEST_F(WorkspaceViews, TheFocusPointShowsOnOneLineUnderTheToolBarAndAClickGoesToItsField) {
    wkspViews::setMaker([](const ddIDPtr &id, const QString &name) -> wkspViewPtr {
        return name == "WKSP_PROJECT_VIEW" ? zunView::create<sheetView>(id) : nullptr;
    });
    auto doc = newDocument();
    auto sheet = std::dynamic_pointer_cast<sheetView>(doc->titleView());
    ASSERT_TRUE(sheet);
    const int bandY = globWksp::topPanelHeight + 3;
    redraw();
    EXPECT_NE(canvas->locateInFinder(400, bandY), doc->targetSprite()) << "no field yet: no banner";

    auto mire = std::make_shared<textField>();
    sheet->fields["tplMire"] = mire;
    sheet->fields["tplTit"] = std::make_shared<textField>();
    doc->zoneGo(5); // the field is looked up on the next change of view
    struct bannerCase {
        QString text, shown; // shown empty: no banner
    };
    const bannerCase cases[] = {
        {"", ""}, {"Be brave", "Be brave"}, {"one\ntwo\r\nthree\rfour", "one  two  three  four"}};
    for (const auto &c : cases) {
        mire->text = c.text;
        redraw();
        EXPECT_EQ(doc->theTargetFieldValue(), c.shown);
        EXPECT_EQ(canvas->locateInFinder(400, bandY) == doc->targetSprite(), !c.shown.isEmpty())
            << c.text.toStdString();
    }
    EXPECT_EQ(pixel(2, bandY), mathAndGraphics::HSB(44, 32, 100)) << "the band's light target colour";

    press(400, bandY);
    release(400, bandY);
    EXPECT_EQ(doc->viewFindName(), "zon1");
    EXPECT_EQ(sheet->opened, QStringList{"tplMire 0"});

    // Any field of the sheet by name and card; a name the sheet lacks goes nowhere.
    doc->zoneGo(0);
    globWksp::goToProjectField(event(), "tplTit", 2);
    EXPECT_EQ(doc->viewFindName(), "zon1");
    doc->zoneGo(0);
    globWksp::goToProjectField(event(), "tplNothing", 1);
    EXPECT_EQ(doc->viewFindName(), "zon6");
    EXPECT_EQ(sheet->opened, (QStringList{"tplMire 0", "tplTit 2"}));
}

TEST_F(WorkspaceViews, ContentWrittenInTheOtherLanguageIsTranslatedOnceAndSavedInTheInterfaceLanguage) {
    auto log = std::make_shared<QStringList>();
    wkspViews::setMaker([log](const ddIDPtr &id, const QString &) -> wkspViewPtr {
        auto v = zunView::create<translatingView>(id);
        v->log = log;
        return v;
    });
    docTexts::setInterfaceLanguage(1);
    auto doc = newDocument();
    EXPECT_TRUE(log->isEmpty()) << "same language: nothing to translate";
    const QString file = saveAs(*doc, "fr.pim");
    docTexts::setInterfaceLanguage(0);
    auto again = open(file);
    again->buildAllViews(); // each view is translated when it is built, once
    again->buildAllViews();
    EXPECT_EQ(*log, (QStringList{"zon6 1>0", "zon1 1>0", "zon2 1>0", "zon3a 1>0", "zon3c 1>0", "zon3b 1>0",
                                 "zon4a 1>0", "zon4b 1>0", "zon5 1>0", "zon9 1>0"}));
    again->setChanged(true);
    ASSERT_TRUE(again->save());
    log->clear();
    open(file);
    EXPECT_TRUE(log->isEmpty()) << "saved in English";
}

TEST_F(WorkspaceViews, ThePrintButtonRestsOnTheLayoutViewAndUnderADialog) {
    auto doc = newDocument();
    btnPrintNow button(nullptr);
    struct printCase {
        int zone;
        bool dialog, inactive;
    };
    const printCase cases[] = {{0, false, false}, {5, false, false}, {6, false, true}, {5, true, true}};
    for (const auto &c : cases) {
        doc->zoneGo(c.zone);
        canvas->showDialog(c.dialog ? std::make_shared<uiSprite>() : nullptr);
        button.checkInactive(event());
        EXPECT_EQ(button.inactif, c.inactive) << c.zone << c.dialog;
    }
}

TEST_F(WorkspaceViews, EveryViewOpensCentredOnTheCanvasAndExportsItsHeaderAndTheManuscriptAloneHTML) {
    auto doc = newDocument();
    for (int i = 1; i <= doc->viewCount(); ++i) {
        auto &v = *doc->viewAt(i);
        EXPECT_EQ(v.ctx->sx, 400) << i;
        // Centred, unless centring would hide the top of a tall view under the tool bar: then that
        // top shows just under the bar.
        v.recalcBounds();
        const double top = mathAndGraphics::world2pixValue(v.bounds.y(), v.ctx->sy, v.ctx->z);
        if (v.ctx->sy != 300) {
            EXPECT_GT(v.ctx->sy, 300) << i;
            EXPECT_NEAR(top, globWksp::topPanelHeight + 8, 1) << i;
        }
        EXPECT_GE(top, globWksp::topPanelHeight) << i;
        EXPECT_TRUE(v.autoCentered);
    }
    for (int zone = 0; zone < 7; ++zone) {
        doc->zoneGo(zone);
        EXPECT_TRUE(doc->canExportAsTXT());
        EXPECT_EQ(doc->canExportAsHTML(), zone == 5) << zone;
        EXPECT_EQ(doc->viewName(), doc->view()->nameOfView());
        // Every export starts with the text header (no title or author yet); a section still to
        // come exports it alone.
        EXPECT_TRUE(doc->exportAsTXT().startsWith("\n\t\n" + doc->viewName() + "\n\n")) << zone;
        if (doc->view()->keepsStoredRows) {
            EXPECT_EQ(doc->exportAsTXT(), "\n\t\n" + doc->viewName() + "\n\n") << zone;
        }
    }
}

// Each section's view comes from the maker its library installs; the core alone knows none, and the
// page layout (installed by the booklet, which these tests do not link) stays a stand-in.
TEST_F(WorkspaceViews, EachSectionIsMadeByTheMakerItsLibraryInstalls) {
    const auto kinds = [](wkspDocument &doc) {
        std::map<QString, int> count;
        for (int i = 1; i <= doc.viewCount(); ++i) {
            const auto v = doc.viewAt(i);
            if (std::dynamic_pointer_cast<wkspEditView>(v))
                ++count["manuscript"];
            else if (std::dynamic_pointer_cast<wkspPlanView>(v))
                ++count["plan"];
            else if (std::dynamic_pointer_cast<wkspWPview>(v))
                ++count["schedule"];
            else if (std::dynamic_pointer_cast<wkspLiDBView>(v))
                ++count["cards"];
            else if (v->keepsStoredRows)
                ++count["stand-in"];
            else
                ++count["other"];
        }
        return count;
    };
    const std::map<QString, int> installed = {
        {"manuscript", 1}, {"plan", 1}, {"schedule", 1}, {"cards", 6}, {"stand-in", 1}};
    EXPECT_EQ(kinds(*newDocument()), installed);

    wkspViews::setSectionMaker("WKSP_PLAN_VIEW", nullptr);
    auto withoutPlan = installed;
    withoutPlan.erase("plan");
    withoutPlan["stand-in"] = 2;
    EXPECT_EQ(kinds(*newDocument()), withoutPlan);
    wkspSections::install();
    EXPECT_EQ(kinds(*newDocument()), installed);
}

TEST(WorkspaceLook, TheSelectionHaloRingsTheRectangleGrownByOne) {
    auto picture = bPicture::create(60, 60, 32);
    ASSERT_TRUE(picture);
    picture->imageForWriting().fill(Qt::white);
    bGraphics g;
    g.use(picture, nullptr);
    globWksp::drawSelectionHalo(g, 20, 20, 20, 10);
    const QImage &image = picture->image();
    EXPECT_EQ(image.pixelColor(19, 25), globWksp::selectionDarkColour()) << "the inner line, 1 out";
    EXPECT_EQ(image.pixelColor(18, 25), globWksp::selectionColour()) << "the outer line around it";
    EXPECT_EQ(image.pixelColor(30, 25), QColor(Qt::white)) << "the rectangle itself is left alone";
    EXPECT_EQ(image.pixelColor(30, 30), globWksp::selectionDarkColour()) << "just under the rectangle";
}

TEST_F(WorkspaceViews, AResizeKeepsEveryViewCentredAndMovesAGroupsSharedScrollOnce) {
    auto doc = newDocument();
    const auto centres = [&] {
        std::vector<QPoint> out;
        for (int i = 1; i <= doc->viewCount(); ++i)
            out.emplace_back(doc->viewAt(i)->ctx->sx, doc->viewAt(i)->ctx->sy);
        return out;
    };
    struct resizeCase {
        int zone; // shown while the canvas changes size
        int w, h;
    };
    const resizeCase cases[] = {{0, 1000, 700}, {2, 900, 600}, {2, 1000, 700}, {3, 700, 500}};
    for (const auto &c : cases) {
        doc->zoneGo(c.zone);
        if (c.zone == 2) doc->viewActivate(bVContext(doc->viewByName("zon3b"), -999));
        // A card view may stand lower than the centre so that its tabs show: a resize keeps that offset.
        const QPoint before(canvas->width() / 2, canvas->height() / 2);
        std::vector<QPoint> expected = centres();
        for (QPoint &p : expected) p += QPoint(c.w / 2, c.h / 2) - before;
        canvas->setSize(c.w, c.h);
        redraw(); // the view on screen hears of it first
        doc->winMovedOrResized();
        redraw();
        EXPECT_EQ(centres(), expected) << c.w;
        for (const QPoint &p : centres()) {
            EXPECT_EQ(p.x(), c.w / 2) << c.w;
            EXPECT_GE(p.y(), c.h / 2) << c.w;
        }
    }
}

} // namespace
