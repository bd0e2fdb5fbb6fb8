// The platform's file-changing host steps, counted in this one place so that
// a test can kill the process just before any one of them and so prove that
// every write is all or nothing. Each host write site calls Before() first.
#ifndef GLYVANT_PLATFORM_FILE_STEPS_H
#define GLYVANT_PLATFORM_FILE_STEPS_H

#include <string>

namespace platform::steps {

enum class Step { Create, Write, Fsync, Link, Rename, Unlink, Truncate };

// Counts one step about to be taken on hostPath. With GLYVANT_KILL_AT=N in
// the environment (or KillAtStep(N)), the process kills itself with SIGKILL
// just before the Nth; with GLYVANT_KILL_STEPS=FILE each step is appended to
// FILE as a line "N what host-path", the step killed before included. With
// GLYVANT_KILL_SKIP=PART:PART..., a step on a host path holding one of the
// parts is neither counted nor listed: a script leaves out the platform's
// own caches, whose writes depend on the clock, so that the same actions
// take the same numbered steps in every run.
void Before(Step step, const std::string& hostPath);
// The same for a step on an open descriptor: its host path is looked up only
// when the steps are listed.
void BeforeOnFd(Step step, int fd);

// Back to no steps taken, the environment read again at the next step
// (machine reset).
void ResetSteps();

}  // namespace platform::steps

#endif
