// What a module keeps for each window (a control's state, a dialog's record,
// a window's scroll bars), held by the window's own record: made by Create or
// Of, it goes away with the window once WM_NCDESTROY has been delivered, so no
// module keeps a table of handles or erases an entry by hand.
//
//     const user::WindowData<ButtonState> kButtons;   // one per kind of data
//     kButtons.Create(hwnd);            // at WM_NCCREATE
//     ButtonState* s = kButtons.Get(hwnd);   // null when the window has none
//
// A handle that is no live window never gets data. T's destructor runs while
// the window manager frees the window, so it must not call the window manager.
#ifndef GLYVANT_PLATFORM_USER_WINDOW_DATA_H
#define GLYVANT_PLATFORM_USER_WINDOW_DATA_H

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

namespace platform::user {

// One module's data for one window, as the window record holds it.
class WindowDatum {
public:
    virtual ~WindowDatum() = default;
};

// The data a window record holds, each under the key of its WindowData.
using WindowDataSlots = std::vector<std::pair<const void*, std::unique_ptr<WindowDatum>>>;

// The datum a live window holds under `key`, or null.
WindowDatum* FindWindowDatum(HWND hwnd, const void* key);
// Gives a live window `datum` under `key` (freeing any earlier one) and
// returns it; null, with the datum freed, when hwnd is no live window.
WindowDatum* StoreWindowDatum(HWND hwnd, const void* key, std::unique_ptr<WindowDatum> datum);

template <typename T>
class WindowData {
public:
    constexpr WindowData() {}  // constant-initialized: usable from static initializers
    WindowData(const WindowData&) = delete;
    WindowData& operator=(const WindowData&) = delete;

    // The window's data, or null when it has none.
    T* Get(HWND hwnd) const {
        auto* held = static_cast<Held*>(FindWindowDatum(hwnd, this));
        return held ? &held->value : nullptr;
    }
    // Fresh data for the window, replacing (in place) what it had; null when
    // hwnd is no live window.
    T* Create(HWND hwnd) const {
        if (T* existing = Get(hwnd)) {
            *existing = T();
            return existing;
        }
        auto* held = static_cast<Held*>(StoreWindowDatum(hwnd, this, std::make_unique<Held>()));
        return held ? &held->value : nullptr;
    }
    // The window's data, made on first use. A handle that is no live window
    // gets a blank T that is kept for no one (the next such call starts it
    // again), so a stray call through a window procedure does no harm.
    T& Of(HWND hwnd) const {
        if (T* existing = Get(hwnd)) return *existing;
        if (T* made = Create(hwnd)) return *made;
        static T stray;
        stray = T();
        return stray;
    }

private:
    struct Held : WindowDatum {
        T value{};
    };
};

}  // namespace platform::user

#endif
