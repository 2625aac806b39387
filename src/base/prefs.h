// prefs.h — fixed interface settings and the folders the program reads and keeps its files in.
#pragma once
#include <QString>

namespace prefs {

// The folder that holds the program (trace markers, picture library, idea banks, PDF guides).
// Tests and the developer console point it elsewhere with setProgramFolder.
QString programFolder();
void setProgramFolder(const QString& folder);

} // namespace prefs
