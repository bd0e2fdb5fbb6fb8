// Rectangles, lines, pixels and raster operations, all clipped to the DC.
#include <cstdlib>

#include "gdi/Colors.h"
#include "gdi/DeviceContexts.h"
#include "GdiObjects.h"

using namespace platform::gdi;

namespace {

void FillBox(DcState& dc, const Box& logical, uint32_t rgb) {
    Box box = dc.ToSurface(logical);
    dc.surface->FillRect(box.left, box.top, box.right, box.bottom, rgb);
}

template <typename Op>
void ForEachPixel(DcState& dc, const Box& logical, Op op) {
    Box box = dc.ToSurface(logical);
    for (int y = box.top; y < box.bottom; ++y) {
        uint32_t* row = dc.surface->Row(y);
        for (int x = box.left; x < box.right; ++x) row[x] = op(row[x]);
    }
}

Box Normalized(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return Box{left, top, right, bottom};
}

// On/off run lengths of the dashed pen styles, by PS_ value; {0} is solid.
struct DashPattern {
    int runs[6];
};
const DashPattern kDashes[] = {
    {{0}},                      // PS_SOLID
    {{6, 2, 0}},                // PS_DASH
    {{1, 1, 0}},                // PS_DOT
    {{6, 2, 1, 2, 0}},          // PS_DASHDOT
    {{6, 2, 1, 2, 1, 2}},       // PS_DASHDOTDOT
};

bool DashOn(int style, int step) {
    if (style < PS_DASH || style > PS_DASHDOTDOT) return true;
    const int* runs = kDashes[style].runs;
    int period = 0;
    for (int i = 0; i < 6 && runs[i]; ++i) period += runs[i];
    int at = step % period;
    for (int i = 0; i < 6 && runs[i]; ++i) {
        if (at < runs[i]) return i % 2 == 0;
        at -= runs[i];
    }
    return true;
}

void PenDot(DcState& dc, const GdiObject& pen, int x, int y) {
    int w = pen.penWidth, from = -(w - 1) / 2;
    for (int dy = from; dy < from + w; ++dy)
        for (int dx = from; dx < from + w; ++dx) dc.Plot(x + dx, y + dy, pen.rgb);
}

// Bresenham from (x0,y0) to (x1,y1), the last point excluded as in Windows.
void PenLine(DcState& dc, int x0, int y0, int x1, int y1) {
    const GdiObject* pen = FindObject(dc.pen, ObjectKind::Pen);
    if (!pen || pen->hollow) return;
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (int step = 0; x0 != x1 || y0 != y1; ++step) {
        if (DashOn(pen->penStyle, step)) PenDot(dc, *pen, x0, y0);
        int e2 = 2 * error;
        if (e2 >= dy) { error += dy; x0 += sx; }
        if (e2 <= dx) { error += dx; y0 += sy; }
    }
}

}  // namespace

int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DcState* dc = FindDC(hdc);
    uint32_t rgb = 0;
    if (!dc || !rect) return 0;
    if (BrushFill(brush, rgb)) FillBox(*dc, ToBox(*rect), rgb);
    return 1;
}

int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DcState* dc = FindDC(hdc);
    uint32_t rgb = 0;
    if (!dc || !rect) return 0;
    Box r = ToBox(*rect);
    if (r.Empty() || !BrushFill(brush, rgb)) return 1;
    FillBox(*dc, {r.left, r.top, r.right, r.top + 1}, rgb);
    FillBox(*dc, {r.left, r.bottom - 1, r.right, r.bottom}, rgb);
    FillBox(*dc, {r.left, r.top, r.left + 1, r.bottom}, rgb);
    FillBox(*dc, {r.right - 1, r.top, r.right, r.bottom}, rgb);
    return 1;
}

void WINAPI InvertRect(HDC hdc, const RECT* rect) {
    DcState* dc = FindDC(hdc);
    if (dc && rect) ForEachPixel(*dc, ToBox(*rect), InvertRgb);
}

void WINAPI DrawFocusRect(HDC hdc, const RECT* rect) {
    DcState* dc = FindDC(hdc);
    if (!dc || !rect) return;
    Box r = ToBox(*rect);
    if (r.Empty()) return;
    // Every other pixel of the frame, in a checkerboard fixed to logical
    // coordinates so that a second call inverts exactly the same pixels.
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) dc->Invert(x, y);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DcState* dc = FindDC(hdc);
    if (!dc) return FALSE;
    Box r = Normalized(left, top, right, bottom);
    const GdiObject* pen = FindObject(dc->pen, ObjectKind::Pen);
    bool outline = pen && !pen->hollow;
    uint32_t fill = 0;
    // With the null pen the figure is one pixel smaller on the right and bottom.
    Box inside = outline ? Box{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                         : Box{r.left, r.top, r.right - 1, r.bottom - 1};
    if (BrushFill(dc->brush, fill)) FillBox(*dc, inside, fill);
    if (outline) {
        PenLine(*dc, r.left, r.top, r.right - 1, r.top);
        PenLine(*dc, r.right - 1, r.top, r.right - 1, r.bottom - 1);
        PenLine(*dc, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
        PenLine(*dc, r.left, r.bottom - 1, r.left, r.top);
    }
    return TRUE;
}

DWORD WINAPI MoveTo(HDC hdc, int x, int y) {
    DcState* dc = FindDC(hdc);
    if (!dc) return 0;
    DWORD previous = static_cast<WORD>(dc->penX) | (static_cast<DWORD>(static_cast<WORD>(dc->penY)) << 16);
    dc->penX = x;
    dc->penY = y;
    return previous;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    DcState* dc = FindDC(hdc);
    if (!dc) return FALSE;
    PenLine(*dc, dc->penX, dc->penY, x, y);
    dc->penX = x;
    dc->penY = y;
    return TRUE;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DcState* dc = FindDC(hdc);
    if (!dc) return FALSE;
    Box box = Normalized(x, y, x + width, y + height);
    uint32_t brush = 0;
    bool hasBrush = BrushFill(dc->brush, brush);
    switch (rop) {
    case PATCOPY:
        if (hasBrush) FillBox(*dc, box, brush);
        return TRUE;
    case PATINVERT:
        if (hasBrush) ForEachPixel(*dc, box, [brush](uint32_t p) { return XorRgb(p, brush); });
        return TRUE;
    case DSTINVERT: ForEachPixel(*dc, box, InvertRgb); return TRUE;
    case BLACKNESS: FillBox(*dc, box, 0x000000); return TRUE;
    case WHITENESS: FillBox(*dc, box, 0xFFFFFF); return TRUE;
    default: return FALSE;  // raster operations with a source need a bitmap DC
    }
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DcState* dc = FindDC(hdc);
    if (!dc) return static_cast<COLORREF>(-1);
    int sx = x + dc->originX, sy = y + dc->originY;
    if (sx < dc->clip.left || sx >= dc->clip.right || sy < dc->clip.top || sy >= dc->clip.bottom)
        return static_cast<COLORREF>(-1);
    uint32_t rgb = NearestRgb(color);
    dc->surface->Set(sx, sy, rgb);
    return RgbToColor(rgb);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    DcState* dc = FindDC(hdc);
    if (!dc) return static_cast<COLORREF>(-1);
    int sx = x + dc->originX, sy = y + dc->originY;
    if (sx < dc->clip.left || sx >= dc->clip.right || sy < dc->clip.top || sy >= dc->clip.bottom)
        return static_cast<COLORREF>(-1);
    return RgbToColor(dc->surface->Get(sx, sy));
}
