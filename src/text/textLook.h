// textLook.h — how the texts pupils write are shown on screen: another font face and more room
// between the lines, for readers who find that easier. The styles of the text stay as they are,
// and printing or exporting shows them so: only the layout and the drawing change.
#pragma once
#include <QString>
#include <memory>

class textPresenter;

struct textLook {
    QString face;       // empty: each run in its own font
    double lineGap = 0; // extra room between the lines of a paragraph, as a share of the text's size
    bool plain() const { return face.isEmpty() && lineGap <= 0; }
    bool operator==(const textLook &other) const = default;
};

namespace textLooks {

// The look of the texts that follow it: the one chosen for the screen, plain while something is
// printed or exported.
textLook current();
textLook onScreen();
// Every text that follows the look is laid out again in the new one at once.
void setOnScreen(const textLook &look);
// Lays the text out in the current look now and whenever it changes, for as long as it lives.
void follow(const std::shared_ptr<textPresenter> &text);
// While one lives, the texts that follow the look are shown as styled (a print, a picture export).
class asStyled {
public:
    asStyled();
    ~asStyled();
    asStyled(const asStyled &) = delete;
    asStyled &operator=(const asStyled &) = delete;
};

} // namespace textLooks
