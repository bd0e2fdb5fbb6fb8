// Steps of the offscreen driver that the programs' fixtures share: keys
// pressed, text typed, a wait until a condition holds, a check run once.
#ifndef GLYVANT_TESTS_HELPERS_DRIVER_STEPS_H
#define GLYVANT_TESTS_HELPERS_DRIVER_STEPS_H

#include <offscreen_driver.h>

#include <functional>
#include <string>
#include <vector>

namespace testhelp {

using platform::offscreen::Step;

Step Keys(std::vector<std::vector<int>> chords);  // each chord pressed in turn
Step TypeText(std::string text);
Step WaitFor(std::function<bool()> condition);  // until condition holds
Step Check(std::function<void()> check);        // once

}  // namespace testhelp

#endif
