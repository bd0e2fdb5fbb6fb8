// The DC of a whole window, taken with GetWindowDC and given back with
// ReleaseDC; used to ask the display of a window for its resolution.
#ifndef GLYVANT_GRAPHICS_QEV_WINDOW_DC_H
#define GLYVANT_GRAPHICS_QEV_WINDOW_DC_H

#include "graphics/QevDC.h"

class QevWindowDC : public QevDC {
public:
    HWND window = 0;

    QevWindowDC() = default;
    // Release when a DC is held.
    ~QevWindowDC() override;

    // Gives back any DC held, then GetWindowDC on window. Returns the DC.
    HDC Acquire(HWND window);
    // ReleaseDC when a DC is held; handle becomes 0.
    void Release();
};

#endif
