// trace.h — the developer trace log: one flushed line per event, written only when "trace.on"
// lies beside the program, so that the log survives a crash or a kill.
#pragma once
#include <QString>

namespace trace {

// Opens "trace.out" in the program folder (appending) when the marker "trace.on" is there,
// and writes the opening line with the local date and time. Returns whether the log is open.
bool openTraceFile();
void closeTraceFile(); // tests only: the program never closes its log explicitly
bool isOpen();

void put(const QString& text);
void put(int step); // "<<<< STEP --- " + step + " >>"
void pyt(int n, const QString& text);

} // namespace trace
