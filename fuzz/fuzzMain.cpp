// fuzzMain.cpp — the libFuzzer entry of one target, chosen at build time by PIM_FUZZ_TARGET. The
// program runs inside one QApplication on the offscreen platform; an input that breaks what must
// hold is told on the error stream and ends the run, so that libFuzzer keeps it.
#include "fuzzTargets.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PIM_NO_NETWORK", "1");
    qputenv("PIM_INSTANCE_NAME", "pim-fuzz-" + QByteArray::number(qint64(getpid())));
    static QApplication app(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true); // nothing a target keeps reaches the user's own folders
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString problem = fuzzTargets::PIM_FUZZ_TARGET(data, size);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", "" PIM_FUZZ_TARGET_NAME, qPrintable(problem));
        std::abort();
    }
    return 0;
}
