// requiredTool.h — a test that needs a tool of the system (pdftotext, xmllint, epubcheck, a font):
// without it, the test is skipped on a developer's machine, and fails where the tools are promised
// (`pim.sh test` installs them and sets PIM_REQUIRE_TOOLS), so that a missing tool never passes as
// a skip there.
#pragma once
#include <QtGlobal>
#include <gtest/gtest.h>

inline bool toolsRequired() { return qEnvironmentVariableIsSet("PIM_REQUIRE_TOOLS"); }

#define PIM_NEEDS_TOOL(available, what)                                                           \
    do {                                                                                           \
        if (!(available)) {                                                                        \
            if (toolsRequired()) FAIL() << what << " (PIM_REQUIRE_TOOLS is set)";                  \
            GTEST_SKIP() << what;                                                                  \
        }                                                                                          \
    } while (false)
