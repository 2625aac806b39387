// Reading the manuscript aloud with a scripted voice: what is read (from the caret, the selection,
// the whole story when the caret is at its end), the word being read marked on the page, the text
// and the undo history untouched, and the reading stopped by a change to the story or another
// section shown; the tool bar's button greyed, its hint saying why, without a voice.
#include "manuscriptFixture.h"
#include "support/scriptedSpeech.h"

#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "docframe/docTexts.h"
#include "speech/readAloudSession.h"
#include "workspace/btnReadAloud.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/wkspDocument.h"

#include <gtest/gtest.h>

namespace {
struct ReadAloud : ManuscriptFixture {
    std::shared_ptr<scriptedSpeech> voice = std::make_shared<scriptedSpeech>();

    void SetUp() override {
        ManuscriptFixture::SetUp();
        canvas->eventDraw = std::make_unique<uiEvent>(canvas);
        canvas->activateEditor(*canvas->eventDraw, view->thePage->myEditor);
        editor().typeText(*canvas->eventDraw, "The cat sat. The dog ran.");
        editor().cancelClose();
        doc->undoHistory().clearAll();
        readAloudSession::setEngineMaker([this] { return voice; });
    }
    void TearDown() override {
        readAloudSession::setEngineMaker(nullptr);
        ManuscriptFixture::TearDown();
    }
    uiEvent &event() { return *canvas->eventDraw; }
    QString spoken() { return editor().text().mid(editor().spokenFrom - 1, editor().spokenLength); }
};

TEST_F(ReadAloud, ReadsFromTheCaretMarkingEachWordWithoutTouchingTheStoryOrItsHistory) {
    editor().setCaret(5);
    ASSERT_TRUE(readAloudSession::start(event(), 1));
    ASSERT_EQ(voice->texts.size(), 1u);
    EXPECT_EQ(voice->texts[0].text, "cat sat. The dog ran.");
    EXPECT_EQ(voice->texts[0].language, "fr");
    voice->reach(1);
    EXPECT_EQ(spoken(), "sat");
    voice->reach(3);
    EXPECT_EQ(spoken(), "dog");

    // The mark is drawn on the page in its own colour.
    canvas->forceRedraw = true;
    canvas->drawOwn();
    const QImage shown = canvas->bufferView->image();
    bool marked = false;
    for (int y = 0; y < shown.height() && !marked; ++y)
        for (int x = 0; x < shown.width() && !marked; ++x)
            marked = (shown.pixel(x, y) & 0xFFFFFF) == editor().colorSpoken;
    EXPECT_TRUE(marked);

    voice->end();
    EXPECT_EQ(readAloudSession::current(), readAloud::state::idle);
    EXPECT_EQ(editor().spokenLength, 0) << "the mark goes with the reading";
    EXPECT_EQ(editor().text(), "The cat sat. The dog ran.");
    EXPECT_FALSE(doc->undoHistory().undoPossible());
}

TEST_F(ReadAloud, ReadsTheSelectionAloneAndTheWholeStoryFromItsEnd) {
    editor().selectText(5, 12);
    ASSERT_TRUE(readAloudSession::start(event(), 0));
    EXPECT_EQ(voice->texts.back().text, "cat sat");
    EXPECT_EQ(voice->texts.back().language, "en");
    readAloudSession::stop();
    editor().selectCaretAtEnd();
    ASSERT_TRUE(readAloudSession::start(event(), 0));
    EXPECT_EQ(voice->texts.back().text, "The cat sat. The dog ran.");
    readAloudSession::stop();
}

TEST_F(ReadAloud, AChangeToTheStoryOrAnotherSectionStopsTheReading) {
    editor().setCaret(1);
    ASSERT_TRUE(readAloudSession::start(event(), 0));
    voice->reach(0);
    editor().setCaret(1);
    editor().typeText(event(), "Oh! ");
    voice->reach(1); // positions no longer stand: nothing marked, the voice silenced
    EXPECT_EQ(readAloudSession::current(), readAloud::state::idle);
    EXPECT_EQ(voice->calls.last(), "stop");
    EXPECT_EQ(editor().spokenLength, 0);

    // Paused, the mark stays on its word until the text changes.
    ASSERT_TRUE(readAloudSession::start(event(), 0));
    voice->reach(1);
    readAloudSession::pauseOrResume();
    EXPECT_EQ(spoken(), "cat");
    editor().typeText(event(), "!");
    EXPECT_EQ(editor().spokenLength, 0);
    readAloudSession::pauseOrResume();
    voice->reach(2);
    EXPECT_EQ(readAloudSession::current(), readAloud::state::idle) << "going on after a change stops";

    ASSERT_TRUE(readAloudSession::start(event(), 0));
    canvas->theDocument = doc->planView();
    voice->reach(1);
    EXPECT_EQ(readAloudSession::current(), readAloud::state::idle);
}

TEST_F(ReadAloud, WithoutAVoiceNothingIsReadAndTheButtonIsGreyedSayingWhy) {
    voice->missing = QStringLiteral("no voice here");
    editor().setCaret(1);
    EXPECT_FALSE(readAloudSession::start(event(), 0));
    EXPECT_TRUE(voice->texts.empty());
    btnReadAloud button(btnReadAloud::role::readOrPause, nullptr);
    button.nextFrame(event());
    EXPECT_TRUE(button.inactif);
    EXPECT_EQ(button.rollOverText, "no voice here");

    voice->missing.clear();
    button.nextFrame(event());
    EXPECT_FALSE(button.inactif);
    btnReadAloud stop(btnReadAloud::role::stop, nullptr);
    stop.nextFrame(event());
    EXPECT_TRUE(stop.inactif) << "nothing to stop";
    button.action(event(), nullptr, {});
    EXPECT_EQ(readAloudSession::current(), readAloud::state::reading);
    stop.nextFrame(event());
    EXPECT_FALSE(stop.inactif);
    button.action(event(), nullptr, {});
    EXPECT_EQ(readAloudSession::current(), readAloud::state::paused);
    stop.action(event(), nullptr, {});
    EXPECT_EQ(readAloudSession::current(), readAloud::state::idle);
}
} // namespace
