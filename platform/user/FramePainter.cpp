#include "FramePainter.h"

#include <algorithm>

#include "FrameMetrics.h"
#include "ScrollBars.h"
#include "Tracking.h"
#include "UserState.h"

namespace platform::user {
namespace {

HBRUSH SysBrush(int index) { return static_cast<HBRUSH>(index + 1); }

void Fill(HDC dc, int left, int top, int right, int bottom, int color) {
    RECT r{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
           static_cast<int16_t>(bottom)};
    FillRect(dc, &r, SysBrush(color));
}

void Fill(HDC dc, const Box& b, int color) { Fill(dc, b.left, b.top, b.right, b.bottom, color); }

void Outline(HDC dc, const Box& b, int color) {
    RECT r = ToRect(b);
    FrameRect(dc, &r, SysBrush(color));
}

// Short lines across the sizing border where the corners begin.
void SizingNotches(HDC dc, int width, int height, int border) {
    const int corner = GetSystemMetrics(SM_CYCAPTION) + border;
    Fill(dc, corner, 0, corner + 1, border, COLOR_WINDOWFRAME);
    Fill(dc, width - corner - 1, 0, width - corner, border, COLOR_WINDOWFRAME);
    Fill(dc, corner, height - border, corner + 1, height, COLOR_WINDOWFRAME);
    Fill(dc, width - corner - 1, height - border, width - corner, height, COLOR_WINDOWFRAME);
    Fill(dc, 0, corner, border, corner + 1, COLOR_WINDOWFRAME);
    Fill(dc, width - border, corner, width, corner + 1, COLOR_WINDOWFRAME);
    Fill(dc, 0, height - corner - 1, border, height - corner, COLOR_WINDOWFRAME);
    Fill(dc, width - border, height - corner - 1, width, height - corner, COLOR_WINDOWFRAME);
}

void Border(HDC dc, const FrameLayout& f, bool active, int width, int height) {
    Box all{0, 0, width, height};
    Outline(dc, all, COLOR_WINDOWFRAME);
    if (f.border < 3) return;
    int ring = f.thick ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                       : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    for (int i = 1; i < f.border - 1; ++i)
        Outline(dc, Box{i, i, width - i, height - i}, ring);
    Outline(dc, Box{f.border - 1, f.border - 1, width - f.border + 1, height - f.border + 1},
            COLOR_WINDOWFRAME);
    if (f.thick) SizingNotches(dc, width, height, f.border);
}

// The system-menu box: a grey square with a white bar edged in black.
void SystemMenuBox(HDC dc, const Box& b) {
    Fill(dc, b, COLOR_BTNFACE);
    int cy = (b.top + b.bottom) / 2;
    Box bar{b.left + 3, cy - 2, b.right - 3, cy + 1};
    Fill(dc, OffsetBox(bar, 1, 1), COLOR_BTNSHADOW);
    Fill(dc, bar, COLOR_BTNHIGHLIGHT);
    Outline(dc, bar, COLOR_WINDOWFRAME);
    Fill(dc, b.right, b.top, b.right + 1, b.bottom, COLOR_WINDOWFRAME);
}

// A raised grey box with a black triangle pointing down (minimize) or up.
void ArrowBox(HDC dc, const Box& b, bool down) {
    Fill(dc, b, COLOR_BTNFACE);
    Fill(dc, b.left, b.top, b.right - 1, b.top + 1, COLOR_BTNHIGHLIGHT);
    Fill(dc, b.left, b.top, b.left + 1, b.bottom - 1, COLOR_BTNHIGHLIGHT);
    Fill(dc, b.left + 1, b.bottom - 2, b.right, b.bottom, COLOR_BTNSHADOW);
    Fill(dc, b.right - 2, b.top + 1, b.right, b.bottom, COLOR_BTNSHADOW);
    int cx = (b.left + b.right) / 2 - 1, cy = (b.top + b.bottom) / 2;
    for (int row = 0; row < 4; ++row) {
        int y = down ? cy - 2 + row : cy + 1 - row;
        Fill(dc, cx - 3 + row, y, cx + 4 - row, y + 1, COLOR_BTNTEXT);
    }
}

void Caption(HDC dc, const Window& w, const FrameLayout& f, bool active, int width) {
    const int bar = GetSystemMetrics(SM_CYCAPTION) - 2;
    Fill(dc, f.border, f.border, width - f.border, f.border + bar,
         active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Fill(dc, f.border, f.border + bar, width - f.border, f.border + bar + 1, COLOR_WINDOWFRAME);
    if (!f.sysMenuBox.Empty()) {
        SystemMenuBox(dc, f.sysMenuBox);
        RECT box = ToRect(f.sysMenuBox);
        if (SystemMenuBoxHighlighted(w.hwnd)) InvertRect(dc, &box);  // menu mode
    }
    Box first = !f.minBox.Empty() ? f.minBox : f.maxBox;
    if (!first.Empty()) Fill(dc, first.left - 1, first.top, first.left, first.bottom, COLOR_WINDOWFRAME);
    if (!f.minBox.Empty()) ArrowBox(dc, f.minBox, true);
    if (!f.maxBox.Empty()) ArrowBox(dc, f.maxBox, false);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT text = ToRect(f.captionBar);
    DrawText(dc, w.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Iconic(HDC dc, const Window& w, bool active) {
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    Fill(dc, 0, 0, width, height, COLOR_BACKGROUND);
    const int icon = GetSystemMetrics(SM_CXICON);
    HICON image = w.cls->wc.hIcon ? w.cls->wc.hIcon : LoadIcon(0, IDI_APPLICATION);
    DrawIcon(dc, (width - icon) / 2, 0, image);
    // The title in a small regular face, not the captions' bold System font.
    const int pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    HFONT titleFont = CreateFont(-(kIconTitlePoints * pixelsPerInch + 36) / 72, 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                 ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 VARIABLE_PITCH | FF_SWISS, kIconTitleFace);
    HGDIOBJ oldFont = SelectObject(dc, titleFont ? titleFont : GetStockObject(SYSTEM_FONT));
    RECT title{0, static_cast<int16_t>(icon + 2), static_cast<int16_t>(width),
               static_cast<int16_t>(height)};
    RECT measure = title;
    DrawText(dc, w.text.c_str(), -1, &measure, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    if (active) {
        int textWidth = std::min(width, measure.right - measure.left + 4);
        int left = (width - textWidth) / 2;
        Fill(dc, left, title.top, left + textWidth,
             std::min<int>(title.bottom, title.top + (measure.bottom - measure.top)), COLOR_ACTIVECAPTION);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_HIGHLIGHTTEXT));
    DrawText(dc, w.text.c_str(), -1, &title, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    if (titleFont) DeleteObject(titleFont);
}

}  // namespace

void PaintFrame(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    HDC dc = GetWindowDCQuiet(hwnd);
    if (!dc) return;
    bool active = w->frameActive;
    int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    if (w->iconic) {
        Iconic(dc, *w, active);
    } else {
        FrameLayout f = LayoutFrame(w->style, w->exStyle, width);
        if (f.border > 0) Border(dc, f, active, width, height);
        if (f.caption) Caption(dc, *w, f, active, width);
        PaintScrollBars(dc, *w);
    }
    ReleaseDCQuiet(hwnd, dc);
}

}  // namespace platform::user
