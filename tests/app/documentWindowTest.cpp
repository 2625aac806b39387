// The document window through the shared menu bar: File ▸ New, Close, the modified mark, Undo's
// caption, and the export frame.
#include "app/DocumentWindow.h"
#include "app/documentExports.h"
#include "canvas/clipABLE.h"
#include "canvas/focusABLE.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEditor.h"
#include "docframe/zunView.h"
#include "registryFixture.h"
#include "store/ddDepot.h"
#include "text/someParams.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>

namespace {
// A document whose view exports a line of text and a small picture.
class exportingDocument : public lineDocument {
public:
    // The suggested export file name is taken from this name, cut to 25 characters: "A view with a
    // rather long".
    QString viewName() const override { return "A view with a rather long name"; }
    bool canExportAsTXT() const override { return true; }
    bool canExportAsPicture() const override { return true; }
    QString exportAsTXT() override { return "some text"; }
    // A 4 by 3 picture, checked by size after the PNG export.
    QImage exportAsPicture() override {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
};

// An undo responder that does nothing, which is enough to put an edit on the history.
class noChange : public undoABLE {
public:
    std::shared_ptr<undoContext> undo(uiEvent &, const std::shared_ptr<undoContext> &) override { return {}; }
};

// A text editor with the keyboard focus and a selection.
class selectingEditor : public focusABLE, public clipABLE {
public:
    // Records each clipboard or selection command it receives, in order.
    QStringList done;
    bool focusGetting(uiEvent &) override { return true; }
    void focusLoosing(uiEvent &) override {}
    bool keyDown(uiEvent &, const QString &) override { return false; }
    void nextBlinking(uiEvent &, bool) override {}
    bool mouseWheel(uiEvent &, int, int) override { return false; }
    void clipCopy(uiEvent &) override { done << "copy"; }
    void clipCut(uiEvent &) override { done << "cut"; }
    void clipPaste(uiEvent &) override { done << "paste"; }
    // Always reports a selection, so Copy and the word count are enabled.
    bool isSomethingSelected() override { return true; }
    bool isSomethingThere() override { return true; }
    void clipClear(uiEvent &) override { done << "clear"; }
    void clipDuplicate(uiEvent &) override { done << "duplicate"; }
    void selectAll(uiEvent &) override { done << "all"; }
    void selectClear(uiEvent &) override { done << "none"; }
};

// A text editor with the keyboard focus that keeps the styles it is given.
class styledEditor : public uiEditor {
public:
    // styleExtract merges these styles into what it is asked about, and styleApply merges the
    // given ones back in. Together they let Format commands read and change a single set of
    // styles.
    someParams styles;
    bool focusGetting(uiEvent &) override { return true; }
    bool isSomethingThere() override { return true; }
    someParams styleExtract(uiEvent &, someParams &params) override {
        params.merge(styles);
        return params;
    }
    void styleApply(uiEvent &, someParams &params) override { styles.merge(params); }
};

using DocumentWindowTest = RegistryTest;

// The editor activated on the canvas receives the menu's editing commands. Duplicate is neither
// enabled nor handled, so only "copy" and "all" are recorded.
TEST_F(DocumentWindowTest, EditingCommandsGoToTheFocusedEditorAndFollowItsSelection) {
    auto doc = globApp::registryDocumentNew();
    auto *window = dynamic_cast<DocumentWindow *>(doc->theWindow().get());
    auto editor = std::make_shared<selectingEditor>();
    const auto canvas = window->theCanvas()->canvas();
    canvas->activateEditor(*canvas->eventDraw, editor);
    auto &bar = wkspMenubar::instance();
    bar.refreshEnabling();
    EXPECT_TRUE(bar.item("EditCopy")->isEnabled());
    EXPECT_TRUE(bar.item("CompterLesMots")->isEnabled());
    EXPECT_FALSE(bar.item("EditDuplicate")->isEnabled()); // text cannot be duplicated
    EXPECT_TRUE(bar.dispatch("EditCopy"));
    EXPECT_TRUE(bar.dispatch("EditSelectAll"));
    EXPECT_FALSE(bar.dispatch("EditDuplicate"));
    EXPECT_EQ(editor->done, (QStringList{"copy", "all"}));
}

TEST_F(DocumentWindowTest, TheFormatMenuTogglesTheStylesOfTheFocusedEditorInTheView) {
    auto doc = globApp::registryDocumentNew();
    auto *window = dynamic_cast<DocumentWindow *>(doc->theWindow().get());
    const auto canvas = window->theCanvas()->canvas();
    const auto depot = std::make_shared<ddDepot>();
    const auto view = zunView::create<zunView>(depot->asIDsystem());
    ASSERT_TRUE(view);
    canvas->theDocument = view;
    auto editor = std::make_shared<styledEditor>();
    canvas->activateEditor(*canvas->eventDraw, editor);
    auto &bar = wkspMenubar::instance();
    // Gives one character per style: its first letter if on, '-' if off. So "biu" means bold,
    // italic and underline.
    const auto styles = [&editor] {
        QString on;
        for (const char *name : {"bold", "italic", "underline"})
            on += editor->styles.value(name).toBool() ? QChar(name[0]) : QChar('-');
        return on;
    };
    EXPECT_TRUE(bar.dispatch("StyleBold"));
    EXPECT_EQ(styles(), "b--");
    EXPECT_TRUE(bar.dispatch("StyleUnderline"));
    EXPECT_TRUE(bar.dispatch("StyleItalic"));
    EXPECT_EQ(styles(), "biu");
    // A second Bold turns bold off while italic and underline stay on.
    EXPECT_TRUE(bar.dispatch("StyleBold"));
    EXPECT_EQ(styles(), "-iu");
    // Plain text clears all three styles.
    EXPECT_TRUE(bar.dispatch("StylePlaintext"));
    EXPECT_EQ(styles(), "---");
}

// No document window is in front at first. Each new document comes to the front, and
// documentToFront moves the given one there.
TEST_F(DocumentWindowTest, TheFrontDocumentWindowIsTheOneLastBroughtForward) {
    EXPECT_EQ(zun::frontDocWindow(), nullptr);
    auto first = globApp::registryDocumentNew();
    auto second = globApp::registryDocumentNew();
    EXPECT_EQ(zun::frontDocWindow(), second->theWindow());
    globApp::documentToFront(first.get());
    EXPECT_EQ(zun::frontDocWindow(), first->theWindow());
}

// New windows are numbered in order, the newest is in front, and its central widget is the canvas
// named privCanvas.
TEST_F(DocumentWindowTest, ThreeFileNewCommandsGiveThreeNumberedWindows) {
    auto &bar = wkspMenubar::instance();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(bar.dispatch("FileNew"));
    ASSERT_EQ(globApp::documentList().size(), 3u);
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"Untitled-1", "Untitled-2", "Untitled-3"}));
    auto *window = dynamic_cast<DocumentWindow *>(globApp::frontDocument()->theWindow().get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Untitled-3");
    EXPECT_EQ(window->centralWidget()->objectName(), "privCanvas");
    // File ▸ Close goes to the front window.
    ASSERT_TRUE(bar.dispatch("FileClose"));
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"Untitled-1", "Untitled-2"}));
}

// The workspace's scroll bars need their end zones and some track: the window never gets smaller.
TEST_F(DocumentWindowTest, TheCanvasKeepsRoomForTheScrollBarsEndZonesAndATrack) {
    auto doc = globApp::registryDocumentNew();
    auto *window = dynamic_cast<DocumentWindow *>(doc->theWindow().get());
    ASSERT_TRUE(window);
    // Asked for 200 by 100, the window stays at least as large as the canvas's minimum size.
    window->resize(200, 100);
    const QSize canvas = window->centralWidget()->minimumSize();
    EXPECT_GT(canvas.width(), 480 + 90);
    EXPECT_GT(canvas.height(), 120 + 120);
    EXPECT_GE(window->width(), canvas.width());
    EXPECT_GE(window->height(), canvas.height());
}

TEST_F(DocumentWindowTest, TheWindowShowsTheChangedMarkAndSaveFollowsIt) {
    auto doc = globApp::registryDocumentNew();
    auto *window = dynamic_cast<DocumentWindow *>(doc->theWindow().get());
    auto &bar = wkspMenubar::instance();
    bar.refreshEnabling();
    // A fresh document has nothing to save. Marking it changed sets the window's modified mark and
    // enables Save.
    EXPECT_FALSE(bar.item("FileSave")->isEnabled());
    doc->setChanged(true);
    EXPECT_TRUE(window->isWindowModified());
    bar.refreshEnabling();
    EXPECT_TRUE(bar.item("FileSave")->isEnabled());
    EXPECT_TRUE(bar.item("FileClose")->isEnabled());
}

TEST_F(DocumentWindowTest, UndoReadsTheLabelOfTheLastEdit) {
    auto doc = globApp::registryDocumentNew();
    auto responder = std::make_shared<noChange>();
    auto edit = std::make_shared<undoContext>(responder);
    edit->undoDescription = "Insert Text";
    doc->undoHistory().add(edit);
    auto &bar = wkspMenubar::instance();
    bar.refreshEnabling();
    EXPECT_TRUE(bar.item("EditUndo")->isEnabled());
    // The last edit's description follows "Undo" in the caption, with "&" marking the shortcut
    // letter. There is nothing to redo.
    EXPECT_EQ(bar.item("EditUndo")->text(), "&Undo Insert Text");
    EXPECT_FALSE(bar.item("EditRedo")->isEnabled());
}

TEST_F(DocumentWindowTest, ClosingAChangedWindowWithCancelKeepsItRegistered) {
    auto doc = globApp::registryDocumentNew();
    doc->setChanged(true);
    // Closing a changed document asks first. The scripted answer cancels, so the document stays
    // registered and its window shown.
    EXPECT_FALSE(wkspMenubar::instance().dispatch("FileClose")); // Cancel: not handled
    EXPECT_EQ(globApp::documentList().size(), 1u);
    EXPECT_TRUE(doc->theWindow()->isShown());
}

TEST_F(DocumentWindowTest, ExportsReportSuccessOnlyWhenTheFileWasWritten) {
    // From here on New makes the exporting document above.
    globApp::setDocumentMaker([] { return std::make_shared<exportingDocument>(); });
    globApp::registryDocumentNew();
    auto &bar = wkspMenubar::instance();
    // The queued answer stands in for the save dialog. The name the dialog was offered is then
    // checked.
    script->fileAnswers.push_back(path("out.txt"));
    ASSERT_TRUE(bar.dispatch("ExporterSousTXT"));
    EXPECT_EQ(QFileInfo(script->last("saveFile")->message).fileName(),
              "A view with a rather long.txt"); // 25 characters
    EXPECT_EQ(bytesOf(path("out.txt")), "some text");
    // A written export shows its place once.
    EXPECT_EQ(script->count("openUrl"), 1);
    // A place that cannot be written: the error sound and the write-error alert, no folder shown.
    script->fileAnswers.push_back("/proc/out.png");
    bar.dispatch("ExporterSousPNG");
    EXPECT_EQ(script->beeps, 1);
    ASSERT_TRUE(script->last("alert"));
    EXPECT_EQ(script->last("alert")->title, "Pim! Zuzevuv");
    EXPECT_TRUE(script->last("alert")->message.startsWith("Impossible to write file [out.png]"));
    EXPECT_EQ(script->count("openUrl"), 1);
    // A writable path then receives the 4 by 3 picture.
    script->fileAnswers.push_back(path("out.png"));
    bar.dispatch("ExporterSousPNG");
    EXPECT_EQ(QImage(path("out.png")).size(), QSize(4, 3));
}

// No view, nothing to export: the export items are not offered, and an export asked all the same
// says so in the interface language instead of asking for a file name.
TEST_F(DocumentWindowTest, ExportsAViewCannotMakeAreDisabledAndSaySo) {
    // The default document's view exports nothing. All five export and special-copy items are
    // disabled, and dispatching one returns false without calling any dialog.
    globApp::registryDocumentNew();
    auto &bar = wkspMenubar::instance();
    bar.refreshEnabling();
    for (const char *name : {"ExporterSousTXT", "ExporterSousPNG", "ExporterSousHTML", "EditCopySpecialText",
                             "EditCopySpecialImage"})
        EXPECT_FALSE(bar.item(name)->isEnabled()) << name;
    EXPECT_FALSE(bar.dispatch("ExporterSousPNG"));
    EXPECT_TRUE(script->calls.empty());

    // In French, the picture and text exports fail with an alert before any file name is asked.
    // The HTML export asks for its file first, then alerts and writes nothing.
    docTexts::setInterfaceLanguage(1);
    EXPECT_FALSE(documentExports::exportPicture("Plan", [] { return QImage(); }));
    EXPECT_FALSE(documentExports::exportText("Plan", [] { return QString(); }));
    script->fileAnswers.push_back(path("page.html"));
    EXPECT_FALSE(documentExports::exportHTML("Plan", [](const QString &) { return QString(); }));
    EXPECT_EQ(script->count("saveFile"), 1); // only the web page, which is made for its place
    ASSERT_EQ(script->count("alert"), 3);
    for (const auto &call : script->calls)
        if (call.kind == "alert") {
            EXPECT_EQ(call.title, "Pim! Zuzevuv");
            EXPECT_EQ(call.message, QString::fromUtf8("Il n’y a encore rien à exporter ici."));
        }
    EXPECT_FALSE(QFile::exists(path("page.html")));
    // Back to the English interface for later tests.
    docTexts::setInterfaceLanguage(0);
}
} // namespace
