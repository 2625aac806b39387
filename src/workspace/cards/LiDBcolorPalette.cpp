// LiDBcolorPalette.cpp — the four section palettes.
#include "workspace/cards/LiDBcolorPalette.h"

#include "geometry/mathAndGraphics.h"

#include <QHash>

namespace {
// One colour as hue, saturation and brightness, the three values handed to mathAndGraphics::HSB.
struct hsb {
    double h, s, b;
};
// LT, card, DK, block, header, hilite 0 and 1, text 0 and 1, big text, border (= table = dark table).
struct paletteRow {
    // The section key of the row, compared with the key given to the constructor.
    const char *key;
    hsb lt, card, dk, block, header, hi0, hi1, tx0, tx1, big, border;
};
// One row per section key, with its eleven triples in the order of paletteRow's fields.
constexpr paletteRow rows[] = {
    {"zon6",
     {62, 2, 100},
     {51, 13, 100},
     {22, 67, 98},
     {29, 54, 100},
     {24, 88, 77},
     {36, 30, 100},
     {42, 25, 100},
     {23, 100, 54},
     {21, 100, 52},
     {62, 26, 98},
     {12, 100, 29}},
    {"zon1",
     {208, 2, 100},
     {206, 14, 98},
     {209, 35, 89},
     {208, 35, 75},
     {208, 35, 72},
     {212, 17, 90},
     {212, 19, 94},
     {208, 100, 40},
     {208, 100, 40},
     {207, 22, 94},
     {204, 100, 30}},
    {"zon3",
     {125, 2, 100},
     {125, 10, 96},
     {112, 32, 82},
     {118, 32, 74},
     {124, 37, 70},
     {124, 17, 93},
     {122, 14, 94},
     {125, 100, 43},
     {115, 100, 40},
     {128, 25, 91},
     {115, 100, 30}},
    {"zon4",
     {217, 2, 100},
     {231, 8, 96},
     {231, 22, 92},
     {228, 44, 76},
     {228, 45, 68},
     {230, 13, 94},
     {223, 14, 97},
     {228, 83, 67},
     {230, 91, 53},
     {230, 15, 91},
     {232, 100, 28}},
};
// Turns a table triple into a QColor.
QColor c(const hsb &v) { return mathAndGraphics::HSB(v.h, v.s, v.b); }
} // namespace

LiDBcolorPalette::LiDBcolorPalette(const QString &key) : masterHue(key) {
    const QColor black(Qt::black);
    // Everything starts black, so a key without a row leaves every colour black.
    borderColor = cardColor = cardColorDK = cardColorLT = blockColor = headerColor = textBigColor = black;
    textColors = hiliteColors = {black, black};
    tableColor = tableColorDK = black;
    // Every row is checked, and only a row whose key equals the given key fills the colours.
    for (const auto &r : rows) {
        if (key != QLatin1String(r.key)) continue;
        cardColorLT = c(r.lt);
        cardColor = c(r.card);
        cardColorDK = c(r.dk);
        blockColor = c(r.block);
        headerColor = c(r.header);
        hiliteColors = {c(r.hi0), c(r.hi1)};
        textColors = {c(r.tx0), c(r.tx1)};
        textBigColor = c(r.big);
        // Border, table and dark table all take the row's single border triple.
        borderColor = tableColor = tableColorDK = c(r.border);
    }
    // The index colours copy the card colours after the loop, so for an unknown key they are black
    // as well.
    indexColor = cardColor;
    indexColorDK = cardColorDK;
}

std::shared_ptr<LiDBcolorPalette> LiDBcolorPalette::of(const QString &key) {
    static QHash<QString, std::shared_ptr<LiDBcolorPalette>> made;
    // operator[] inserts an empty pointer for a new key, which the next line fills. Each key
    // therefore builds its palette once, and later calls return the same object.
    auto &p = made[key];
    // reset with new is used instead of make_shared because the constructor is private.
    if (!p) p.reset(new LiDBcolorPalette(key));
    return p;
}

// Numbers 1 to 13 follow the header's list; 0, negative numbers and 14 or more answer black.
QColor LiDBcolorPalette::couleur(int n) const {
    switch (n) {
    case 1:
        return cardColorLT;
    case 2:
        return cardColor;
    case 3:
        return cardColorDK;
    case 4:
        return blockColor;
    case 5:
        return headerColor;
    case 6:
        return hiliteColors[0];
    case 7:
        return hiliteColors[1];
    case 8:
        return textColors[0];
    case 9:
        return textColors[1];
    case 10:
        return textBigColor;
    case 11:
        return borderColor;
    case 12:
        return tableColor;
    case 13:
        return tableColorDK;
    default:
        return QColor(Qt::black);
    }
}

// The halo takes the header colour and the text the first text colour; the dark card, hilite and
// border colours are not passed on.
zunFieldColors LiDBcolorPalette::fieldColors() const {
    zunFieldColors f;
    f.card = cardColor;
    f.cardLight = cardColorLT;
    f.block = blockColor;
    f.text = textColors[0];
    f.halo = headerColor;
    return f;
}
