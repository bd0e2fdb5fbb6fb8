#include "framework/QevFrame.h"

#include "framework/QevFrameWindowClass.h"

UINT QevFrame::liveFrames = 0;

QevFrame::QevFrame() {
    className = frameWindowClass.GetName();
}

QevFrame::~QevFrame() {
    Close();
}

LRESULT QevFrame::HandleMessage() {
    switch (message) {
    case WM_NCCREATE:
        ++liveFrames;
        return DefaultProc();
    case WM_NCDESTROY:
        if (liveFrames > 0) --liveFrames;
        if (liveFrames == 0) PostQuitMessage(0);
        DefaultProc();
        return 0;
    default:
        return QevWindow::HandleMessage();
    }
}

BOOL QevFrame::Open() {
    if (Create() == 0) return 0;
    SetShow(showFlags != 0 ? showFlags : UINT(ShowNormal));
    UpdateWindow(handle);
    return 1;
}

void QevFrame::SetShow(UINT flags) {
    if (handle != 0)
        Show(flags);
    else
        showFlags = flags;
}

UINT QevFrame::Run() {
    MSG msg;
    for (;;) {
        // Polls: the system lets other programs run inside PeekMessage.
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) continue;
        if (msg.message == WM_QUIT) return msg.wParam;
        // Accelerator commands always go to the frame that runs the loop.
        if (accelerators != 0 && TranslateAccelerator(handle, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void QevFrame::Close() {
    if (handle == 0) return;
    Destroy();
    accelerators = 0;
    showFlags = 0;
}
