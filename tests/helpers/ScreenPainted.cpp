#include "tests/helpers/ScreenPainted.h"

bool WindowPainted(HWND window) {
    RECT update;
    if (GetUpdateRect(window, &update, FALSE)) return false;
    for (HWND c = GetWindow(window, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT))
        if (!WindowPainted(c)) return false;
    return true;
}

bool ScreenPainted() {
    for (HWND w = GetTopWindow(0); w != 0; w = GetWindow(w, GW_HWNDNEXT))
        if (IsWindowVisible(w) && !WindowPainted(w)) return false;
    return true;
}
