// Without a display it can show on, and without the offscreen host, the
// program says so in one plain line and exits non-zero when its first window
// is shown: it never runs where nobody sees it. The same when the display
// was being opened in the background from the task's start.
#include <gtest/gtest.h>
#include <platform_ext.h>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

struct DisplayCase {
    const char* name;
    const char* display;  // DISPLAY, or null for none
    const char* message;  // the line on the error output (a regular expression)
    bool openedEarly;     // StartOpeningHost before the window, as the task start-up does
};

const DisplayCase kDisplayCases[] = {
    {"NoDisplay", nullptr, "Glyvant needs a display: set DISPLAY, or GLYVANT_HOST=offscreen for tests", false},
    // SDL alone would fall back to a driver that shows nothing.
    {"UnservedDisplay", ":65534", "Glyvant could not open the display \\(.*\\): set DISPLAY", false},
    {"NoDisplayOpenedEarly", nullptr, "Glyvant needs a display: set DISPLAY", true},
    {"UnservedDisplayOpenedEarly", ":65534", "Glyvant could not open the display \\(.*\\): set DISPLAY", true},
};

void ShowAWindowOn(const char* display, bool openedEarly) {
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("GLYVANT_HOST");
    unsetenv("SDL_VIDEODRIVER");
    if (display)
        setenv("DISPLAY", display, 1);
    else
        unsetenv("DISPLAY");
    if (openedEarly) platform::StartOpeningHost();
    WNDCLASS wc{};
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = "NoDisplayClass";
    RegisterClass(&wc);
    HWND w = CreateWindow("NoDisplayClass", "Nowhere", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0,
                          0, nullptr);
    ShowWindow(w, SW_SHOW);
    std::exit(0);  // not reached when the platform refuses
}

class HostChoiceDeathTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(HostChoiceDeathTest, IsSaidPlainlyAndExitsNonZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no host chosen yet
    EXPECT_EXIT(ShowAWindowOn(GetParam().display, GetParam().openedEarly), ::testing::ExitedWithCode(1), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Displays, HostChoiceDeathTest, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
