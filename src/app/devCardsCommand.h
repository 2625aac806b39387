// devCardsCommand.h — the console commands on file cards: "cards" lists every field of a card
// view's cards, "import" brings another document's cards into a document and saves it.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// cards FILE.pim KEY: one line per field of each card of the card view KEY ("zon1", "zon3a", …):
// card (from 1), tag, kind, flags (dontEdit, dontSelect, clear, hidden, autoSearch as 0/1), value
// (a picture as W×H, a checksum of its pixels and "squeezed" or "actual size"; line ends as "\n"),
// then a line with the view's page and its selected fields. 1 for an unreadable file or no such
// view, 2 for wrong arguments.
int cardsCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// import FILE.pim OTHER.pim cards|words OUT.pim: the characters, objects and places (cards) or the
// vocabulary and strategies (words) of OTHER appended to FILE's, written to OUT. 1 when FILE or
// OTHER cannot be read (nothing written) or OUT cannot be written, 2 for wrong arguments.
int importCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
