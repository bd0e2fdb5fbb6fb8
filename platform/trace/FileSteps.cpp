#include "trace/FileSteps.h"

#include <platform_ext.h>

#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace platform {
namespace {

const char* const kStepNames[] = {"create", "write", "fsync", "link", "rename", "unlink", "truncate"};

struct StepState {
    bool read = false;  // the environment looked at
    int count = 0;      // steps since the start or the last KillAtStep
    int killAt = 0;     // 0: never
    std::string list;   // GLYVANT_KILL_STEPS, empty: no listing
    std::vector<std::string> skip;  // GLYVANT_KILL_SKIP: paths holding one are neither counted nor listed
};

// The colon-separated parts of a variable, the empty ones left out.
std::vector<std::string> Parts(const char* text) {
    std::vector<std::string> parts;
    std::string part;
    for (const char* c = text;; ++c) {
        if (*c != ':' && *c != '\0') {
            part += *c;
            continue;
        }
        if (!part.empty()) parts.push_back(part);
        part.clear();
        if (*c == '\0') return parts;
    }
}

StepState& State() {
    static StepState state;
    return state;
}

// The environment is read at the first step, so a process that writes
// nothing never looks.
StepState& Ready() {
    StepState& state = State();
    if (state.read) return state;
    state.read = true;
    if (const char* at = std::getenv("GLYVANT_KILL_AT")) state.killAt = std::atoi(at) > 0 ? std::atoi(at) : 0;
    if (const char* list = std::getenv("GLYVANT_KILL_STEPS")) state.list = list;
    if (const char* skip = std::getenv("GLYVANT_KILL_SKIP")) state.skip = Parts(skip);
    return state;
}

// One write of one line, appended, so that the line is whole even when the
// next step kills the process.
void ListStep(const std::string& file, int number, steps::Step step, const std::string& hostPath) {
    std::string line = std::to_string(number) + " " + kStepNames[static_cast<int>(step)] + " " + hostPath + "\n";
    int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ssize_t ignored = write(fd, line.data(), line.size());
    (void)ignored;
    close(fd);
}

std::string PathOfFd(int fd) {
    char target[4096];
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : "fd:" + std::to_string(fd);
}

bool Skipped(const StepState& state, const std::string& path) {
    for (const std::string& part : state.skip)
        if (path.find(part) != std::string::npos) return true;
    return false;
}

void Count(steps::Step step, const std::string* hostPath, int fd) {
    StepState& state = Ready();
    // The path of a step on a descriptor is looked up only when it is needed.
    std::string path = hostPath ? *hostPath : (state.list.empty() && state.skip.empty() ? "" : PathOfFd(fd));
    if (Skipped(state, path)) return;
    int number = ++state.count;
    if (!state.list.empty()) ListStep(state.list, number, step, path);
    if (number != state.killAt) return;
    kill(getpid(), SIGKILL);
    for (;;) pause();  // the signal is on its way: take no step meanwhile
}

}  // namespace

void KillAtStep(int n) {
    StepState& state = Ready();
    state.count = 0;
    state.killAt = n > 0 ? n : 0;
}

int FileStepsSoFar() { return Ready().count; }

namespace steps {

void Before(Step step, const std::string& hostPath) { Count(step, &hostPath, -1); }
void BeforeOnFd(Step step, int fd) { Count(step, nullptr, fd); }
void ResetSteps() { State() = StepState{}; }

}  // namespace steps
}  // namespace platform
