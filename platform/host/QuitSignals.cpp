#include "QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform::host {
namespace {

int quitPipe[2] = {-1, -1};

// Only async-signal-safe calls: one byte into the non-blocking pipe (a full
// pipe already holds a signal to take).
void OnQuitSignal(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!write(quitPipe[1], &byte, 1);
    errno = saved;
}

bool Install() {
    if (pipe2(quitPipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the program's other calls go on as before
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace

bool CatchQuitSignals() {
    static const bool caught = Install();
    return caught;
}

int QuitSignalFd() { return quitPipe[0]; }

bool TakeQuitSignal() {
    if (quitPipe[0] < 0) return false;
    bool came = false;
    char bytes[64];
    while (read(quitPipe[0], bytes, sizeof bytes) > 0) came = true;
    return came;
}

}  // namespace platform::host
