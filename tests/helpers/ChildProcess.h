// A forked child for tests that need a second process (locks, kills): the
// parent waits for it with a deadline, so a child that hangs fails the test
// instead of stalling the run.
#ifndef GLYVANT_TESTS_CHILD_PROCESS_H
#define GLYVANT_TESTS_CHILD_PROCESS_H

#include <chrono>
#include <functional>

#include <sys/types.h>

namespace testhelp {

// How a child ended.
struct ChildEnd {
    bool hung = false;  // still running at the deadline: killed then
    int exitCode = -1;  // when it exited
    int signal = 0;     // when a signal ended it
};

// Forks a child that runs body and exits with its result (never returning
// into the test's own code).
pid_t StartChild(const std::function<int()>& body);

// Waits for the child until the deadline, then kills it.
ChildEnd WaitChild(pid_t child, std::chrono::milliseconds limit = std::chrono::seconds(20));

// Both in one.
ChildEnd RunChild(const std::function<int()>& body, std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace testhelp

#endif
