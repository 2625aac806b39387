// rewoDialog.h — the linking words picker, shown as the canvas's dialog over the manuscript: a
// full-width panel under the tool bar with an index of the twelve kinds of linking word, each
// kind's picture with its name beside it;
// choosing a kind shows its words in a grid, pointing at a word shows an example sentence, and
// the chosen word is copied to the clipboard or inserted at the caret, in lower case.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiSprite.h"
#include "geometry/bRect.h"
#include "workspace/linking/rewoPage.h"

#include <array>
#include <memory>

class btnText;
class uiBitmap;
class wkspEditView;

class rewoDialog : public uiSprite, public accessibleContainerABLE {
public:
    explicit rewoDialog(const std::shared_ptr<wkspEditView> &view);
    static std::shared_ptr<rewoDialog> create(const std::shared_ptr<wkspEditView> &view);

    std::weak_ptr<wkspEditView> myView;
    std::shared_ptr<uiBitmap> fond;
    // The index: four kinds a row, each a tile with the kind's picture and its name beside it.
    struct indexTile {
        bRect picture, name;
        double nameSize = 15, nameAscent = 0; // the name's size, smaller where the tile is narrow
    };
    std::array<indexTile, 12> tiles;
    std::array<bRect, 12> rewoRect; // each kind's whole tile, which a click chooses
    double mx = 0, my = 0;
    int isOverZone = -1;
    int selectedZone = -1; // the section shown; -1 for the index
    int zonX = 0, zonY = 0, zonW = 0, zonH = 0;
    int selectedChoice = -1;
    bool petitExNotice = true;
    bRect panel;
    std::array<std::shared_ptr<btnText>, 3> buttons; // "B copie", "B inser", "B index"
    std::vector<std::shared_ptr<uiSprite>> accessibleChildren() const override; // its three buttons
    static inline int textOffset = 0; // the band's text moved by the arrow keys, while the program runs

    void open(uiEvent &event);
    void close(uiEvent &event);
    int locate() const;
    void adjustRects(uiEvent &event);
    void adjustRects(int canvasWidth); // the zones and the word grid for a canvas that wide
    void toClipboard(uiEvent &) {}
    // Copies (insert false) or inserts the chosen word, then closes; nothing without a chosen word.
    // Inserted, it is kept apart from the words around it by a space on each side where needed.
    void selectAndClose(uiEvent &event, bool insert);
    void goIndex(uiEvent &event);
    // The section shown, none for the index.
    const rewoSection *section() const;
    // The word the picker takes: the chosen one in lower case; empty when none.
    QString chosenWord() const;
    // What the bottom band says: the pointed kind's purpose on the index; in a section the
    // example of the word pointed at, else of the chosen word, else the hint. Its size and slant.
    // The word as inserted over n characters from at in text: a space before it after a word or a
    // punctuation mark, a space after it before a letter or digit; a capital first letter where a
    // sentence starts (the text's or a paragraph's start, after . ! ? or …, past spaces and opening
    // quotes or brackets), a small one elsewhere.
    static QString spacedForInsertion(const QString &word, const QString &text, int at, int n);
    QString bandText(double *size = nullptr, bool *italic = nullptr) const;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &) override { return true; }
    void mouseMove(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseUpDouble(uiEvent &click, uiEvent &over) override;
    bool keyDown(uiEvent &event, const QString &key) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;

private:
    void drawBand(bGraphics &g, double textWidth);
    int panelTop() const;
    int panelHeight() const;
};
using rewoDialogPtr = std::shared_ptr<rewoDialog>;
