// hazCard.h — one dealt idea: one or more texts, each with its own picture slot (empty when the
// text has no picture), so that in a combined card the picture of text i is always image(i).
#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "store/picFile.h"

using picFilePtr = std::shared_ptr<picFile>;

class hazCard {
public:
    hazCard() = default;
    explicit hazCard(const QString &text);
    hazCard(const QString &text, picFilePtr picture);
    explicit hazCard(picFilePtr picture); // one slot with an empty text

    QStringList txt;             // the texts, in order
    std::vector<picFilePtr> pic; // one slot per text, none when that text has no picture

    void add(const QString &text);
    void add(const QString &text, picFilePtr picture);
    // A picture alone goes to the last text when that text has none yet, else to a new slot with an
    // empty text.
    void add(picFilePtr picture);
    // Another card's texts, each with its own picture slot.
    void add(const hazCard &other);

    QString text(int index = 0) const;     // empty beyond the last
    picFilePtr image(int index = 0) const; // none beyond the last or when the slot is empty
    int uBoundText() const { return int(txt.size()) - 1; }
    int uBoundImage() const; // index of the last slot holding a picture, -1 when none
    bool empty() const;      // no text and no picture
};
