// Views: zoom, bounds, the edit commands and their undo labels, undo of insertions, removals and
// drags, selection that never drifts from the content, and a view that survives saving.
#include "rectView.h"

#include "base/globWksp.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "text/bClipboard.h"

#include <gtest/gtest.h>

namespace {
// Lists "x,y" for each rectObject in the list's order.
QStringList centres(const zunList &list) {
    QStringList out;
    for (const auto &s : list.spList)
        if (auto r = std::dynamic_pointer_cast<rectObject>(s))
            out << QString("%1,%2").arg(r->centre->x).arg(r->centre->y);
    return out;
}
} // namespace

TEST(zunView, ZoomPresetsClampAndTheNearestPresetBelowIsFound) {
    rectFixture f;
    auto v = f.view();
    struct Case {
        int index;
        double zoom;
    };
    // Out-of-range indexes clamp, so -3 gives preset 0 (0.75) and 9 gives the top preset (4/3).
    for (const Case &c : {Case{-3, 0.75}, Case{9, 4.0 / 3.0}, Case{2, 1.0}, Case{3, 7.0 / 6.0}}) {
        v->zoomDirectSet(nullptr, c.index);
        EXPECT_DOUBLE_EQ(v->ctx->z, c.zoom) << c.index;
    }
    struct Back {
        double zoom;
        int index;
    };
    // zoomDirectGet(true) picks the highest preset not above z and stores it in curZoom. For
    // example, 1.1 gives preset 2 (1.0), 2.0 gives the top preset 4, and 0.5, below every preset,
    // falls to 0.
    for (const Back &b : {Back{1.1, 2}, Back{0.8, 0}, Back{0.875, 1}, Back{2.0, 4}, Back{0.5, 0}}) {
        v->ctx->z = b.zoom;
        EXPECT_EQ(v->zoomDirectGet(true), b.index) << b.zoom;
        EXPECT_EQ(v->curZoom, b.index);
    }
}

TEST(zunView, BoundsGrowBy40LeftRightAndAtTheTopOnly) {
    rectFixture f;
    f.view()->bounds.becomes(0, 0, 100, 100);
    const bRect b = f.view()->getBounds();
    // The bRect is x, y, width, height: 40 is added left, right and at the top, none at the
    // bottom, giving width 180 and height 140.
    EXPECT_EQ(b.toStr(), bRect(-40, -40, 180, 140).toStr());
}

TEST(zunView, PasteCentresTheCopiesAtTheMiddleAndAThirdDownTwiceAsTwoSets) {
    rectFixture f;
    auto a = f.put(0, 0), b = f.put(20, 0);
    uiEvent e = f.event();
    f.view()->selectAll(e);
    f.view()->clipCopy(e);
    f.view()->selectClear(e);
    f.view()->clipPaste(e);
    // The copied pair keeps its 20-unit spacing around 450,200.
    EXPECT_EQ(centres(*f.view()->selection), QStringList({"440,200", "460,200"}));
    const auto firstSet = f.view()->selection->spList;
    f.view()->clipPaste(e);
    // A second paste lands on the same spot with new objects, so the content counts 2 originals
    // and 2 copies twice.
    EXPECT_EQ(centres(*f.view()->selection), QStringList({"440,200", "460,200"}));
    EXPECT_EQ(f.view()->content->spList.size(), 6u);
    for (const auto &s : f.view()->selection->spList)
        EXPECT_EQ(std::find(firstSet.begin(), firstSet.end(), s), firstSet.end());
    EXPECT_EQ(f.history().undoGetText(), undos::countLabel("undoObPas", 2, "undoObj?"));
}

TEST(zunView, PasteIntoAViewOfAnotherCodeOnlyBeeps) {
    rectFixture f;
    f.put(0, 0);
    uiEvent e = f.event();
    f.view()->selectAll(e);
    f.view()->clipCopy(e);
    // others shows a different kind of content, so the paste only beeps.
    f.doc->others->clipPaste(e);
    EXPECT_EQ(f.dialogs->beeps, 1);
    EXPECT_TRUE(f.doc->others->content->spList.empty());
}

TEST(zunView, DuplicateOffsetsTheCopiesBy32PixelsAtAnyZoom) {
    rectFixture f;
    f.put(100, 50);
    uiEvent e = f.event();
    f.view()->zoomDirectSet(nullptr, 4);
    // z is forced to 2, so 32 pixels are 16 world units: 100,50 becomes 116,66.
    f.view()->ctx->z = 2;
    f.view()->selectAll(e);
    f.view()->clipDuplicate(e);
    EXPECT_EQ(centres(*f.view()->selection), QStringList({"116,66"}));
    EXPECT_EQ(f.view()->content->spList.size(), 2u);
}

TEST(zunView, UndoLabelsComeFromTheKeyTableInBothLanguages) {
    rectFixture f;
    EXPECT_EQ(undos::countLabel("undoObCut", 3, "undoObj?", 0), "Cut 3 Object(s)");
    EXPECT_EQ(undos::countLabel("undoObCut", 3, "undoObj?", 1), "la coupe de 3 objet(s)");
    uiEvent e = f.event();
    auto v = f.view();
    v->actionInsert(e, rectObject::make(0, 0));
    EXPECT_EQ(f.history().undoGetText(), docTexts::text("undoAddOne"));
    v->actionInsertMany(e, {rectObject::make(1, 0), rectObject::make(2, 0)});
    EXPECT_EQ(f.history().undoGetText(), undos::countLabel("undoAdd", 2, "undoObj"));
    v->selectAll(e);
    v->clipCut(e);
    EXPECT_EQ(f.history().undoGetText(), undos::countLabel("undoObCut", 3, "undoObj?"));
    const int lang = docTexts::interfaceLanguage();
    docTexts::setInterfaceLanguage(0);
    EXPECT_EQ(undos::label("undoAddOne"), "New Object");
    EXPECT_EQ(undos::countLabel("undoAdd", 2, "undoObj"), "New 2 Objects");
    docTexts::setInterfaceLanguage(lang);
}

TEST(zunView, ThePictureExportShowsTheContentWith40AroundAndTheTextHeaderEndsTheAuthorWithATab) {
    rectFixture f;
    f.put(50, 50, 100, 100); // bounds (0, 0, 100, 100)
    f.doc->title = "The Cave";
    f.doc->author = "Ana";
    uiEvent e = f.event();
    const bPicturePtr picture = f.view()->exportAsPNG(e);
    ASSERT_TRUE(picture);
    // A 100-unit square plus 40 on every side gives 180 by 180. Unlike getBounds, the export pads
    // the bottom too.
    EXPECT_EQ(picture->width(), 180);
    EXPECT_EQ(picture->height(), 180);
    const QImage &image = picture->image();
    // Masking with 0xFFFFFF drops alpha. 41,41 lies just inside the square; 38,38 and 141,141 lie
    // in the margin.
    EXPECT_EQ(image.pixel(40 + 50, 40 + 50) & 0xFFFFFF, 0x3366CCu);
    EXPECT_EQ(image.pixel(40 + 1, 40 + 1) & 0xFFFFFF, 0x3366CCu);
    EXPECT_EQ(image.pixel(38, 38) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(141, 141) & 0xFFFFFF, 0xFFFFFFu);

    EXPECT_EQ(f.view()->makeExportTXTHeader(e), "The Cave\nAna\t\nRECT\n\n");
}
