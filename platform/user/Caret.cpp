// The caret: one for the task, owned by one window, hidden until shown as
// often as it was hidden, and blinking while shown: lit for a blink time,
// dark for the next. Creating, showing or moving it lights it and starts the
// blink again, so it stays lit while the user types or moves it. It is drawn
// over the composed screen rather than into the window's pixels, so the
// window's painting never has to hide it.
#include "Caret.h"

#include <algorithm>

#include "Timers.h"

namespace platform::user {
namespace {

constexpr UINT kDefaultBlinkMs = 530;  // Windows 3.1's CursorBlinkRate
constexpr HBITMAP kGreyCaret{1};

struct CaretState {
    HWND owner = 0;  // 0: no caret
    int width = 1, height = 1;
    bool grey = false;
    POINT pos{};     // in the owner's client area
    int hidden = 1;  // HideCaret calls not yet undone; shown at 0
    bool lit = true;
    UINT blinkMs = kDefaultBlinkMs;
};

CaretState& Caret() {
    static CaretState caret;
    return caret;
}

bool Owns(HWND hwnd) {
    const CaretState& c = Caret();
    return c.owner != 0 && (hwnd == 0 || hwnd == c.owner);
}

bool Shown() { return Caret().owner != 0 && Caret().hidden == 0; }

// The caret lies within its owner's client area: only the owner's part of
// the screen is composed again, where it was and where it is.
void MarkCaretChanged() {
    const CaretState& c = Caret();
    if (const Window* w = c.owner ? Find(c.owner) : nullptr)
        MarkScreenChanged(ScreenRect(*w));
    else
        MarkScreenChanged();
}

void Blink(HWND) {
    Caret().lit = !Caret().lit;
    MarkCaretChanged();
}

// Lit from now, with a full blink time before it goes dark; no timer while hidden.
void LightAgain() {
    CaretState& c = Caret();
    c.lit = true;
    if (!c.owner) return;
    if (c.hidden == 0)
        SetSystemTimer(c.owner, Blink, c.blinkMs, c.blinkMs);
    else
        KillSystemTimer(c.owner, Blink);
    MarkCaretChanged();
}

}  // namespace

void PaintCaret(const Window& w, const Box& clip, gdi::Surface& screen) {
    const CaretState& c = Caret();
    if (w.hwnd != c.owner || !Shown() || !c.lit) return;
    const Box client = ClientScreenRect(w);
    const Box caret{client.left + c.pos.x, client.top + c.pos.y, client.left + c.pos.x + c.width,
                    client.top + c.pos.y + c.height};
    const Box area = gdi::Intersect(gdi::Intersect(caret, client),
                                    gdi::Intersect(clip, Box{0, 0, screen.width, screen.height}));
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* row = screen.Row(y);
        for (int x = area.left; x < area.right; ++x)
            if (!c.grey || ((x + y) & 1) == 0) row[x] ^= 0xFFFFFFu;
    }
}

void CaretWindowGone(HWND hwnd) {
    if (hwnd && Caret().owner == hwnd) DestroyCaret();
}

void ResetCaret() { Caret() = CaretState{}; }

}  // namespace platform::user

using namespace platform::user;

void WINAPI CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
    if (!Find(hwnd)) return;
    DestroyCaret();
    CaretState& c = Caret();
    c.owner = hwnd;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.grey = bitmap == kGreyCaret;
    c.pos = POINT{};
    c.hidden = 1;
    c.lit = true;
}

void WINAPI DestroyCaret(void) {
    CaretState& c = Caret();
    if (!c.owner) return;
    if (Shown()) MarkCaretChanged();
    KillSystemTimer(c.owner, Blink);
    c.owner = 0;
}

void WINAPI HideCaret(HWND hwnd) {
    if (!Owns(hwnd)) return;
    if (Caret().hidden++ == 0) LightAgain();  // gone from the screen, and no blink
}

void WINAPI ShowCaret(HWND hwnd) {
    if (!Owns(hwnd) || Caret().hidden == 0) return;
    if (--Caret().hidden == 0) LightAgain();
}

void WINAPI SetCaretPos(int x, int y) {
    CaretState& c = Caret();
    if (!c.owner) return;
    c.pos = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    LightAgain();
}

void WINAPI GetCaretPos(POINT* point) {
    if (point) *point = Caret().pos;
}

void WINAPI SetCaretBlinkTime(UINT ms) {
    Caret().blinkMs = std::max<UINT>(1, ms);
    if (Shown()) LightAgain();
}

UINT WINAPI GetCaretBlinkTime(void) { return Caret().blinkMs; }
