// Views in the store: content and selection kept as identifier lists, zoom and scroll kept with the
// view, objects of another document taken without harming it; and a selection that never drifts
// from the content.
#include "rectView.h"

#include "docframe/viewPrinting.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {
// An object is in the selection once, exactly while it is flagged and in the content.
::testing::AssertionResult selectionHolds(const zunView &v) {
    // seen holds the entries already visited, so a repeat fails on its second occurrence.
    std::vector<uiSpritePtr> seen;
    for (const auto &s : v.selection->spList) {
        if (std::find(seen.begin(), seen.end(), s) != seen.end())
            return ::testing::AssertionFailure() << "selected twice";
        seen.push_back(s);
        // has returns the index, or a negative value when the sprite is absent.
        if (v.content->has(s) < 0) return ::testing::AssertionFailure() << "selected outside the content";
    }
    // This second pass runs from content to selection. Sprites that are not zunObjects carry no
    // flag and are skipped.
    for (const auto &s : v.content->spList) {
        const auto o = std::dynamic_pointer_cast<zunObject>(s);
        if (o && o->selected() != (v.selection->has(s) >= 0))
            return ::testing::AssertionFailure()
                   << "flag and selection disagree for " << o->myName().toStdString();
    }
    return ::testing::AssertionSuccess();
}

QByteArray bytesOf(const QString &path) {
    QFile f(path);
    // An unreadable file gives an empty array, so callers check for emptiness before comparing
    // contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(zunViewSelection, NeverDriftsFromTheContent) {
    rectFixture f;
    auto v = f.view();
    // hidden is made with Kind::dontSelect, so every selection attempt below must leave it out.
    auto a = f.put(0, 0), b = f.put(10, 0), hidden = f.put(20, 0, 20, 10, rectObject::Kind::dontSelect);
    uiEvent e = f.event();

    v->selectAdd(a);
    v->selectAdd(b);
    v->selectAddAlone(nullptr); // nothing alone: nothing selected
    EXPECT_TRUE(v->selection->spList.empty());
    EXPECT_TRUE(selectionHolds(*v));

    v->selectAll(e);
    // The second selectAll adds no copies.
    v->selectAll(e);
    EXPECT_EQ(v->selection->spList.size(), 2u); // once each, and never the unselectable one
    EXPECT_TRUE(selectionHolds(*v));

    // Selecting only an unselectable object clears the old selection and adds nothing.
    v->selectAddAlone(hidden);
    EXPECT_TRUE(v->selection->spList.empty());
    EXPECT_TRUE(selectionHolds(*v));

    v->selectAll(e);
    // Removing a from the content must also clear its selected flag.
    v->actionRemove(e, a);
    EXPECT_FALSE(a->selected());
    EXPECT_TRUE(selectionHolds(*v));

    // A selection put back keeps only what is in the content, once.
    zunList wanted;
    // wanted holds b twice, a (already removed from the content) and the unselectable hidden, so
    // only b survives.
    for (const auto &o : {b, a, b, hidden})
        wanted.addBlindly(o);
    v->selectReplace(wanted);
    EXPECT_EQ(v->selection->spList, std::vector<uiSpritePtr>({b}));
    EXPECT_TRUE(selectionHolds(*v));
}

TEST(zunViewSelection, AnObjectPartOfAContentObjectSelectsItsContainer) {
    rectFixture f;
    auto v = f.view();
    auto card = f.put(0, 0);
    auto field = rectObject::make(0, 0);
    auto inner = rectObject::make(0, 0);
    field->setContainer(card);
    inner->setContainer(field);
    // inner and field are not in the content; selection climbs the container chain up to card.
    v->selectAdd(inner);
    EXPECT_EQ(v->selection->spList, std::vector<uiSpritePtr>({card}));
    // A loose object with no container and no place in the content has no responsible content
    // object.
    EXPECT_EQ(v->respConcerned(rectObject::make(5, 5)), nullptr);
    // Removing a contained object removes its container, card.
    v->selectRemove(field);
    EXPECT_TRUE(v->selection->spList.empty());
}

TEST(zunViewStore, TheViewSurvivesSavingAndReopeningWithOrderSelectionZoomAndScroll) {
    QTemporaryDir dir;
    const QString path = dir.filePath("rects.pim");
    QStringList order;
    {
        rectFixture f;
        auto v = f.view();
        auto a = f.put(0, 0), b = f.put(10, 0), c = f.put(20, 0, 30, 30, rectObject::Kind::dontDrag);
        v->selectAdd(c);
        v->selectAdd(a);
        // selectionToFront keeps the order of selection, so the content becomes b, c, a.
        v->selectionToFront(*v->selection);
        order = f.order();
        uiEvent e = f.event();
        v->zoomDirectSet(nullptr, 1);
        v->scrollTo(e, 33, -21, false);
        f.dialogs->printAnswers = {true};
        f.dialogs->printerChoice = [](QPrinter &p) {
            p.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                        QMarginsF(7, 8, 9, 10), QPageLayout::Millimeter));
        };
        v->printSetup(e);
        ASSERT_TRUE(f.doc->saveAsPath(path));
        // The global last setup is reset so that the reopened view's page setup can only come from
        // the file.
        viewPrinting::lastConfirmedSetup().reset();
    }
    rectFixture g;
    auto reopened = std::make_shared<rectDocument>();
    ASSERT_TRUE(reopened->constructOpen(path));
    g.show(reopened);
    auto v = g.view();
    EXPECT_TRUE(v->CTXwasLoaded);
    EXPECT_EQ(g.order(), order);
    ASSERT_EQ(v->selection->spList.size(), 2u);
    EXPECT_EQ(v->selection->spList[0], v->content->spList[1]); // c, then a, as selected
    EXPECT_EQ(v->selection->spList[1], v->content->spList[2]);
    EXPECT_TRUE(selectionHolds(*v));
    // Index 1 is c, whose dontDrag flag and size 30 were stored with it.
    EXPECT_TRUE(v->at(1)->dontDrag);
    EXPECT_EQ(v->at(1)->size->x, 30);
    // Zoom preset 1 is 0.875, as the zoom preset test also shows.
    EXPECT_DOUBLE_EQ(v->ctx->z, 0.875);
    EXPECT_EQ(v->curZoom, 1);
    EXPECT_EQ(v->ctx->sx, 33);
    EXPECT_EQ(v->ctx->sy, -21);
    ASSERT_TRUE(v->printerSettings);
    EXPECT_EQ(v->printerSettings->pageSize().id(), QPageSize::A5);
    EXPECT_EQ(v->printerSettings->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(v->printerSettings->margins(QPageLayout::Millimeter), QMarginsF(7, 8, 9, 10));
}

TEST(zunViewStore, AStoredPageSetupThatCannotBeReadIsLeftAside) {
    rectFixture f;
    // A stored page setup without orientation, units and margins cannot be read. construct still
    // succeeds and leaves printerSettings empty.
    f.view()->printerSettingsSaved->text = "pageLayout 1;size=A4";
    EXPECT_TRUE(f.view()->construct());
    EXPECT_FALSE(f.view()->printerSettings);
    f.view()->printerSettingsSaved->text =
        "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=1,2,3,4";
    EXPECT_TRUE(f.view()->construct());
    ASSERT_TRUE(f.view()->printerSettings);
    EXPECT_EQ(f.view()->printerSettings->pageSize().id(), QPageSize::A4);
}

TEST(zunViewStore, StoredSelectionIsFilteredThroughTheContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sel.pim");
    {
        rectFixture f;
        auto a = f.put(0, 0), b = f.put(10, 0);
        f.view()->selectAdd(b);
        ASSERT_TRUE(f.doc->saveAsPath(path));
        // Damage the stored selection: b twice, an identifier of nothing, one that is no content.
        auto stray = f.doc->depot->asIDsystem();
        f.view()->selectionID->setOups({});
        // The stored list becomes b, 0, stray, b, a. Of these only b and a are in the content, and
        // a was never selected.
        f.view()->selectionID->a = {b->pID()->no(), 0, stray->no(), b->pID()->no(), a->pID()->no()};
        f.doc->setChanged(true);
        // Without setChanged, saveFile might skip the write, and the damaged list must reach the
        // disk.
        ASSERT_TRUE(f.doc->saveFile());
    }
    rectFixture g;
    auto reopened = std::make_shared<rectDocument>();
    ASSERT_TRUE(reopened->constructOpen(path));
    g.show(reopened);
    auto v = g.view();
    // On reopening, entries outside the content and the repeat are dropped, order is kept, and a
    // is selected because it was listed.
    EXPECT_EQ(v->selection->spList, std::vector<uiSpritePtr>({v->content->get(1), v->content->get(0)}));
    EXPECT_TRUE(selectionHolds(*v));
}

TEST(zunViewStore, AnObjectTakenFromAnotherDocumentLeavesThatDocumentWhole) {
    QTemporaryDir dir;
    const QString pathB = dir.filePath("b.pim"), pathA = dir.filePath("a.pim");
    rectFixture f; // document A
    auto docB = rectFixture::makeDocument(false);
    auto original = rectObject::make(40, 40, 12, 12);
    docB->rects->contentObjectInsert(original, -1);
    ASSERT_TRUE(docB->saveAsPath(pathB));
    const QByteArray before = bytesOf(pathB);
    ASSERT_FALSE(before.isEmpty());

    // The same stored object, bound to B, goes into A.
    auto taken = std::make_shared<rectObject>();
    // taken shares B's stored identifier, so before insertion its values are bound to B's depot.
    taken->setPID(original->pID());
    uiEvent e = f.event();
    f.view()->actionInsert(e, taken);
    ASSERT_TRUE(taken->pID());
    // Insertion rebinds the identifier to A's depot, which is why moving taken leaves the original
    // at 40.
    EXPECT_TRUE(taken->pID()->belongsTo(*f.doc->depot));
    taken->moveTo(0, 0);
    EXPECT_EQ(original->centre->x, 40); // B's values are B's

    docB->setChanged(true);
    ASSERT_TRUE(docB->saveFile());
    // B saved again must match byte for byte, showing that nothing of A leaked into B.
    EXPECT_EQ(bytesOf(pathB), before);

    // A keeps the object with its own rows.
    ASSERT_TRUE(f.doc->saveAsPath(pathA));
    auto reopened = std::make_shared<rectDocument>();
    ASSERT_TRUE(reopened->constructOpen(pathA));
    ASSERT_EQ(reopened->rects->content->spList.size(), 1u);
    // The size 12 came from B's stored rows and now lives in A's own rows.
    EXPECT_EQ(reopened->rects->at(0)->size->x, 12);
}
