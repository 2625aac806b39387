// bulleBoy.h — the assistant's speech bubble, shown as the canvas's dialog: one help page at a time,
// links to follow, a back button along the pages visited, an index button; Escape or a click outside
// closes it.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiSprite.h"
#include "help/hyperPresenter.h"

#include <QStringList>

class uiBitmap;

class bulleBoy : public uiSprite, public accessibleTextABLE {
public:
    bulleBoy();

    QString current;     // the code of the page on show; empty when none
    hyperPresenterPtr page;
    QStringList history; // the pages visited before, last at the end
    int firstParag = 0;  // the page's first paragraph in view
    double left = 0, top = 0;
    hyperStringPtr lit;  // the link under the pointer

    // Layout of the bubble's picture: the band with the buttons and the page column.
    static constexpr double pageLeft = 16, pageTop = 50, pageBottom = 376;
    static constexpr double bandTop = 10, bandHeight = 34;

    // Places the bubble's top-left corner.
    void placeAt(double x, double y);
    // Places the bubble so that its tail points at (x, y), kept inside a canvas of w × h.
    void pointAt(double x, double y, int w, int h);
    double width() const;
    double height() const;

    void show(const QString &code); // without touching the history
    void goToPage(uiEvent &event, const QString &code);
    void goToIndex(uiEvent &event);
    void goToTop();
    // Back along the history; false (with the error beep) when it is empty.
    bool goBack(uiEvent &event);
    // The link under a canvas point, none elsewhere.
    hyperStringPtr loc2link(double x, double y);
    void close(uiEvent &event);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseMove(uiEvent &event) override;
    bool keyDown(uiEvent &event, const QString &key) override;
    bool mouseWheel(uiEvent &event, int dx, int dy) override;
    // For assistive technologies: the page on show, read from its start.
    QString accessibleName() const override;
    QString accessibleText() const override;
    int accessibleCaret() const override { return 0; }
    std::pair<int, int> accessibleSelection() const override { return {0, 0}; }
    bool accessibleSingleLine() const override { return false; }

private:
    std::shared_ptr<uiBitmap> background, backButton, indexButton;
    bool inside(double x, double y) const;
    bool onBack(double x, double y) const;
    bool onIndex(double x, double y) const;
    double pageX() const { return left + pageLeft; }
};
using bulleBoyPtr = std::shared_ptr<bulleBoy>;
