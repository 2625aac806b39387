// The picture editor of documents: every change of picture one undo step, named for what it did,
// swapping the pictures both ways; bound to the stored picture of a picture field, whose frame
// follows each change and whose view hears of it; pressed and pasted into inside a document view.
#include "../docframe/rectView.h"
#include "docframe/toolTextedit.h"
#include "docframe/zunBitmapObjectPart.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunView.h"

#include "base/globWksp.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "store/ddDepot.h"
#include "store/pPlainString.h"
#include "store/pValueTypes.h"
#include "text/bClipboard.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textUtils.h"

#include <gtest/gtest.h>

namespace {

// Checks the picture editor and the picture field built on it. Every paste, cut and clear must be
// one undo step, named in English or French, and undo and redo must swap the pictures. A
// zunFldImage bound to a ddDepot store keeps the stored picture, its frame height and its view in
// step with each change. Binding either adopts a stored picture, stores the editor's own, or
// leaves a foreign value untouched. The fixture sets the global language, a fixed text measurer
// and registered value types, and empties the clipboard, whose cPic is what a paste takes.
// TearDown resets that shared state.
QImage plain(int w, int h, QColor colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A view that counts the changes of size its objects tell it of.
class countingView : public zunView {
public:
    countingView() : zunView(nullptr) {}
    int told = 0;
    // Counts every call, whatever the event or value.
    void internalChange(uiEvent &, const QVariant &) override { ++told; }
};

struct BitmapUndoTest : ::testing::Test {
    uiEvent e{nullptr};
    // Steps from both a bare editor and a bound field land here, so tests can undo and redo them
    // directly.
    std::shared_ptr<undoStack> history = std::make_shared<undoStack>(16);
    ddDepotPtr dd = std::make_shared<ddDepot>();

    void SetUp() override {
        // The translation dictionary is global, so it is loaded only when no key has been loaded
        // yet.
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        globWksp::theApplicationLanguage = 0;
        // A fixed measurer keeps text sizes independent of installed fonts.
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        textUtils::registerValueClasses();
        pValueTypes::registerAll();
        bClipboard::theClipboard().clean();
    }
    // Resets the globals SetUp changed, so later tests start from language 0, no measurer and an
    // empty clipboard.
    void TearDown() override {
        globWksp::theApplicationLanguage = 0;
        textUtils::setMeasurer(nullptr);
        bClipboard::theClipboard().clean();
    }
    // A picture field 200 wide, bound to the store, its editor's steps going to history.
    zunFldImagePtr field(const QImage &img) {
        auto f = std::make_shared<zunFldImage>();
        // The width of 200 sets the frame width. With no picture the frame is 250 high, and a
        // picture is scaled to that width.
        f->prepareNew("z3 pho", someParams(), img, 200, false);
        // Each field gets a fresh ID from the store, so its PICTURE entry starts empty.
        f->setPID(dd->asIDsystem());
        f->linkStuff();
        // Set after linkStuff, so the editor that linking prepares sends its steps to the shared
        // history.
        f->myValue->history = history;
        return f;
    }
};

} // namespace

TEST_F(BitmapUndoTest, EachChangeIsOneStepNamedForWhatItDidAndUndoAndRedoSwapThePictures) {
    const struct {
        const char *what;
        bool startsWithPicture;
        const char *english, *french;
    } cases[] = {
        {"paste", false, "Paste Image", "le collage de l’image"},
        {"paste", true, "Paste Image", "le collage de l’image"},
        {"cut", true, "Cut Image", "la coupe de l’image"},
        {"clear", true, "Delete Image", "l’effacement de l’image"},
    };
    // Language 0 gives the English step names and 1 the French.
    for (int language : {0, 1}) {
        globWksp::theApplicationLanguage = language;
        for (const auto &c : cases) {
            auto ed = std::make_shared<zunBitmapObjectPart>();
            ed->history = history;
            // Emptied per case, so exactly one step is expected after the action.
            history->clearAll();
            if (c.startsWithPicture) ed->changeSrcData(plain(40, 30, Qt::red));
            const QSize before = ed->image().size();
            // The clipboard picture differs in size from the starting picture, so a paste changes
            // the size: none to 60x20, or 40x30 to 60x20. Cut and clear go from 40x30 to no
            // picture.
            bClipboard::theClipboard().cPic = plain(60, 20, Qt::blue);
            const QString what = c.what;
            if (what == "paste") ed->clipPaste(e);
            if (what == "cut") ed->clipCut(e);
            if (what == "clear") ed->clipClear(e);
            const QSize after = ed->image().size();
            // Without a change, the undo and redo checks below would pass trivially.
            ASSERT_NE(before, after) << c.what;
            ASSERT_EQ(history->undoList.size(), 1u) << c.what;
            EXPECT_EQ(history->undoGetText(), language ? c.french : c.english) << c.what;
            history->undo(e);
            EXPECT_EQ(ed->image().size(), before) << c.what;
            EXPECT_EQ(history->redoGetText(), language ? c.french : c.english) << c.what;
            history->redo(e);
            EXPECT_EQ(ed->image().size(), after) << c.what;
            // A second undo, after a redo, shows the step keeps swapping both ways.
            history->undo(e);
            EXPECT_EQ(ed->image().size(), before) << c.what;
        }
    }
}

TEST_F(BitmapUndoTest, TheFieldsFrameFollowsEveryChangeOfPictureAndItsViewHearsOfIt) {
    auto f = field(QImage());
    auto view = std::make_shared<countingView>();
    f->myView = view;
    // A 400x300 picture scaled to 200 wide is 300 * 200 / 400 = 150 high, which gives the heights
    // listed below.
    EXPECT_EQ(f->viewer.h(), 250); // 200 wide without a picture
    const struct {
        const char *step;
        double height;
    } steps[] = {{"paste", 150}, {"undo", 250}, {"redo", 150}, {"cut", 250},
                 {"undo", 150},  {"clear", 250}, {"undo", 150}};
    bClipboard::theClipboard().cPic = plain(400, 300, Qt::red);
    int told = 0;
    for (const auto &s : steps) {
        const QString step = s.step;
        if (step == "paste") f->myValue->clipPaste(e);
        if (step == "cut") f->myValue->clipCut(e);
        if (step == "clear") f->myValue->clipClear(e);
        if (step == "undo") history->undo(e);
        if (step == "redo") history->redo(e);
        EXPECT_EQ(f->viewer.h(), s.height) << s.step;
        EXPECT_EQ(f->bounds.h(), s.height) << s.step;
        // Undo and redo count too: each of the seven steps tells the view once.
        EXPECT_EQ(view->told, ++told) << s.step << ": the card is laid out again";
    }
    // The editor changes the stored picture in place.
    EXPECT_EQ(ddStuff(f->pID()).at("PICTURE").as<pBitmap>(), f->picture());
    // After the last undo restores the paste, the stored picture is the 400x300 one again.
    EXPECT_EQ(ddStuff(f->pID()).at("PICTURE").as<pBitmap>()->image().size(), QSize(400, 300));
}

TEST_F(BitmapUndoTest, BindingTakesTheStoredPictureOrStoresTheEditorsAndLeavesAnythingElseAlone) {
    // Nothing stored: the editor's picture is stored.
    auto f = field(plain(40, 30, Qt::red));
    // The store held nothing at PICTURE, so binding put the editor's 40x30 picture there.
    const pBitmapPtr stored = ddStuff(f->pID()).at("PICTURE").as<pBitmap>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->image().size(), QSize(40, 30));
    // A picture stored: the editor shows it.
    auto again = std::make_shared<zunFldImage>();
    again->setPID(f->pID());
    again->linkStuff();
    EXPECT_EQ(again->picture(), stored);
    // A second field on the same ID shows the stored picture: 40x30 scaled to 200 wide is 150
    // high.
    EXPECT_EQ(again->viewer.h(), 150);
    // Something that is no picture stays; the editor goes on unbound.
    auto odd = std::make_shared<zunFldImage>();
    auto oddId = dd->asIDsystem();
    // A string, not a picture, sits where the picture would be.
    ddStuff(oddId).setAt("PICTURE", std::make_shared<pPlainString>("later"));
    odd->setPID(oddId);
    odd->linkStuff();
    EXPECT_FALSE(odd->hasPicture());
    EXPECT_TRUE(ddStuff(oddId).at("PICTURE").as<pPlainString>());
    // The editor is not bound to the string and has not replaced it.
    EXPECT_FALSE(odd->myValue->storedPicture());
    // A template copy is empty and its editor tells the copy, not the template.
    auto copy = std::static_pointer_cast<zunFldImage>(f->cloneTemplate());
    EXPECT_FALSE(copy->hasPicture());
    EXPECT_TRUE(f->hasPicture());
    // resp is a weak link; it must lead to the copy so that changes reframe the copy.
    EXPECT_EQ(copy->myValue->resp.lock(), copy);
}


TEST(PictureEditorInAView, APressFocusesItAndAPasteIsOneStepOfTheDocumentThatReframesTheField) {
    rectFixture f;
    f.tools.editing = std::make_shared<toolTextedit>();
    f.tools.current = f.tools.editing;
    auto field = std::make_shared<zunFldImage>();
    field->prepareNew("z3 pho", someParams(), QImage(), 200, false);
    // The frame is 200 by 250 with no picture, so after this move its middle is at content point
    // (0, 25).
    field->moveTo(-100, -100);
    f.view()->contentObjectInsert(field, -1);
    f.view()->recalcBounds();
    f.redraw();
    const auto &ctx = *f.view()->ctx;
    // Content coordinates become device pixels through the view context's zoom and origin.
    const int px = int(0 * ctx.z + ctx.sx), py = int(25 * ctx.z + ctx.sy); // the frame's middle
    f.press(px, py);
    f.release(px, py);
    ASSERT_EQ(f.canvas->theEditor(), field->myValue);
    EXPECT_TRUE(field->myValue->inEdition);
    // The key is handled by the focused editor, which ignores text and adds no picture.
    EXPECT_TRUE(f.key("a")); // taken, and nothing changes
    EXPECT_FALSE(field->hasPicture());

    // The clipboard is emptied first so that it holds only the picture.
    bClipboard::theClipboard().clean();
    bClipboard::theClipboard().cPic = plain(400, 300, Qt::red);
    uiEvent e = f.event();
    field->myValue->clipPaste(e);
    EXPECT_EQ(field->viewer.h(), 150);
    // The paste is recorded on the document's history, which the fixture's undo and redo then
    // drive.
    EXPECT_EQ(f.history().undoGetText(), "Paste Image");
    f.undo();
    EXPECT_FALSE(field->hasPicture());
    EXPECT_EQ(field->viewer.h(), 250);
    f.redo();
    EXPECT_EQ(field->viewer.h(), 150);
    // There is no fixture TearDown here, so the clipboard is emptied by hand for later tests.
    bClipboard::theClipboard().clean();
}
