// readAloudSession.h — the program's one reading aloud: the text being edited on a window's canvas
// (the manuscript, a note, a card's field), its selection or else from the caret to its end. The
// word being read is marked and kept in view; reading never changes the text nor the undo history,
// and any change to the text, another text taken up or another section shown stops it.
#pragma once
#include "speech/readAloud.h"

#include <memory>

class uiEvent;
class uiTextEditor;

namespace readAloudSession {
using engineMaker = std::function<std::shared_ptr<speechEngine>()>;
// The voice used from the next reading on (tests give a scripted one); none: the computer's.
void setEngineMaker(engineMaker maker);

// Why nothing can be read aloud on this computer, in the interface language; empty when a voice can.
QString whyNoVoice();
// The text a reading would read on the event's canvas: the editor with the keyboard, with some text.
std::shared_ptr<uiTextEditor> readableEditor(uiEvent &event);
// Reads the editor's selection, or from its caret to its end (from its start when the caret is at
// the end), in language (0 English, 1 French). False when there is nothing to read or no voice.
bool start(uiEvent &event, int language);
void pauseOrResume();
void stop();
readAloud::state current();
readAloud::speed speed(); // kept in the preferences
void setSpeed(readAloud::speed s);
} // namespace readAloudSession
