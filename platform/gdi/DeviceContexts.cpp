#include "gdi/DeviceContexts.h"

#include <algorithm>
#include <vector>

#include "gdi/Colors.h"
#include "GdiObjects.h"
#include "trace/TraceLog.h"

namespace platform::gdi {
namespace {

std::vector<HDC>& LiveDCs() {
    static std::vector<HDC> dcs;
    return dcs;
}

Box SurfaceBounds(const Surface& surface) { return Box{0, 0, surface.width, surface.height}; }

}  // namespace

Box Intersect(const Box& a, const Box& b) {
    Box r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
    if (r.Empty()) r = Box{};
    return r;
}

Box ToBox(const RECT& rect) { return Box{rect.left, rect.top, rect.right, rect.bottom}; }

Box DcState::ToSurface(const Box& logical) const {
    Box moved{logical.left + originX, logical.top + originY, logical.right + originX,
              logical.bottom + originY};
    return Intersect(moved, clip);
}

void DcState::Plot(int x, int y, uint32_t rgb) {
    int sx = x + originX, sy = y + originY;
    if (sx >= clip.left && sx < clip.right && sy >= clip.top && sy < clip.bottom)
        surface->Set(sx, sy, rgb);
}

void DcState::Invert(int x, int y) {
    int sx = x + originX, sy = y + originY;
    if (sx >= clip.left && sx < clip.right && sy >= clip.top && sy < clip.bottom)
        surface->Set(sx, sy, InvertRgb(surface->Get(sx, sy)));
}

HDC CreateDC(Surface* surface, POINT origin, RECT clip) {
    if (!surface) return 0;
    GdiObject object;
    object.kind = ObjectKind::DC;
    object.dc = std::make_unique<DcState>();
    DcState& dc = *object.dc;
    dc.surface = surface;
    dc.originX = origin.x;
    dc.originY = origin.y;
    dc.clip = Intersect(ToBox(clip), SurfaceBounds(*surface));
    dc.brush = HBRUSH(StockHandle(WHITE_BRUSH));
    dc.pen = HPEN(StockHandle(BLACK_PEN));
    dc.font = HFONT(StockHandle(SYSTEM_FONT));
    HDC handle = ObjectDc(AddObject(std::move(object)));
    if (handle) LiveDCs().push_back(handle);
    return handle;
}

bool SetDCClip(HDC handle, RECT clip) {
    DcState* dc = FindDC(handle);
    if (!dc) return false;
    dc->clip = Intersect(ToBox(clip), SurfaceBounds(*dc->surface));
    return true;
}

bool ReleaseDCInternal(HDC handle) {
    DcState* dc = FindDC(handle);
    if (!dc) return false;
    HGDIOBJ selected[] = {dc->brush, dc->pen, dc->font};
    auto& live = LiveDCs();
    live.erase(std::remove(live.begin(), live.end(), handle), live.end());
    FreeObject(DcObject(handle));
    for (HGDIOBJ object : selected) CollectIfUnused(object);
    return true;
}

DcState* FindDC(HDC handle) {
    GdiObject* object = FindObject(DcObject(handle), ObjectKind::DC);
    return object ? object->dc.get() : nullptr;
}

bool IsSelectedAnywhere(HGDIOBJ handle) {
    for (HDC dc : LiveDCs()) {
        const DcState* state = FindDC(dc);
        if (state && (state->brush == handle || state->pen == handle || state->font == handle))
            return true;
    }
    return false;
}

}  // namespace platform::gdi

using namespace platform::gdi;

namespace {

// Sets one attribute and returns the old value; `fail` for an unknown DC.
template <typename T>
T Exchange(HDC dc, T DcState::*field, T value, T fail) {
    DcState* state = FindDC(dc);
    if (!state) return fail;
    T old = state->*field;
    state->*field = value;
    return old;
}

template <typename T>
T Read(HDC dc, T DcState::*field, T fail) {
    const DcState* state = FindDC(dc);
    return state ? state->*field : fail;
}

// GetDeviceCaps of the 640 x 480 16-colour VGA display at 96 pixels per inch.
struct DeviceCap {
    int index, value;
};
constexpr DeviceCap kDeviceCaps[] = {
    {DRIVERVERSION, 0x030A}, {TECHNOLOGY, DT_RASDISPLAY}, {HORZSIZE, 208}, {VERTSIZE, 156},
    {HORZRES, kScreenWidth}, {VERTRES, kScreenHeight},    {BITSPIXEL, 4},  {PLANES, 1},
    {NUMBRUSHES, -1},        {NUMPENS, 80},               {NUMFONTS, 0},   {NUMCOLORS, 16},
    {ASPECTX, 36},           {ASPECTY, 36},               {ASPECTXY, 51},  {LOGPIXELSX, 96},
    {LOGPIXELSY, 96},        {SIZEPALETTE, 0},            {NUMRESERVED, 20}, {COLORRES, 0},
};

}  // namespace

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color) {
    return Exchange(dc, &DcState::textColor, color, COLORREF(0x80000000));
}
COLORREF WINAPI GetTextColor(HDC dc) { return Read(dc, &DcState::textColor, COLORREF(0)); }
COLORREF WINAPI SetBkColor(HDC dc, COLORREF color) {
    return Exchange(dc, &DcState::bkColor, color, COLORREF(0x80000000));
}
COLORREF WINAPI GetBkColor(HDC dc) { return Read(dc, &DcState::bkColor, COLORREF(0)); }

int WINAPI SetBkMode(HDC dc, int mode) {
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return Exchange(dc, &DcState::bkMode, mode, 0);
}
int WINAPI GetBkMode(HDC dc) { return Read(dc, &DcState::bkMode, 0); }

UINT WINAPI SetTextAlign(HDC dc, UINT flags) { return Exchange(dc, &DcState::textAlign, flags, UINT(0)); }
UINT WINAPI GetTextAlign(HDC dc) { return Read(dc, &DcState::textAlign, UINT(0)); }

BOOL WINAPI DeleteDC(HDC dc) {
    platform::trace::Record("DeleteDC", {dc}, "", FALSE);
    return FALSE;
}

int WINAPI GetDeviceCaps(HDC, int index) {
    for (const DeviceCap& cap : kDeviceCaps)
        if (cap.index == index) return cap.value;
    return 0;
}

LONG WINAPI GetDialogBaseUnits(void) { return 8 | (16L << 16); }
