// The internal clipboard: what it publishes and when it adopts the system clipboard.
#include "text/bClipboard.h"
#include "text/textObj.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Stands in for another program putting data on the system clipboard. A null text or a null marker
// leaves that format out, so a null text with no marker publishes an empty QMimeData. A marker
// other than our own acts as a second running copy of the program.
void otherProgramCopies(const QString &text, const QByteArray &marker = {}) {
    auto *data = new QMimeData;
    if (!text.isNull()) data->setText(text);
    if (!marker.isNull()) data->setData(bClipboard::markerFormat(), marker);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Objects have no text form, so the system clipboard gets only the marker format. Because that
// marker is our own, reading the system clipboard back keeps our objects and their view ID 12.
TEST(Clipboard, ObjectsPublishOnlyTheMarker) {
    bClipboard c;
    bGContext ctx(3, 4, 2);
    c.open(12, "plan", &ctx);
    c.cObj.push_back(std::any(42));
    c.cX.push_back(1);
    c.cY.push_back(2);
    c.close();
    EXPECT_TRUE(c.isSomethingAvailable());
    EXPECT_FALSE(c.hasText());
    EXPECT_FALSE(c.hasPicture());
    ASSERT_TRUE(c.hasViewContext());
    EXPECT_EQ(c.cViewCtx->z, 2);
    const QMimeData *d = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(d->hasText());
    EXPECT_TRUE(d->hasFormat(bClipboard::markerFormat()));
    c.getSystemClipboard(); // regaining focus: still our own content
    EXPECT_TRUE(c.hasObjects());
    EXPECT_EQ(c.cViewID, 12);
}

// Paragraphs are separated by '\r' inside the text but published with '\n'. After close,
// closeNeeded is false.
TEST(Clipboard, StyledTextPublishesPlatformLineEndings) {
    bClipboard c;
    c.open();
    c.cText = std::make_shared<textObj>();
    c.cText->chopInParags("one\rtwo");
    c.close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\ntwo");
    EXPECT_FALSE(c.closeNeeded);
}

// Text from elsewhere replaces our objects. Both "\r\n" and "\n" become the internal '\r', and the
// view ID resets to -1 because no view owns the copy.
TEST(Clipboard, AdoptsWhatAnotherProgramCopied) {
    bClipboard c;
    c.open();
    c.cObj.push_back(std::any(1));
    c.close();
    otherProgramCopies("line 1\r\nline 2\nline 3");
    c.getSystemClipboard();
    EXPECT_FALSE(c.hasObjects());
    EXPECT_EQ(c.cString, "line 1\rline 2\rline 3");
    EXPECT_EQ(c.cViewID, -1);
    // a second running copy of the program carries another token: its text is adopted too
    otherProgramCopies("from the other copy", "OK someone-else");
    c.getSystemClipboard();
    EXPECT_EQ(c.cString, "from the other copy");
    // nothing at all on the system clipboard empties ours
    otherProgramCopies(QString());
    c.getSystemClipboard();
    EXPECT_FALSE(c.isSomethingAvailable());
    EXPECT_TRUE(c.closeNeeded);
}

// isFromEditor matches only the pointer stored in cEditor. Null is never taken as that editor,
// even after the test drops its own reference.
TEST(Clipboard, EditorOfTheCopyIsRecognised) {
    bClipboard c;
    auto editor = std::make_shared<int>(1), other = std::make_shared<int>(2);
    c.open();
    c.cEditor = editor;
    EXPECT_TRUE(c.isFromEditor(editor));
    EXPECT_FALSE(c.isFromEditor(other));
    editor.reset();
    EXPECT_FALSE(c.isFromEditor(nullptr));
}

} // namespace
