// Text committed by an input method (dead keys, composed words, characters outside the basic
// plane) reaches the canvas's editor whole, in one key.
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/focusABLE.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "text/textMeasurer.h"
#include "text/textPresenter.h"
#include "text/textUtils.h"
#include "textedit/zunTextEditor.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

namespace {

struct keyRecorder : focusABLE {
    QStringList keys;
    bool focusGetting(uiEvent &) override { return true; }
    void focusLoosing(uiEvent &) override {}
    bool keyDown(uiEvent &, const QString &key) override {
        keys << key;
        return true;
    }
    void nextBlinking(uiEvent &, bool) override {}
    bool mouseWheel(uiEvent &, int, int) override { return false; }
};

// Sends an input method event that carries only a commit string, as when an input method finishes
// composing.
void commit(QWidget &w, const QString &text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(&w, &e);
}

// A character outside the basic plane, stored as two UTF-16 units.
const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");

TEST(CanvasInput, ACommitStringReachesTheEditorWhole) {
    uiCanvasWidget widget;
    auto rec = std::make_shared<keyRecorder>();
    uiEvent e{nullptr};
    widget.canvas()->activateEditor(e, rec);
    commit(widget, QString::fromUtf8("é"));
    commit(widget, smile);
    commit(widget, QString::fromUtf8("naïve"));
    // An empty commit produces no key, so only the three non-empty commits are recorded, each one
    // whole.
    commit(widget, QString()); // composition only: nothing typed
    EXPECT_EQ(rec->keys, QStringList({QString::fromUtf8("é"), smile, QString::fromUtf8("naïve")}));
}

TEST(CanvasInput, TheTextEditorTypesACommittedPairAndWord) {
    auto dialogs = std::make_shared<ScriptedDialogs>();
    dialogs::install(dialogs);
    // The translation dictionary is loaded only when it is still empty.
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
    {
        uiCanvasWidget widget;
        auto text = std::make_shared<textPresenter>();
        text->setWrapAndWidth(200, true);
        auto ed = std::make_shared<zunTextEditor>(text, bPoint(), 0, std::make_shared<undoStack>(50));
        uiEvent e{nullptr};
        widget.canvas()->activateEditor(e, ed);
        commit(widget, "a" + smile);
        commit(widget, QString::fromUtf8("été"));
        EXPECT_EQ(ed->text(), "a" + smile + QString::fromUtf8("été"));
        // "a" + the pair + "été" is 1 + 2 + 3 = 6 UTF-16 units, so the caret after them is at 7.
        EXPECT_EQ(ed->chBegin.ch, 7);
    }
    // The global measurer and the dialog service are restored after the widget's scope has ended.
    textUtils::setMeasurer(nullptr);
    dialogs::installQtDialogs();
}

} // namespace
