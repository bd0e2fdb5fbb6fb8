// The DC of a window's update region for the handling of one WM_PAINT:
// BeginPaint in Begin, EndPaint in End or the destructor.
#ifndef GLYVANT_GRAPHICS_QEV_PAINT_DC_H
#define GLYVANT_GRAPHICS_QEV_PAINT_DC_H

#include "graphics/QevDC.h"

class QevPaintDC : public QevDC {
public:
    PAINTSTRUCT paint = {};
    HWND window = 0;

    QevPaintDC() = default;
    // End when a DC is held.
    ~QevPaintDC() override;

    // Ends any painting still held, then BeginPaint on window; the paint
    // record is copied to copyTarget when that is not null. Returns the DC.
    HDC Begin(HWND window, PAINTSTRUCT* copyTarget);
    // EndPaint when a DC is held; handle becomes 0.
    void End();
};

#endif
