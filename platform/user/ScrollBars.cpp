// Standard scroll bars: state per window and bar, drawing, and tracking of
// the arrows, the page areas and the thumb. An arrow or a page area held
// down repeats its scroll code while the mouse stays on it: first after
// kRepeatFirstMs, then every kRepeatEveryMs; a page area stops once the
// thumb has come under the mouse.
#include "ScrollBars.h"

#include <algorithm>
#include <utility>

#include "Timers.h"
#include "user/WindowData.h"

namespace platform::user {
namespace {

using Kind = host::HostEvent::Kind;

struct BarState {
    int min = 0, max = 100, pos = 0;
    UINT disabled = ESB_ENABLE_BOTH;  // ESB_DISABLE_LTUP / _RTDN bits
};

struct WindowBars {
    BarState bar[2];  // SB_HORZ, SB_VERT
};

const WindowData<WindowBars> kBars;

// A bar's state, made on first use; null for a dead window or a bad bar.
BarState* StateOf(HWND hwnd, int bar) {
    if (!Find(hwnd) || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &kBars.Of(hwnd).bar[bar];
}

// A bar's state as it stands: the defaults while nothing has set it.
BarState StateNow(HWND hwnd, int bar) {
    const WindowBars* bars = kBars.Get(hwnd);
    return bars ? bars->bar[bar] : BarState{};
}

DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// The parts of a bar along its length: arrow, shaft and thumb, in the bar's
// own axis (y for a vertical bar, x for a horizontal one), window coordinates.
struct Layout {
    Box whole;            // the bar with its outline
    int arrow = 0;        // length of each arrow box (outline included)
    int shaftStart = 0, shaftEnd = 0;
    int thumbStart = 0, thumbEnd = 0;  // equal when no thumb is shown
};

bool Vertical(int bar) { return bar == SB_VERT; }

Layout LayoutBar(const Window& w, int bar) {
    Layout l;
    const bool bordered = w.client.left > 0;
    const int edge = bordered ? 1 : 0;  // the outline shares the window border
    if (Vertical(bar))
        l.whole = Box{w.client.right, w.client.top - edge,
                      w.client.right + GetSystemMetrics(SM_CXVSCROLL), w.client.bottom + edge};
    else
        l.whole = Box{w.client.left - edge, w.client.bottom, w.client.right + edge,
                      w.client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    const int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    l.whole.right = std::min<int>(l.whole.right, width);
    l.whole.bottom = std::min<int>(l.whole.bottom, height);
    int start = Vertical(bar) ? l.whole.top : l.whole.left;
    int end = Vertical(bar) ? l.whole.bottom : l.whole.right;
    l.arrow = std::min(Vertical(bar) ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL),
                       (end - start) / 2);
    l.shaftStart = start + l.arrow - 1;
    l.shaftEnd = end - l.arrow + 1;
    BarState s = StateNow(w.hwnd, bar);
    const int thumb = Vertical(bar) ? GetSystemMetrics(SM_CYVTHUMB) : GetSystemMetrics(SM_CXHTHUMB);
    const int room = l.shaftEnd - l.shaftStart - thumb;
    l.thumbStart = l.thumbEnd = l.shaftStart;
    if (s.max > s.min && s.disabled != ESB_DISABLE_BOTH && room >= 0) {
        int pos = std::clamp(s.pos, s.min, s.max);
        l.thumbStart = l.shaftStart + static_cast<int>(static_cast<long>(pos - s.min) * room / (s.max - s.min));
        l.thumbEnd = l.thumbStart + thumb;
    }
    return l;
}

Box Span(const Layout& l, int bar, int from, int to) {
    return Vertical(bar) ? Box{l.whole.left, from, l.whole.right, to}
                         : Box{from, l.whole.top, to, l.whole.bottom};
}

HBRUSH SysBrush(int index) { return static_cast<HBRUSH>(index + 1); }

void Fill(HDC dc, const Box& b, int color) {
    RECT r = ToRect(b);
    FillRect(dc, &r, SysBrush(color));
}

void Outline(HDC dc, const Box& b, int color) {
    RECT r = ToRect(b);
    FrameRect(dc, &r, SysBrush(color));
}

// A raised grey box inside a black outline.
void RaisedBox(HDC dc, const Box& b) {
    Outline(dc, b, COLOR_WINDOWFRAME);
    Box in{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
    if (in.Empty()) return;
    Fill(dc, in, COLOR_BTNFACE);
    Fill(dc, Box{in.left, in.top, in.right - 1, in.top + 1}, COLOR_BTNHIGHLIGHT);
    Fill(dc, Box{in.left, in.top, in.left + 1, in.bottom - 1}, COLOR_BTNHIGHLIGHT);
    Fill(dc, Box{in.left, in.bottom - 1, in.right, in.bottom}, COLOR_BTNSHADOW);
    Fill(dc, Box{in.right - 1, in.top, in.right, in.bottom}, COLOR_BTNSHADOW);
}

// direction: 0 up, 1 down, 2 left, 3 right.
void Arrow(HDC dc, const Box& b, int direction, bool enabled) {
    RaisedBox(dc, b);
    const int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    for (int row = 0; row < 4; ++row) {
        int half = direction == 0 || direction == 2 ? row : 3 - row;
        if (direction < 2)
            Fill(dc, Box{cx - half - 1, cy - 2 + row, cx + half, cy - 1 + row}, color);
        else
            Fill(dc, Box{cx - 2 + row, cy - half - 1, cx - 1 + row, cy + half}, color);
    }
}

void PaintBar(HDC dc, const Window& w, int bar) {
    Layout l = LayoutBar(w, bar);
    if (l.whole.Empty()) return;
    UINT disabled = StateNow(w.hwnd, bar).disabled;
    if (!w.enabled) disabled = ESB_DISABLE_BOTH;
    int start = Vertical(bar) ? l.whole.top : l.whole.left;
    int end = Vertical(bar) ? l.whole.bottom : l.whole.right;
    Fill(dc, l.whole, COLOR_SCROLLBAR);
    Outline(dc, l.whole, COLOR_WINDOWFRAME);
    Arrow(dc, Span(l, bar, start, start + l.arrow), Vertical(bar) ? 0 : 2, !(disabled & ESB_DISABLE_LTUP));
    Arrow(dc, Span(l, bar, end - l.arrow, end), Vertical(bar) ? 1 : 3, !(disabled & ESB_DISABLE_RTDN));
    if (l.thumbEnd > l.thumbStart) RaisedBox(dc, Span(l, bar, l.thumbStart, l.thumbEnd));
}

// ---- Tracking ------------------------------------------------------------------
constexpr UINT kRepeatFirstMs = 400;
constexpr UINT kRepeatEveryMs = 100;

enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct Track {
    HWND hwnd = 0;
    int bar = SB_VERT;
    Part part = Part::None;
    int grab = 0;      // distance from the thumb's start to the press
    int trackPos = 0;  // the position the thumb was dragged to
    POINT mouse{};     // where the mouse is now, screen coordinates
};

Track& Tracked() {
    static Track t;
    return t;
}

UINT ScrollMessage(int bar) { return Vertical(bar) ? WM_VSCROLL : WM_HSCROLL; }

void Send(const Track& t, int code, int pos) {
    SendMessage(t.hwnd, ScrollMessage(t.bar), static_cast<WPARAM>(code), MAKELPARAM(pos, 0));
}

// The point along the bar's axis, window coordinates.
int Along(const Window& w, int bar, POINT screen) {
    Box r = ScreenRect(w);
    return Vertical(bar) ? screen.y - r.top : screen.x - r.left;
}

Part PartAt(const Layout& l, int at) {
    if (at < l.shaftStart + 1) return Part::LineUp;
    if (at >= l.shaftEnd - 1) return Part::LineDown;
    if (l.thumbEnd > l.thumbStart) {
        if (at < l.thumbStart) return Part::PageUp;
        if (at >= l.thumbEnd) return Part::PageDown;
        return Part::Thumb;
    }
    return Part::None;
}

constexpr std::pair<Part, int> kPartCodes[] = {
    {Part::LineUp, SB_LINEUP}, {Part::PageUp, SB_PAGEUP},
    {Part::PageDown, SB_PAGEDOWN}, {Part::LineDown, SB_LINEDOWN},
};

// The scroll code of a part that repeats; -1 for the thumb and for none.
int CodeOf(Part part) {
    for (const auto& pc : kPartCodes)
        if (pc.first == part) return pc.second;
    return -1;
}

// The part of the tracked bar under a screen point; None off the bar.
Part PartUnder(const Window& w, const Track& t, POINT screen) {
    Layout l = LayoutBar(w, t.bar);
    Box r = ScreenRect(w);
    if (!BoxContains(l.whole, screen.x - r.left, screen.y - r.top)) return Part::None;
    return PartAt(l, Along(w, t.bar, screen));
}

// The repeat timer: the held part's code again while the mouse is on it.
void Repeat(HWND hwnd) {
    const Track& t = Tracked();
    const Window* w = Find(hwnd);
    const int code = CodeOf(t.part);
    if (t.hwnd != hwnd || !w || code < 0) {
        KillSystemTimer(hwnd, Repeat);
        return;
    }
    if (PartUnder(*w, t, t.mouse) == t.part) Send(t, code, 0);
}

int PosAt(const Window& w, const Track& t, int at) {
    Layout l = LayoutBar(w, t.bar);
    const BarState& s = *StateOf(w.hwnd, t.bar);
    int room = (l.shaftEnd - l.shaftStart) - (l.thumbEnd - l.thumbStart);
    if (room <= 0) return s.min;
    long offset = std::clamp(at - t.grab - l.shaftStart, 0, room);
    return s.min + static_cast<int>((offset * (s.max - s.min) + room / 2) / room);
}

void Redraw(HWND hwnd) {
    if (Window* w = Find(hwnd)) {
        w->frameDirty = true;
        MarkScreenChanged(ScreenRect(*w));  // a bar lies in its window's frame
    }
}

// Shows or hides a standard bar by its style bit, recomputing the client area.
void SetBarShown(HWND hwnd, int bar, bool show) {
    Window* w = Find(hwnd);
    if (!w) return;
    DWORD bit = StyleBit(bar);
    if (((w->style & bit) != 0) == show) return;
    w->style = show ? (w->style | bit) : (w->style & ~bit);
    Box oldClient = w->client;
    SetGeometry(hwnd, w->rect, SIZE_RESTORED);
    if (!(w = Find(hwnd))) return;
    InvalidateAll(*w, true);
    if (oldClient.right != w->client.right || oldClient.bottom != w->client.bottom)
        Deliver(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
}

}  // namespace

void PaintScrollBars(HDC dc, const Window& w) {
    if (w.style & WS_VSCROLL) PaintBar(dc, w, SB_VERT);
    if (w.style & WS_HSCROLL) PaintBar(dc, w, SB_HORZ);
}

void StartScrollBarTracking(HWND hwnd, int hit, POINT screen) {
    Window* w = Find(hwnd);
    if (!w || !w->enabled) return;
    Track t;
    t.hwnd = hwnd;
    t.bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    BarState* s = StateOf(hwnd, t.bar);
    if (!s || s->disabled == ESB_DISABLE_BOTH) return;
    Layout l = LayoutBar(*w, t.bar);
    int at = Along(*w, t.bar, screen);
    t.part = PartAt(l, at);
    if ((t.part == Part::LineUp && (s->disabled & ESB_DISABLE_LTUP)) ||
        (t.part == Part::LineDown && (s->disabled & ESB_DISABLE_RTDN)) || t.part == Part::None)
        return;
    t.grab = at - l.thumbStart;
    t.trackPos = s->pos;
    t.mouse = screen;
    Tracked() = t;
    if (const int code = CodeOf(t.part); code >= 0) {
        SetSystemTimer(hwnd, Repeat, kRepeatFirstMs, kRepeatEveryMs);
        Send(t, code, 0);
    }
}

bool ScrollBarTrackEvent(const host::HostEvent& e) {
    Track& t = Tracked();
    if (t.part == Part::None) return false;
    if (e.kind != Kind::MouseMove && e.kind != Kind::MouseUp && e.kind != Kind::MouseDown) return false;
    Window* w = Find(t.hwnd);
    if (!w) {
        t = Track{};
        return false;
    }
    POINT p{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
    t.mouse = p;
    if (e.kind == Kind::MouseMove && t.part == Part::Thumb) {
        int pos = PosAt(*w, t, Along(*w, t.bar, p));
        if (pos != t.trackPos) {
            t.trackPos = pos;
            Send(t, SB_THUMBTRACK, pos);
        }
    } else if (e.kind == Kind::MouseUp) {
        Track done = t;
        t = Track{};
        KillSystemTimer(done.hwnd, Repeat);
        if (done.part == Part::Thumb) Send(done, SB_THUMBPOSITION, done.trackPos);
        if (Find(done.hwnd)) Send(done, SB_ENDSCROLL, 0);
    }
    return true;
}

void EndScrollBarTracking(HWND hwnd) {
    if (Tracked().hwnd != hwnd) return;
    Tracked() = Track{};
    KillSystemTimer(hwnd, Repeat);
}

}  // namespace platform::user

using namespace platform::user;

int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    BarState* s = StateOf(hwnd, bar);
    if (!s) return 0;
    int old = s->pos;
    s->pos = s->max > s->min ? std::clamp(pos, s->min, s->max) : s->min;
    if (redraw) Redraw(hwnd);
    return old;
}

int WINAPI GetScrollPos(HWND hwnd, int bar) {
    BarState* s = StateOf(hwnd, bar);
    return s ? s->pos : 0;
}

void WINAPI SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    BarState* s = StateOf(hwnd, bar);
    if (!s) return;
    s->min = minPos;
    s->max = std::max(minPos, maxPos);
    s->pos = std::clamp(s->pos, s->min, s->max);
    // An empty range hides the bar, unless it is kept on screen disabled.
    bool show = s->max > s->min || s->disabled == ESB_DISABLE_BOTH;
    SetBarShown(hwnd, bar, show);
    if (redraw) Redraw(hwnd);
}

void WINAPI GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    BarState* s = StateOf(hwnd, bar);
    if (minPos) *minPos = s ? s->min : 0;
    if (maxPos) *maxPos = s ? s->max : 0;
}

void WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (bar == SB_BOTH) {
        ShowScrollBar(hwnd, SB_HORZ, show);
        ShowScrollBar(hwnd, SB_VERT, show);
        return;
    }
    if (!StateOf(hwnd, bar)) return;
    SetBarShown(hwnd, bar, show != 0);
}

BOOL WINAPI EnableScrollBar(HWND hwnd, int bar, UINT arrows) {
    if (bar == SB_BOTH) {
        BOOL a = EnableScrollBar(hwnd, SB_HORZ, arrows);
        BOOL b = EnableScrollBar(hwnd, SB_VERT, arrows);
        return a || b;
    }
    BarState* s = StateOf(hwnd, bar);
    if (!s || s->disabled == (arrows & ESB_DISABLE_BOTH)) return FALSE;
    s->disabled = arrows & ESB_DISABLE_BOTH;
    if (s->disabled == ESB_DISABLE_BOTH) SetBarShown(hwnd, bar, true);
    Redraw(hwnd);
    return TRUE;
}
