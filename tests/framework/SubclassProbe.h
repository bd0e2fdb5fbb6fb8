// A control of the tests' own for the subclass and tab-group tests: its
// procedure records every message it is given and answers WM_CHAR and
// WM_USER with results of its own, so a test sees what reached the control's
// procedure and what came back. Also a bounded input pump for key tests.
#ifndef GLYVANT_TESTS_FRAMEWORK_SUBCLASS_PROBE_H
#define GLYVANT_TESTS_FRAMEWORK_SUBCLASS_PROBE_H

#include "tests/framework/WindowTestSupport.h"

#include <offscreen_driver.h>

#include <vector>

namespace probe {

constexpr char kClass[] = "SubclassProbe";
constexpr LRESULT kCharResult = 0x5A5A;  // the probe's answer to WM_CHAR

struct Got {
    HWND window;
    UINT message;
    WPARAM wParam;
};

inline std::vector<Got>& Log() {
    static std::vector<Got> log;
    return log;
}

inline LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Log().push_back({window, message, wParam});
    if (message == WM_CHAR) return kCharResult;
    if (message == WM_USER) return static_cast<LRESULT>(wParam) * 2;
    return DefWindowProc(window, message, wParam, lParam);
}

inline void RegisterProbe() {
    WNDCLASS wc = {};
    if (GetClassInfo(GetProgramInstance(), kClass, &wc)) return;
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetProgramInstance();
    wc.lpszClassName = kClass;
    ASSERT_NE(RegisterClass(&wc), 0);
}

// How many times the probe procedure got this message (and wParam, when given).
inline size_t Count(HWND window, UINT message, long wParam = -1) {
    size_t n = 0;
    for (const Got& g : Log())
        n += g.window == window && g.message == message && (wParam < 0 || g.wParam == wParam);
    return n;
}

// The windows that got WM_NCDESTROY, in order.
inline std::vector<HWND> NcDestroyed() {
    std::vector<HWND> out;
    for (const Got& g : Log())
        if (g.message == WM_NCDESTROY) out.push_back(g.window);
    return out;
}

inline HWND Control(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP) {
    return CreateWindowEx(0, kClass, "", style, 0, id * 20, 60, 18, parent, static_cast<HMENU>(id),
                          GetProgramInstance(), nullptr);
}

// Delivers the injected input (translated, so keys make characters) and
// whatever it posts; bounded so a fault that keeps the queue full fails.
inline void Pump() {
    MSG msg;
    for (int i = 0; PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        if (i == 2000) {
            ADD_FAILURE() << "the queue does not empty";
            return;
        }
        if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Every test starts with a clean window manager and a registered probe.
class ProbeTest : public wintest::WindowTest {
protected:
    void SetUp() override {
        platform::offscreen::Use();
        platform::offscreen::ResetWindows();
        wintest::WindowTest::SetUp();
        RegisterProbe();
        Log().clear();
    }
    void TearDown() override {
        wintest::WindowTest::TearDown();
        platform::offscreen::ResetWindows();
    }
};

}  // namespace probe

#endif
