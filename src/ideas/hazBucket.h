// hazBucket.h — the kinds of idea the random idea dialog lists: each a label, a deck to deal from and
// a field where its idea goes, shown once dealt as one to five cards; and the group headings.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiSprite.h"
#include "ideas/hazCard.h"
#include "ideas/hazDeck.h"
#include "ideas/hazShowcard.h"

#include <QColor>
#include <QRectF>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class hazDialog;

// One kind of idea in the list: its label, its deck and where its idea goes.
class hazBucket : public uiSprite, public accessibleABLE {
public:
    hazBucket(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex,
              const QString &cardPicture);

    int viewNo;
    QString fieldTag;
    QString labelKey, label;
    int deckIndex;
    QString cardPicture;
    std::optional<hazCard> picked;
    double x = 0, y = 0;
    double scale = 1; // of the label's type, when the list is short of room
    QRectF box;       // the label's hover box, as last laid out
    int margin = 40;
    bool over = false;
    std::weak_ptr<hazDialog> dialog;
    std::vector<std::shared_ptr<hazShowcard>> showcard; // back to front

    std::shared_ptr<hazDeck> deck() const;
    bool listed() const; // its deck is there and not empty
    double labelWidth(bGraphics &g) const;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &) override { return true; }
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    // Deals a card; false (and "errHaz" said) when the deck deals nothing.
    bool deal(uiEvent &event);
    // The cards showing the dealt idea, around (cx, cy) on a canvas w wide; the dialog then fits
    // them into its area (hazDialog::placeCards).
    virtual void buildShowcards(double w, double cx, double cy) = 0;
    // The cards' centres as dealt, as offsets from the first card's: fractions of the canvas width
    // across, pixels down.
    virtual std::vector<std::pair<double, double>> fanOffsets() const { return {{0, 0}}; }
    // Draws the first shown cards, back to front.
    void drawCardPicked(uiEvent &event, bGraphics &g, bGraphics *finder, int shown);
    void bringToFront(const hazShowcard *card);
    // For assistive technologies: its label, chosen as a click chooses it.
    QString accessibleName() const override { return label; }
    QRect accessibleRect() const override { return box.toAlignedRect(); }
    bool accessiblePress(uiEvent &event) override;
};

// One text on one card: titles, topics (centred) and story beginnings (a paragraph).
class hazBucketShowTextOnly : public hazBucket {
public:
    hazBucketShowTextOnly(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex,
                          bool paragraph);
    bool paragraph;
    void buildShowcards(double w, double cx, double cy) override;
};

// A record: its name, then each filled field under its name.
class hazBucketShowRecord : public hazBucketShowTextOnly {
public:
    hazBucketShowRecord(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex);
    void buildShowcards(double w, double cx, double cy) override;
};

// One to five cards with text and picture: sudden event, cover picture, word trios, a tale.
class hazBucketShowTextAndPic : public hazBucket {
public:
    hazBucketShowTextAndPic(int viewNo, const QString &fieldTag, const QString &labelKey, int deckIndex,
                            const QString &backCard, int qty, int styleMode, bool scaleImage);
    int qty;
    int styleMode;
    bool scaleImage;
    std::vector<double> xs, ys; // fan offsets: fractions of the canvas width, pixels
    QString defaultHeader() const;
    void buildShowcards(double w, double cx, double cy) override;
    std::vector<std::pair<double, double>> fanOffsets() const override;
};

// A group heading, drawn left of the first bucket of its group.
class hazBucketSection : public uiSprite {
public:
    hazBucketSection(std::weak_ptr<hazBucket> bucket, const QString &text);
    std::weak_ptr<hazBucket> bucket;
    QString text;
    QColor col;
    double scale = 1;
    QRectF box; // as last laid out; empty when not shown
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
};
