#include "host/OffscreenHost.h"

#include <windows.h>

#include <chrono>
#include <thread>

namespace platform::host {
namespace {

constexpr unsigned kEventSpacingMs = 10;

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
    clock_ += kEventSpacingMs;
    event.time = clock_;
    pending_.push_back(event);
}

void Offscreen::Install(std::vector<std::function<bool()>> steps, int timeoutMs) {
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

void Offscreen::WaitEvents(int timeoutMs, std::vector<HostEvent>& events) {
    if (pending_.empty() && timeoutMs > 0) {
        bool stepDue = installed_ && !StepsDone();
        if (installed_) RunIdleStep();  // also enforces the time-out
        // Nothing to do: wait as long as a real host would, so an idle
        // polling loop costs next to no processor time here too.
        if (!stepDue && pending_.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    }
    while (!pending_.empty()) {
        events.push_back(pending_.front());
        pending_.pop_front();
    }
}

}  // namespace platform::host
