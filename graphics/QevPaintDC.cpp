#include "graphics/QevPaintDC.h"

QevPaintDC::~QevPaintDC() {
    if (handle != 0) End();
}

HDC QevPaintDC::Begin(HWND window_, PAINTSTRUCT* copyTarget) {
    End();
    window = window_;
    handle = BeginPaint(window, &paint);
    if (copyTarget) *copyTarget = paint;
    return handle;
}

void QevPaintDC::End() {
    if (handle == 0) return;
    EndPaint(window, &paint);
    handle = 0;
}
