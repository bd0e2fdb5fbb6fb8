// What a test does when a tool, font or built program it needs is not there:
// under CI (CI=true in the environment) it fails and names what is missing,
// so a machine without it can never pass unseen; elsewhere it skips with the
// same message. Use as a statement: `if (!found) GLYVANT_MISSING("xdotool");`
#ifndef GLYVANT_TESTS_MISSING_TOOL_H
#define GLYVANT_TESTS_MISSING_TOOL_H

#include <gtest/gtest.h>

#include <string>

namespace testhelp {

// True when missing tools fail instead of skipping.
bool MissingToolsFail();

// The "missing ..." line an end-to-end script printed before it exited with
// 77, or a general text when the log has none.
std::string MissingFromLog(const std::string& logPath);

}  // namespace testhelp

#define GLYVANT_MISSING(what)                                       \
    do {                                                            \
        if (testhelp::MissingToolsFail()) {                         \
            GTEST_FAIL() << "missing under CI: " << (what);         \
        } else {                                                    \
            GTEST_SKIP() << "missing: " << (what);                  \
        }                                                           \
    } while (0)

#endif
