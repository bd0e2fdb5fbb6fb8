// A tiny frame program on the raw API, for the end-to-end test on a real
// display: one overlapped window with some text, a PeekMessage loop, and
// the exit code 0 once the window has been closed (Alt+F4, the system menu).
#include <windows.h>

#include <cstring>

namespace {

const char kClassName[] = "FrameDemo";
const char kText[] = "Hello from the frame demo";

LRESULT CALLBACK DemoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        TextOut(dc, 16, 16, kText, static_cast<int>(std::strlen(kText)));
        RECT client;
        GetClientRect(hwnd, &client);
        DrawText(dc, "Alt+F4 closes this window", -1, &client,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = DemoProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    if (!RegisterClass(&wc)) return 1;
    HWND hwnd = CreateWindow(kClassName, "Glyvant Frame Demo", WS_OVERLAPPEDWINDOW, 40, 30, 400,
                             260, 0, 0, instance, nullptr);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    MSG msg;
    for (;;) {
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) continue;
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    UnregisterClass(kClassName, instance);
    return static_cast<int>(msg.wParam);
}
