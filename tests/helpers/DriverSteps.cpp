#include "tests/helpers/DriverSteps.h"

namespace testhelp {

Step Keys(std::vector<std::vector<int>> chords) {
    return [chords] {
        for (const auto& chord : chords) {
            for (int vk : chord) platform::offscreen::KeyDown(vk);
            for (auto vk = chord.rbegin(); vk != chord.rend(); ++vk) platform::offscreen::KeyUp(*vk);
        }
        return true;
    };
}

Step TypeText(std::string text) {
    return [text] {
        platform::offscreen::Type(text);
        return true;
    };
}

Step WaitFor(std::function<bool()> condition) { return condition; }

Step Check(std::function<void()> check) {
    return [check] {
        check();
        return true;
    };
}

}  // namespace testhelp
