// toolNotetaker.h — the note tool: a press in the manuscript makes a note there (right of the text
// column at least), open, with the caret in it.
#pragma once
#include "canvas/uiSprite.h"

#include <memory>

class toolNotetaker : public uiSprite {
public:
    static std::shared_ptr<toolNotetaker> instance();
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    void mouseMove(uiEvent &event) override;
};
