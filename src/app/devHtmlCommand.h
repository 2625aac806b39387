// devHtmlCommand.h — the developer console's "html" command: the story-body HTML of a text file.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// html FILE: reads a plain UTF-8 text file, one paragraph a line ("# " starts a "chapitre"
// paragraph, "> " an "extrait" one, anything else is "texte"; the markers are not part of the
// text), lays it out as the story body and prints its HTML export. Answers 0, 1 when the file
// cannot be read or is not UTF-8 text (a document, a picture), 2 for wrong arguments.
int htmlCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
