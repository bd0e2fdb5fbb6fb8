#include "ControlDrawing.h"

namespace platform::controls {

HBRUSH ParentColors(HWND control, HDC dc, int ctlType) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    HWND parent = GetParent(control);
    LRESULT brush = 0;
    if (parent)
        brush = SendMessage(parent, WM_CTLCOLOR, HandleParam(dc),
                            WindowAndWordParam(control, static_cast<WORD>(ctlType)));
    return brush ? ResultHandle<HBRUSH>(brush) : HBRUSH(COLOR_WINDOW + 1);
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetWindowWord(control, GWW_ID)),
                WindowAndWordParam(control, code));
}

HFONT SelectControlFont(HDC dc, HFONT font) {
    HGDIOBJ chosen = font ? font : GetStockObject(SYSTEM_FONT);
    return static_cast<HFONT>(SelectObject(dc, chosen));
}

void FillSysColor(HDC dc, const RECT& r, int colorIndex) {
    FillRect(dc, &r, static_cast<HBRUSH>(colorIndex + 1));
}

void FillBox(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
    if (right <= left || bottom <= top) return;
    RECT r{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
           static_cast<int16_t>(bottom)};
    FillSysColor(dc, r, colorIndex);
}

RECT DrawButtonFrame(HDC dc, const RECT& r, bool isDefault, bool pressed) {
    const int l = r.left, t = r.top, rt = r.right, b = r.bottom;
    // The black frame, corners left out so the button looks rounded.
    FillBox(dc, l + 1, t, rt - 1, t + 1, COLOR_WINDOWFRAME);
    FillBox(dc, l + 1, b - 1, rt - 1, b, COLOR_WINDOWFRAME);
    FillBox(dc, l, t + 1, l + 1, b - 1, COLOR_WINDOWFRAME);
    FillBox(dc, rt - 1, t + 1, rt, b - 1, COLOR_WINDOWFRAME);
    int in = 1;
    if (isDefault) {  // the default button's second, complete frame line
        RECT inner{static_cast<int16_t>(l + 1), static_cast<int16_t>(t + 1),
                   static_cast<int16_t>(rt - 1), static_cast<int16_t>(b - 1)};
        FrameRect(dc, &inner, static_cast<HBRUSH>(COLOR_WINDOWFRAME + 1));
        in = 2;
    }
    const int fl = l + in, ft = t + in, fr = rt - in, fb = b - in;
    FillBox(dc, fl, ft, fr, fb, COLOR_BTNFACE);
    if (pressed) {
        FillBox(dc, fl, ft, fr, ft + 1, COLOR_BTNSHADOW);
        FillBox(dc, fl, ft, fl + 1, fb, COLOR_BTNSHADOW);
    } else {
        FillBox(dc, fl, ft, fr - 1, ft + 1, COLOR_BTNHIGHLIGHT);
        FillBox(dc, fl, ft, fl + 1, fb - 1, COLOR_BTNHIGHLIGHT);
        // Two-pixel shadow, stepped at its ends as Windows 3.1 drew it.
        FillBox(dc, fl + 1, fb - 1, fr, fb, COLOR_BTNSHADOW);
        FillBox(dc, fl + 2, fb - 2, fr, fb - 1, COLOR_BTNSHADOW);
        FillBox(dc, fr - 1, ft + 1, fr, fb, COLOR_BTNSHADOW);
        FillBox(dc, fr - 2, ft + 2, fr - 1, fb, COLOR_BTNSHADOW);
    }
    RECT face{static_cast<int16_t>(fl + 1), static_cast<int16_t>(ft + 1),
              static_cast<int16_t>(fr - 2), static_cast<int16_t>(fb - 2)};
    return face;
}

COLORREF TextColorFor(HWND control, int normalIndex) {
    return GetSysColor(IsWindowEnabled(control) ? normalIndex : COLOR_GRAYTEXT);
}

bool KeyHeld(int vk) { return GetKeyState(vk) < 0; }

LRESULT StoreFont(HWND control, HFONT& slot, WPARAM font, LPARAM redraw) {
    slot = ParamHandle<HFONT>(font);
    if (redraw) InvalidateRect(control, nullptr, FALSE);
    return 0;
}

LRESULT LabelDefault(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        InvalidateRect(control, nullptr, FALSE);
        return 0;
    }
    LRESULT result = DefWindowProc(control, message, wParam, lParam);
    if (message == WM_SETTEXT) InvalidateRect(control, nullptr, FALSE);
    return result;
}

}  // namespace platform::controls
