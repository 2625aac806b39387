// trace.h — the developer trace log: one flushed line per event, written only when "trace.on"
// lies beside the program, so that the log survives a crash or a kill.
#pragma once
#include <QString>
#include <functional>

namespace trace {

// Opens "trace.out" in the program folder (appending) when the marker "trace.on" is there,
// and writes the opening line with the local date and time. Returns whether the log is open.
// A log that cannot be created or written leaves tracing off; nothing else changes.
bool openTraceFile();
void closeTraceFile(); // tests only: the program never closes its log explicitly
bool isOpen();

void put(const QString &text);
void put(int step); // "<<<< STEP --- " + step + " >>"
// A listener told every line put, log or no log (tests watch the trace through it); none is
// installed by the program. PUTTRACEOFF, set at start-up unless the developer marker "dw.ok" is
// in the program folder, keeps it from being told.
void setPUTTRACEOFF(bool off);
bool PUTTRACEOFF();
void setScreenList(std::function<void(const QString &line)> addRow);

} // namespace trace
