// devIdeasCommand.h — the developer console's "ideas" command: deals from one of the idea decks.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// ideas DECK N [--seed S] [--lang en|fr] [--program-folder DIR]: reads the idea decks of the
// language's data folder and prints N deals of DECK (a bucket key such as "Haz2-1", an index 0 … 11
// or a file base name), one line each: the card's texts joined by " | ", each followed by its
// picture's file name in brackets when it has one. With a seed the deals repeat from run to run.
// Answers 0; 1 when there is no data folder or the deck deals nothing; 2 for wrong arguments.
int ideasCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// idea FILE.pim BUCKET [--seed S] [--lang en|fr] [--program-folder DIR]: deals one card of the bucket
// (a key Haz1-1 … Haz3-4), prints it as ideas does, puts it into the document as Insert does and
// saves the document. Answers 0; 1 when nothing could be dealt, inserted or saved; 2 for wrong
// arguments.
int ideaCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
