#include "ModalLoop.h"

#include "DialogFocus.h"
#include "DialogRecord.h"

namespace platform::dialogs {

namespace {

// WM_INITDIALOG; TRUE puts the focus on the first tab stop once the dialog shows.
HWND InitDialog(HWND dialog, LPARAM initParam) {
    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    LRESULT wantsFocus = SendMessage(dialog, WM_INITDIALOG, HandleParam(first), initParam);
    DialogRecord* r = FindDialog(dialog);
    HWND focus = GetFocus();
    if (r && focus && IsChild(dialog, focus)) r->savedFocus = focus;
    if (r && LOWORD(wantsFocus)) r->savedFocus = first;
    return LOWORD(wantsFocus) ? first : 0;
}

// The loop ends when EndDialog was called, the window went away or WM_QUIT came.
void Loop(HWND dialog, int filterCode) {
    MSG msg;
    for (;;) {
        DialogRecord* r = FindDialog(dialog);
        if (!r || r->ended || !IsWindow(dialog)) return;
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) continue;  // idle: the host ran meanwhile
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (CallMsgFilter(&msg, filterCode)) continue;  // a program's hook took it
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        TrackDefaultButton(dialog);
    }
}

}  // namespace

int RunModalDialog(HWND dialog, HWND owner, LPARAM initParam, int filterCode) {
    HWND focusFirst = InitDialog(dialog, initParam);
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    if (IsWindow(dialog) && !FindDialog(dialog)->ended) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        if (focusFirst) FocusControl(dialog, focusFirst, true);
        TrackDefaultButton(dialog);
        UpdateWindow(dialog);
        Loop(dialog, filterCode);
    }
    DialogRecord* r = FindDialog(dialog);
    const int result = (r && r->ended) ? r->result : -1;
    // The owner takes activation back as the dialog goes.
    if (ownerWasEnabled) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    if (owner && IsWindow(owner)) SetActiveWindow(owner);
    return result;
}

}  // namespace platform::dialogs
