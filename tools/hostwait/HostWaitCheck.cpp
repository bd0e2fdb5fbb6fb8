// The sdl host's wait on the display it is given (DISPLAY), with keys sent by
// xdotool to its own window and SIGTERM sent to itself. Each check prints one
// line, "ok WHAT" or "FAILED WHAT: why"; the program ends with 0 when all
// passed. A wait that hangs is ended by an alarm, which fails the run.
//   hostwaitcheck
#include <unistd.h>
#include <windows.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/Host.h"

namespace {

using platform::host::Host;
using platform::host::HostEvent;
using Clock = std::chrono::steady_clock;

int failures = 0;

void Report(bool ok, const char* what, const std::string& why = "") {
    std::printf(ok ? "ok %s\n" : "FAILED %s: %s\n", what, why.c_str());
    std::fflush(stdout);
    if (!ok) ++failures;
}

// The check whose wait is under way, for the alarm's line.
const char* waitingFor = "";

void Hung(int) {
    const char* parts[] = {"FAILED ", waitingFor, ": the wait did not return within 10 s\n"};
    for (const char* part : parts) (void)!write(STDOUT_FILENO, part, std::strlen(part));
    _exit(1);
}

// Fails the run when the wait about to start has not returned within 10 s.
void Guard(const char* what) {
    waitingFor = what;
    std::signal(SIGALRM, Hung);
    alarm(10);
}

// The milliseconds one wait took, its events in `events`.
long TimedWait(Host& host, int timeoutMs, std::vector<HostEvent>& events, const char* what) {
    Guard(what);
    Clock::time_point start = Clock::now();
    host.WaitEvents(timeoutMs, events);
    alarm(0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Waits without a time-out until the key down of `vk` arrives and reports
// `what`; an alarm ends the program when no wait returns.
void WaitForKey(Host& host, int vk, const char* what) {
    Guard(what);
    std::vector<HostEvent> events;
    bool came = false;
    while (!came && events.size() <= 100) {
        host.WaitEvents(platform::host::kWaitForever, events);
        for (const HostEvent& e : events) came = came || (e.kind == HostEvent::Kind::KeyDown && e.vk == vk);
    }
    alarm(0);
    Report(came, what, "the key never came among " + std::to_string(events.size()) + " events");
}

// Waits without a time-out until the quit arrives and reports `what`.
void WaitForQuit(Host& host, const char* what) {
    Guard(what);
    std::vector<HostEvent> events;
    bool came = false;
    while (!came && events.size() <= 100) {
        host.WaitEvents(platform::host::kWaitForever, events);
        for (const HostEvent& e : events) came = came || e.kind == HostEvent::Kind::Quit;
    }
    alarm(0);
    Report(came, what, "no quit among " + std::to_string(events.size()) + " events");
}

// Runs an xdotool command line; false when it failed.
bool Xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

// Takes whatever the display sent since the window opened.
void Drain(Host& host) {
    std::vector<HostEvent> events;
    do {
        events.clear();
        host.WaitEvents(200, events);
    } while (!events.empty());
}

}  // namespace

int main() {
    std::string error;
    Host* host = platform::host::OpenSdlHost(error);
    if (!host) {
        std::printf("FAILED the host opens: %s\n", error.c_str());
        return 1;
    }
    platform::gdi::Surface screen(platform::gdi::kScreenWidth, platform::gdi::kScreenHeight, 0xC0C0C0);
    host->Present(screen, platform::gdi::Box{0, 0, screen.width, screen.height});
    std::string window = "search --sync --onlyvisible --pid " + std::to_string(getpid());
    if (!Xdotool(window + " --name Glyvant windowfocus --sync")) {
        std::printf("FAILED the window takes the focus\n");
        return 1;
    }
    Drain(*host);

    std::vector<HostEvent> events;
    const char* atOnce = "a wait of 0 ms returns at once with nothing";
    long ms = TimedWait(*host, 0, events, atOnce);
    Report(events.empty() && ms < 100, atOnce,
           std::to_string(events.size()) + " events after " + std::to_string(ms) + " ms");
    const char* timed = "a wait of 300 ms with nothing to take lasts its time";
    ms = TimedWait(*host, 300, events, timed);
    Report(events.empty() && ms >= 280 && ms < 3000, timed,
           std::to_string(events.size()) + " events after " + std::to_string(ms) + " ms");

    // A key pressed while the host sleeps wakes it.
    std::system("(sleep 0.3; xdotool key F5) >/dev/null 2>&1 &");
    WaitForKey(*host, VK_F5, "a key pressed during a wait ends it");

    // A key the display sent before a present, which reads the connection
    // up to the present's reply, still ends the next wait at once.
    Drain(*host);
    Xdotool("key F6");
    usleep(300 * 1000);
    screen.Row(10)[10] = 0xFF0000;
    host->Present(screen, platform::gdi::Box{10, 10, 11, 11});
    WaitForKey(*host, VK_F6, "a key read off the connection by a present ends the next wait");

    // SIGTERM (as a benchmark or the session's end sends it) is the quit,
    // whether it comes during a wait or between two, while the program paints.
    std::system(("(sleep 0.3; kill -TERM " + std::to_string(getpid()) + ") >/dev/null 2>&1 &").c_str());
    WaitForQuit(*host, "a SIGTERM during a wait ends it with the quit");
    Drain(*host);
    kill(getpid(), SIGTERM);
    WaitForQuit(*host, "a SIGTERM between two waits ends the next one with the quit");
    return failures == 0 ? 0 : 1;
}
