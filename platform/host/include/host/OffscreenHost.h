// The offscreen host: the screen stays in memory; input comes from the test
// driver, and the driver's steps run when the task's queue is idle.
#ifndef GLYVANT_PLATFORM_HOST_OFFSCREEN_HOST_H
#define GLYVANT_PLATFORM_HOST_OFFSCREEN_HOST_H

#include <deque>
#include <functional>
#include <vector>

#include "host/Host.h"

namespace platform::host {

class Offscreen : public Host {
public:
    void Present(const gdi::Surface&, const gdi::Box&) override {}
    // Delivers injected input; with nothing injected and a wait allowed, runs
    // the next driver step first. Its clock is the test clock: it moves only
    // when the driver moves it, so a wait for a timer cannot run out here, and
    // with no step to run the wait returns at once.
    void WaitEvents(int timeoutMs, std::vector<HostEvent>& events) override;
    void SetTitle(const std::string&) override {}
    uint32_t Now() override { return clock_; }

    void Inject(HostEvent event);  // stamped 10 ms after the previous event
    void Advance(unsigned ms);

    void Install(std::vector<std::function<bool()>> steps, int timeoutMs);
    void Uninstall();
    bool StepsDone() const { return next_ >= steps_.size(); }
    bool TimedOut() const { return timedOut_; }
    void ClearInput();

private:
    void RunIdleStep();
    void IdlePause();

    std::deque<HostEvent> pending_;
    uint32_t clock_ = 1000;
    std::vector<std::function<bool()>> steps_;
    size_t next_ = 0;
    bool installed_ = false;
    bool timedOut_ = false;
    uint64_t deadline_ = 0;  // steady-clock milliseconds
    int idleWaits_ = 0;      // waits in a row with nothing to deliver or run
};

Offscreen& OffscreenInstance();

}  // namespace platform::host

#endif
