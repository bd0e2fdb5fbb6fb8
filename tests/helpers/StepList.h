// The platform's file-changing steps of one action, as GLYVANT_KILL_STEPS
// lists them: the action runs in a child with the variable set, so that the
// test's own process is left as it was.
#ifndef GLYVANT_TESTS_STEP_LIST_H
#define GLYVANT_TESTS_STEP_LIST_H

#include <functional>
#include <string>
#include <vector>

namespace testhelp {

// "what host-path" for each step of action, in order; listFile is where the
// child lists them (removed first). A child that fails (a non-zero result,
// a hang) fails the calling test.
std::vector<std::string> StepsOf(const std::function<int()>& action, const std::string& listFile);

}  // namespace testhelp

#endif
