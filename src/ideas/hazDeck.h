// hazDeck.h — one source of random ideas read from the data folder, dealt through shuffled hats so
// that every card of a list comes out once before any comes out again.
//
// Files (UTF-8, name + ".u8" in the data folder; any line end, a leading byte-order mark allowed):
//   list file    one card per line: TEXT [TAB PICTURE-FILE [TAB ignored...]]; spaces around a
//                column do not count; a blank line gives no card. The picture is looked up in the
//                folder named like the file, without extension, beside it.
//   field file   one field name per line (name + "FLD" for a record deck).
//   record file  records of n lines, n the number of field names, one line per field, in order;
//                one or more blank lines between records. A record left short is dropped.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "ideas/hazCard.h"

class hazDeck {
public:
    // kind 1: one list.
    hazDeck(const QString &dataFolder, const QString &name);
    // A record deck (kind 1): field names from fieldFile, one card of n texts per record.
    hazDeck(const QString &dataFolder, const QString &fieldFile, const QString &recordFile);
    // kind 5: five parallel lists, one text of each per deal.
    hazDeck(const QString &dataFolder, const std::array<QString, 5> &names);
    // kind 3: one list dealt quantity cards at a time.
    hazDeck(const QString &dataFolder, const QString &name, int quantity);

    int count = -1; // last index of the first list; for kind 5 the smallest of the five
    int kind = 1;
    std::array<std::vector<hazCard>, 5> d; // d1 … d5
    QString imaFolder;                     // picture folder of the file read last, or empty
    QString hazFolder;                     // the data folder, empty when there is none
    hazCard fields;                        // field names of a record deck, labels of a kind 5 deck
    std::array<std::vector<int>, 5> hat;   // hat1 … hat5
    int quantityToPick = 1;
    bool badlyDamaged = false; // the last file read was missing or unreadable
    bool recordDeck = false;

    int uBound() const { return count; }
    // Cards already dealt from the current round of the first list.
    int dealtInRound() const { return int(d[0].size()) - int(hat[0].size()); }

    // Appends the cards of a list file; false when the file could not be read (traced).
    bool file2deck(const QString &name, std::vector<hazCard> &list);
    // Appends the field names of a field file to card.
    bool file2fields(const QString &name, hazCard &card);
    // Appends one card per whole record of lastField + 1 lines.
    bool file2deckRecord(const QString &name, std::vector<hazCard> &list, int lastField);
    // The picture file of that name in the image folder; none without image folder, for a name that
    // would leave the folder, or when the file is not there.
    picFilePtr PF(const QString &pictureName) const;

    // Puts 0 … last index of list in the hat, shuffled with the shared generator.
    static void hatFill(const std::vector<hazCard> &list, std::vector<int> &hat);
    // Takes the hat's last index, refilling the hat first when it is empty; -1 for an empty list.
    // Indices in avoid, when the hat is refilled, go to the bottom of the new round so that one
    // deal does not hold the same card twice (when the list is long enough).
    static int hatPick(const std::vector<hazCard> &list, std::vector<int> &hat,
                       const std::vector<int> &avoid = {});

    // One deal: nothing for an empty deck; kind 1 one card; kind 3 one card of quantityToPick texts;
    // kind 5 one card of five texts, one from each list in order.
    std::optional<hazCard> pickOne();
    // One card combining quantity cards of the first list, all different when the list allows it.
    std::optional<hazCard> pickSome(int quantity);

private:
    void constructorBefore(const QString &dataFolder);
    void constructorAfter();
    // The file's lines, any line end and byte-order mark removed; false when missing or unreadable.
    bool readLines(const QString &name, QStringList &lines);
    void traceDeal() const;
};
