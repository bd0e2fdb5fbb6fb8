// The window manager back to where a task starts: no windows, an empty
// queue, nothing active, focused, captured, dragged or held.
#include "Caret.h"
#include "Keyboard.h"
#include "Timers.h"
#include "UserState.h"

namespace platform::user {

void ResetWindowManager() {
    UserState& s = State();
    while (!s.topLevels.empty()) {
        HWND top = s.topLevels.front();
        if (!DestroyWindow(top)) s.topLevels.erase(s.topLevels.begin());
    }
    // Records left over (windows being destroyed) leave the table before
    // they are freed, with the modules' data for them.
    auto left = std::move(s.windows);
    s.windows.clear();
    s.byHandle.clear();
    s.posted.clear();
    s.rawInput.clear();
    s.input.clear();
    s.quitPending = false;
    s.active = s.focus = s.capture = s.hostInactiveSaved = s.titleWindow = s.systemMenu = 0;
    s.tracking = Tracking{};
    s.cascade = 0;
    MarkScreenChanged();
    ResetKeyboard();
    ResetMouse();
    ResetTimers();
    ResetCaret();
}

}  // namespace platform::user
