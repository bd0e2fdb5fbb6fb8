#include "graphics/PointSizeToHeight.h"

#include "graphics/QevWindowDC.h"

int16_t PointSizeToHeight(int16_t points, HWND window) {
    WORD quotient;
    {
        QevWindowDC dc;
        dc.Acquire(window);
        int pixelsPerInch = GetDeviceCaps(dc.GetHandle(), LOGPIXELSY);
        WORD product = WORD(pixelsPerInch * points);
        quotient = WORD(product / 72);
    }  // the DC is given back here
    return int16_t(-int(quotient));
}
