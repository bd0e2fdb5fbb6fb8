// The modules' per-window data, kept in the window records.
#include "user/WindowData.h"

#include <algorithm>

#include "UserState.h"

namespace platform::user {
namespace {

WindowDataSlots::iterator SlotOf(WindowDataSlots& slots, const void* key) {
    return std::find_if(slots.begin(), slots.end(),
                        [key](const auto& slot) { return slot.first == key; });
}

}  // namespace

WindowDatum* FindWindowDatum(HWND hwnd, const void* key) {
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    auto it = SlotOf(w->data, key);
    return it == w->data.end() ? nullptr : it->second.get();
}

WindowDatum* StoreWindowDatum(HWND hwnd, const void* key, std::unique_ptr<WindowDatum> datum) {
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    auto it = SlotOf(w->data, key);
    if (it == w->data.end()) {
        w->data.emplace_back(key, std::move(datum));
        return w->data.back().second.get();
    }
    std::unique_ptr<WindowDatum> earlier = std::move(it->second);
    it->second = std::move(datum);
    return it->second.get();
}

}  // namespace platform::user
