#include "graphics/QevWindowDC.h"

QevWindowDC::~QevWindowDC() {
    if (handle != 0) Release();
}

HDC QevWindowDC::Acquire(HWND window_) {
    Release();
    window = window_;
    handle = GetWindowDC(window);
    return handle;
}

void QevWindowDC::Release() {
    if (handle == 0) return;
    ReleaseDC(window, handle);
    handle = 0;
}
