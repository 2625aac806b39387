// toolCentreABLE.h — what tool buttons ask of the program's tool centre: which tool is current, and
// no tool at all while a tool button is held down. The tool centre (one for the whole program,
// shared by every document) lives in the document framework, which installs it at start-up; until
// then tool buttons show no tool as current and their presses leave the tools alone.
//
// Choosing a tool is not asked here: a tool button tells its responder (the tool centre's
// delegate, an ActionnABLE) through action(event, button, nil), and the responder reads the
// button's toolRepresented (a btnTool) and makes that tool current.
#pragma once
#include <memory>

class toolCentreABLE {
public:
    virtual ~toolCentreABLE() = default;

    // The index of the current tool; 0 is the placeholder that does nothing.
    virtual int curToolIndex() const = 0;
    // A tool button was pressed: the current tool is saved and the placeholder takes its place.
    virtual void temporaryNone() = 0;
    // Its press ended: the saved tool comes back unless another one was chosen meanwhile.
    virtual void temporaryBack() = 0;

    // The tool centre in force (none: tool buttons act on no tool).
    static void install(std::shared_ptr<toolCentreABLE> centre);
    static toolCentreABLE *installed();
};
