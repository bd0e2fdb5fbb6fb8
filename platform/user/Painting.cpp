// Update regions (a rectangle per window), WM_PAINT, BeginPaint/EndPaint and
// the device contexts of windows. Each window paints into its own surface;
// the screen is composed from them (Compose.cpp).
#include <algorithm>

#include "gdi/Colors.h"
#include "trace/TraceLog.h"
#include "UserState.h"

namespace platform::user {
namespace {

Box ClientBounds(const Window& w) {
    return Box{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

HDC MakeDC(Window& w, bool client, const Box& clipInClient) {
    POINT origin{0, 0};
    Box clip{0, 0, w.surface->width, w.surface->height};
    if (client) {
        origin = POINT{static_cast<int16_t>(w.client.left), static_cast<int16_t>(w.client.top)};
        clip = OffsetBox(gdi::Intersect(clipInClient, ClientBounds(w)), w.client.left, w.client.top);
    }
    HDC dc = gdi::CreateDC(w.surface.get(), origin, ToRect(clip));
    if (dc) w.dcs.push_back(dc);
    return dc;
}

std::vector<HDC>& ScreenDCs() {
    static std::vector<HDC> dcs;
    return dcs;
}

bool Forget(std::vector<HDC>& list, HDC dc) {
    auto it = std::find(list.begin(), list.end(), dc);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

void ResizeSurface(Window& w) {
    int width = std::max(0, w.rect.right - w.rect.left);
    int height = std::max(0, w.rect.bottom - w.rect.top);
    gdi::Surface& s = *w.surface;
    if (s.width == width && s.height == height) return;
    gdi::Surface fresh(width, height, gdi::SysColorRgb(COLOR_WINDOW));
    for (int y = 0; y < std::min(height, s.height); ++y)
        std::copy(s.Row(y), s.Row(y) + std::min(width, s.width), fresh.Row(y));
    // Assigned in place: device contexts keep pointing at the same surface.
    s.width = fresh.width;
    s.height = fresh.height;
    s.pixels.swap(fresh.pixels);
}

void InvalidateAll(Window& w, bool erase) {
    w.frameDirty = true;
    w.update = ClientBounds(w);
    if (w.update.Empty()) w.update = Box{};
    w.updateErase = w.updateErase || erase;
}

bool AnyDCHeld() {
    if (!ScreenDCs().empty()) return true;
    for (const auto& entry : State().windows)
        if (!entry.second->dcs.empty()) return true;
    return false;
}

void ReleaseWindowDCs(Window& w) {
    for (HDC dc : w.dcs) gdi::ReleaseDCInternal(dc);
    w.dcs.clear();
}

// The first shown window, top to bottom and parents before children, that
// waits for WM_PAINT; 0 when none does.
HWND FindPaintWindow(const std::vector<HWND>& list, HWND filter) {
    for (HWND h : list) {
        Window* w = Find(h);
        if (!w || !w->visible) continue;
        if ((!w->update.Empty() || w->frameDirty) && (filter == 0 || filter == h)) return h;
        if (w->iconic) continue;
        if (HWND child = FindPaintWindow(w->children, filter)) return child;
    }
    return 0;
}

}  // namespace platform::user

using namespace platform::user;
namespace gdi = platform::gdi;

void WINAPI InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
    Window* w = Find(hwnd);
    if (!w) return;
    Box area = ClientBounds(*w);
    if (rect) area = gdi::Intersect(area, gdi::ToBox(*rect));
    if (w->iconic) w->frameDirty = true;
    if (area.Empty()) return;
    w->update = UnionBox(w->update, area);
    if (erase) w->updateErase = true;
}

void WINAPI ValidateRect(HWND hwnd, LPCRECT rect) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (!rect) {
        w->update = Box{};
        w->updateErase = false;
        return;
    }
    Box v = gdi::ToBox(*rect);
    Box& u = w->update;
    // A rectangle can only shrink by a band that spans it fully.
    bool spansX = v.left <= u.left && v.right >= u.right;
    bool spansY = v.top <= u.top && v.bottom >= u.bottom;
    if (spansX && spansY) u = Box{};
    else if (spansX && v.top <= u.top && v.bottom > u.top) u.top = v.bottom;
    else if (spansX && v.bottom >= u.bottom && v.top < u.bottom) u.bottom = v.top;
    else if (spansY && v.left <= u.left && v.right > u.left) u.left = v.right;
    else if (spansY && v.right >= u.right && v.left < u.right) u.right = v.left;
    if (u.Empty()) {
        u = Box{};
        w->updateErase = false;
    }
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    if (rect) *rect = ToRect(w->update);
    return !w->update.Empty();
}

void WINAPI UpdateWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !IsShown(*w)) return;
    if (!w->update.Empty())
        Deliver(hwnd, WM_PAINT, 0, 0);
    else if (w->frameDirty) {
        w->frameDirty = false;
        Deliver(hwnd, WM_NCPAINT, 1, 0);
    }
}

namespace {

HDC BeginPaintQuiet(HWND hwnd, PAINTSTRUCT* paint) {
    Window* w = Find(hwnd);
    if (!w || !paint) return 0;
    if (w->frameDirty) {
        w->frameDirty = false;
        Deliver(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = Find(hwnd))) return 0;
    }
    Box area = w->update;
    bool erase = w->updateErase;
    w->update = Box{};
    w->updateErase = false;
    HDC dc = MakeDC(*w, true, area);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = ToRect(area);
    paint->fErase = FALSE;
    if (erase && dc)
        paint->fErase = Deliver(hwnd, WM_ERASEBKGND, HandleParam(dc), 0) ? FALSE : TRUE;
    MarkScreenChanged(ScreenRect(*w));  // what is painted lies in the window
    return dc;
}

HDC GetDCQuiet(HWND hwnd) {
    if (hwnd == 0) {
        HDC dc = gdi::CreateDC(&gdi::Screen(), POINT{0, 0},
                               RECT{0, 0, gdi::kScreenWidth, gdi::kScreenHeight});
        if (dc) ScreenDCs().push_back(dc);
        return dc;
    }
    Window* w = Find(hwnd);
    if (!w) return 0;
    return MakeDC(*w, true, ClientBounds(*w));
}

}  // namespace

namespace platform::user {

HDC GetWindowDCQuiet(HWND hwnd) {
    if (hwnd == 0) return GetDCQuiet(0);
    Window* w = Find(hwnd);
    if (!w) return 0;
    return MakeDC(*w, false, Box{});
}

int ReleaseDCQuiet(HWND hwnd, HDC dc) {
    Window* w = Find(hwnd);
    Window* owner = w && Forget(w->dcs, dc) ? w : nullptr;
    bool known = owner != nullptr || (!w && Forget(ScreenDCs(), dc));
    if (!known) {
        // The program may name another window than the one the DC came from.
        for (auto& entry : State().windows)
            if (Forget(entry.second->dcs, dc)) owner = entry.second.get();
        known = owner != nullptr || Forget(ScreenDCs(), dc);
    }
    if (!known) return 0;
    gdi::ReleaseDCInternal(dc);
    // A window's DC drew into that window; the screen's own into anything.
    if (owner)
        MarkScreenChanged(ScreenRect(*owner));
    else
        MarkScreenChanged();
    return 1;
}

}  // namespace platform::user

namespace trace = platform::trace;

HDC WINAPI BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    HDC dc = BeginPaintQuiet(hwnd, paint);
    trace::Record("BeginPaint", {hwnd}, "", dc);
    return dc;
}

void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    trace::Record("EndPaint", {hwnd, paint ? paint->hdc : HDC()}, "", 0);
    if (paint) ReleaseDCQuiet(hwnd, paint->hdc);
}

HDC WINAPI GetDC(HWND hwnd) {
    HDC dc = GetDCQuiet(hwnd);
    trace::Record("GetDC", {hwnd}, "", dc);
    return dc;
}

HDC WINAPI GetWindowDC(HWND hwnd) {
    HDC dc = GetWindowDCQuiet(hwnd);
    trace::Record("GetWindowDC", {hwnd}, "", dc);
    return dc;
}

int WINAPI ReleaseDC(HWND hwnd, HDC dc) {
    int result = ReleaseDCQuiet(hwnd, dc);
    trace::Record("ReleaseDC", {hwnd, dc}, "", result);
    return result;
}
