// threadClock.h — this thread's processor time, for benchmarks that time two things in one run on a
// shared machine.
#pragma once
#include <ctime>

namespace {

inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace
