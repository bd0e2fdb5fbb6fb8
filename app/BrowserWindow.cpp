// The main window object: construction, message dispatch and focus memory.
#include "app/BrowserWindow.h"

BrowserWindow::BrowserWindow() : sampleText(new char[SampleTextBytes]) {
    style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
    text = "Glyvant";
}

BrowserWindow::~BrowserWindow() = default;

LRESULT BrowserWindow::HandleMessage() {
    switch (message) {
    case WM_CREATE:
        return OnCreate(lParam);
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_COMMAND:
        OnCommand(static_cast<WORD>(wParam), LowWordWindow(lParam), HIWORD(lParam));
        return 0;
    default:
        return QevFrame::HandleMessage();
    }
}

void BrowserWindow::OnActivate(WPARAM state) {
    if (state == 0) savedFocus = GetFocus();
}

void BrowserWindow::OnSetFocus() {
    if (savedFocus == 0) savedFocus = sourceEdit.GetHandle();
    SetFocus(savedFocus);
}
