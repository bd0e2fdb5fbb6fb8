#include "framework/QevWindow.h"

#include <cstddef>
#include <cstring>

#include "framework/QevWindowRegistry.h"

namespace {

struct ShowStep {
    UINT flag;
    int command;
};

// In each group only the first set flag, in this order, has an effect.
const ShowStep showGroup1[] = {
    {QevWindow::ShowMinNoActive, SW_SHOWMINNOACTIVE},
    {QevWindow::ShowNormal, SW_SHOWNORMAL},
    {QevWindow::ShowMaximized, SW_SHOWMAXIMIZED},
};
const ShowStep showGroup2[] = {
    {QevWindow::ShowNoActivate, SW_SHOWNOACTIVATE},
    {QevWindow::ShowHide, SW_HIDE},
};

template <std::size_t N>
void ShowFirstOf(HWND window, UINT flags, const ShowStep (&group)[N]) {
    for (const ShowStep& step : group)
        if (flags & step.flag) {
            ShowWindow(window, step.command);
            return;
        }
}

}  // namespace

QevWindow::QevWindow() {
    SetSize(CW_USEDEFAULT, CW_USEDEFAULT);
    SetPosition(CW_USEDEFAULT, CW_USEDEFAULT);
}

QevWindow::~QevWindow() {
    // The pending object is kept after a creation; a dead one must never
    // receive a stray first message.
    if (frameRegistry.pending == this) frameRegistry.pending = nullptr;
    Destroy();
}

LRESULT QevWindow::HandleMessage() {
    return DefaultProc();
}

LRESULT QevWindow::DefaultProc() {
    return DefWindowProc(handle, message, wParam, lParam);
}

void QevWindow::SetSize(int16_t width_, int16_t height_) {
    width = width_;
    height = height_;
}

void QevWindow::SetPosition(int16_t x_, int16_t y_) {
    x = x_;
    y = y_;
}

HWND QevWindow::Create() {
    Destroy();
    DWORD createStyle = parent != 0 ? style | WS_CHILD : style;
    // The first message of a frame's window binds it to this object while
    // CreateWindowEx is still running.
    frameRegistry.pending = this;
    handle = CreateWindowEx(exStyle, className, text ? text : "", createStyle, x, y, width,
                            height, parent, static_cast<HMENU>(id), GetProgramInstance(),
                            nullptr);
    createdClass[0] = '\0';
    if (handle != 0) {
        GetClassName(handle, createdClass, sizeof createdClass);
        createdParent = GetParent(handle);
        createdId = GetDlgCtrlID(handle);
    }
    return handle;
}

// A control's window goes with its parent without telling its object, and
// the system may give its handle value to a new window later. A window bound
// by its first message (a dialog) has no record: the registry forgets its
// handle when it goes.
bool QevWindow::HoldsCreatedWindow() const {
    if (!IsWindow(handle)) return false;
    if (createdClass[0] == '\0') return true;
    char now[sizeof createdClass] = "";
    GetClassName(handle, now, sizeof now);
    return std::strcmp(now, createdClass) == 0 && GetParent(handle) == createdParent &&
           GetDlgCtrlID(handle) == createdId;
}

void QevWindow::Destroy() {
    if (handle == 0) return;
    if (HoldsCreatedWindow()) DestroyWindow(handle);
    handle = 0;
}

void QevWindow::Show(UINT flags) {
    ShowFirstOf(handle, flags, showGroup1);
    ShowFirstOf(handle, flags, showGroup2);
    if (flags & ShowFocus) SetFocus(handle);
}
