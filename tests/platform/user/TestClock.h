// Stepping through time on the offscreen host's test clock: retrieving what
// came due, and holding still for a while in the driver's loop.
#ifndef GLYVANT_TESTS_PLATFORM_USER_TEST_CLOCK_H
#define GLYVANT_TESTS_PLATFORM_USER_TEST_CLOCK_H

#include <offscreen_driver.h>
#include <platform_ext.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace usertest {

// Retrieves and dispatches until the queue is empty, and returns what came,
// in order. Bounded in count and in real time, so a queue that never empties
// fails the test instead of hanging it.
inline std::vector<MSG> Retrieve(UINT only = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<MSG> got;
    MSG msg;
    for (int i = 0; i < 2000 && std::chrono::steady_clock::now() < deadline &&
                    PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
         ++i) {
        if (only == 0 || msg.message == only) got.push_back(msg);
        DispatchMessage(&msg);
    }
    return got;
}

// A driver step that lets `ms` pass on the test clock, 10 ms at each idle
// moment, so whatever comes due is served on its own beat.
inline platform::offscreen::Step Hold(unsigned ms) {
    auto left = std::make_shared<unsigned>(ms);
    return [left] {
        if (*left == 0) return true;
        const unsigned step = std::min(10u, *left);
        *left -= step;
        platform::AdvanceTestClock(step);
        return false;
    };
}

}  // namespace usertest

#endif
