// devSupport.h — what the console commands share: dialogs answered on the error stream, and a canvas
// that no window shows for the views of a document opened without a window.
#pragma once
#include "base/DialogService.h"

#include <QTextStream>
#include <memory>

class uiCanvas;
class uiLayer;
class zunDocument;

namespace devConsole {

// An alert writes its message (its title when it has no message) on the error stream; a question
// writes its message and explanation there and is answered with `answer` (0 Cancel, 1 the action).
// Each alert or question is told as one line on the error stream (its lines joined).
class consoleDialogs : public ScriptedDialogs {
public:
    explicit consoleDialogs(QTextStream &err, int answer = 0) : err(err), answer(answer) {}
    void alert(Icon, const QString &title, const QString &message) override;
    int question(Icon, const QString &message, const QString &explanation, const QString &, const QString &,
                 const QString &) override;
    // How many lines the console's dialogs have told in this run: a command whose failure a
    // dialog told already adds no line of its own.
    static int toldCount();

private:
    QTextStream &err;
    int answer;
};

// Makes the interface language the one a command about the story at path speaks: the one given
// with --lang, else the story's own, else the interface language stays as it is. Answers it.
int useStoryLanguage(const QString &path);

// The language stored in the story at path: 0 English, 1 French; -1 when the file cannot be read or
// holds no language.
int storedLanguage(const QString &path);

// A canvas of the window's size, asleep, through which the views find their document; view, when
// given, is the one on it.
std::shared_ptr<uiCanvas> offscreenCanvas(const std::shared_ptr<zunDocument> &doc,
                                          const std::shared_ptr<uiLayer> &view = nullptr);

} // namespace devConsole
