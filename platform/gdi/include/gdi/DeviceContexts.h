// Device contexts: a drawing target (surface, origin, clip rectangle) plus the
// attributes GDI draws with.
//
// Contract for the window manager, which implements GetDC, GetWindowDC,
// ReleaseDC, BeginPaint and EndPaint on top of this:
// - CreateDC(surface, origin, clip) makes a DC whose logical (0,0) is `origin`
//   on the surface (the window's client or window origin) and which draws only
//   inside `clip` (surface coordinates: the window's visible part, further
//   narrowed to the update rectangle for BeginPaint via SetDCClip). The
//   attributes start at Windows' defaults: white brush, black pen, System font,
//   black text on a white opaque background, TA_LEFT|TA_TOP, position (0,0).
//   Returns 0 when no handle is free or the surface is null.
// - SetDCClip replaces the clip rectangle (surface coordinates).
// - ReleaseDCInternal frees the DC; objects selected into it are let go (and
//   freed if their deletion was pending). False for a handle that is not a DC.
// DeleteDC from the program refuses these DCs: they belong to the window
// manager.
#ifndef GLYVANT_PLATFORM_GDI_DEVICE_CONTEXTS_H
#define GLYVANT_PLATFORM_GDI_DEVICE_CONTEXTS_H

#include <windows.h>

#include "gdi/Surface.h"

namespace platform::gdi {

// A rectangle in int coordinates; right and bottom are exclusive.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};
Box Intersect(const Box& a, const Box& b);
Box ToBox(const RECT& rect);

struct DcState {
    Surface* surface = nullptr;
    int originX = 0, originY = 0;
    Box clip;  // surface coordinates, already within the surface
    HBRUSH brush = 0;
    HPEN pen = 0;
    HFONT font = 0;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int penX = 0, penY = 0;  // current position, logical

    // Logical rectangle -> surface rectangle clipped to the DC.
    Box ToSurface(const Box& logical) const;
    // Writes one pixel at a logical point if inside the clip.
    void Plot(int x, int y, uint32_t rgb);
    // Inverts one pixel at a logical point if inside the clip.
    void Invert(int x, int y);
};

HDC CreateDC(Surface* surface, POINT origin, RECT clip);
bool SetDCClip(HDC dc, RECT clip);
bool ReleaseDCInternal(HDC dc);
DcState* FindDC(HDC dc);
// True when any live DC has this object selected.
bool IsSelectedAnywhere(HGDIOBJ handle);

}  // namespace platform::gdi

#endif
