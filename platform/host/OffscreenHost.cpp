#include "host/OffscreenHost.h"

#include <platform_ext.h>
#include <windows.h>

#include <chrono>
#include <thread>

namespace platform::host {
namespace {

constexpr unsigned kEventSpacingMs = 10;
// A loop that keeps asking an idle host (a program left on it without a
// driver) is slowed to this pause a wait, after this many free waits: a test
// draining its queue gets its answer at once.
constexpr int kFreeIdleWaits = 50;
constexpr int kIdlePauseMs = 100;

uint64_t RealMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

Offscreen& OffscreenInstance() {
    static Offscreen host;
    return host;
}

Host& OffscreenHost() { return OffscreenInstance(); }

void Offscreen::Inject(HostEvent event) {
    idleWaits_ = 0;
    clock_ += kEventSpacingMs;
    event.time = clock_;
    pending_.push_back(event);
}

void Offscreen::Advance(unsigned ms) {
    idleWaits_ = 0;
    clock_ += ms;
}

void Offscreen::ClearInput() {
    idleWaits_ = 0;
    pending_.clear();
}

void Offscreen::Install(std::vector<std::function<bool()>> steps, int timeoutMs) {
    idleWaits_ = 0;
    steps_ = std::move(steps);
    next_ = 0;
    installed_ = true;
    timedOut_ = false;
    deadline_ = RealMs() + static_cast<uint64_t>(timeoutMs > 0 ? timeoutMs : 0);
}

void Offscreen::Uninstall() {
    installed_ = false;
    steps_.clear();
    next_ = 0;
}

void Offscreen::RunIdleStep() {
    if (!installed_) return;
    if (RealMs() > deadline_ && !StepsDone()) {
        timedOut_ = true;
        PostQuitMessage(0);
        return;
    }
    if (StepsDone()) return;
    size_t i = next_;
    next_ = i + 1;  // a step that starts a modal loop lets the next steps run inside it
    std::function<bool()> step = steps_[i];
    bool done = step();
    if (!done && next_ == i + 1 && installed_) next_ = i;
}

void Offscreen::IdlePause() {
    if (++idleWaits_ > kFreeIdleWaits)
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdlePauseMs));
}

void Offscreen::WaitEvents(int timeoutMs, std::vector<HostEvent>& events) {
    if (pending_.empty() && timeoutMs != 0) {
        if (installed_ && !StepsDone()) {
            idleWaits_ = 0;
            RunIdleStep();  // also enforces the time-out
        } else {
            // Nothing can arrive by itself: no step waits, and the clock
            // stands still.
            IdlePause();
        }
    }
    if (!pending_.empty()) idleWaits_ = 0;
    while (!pending_.empty()) {
        events.push_back(pending_.front());
        pending_.pop_front();
    }
}

}  // namespace platform::host

void platform::AdvanceTestClock(unsigned ms) { platform::host::OffscreenInstance().Advance(ms); }
