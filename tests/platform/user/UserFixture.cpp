#include "UserFixture.h"
#include "tests/helpers/TracedCalls.h"

namespace usertest {

Hook& CurrentHook() {
    static Hook hook;
    return hook;
}

LRESULT CALLBACK TestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (CurrentHook()) {
        LRESULT result = 0;
        Hook hook = CurrentHook();  // a hook may replace itself
        if (hook(hwnd, message, wParam, lParam, result)) return result;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<Delivery> Deliveries(const std::set<UINT>& only) {
    std::vector<Delivery> out;
    for (const platform::TraceEntry& e : testhelp::TracedCalls("msg")) {
        if (e.args.size() < 4) continue;
        UINT message = static_cast<UINT>(e.args[1]);
        if (!only.empty() && !only.count(message)) continue;
        out.push_back(Delivery{static_cast<HWND>(e.args[0]), message,
                               static_cast<WPARAM>(e.args[2]), static_cast<LPARAM>(e.args[3])});
    }
    return out;
}

std::vector<UINT> MessagesOf(HWND hwnd, const std::set<UINT>& only) {
    std::vector<UINT> out;
    for (const Delivery& d : Deliveries(only))
        if (d.hwnd == hwnd) out.push_back(d.message);
    return out;
}

void Drain(HACCEL accel, HWND accelWindow) {
    MSG msg;
    for (int i = 0; i < 2000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) continue;
        if (accel && TranslateAccelerator(accelWindow, accel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void UserTest::SetUp() {
    platform::offscreen::Use();
    platform::offscreen::ResetWindows();
    CurrentHook() = nullptr;
    for (const char* name : {kTestClass, kDblClass}) {
        WNDCLASS wc{};
        wc.style = name == kDblClass ? CS_DBLCLKS : 0;
        wc.lpfnWndProc = TestProc;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = name;
        RegisterClass(&wc);
    }
    platform::TraceStart();
}

void UserTest::TearDown() {
    CurrentHook() = nullptr;
    platform::offscreen::ResetWindows();
    UnregisterClass(kTestClass, 0);
    UnregisterClass(kDblClass, 0);
    platform::TraceStop();
}

HWND UserTest::Top(const char* title, DWORD style, int x, int y, int cx, int cy, const char* cls) {
    return CreateWindow(cls, title, style, x, y, cx, cy, 0, 0, 0, nullptr);
}

HWND UserTest::Child(HWND parent, int id, DWORD style, int x, int y, int cx, int cy) {
    return CreateWindow(kTestClass, "", style, x, y, cx, cy, parent, static_cast<HMENU>(id), 0,
                        nullptr);
}

}  // namespace usertest
