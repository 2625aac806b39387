// devStoreCommands.h — the developer console's store commands: print a store file as text, and copy
// one through the store exactly as a save would write it.
#pragma once
#include <QStringList>
#include <QTextStream>

namespace devStoreCommands {

// dump FILE: the name table, then every live row, one per line.
int dump(const QStringList &args, QTextStream &out, QTextStream &err);
// copy IN OUT: reads IN and writes the store to OUT.
int copy(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace devStoreCommands
