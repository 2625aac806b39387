// LiDBcolorPalette.h — the colours of a card section ("zon1" project sheet, "zon3" characters,
// objects and places, "zon4" vocabulary and strategies, "zon6" work schedule): one palette per
// key, made on first use and shared by the whole program.
#pragma once
#include "docframe/zunField.h"

#include <QColor>
#include <QString>
#include <array>
#include <memory>

class LiDBcolorPalette {
public:
    QColor borderColor, cardColor, cardColorDK, cardColorLT;
    std::array<QColor, 2> textColors, hiliteColors;
    QColor indexColor, indexColorDK;
    QString masterHue; // the key
    QColor blockColor, headerColor, textBigColor;
    int qty = 13;
    QColor tableColor, tableColorDK;
    bool special = false;

    // The palette of a section key; a key without colours gives black everywhere.
    static std::shared_ptr<LiDBcolorPalette> of(const QString &key);
    // 1 … 13: light card, card, dark card, block, header, hilite 0 and 1, text 0 and 1, big text,
    // border, table, dark table; black outside.
    QColor couleur(int n) const;
    // What a card field draws with.
    zunFieldColors fieldColors() const;

private:
    explicit LiDBcolorPalette(const QString &key);
};
using LiDBcolorPalettePtr = std::shared_ptr<LiDBcolorPalette>;
