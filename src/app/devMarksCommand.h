// devMarksCommand.h — the developer console's "marks" command: a story's elastickers, notes and
// storyline plan labels, one per line.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devConsole {

// marks FILE.pim: "elasticker ANCHOR PLAN" for each placed elasticker in text order (PLAN: the plan
// label's number, or "blank"; "unlinked" when its label is gone), "note N X Y TEXT" for each note
// (its text on one line), "label NUMBER X TEXT" for each plan label in plan order (quiet stage
// markers as "stage"). Answers 0; 1 when the file cannot be read; 2 for wrong arguments.
int marksCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devConsole
