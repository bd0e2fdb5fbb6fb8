// Without a display and without the offscreen host the program says so in
// one plain line and exits non-zero when its first window is shown.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

namespace {

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

void ShowAWindowWithoutADisplay() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("GLYVANT_HOST");
    WNDCLASS wc{};
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = "NoDisplayClass";
    RegisterClass(&wc);
    HWND w = CreateWindow("NoDisplayClass", "Nowhere", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0,
                          0, nullptr);
    ShowWindow(w, SW_SHOW);
    std::exit(0);  // not reached when the platform refuses
}

TEST(HostChoiceDeathTest, NoDisplayIsSaidPlainlyAndExitsNonZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no host chosen yet
    EXPECT_EXIT(ShowAWindowWithoutADisplay(), ::testing::ExitedWithCode(1),
                "Glyvant needs a display: set DISPLAY, or GLYVANT_HOST=offscreen for tests");
}

}  // namespace
