#include "tests/helpers/ChildProcess.h"

#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testhelp {

pid_t StartChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) _exit(body());
    return child;
}

ChildEnd WaitChild(pid_t child, std::chrono::milliseconds limit) {
    ChildEnd end;
    if (child < 0) return end;
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            end.hung = true;
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

ChildEnd RunChild(const std::function<int()>& body, std::chrono::milliseconds limit) {
    return WaitChild(StartChild(body), limit);
}

}  // namespace testhelp
