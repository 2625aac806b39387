// accessibleABLE.h — what a sprite tells assistive technologies (a screen reader such as Orca):
// a button its name and where it is, a text its content, caret and selection. The canvas widget
// turns them into the platform's accessibility objects.
#pragma once
#include <QRect>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class uiEvent;
class uiSprite;

class accessibleABLE {
public:
    virtual ~accessibleABLE() = default;
    virtual QString accessibleName() const = 0;         // empty: not shown to assistive technologies
    virtual QRect accessibleRect() const { return {}; } // canvas pixels, where last drawn
    // What a click does, for a sprite that is not a button; false when it did nothing.
    virtual bool accessiblePress(uiEvent &) { return false; }
};

class accessibleTextABLE {
public:
    virtual ~accessibleTextABLE() = default;
    virtual QString accessibleName() const { return {}; }        // the text's label; empty: none of its own
    virtual QString accessibleText() const = 0;                  // paragraphs separated by "\n"
    virtual int accessibleCaret() const = 0;                     // 0 before the first character
    virtual std::pair<int, int> accessibleSelection() const = 0; // start and end; equal: none
    virtual bool accessibleSingleLine() const = 0;
};

// A sprite that draws controls of its own (a dialog): the ones assistive technologies are offered.
class accessibleContainerABLE {
public:
    virtual ~accessibleContainerABLE() = default;
    virtual std::vector<std::shared_ptr<uiSprite>> accessibleChildren() const = 0;
};
