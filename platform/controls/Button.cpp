#include "controls/Button.h"

#include "ControlDrawing.h"
#include "user/ControlClass.h"
#include "user/WindowData.h"

namespace platform::controls {
namespace {

struct ButtonState {
    WORD check = 0;        // 0, 1 (or 2 for three-state buttons)
    bool pushed = false;   // drawn pressed
    bool focused = false;
    bool mouseDown = false;  // the mouse is captured for a press
    bool spaceDown = false;  // Space is held for a press
    HFONT font = 0;
};

const user::WindowData<ButtonState> kButtons;
ButtonState& StateOf(HWND hwnd) { return kButtons.Of(hwnd); }

UINT Kind(HWND hwnd) { return static_cast<UINT>(GetWindowLong(hwnd, GWL_STYLE) & 0x0F); }
bool IsCheckBox(UINT kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
           kind == BS_AUTO3STATE;
}

constexpr int kBoxSize = 12;  // the check box square on a VGA screen
constexpr int kBoxGap = 4;    // between the square and the text

void SetPushed(HWND hwnd, bool pushed) {
    ButtonState& s = StateOf(hwnd);
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

// A completed press: the automatic check box changes its state first, so the
// parent reading BM_GETCHECK in its BN_CLICKED handling sees the new one.
void Click(HWND hwnd) {
    UINT kind = Kind(hwnd);
    ButtonState& s = StateOf(hwnd);
    if (kind == BS_AUTOCHECKBOX) s.check = s.check ? 0 : 1;
    if (kind == BS_AUTO3STATE) s.check = static_cast<WORD>((s.check + 1) % 3);
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, BN_CLICKED);
}

void EndPress(HWND hwnd, bool completed) {
    ButtonState& s = StateOf(hwnd);
    bool wasPushed = s.pushed;
    s.mouseDown = s.spaceDown = false;
    SetPushed(hwnd, false);
    if (completed && wasPushed) Click(hwnd);
}

bool Inside(HWND hwnd, LPARAM lParam) {
    RECT r;
    GetClientRect(hwnd, &r);
    int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// ---- Drawing ----------------------------------------------------------------

RECT TextBounds(HDC dc, const char* text, RECT area, UINT format) {
    RECT calc = area;
    DrawText(dc, text, -1, &calc, format | DT_CALCRECT);
    int w = calc.right - calc.left, h = calc.bottom - calc.top;
    RECT r;
    r.left = static_cast<int16_t>((format & DT_CENTER) ? (area.left + area.right - w) / 2
                                                       : area.left);
    r.top = static_cast<int16_t>((area.top + area.bottom - h) / 2);
    r.right = static_cast<int16_t>(r.left + w);
    r.bottom = static_cast<int16_t>(r.top + h);
    return r;
}

void DrawLabel(HWND hwnd, HDC dc, const RECT& area, UINT format, bool focusRect) {
    char text[256];
    GetWindowText(hwnd, text, sizeof text);
    RECT bounds = TextBounds(dc, text, area, format);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColorFor(hwnd, COLOR_BTNTEXT));
    RECT drawn = bounds;
    DrawText(dc, text, -1, &drawn, format & ~DT_CENTER);
    if (!focusRect || !text[0]) return;
    // One pixel outside the text's cell on every side, as Windows 3.1 drew
    // it, so that its dots never cut the mnemonic's underline or a
    // descender on the cell's bottom row. In a control no taller than its
    // text the window's edge clips those rows rather than the glyphs.
    RECT f{static_cast<int16_t>(bounds.left - 1), static_cast<int16_t>(bounds.top - 1),
           static_cast<int16_t>(bounds.right + 1), static_cast<int16_t>(bounds.bottom + 1)};
    DrawFocusRect(dc, &f);
}

void PaintPushButton(HWND hwnd, HDC dc, const RECT& client, const ButtonState& s) {
    FillRect(dc, &client, ParentColors(hwnd, dc, CTLCOLOR_BTN));
    RECT face = DrawButtonFrame(dc, client, Kind(hwnd) == BS_DEFPUSHBUTTON, s.pushed);
    if (s.pushed) {  // the text moves with the face
        face.left += 1;
        face.top += 1;
        face.right += 1;
        face.bottom += 1;
    }
    DrawLabel(hwnd, dc, face, DT_CENTER | DT_SINGLELINE, s.focused);
}

void PaintCheckBox(HWND hwnd, HDC dc, const RECT& client, const ButtonState& s) {
    HBRUSH background = ParentColors(hwnd, dc, CTLCOLOR_BTN);
    FillRect(dc, &client, background);
    int top = (client.bottom - kBoxSize) / 2;
    RECT box{0, static_cast<int16_t>(top), kBoxSize, static_cast<int16_t>(top + kBoxSize)};
    FillSysColor(dc, box, COLOR_WINDOW);
    FrameRect(dc, &box, static_cast<HBRUSH>(COLOR_WINDOWFRAME + 1));
    if (s.pushed) {  // held down: the frame doubles
        RECT inner{1, static_cast<int16_t>(top + 1), kBoxSize - 1,
                   static_cast<int16_t>(top + kBoxSize - 1)};
        FrameRect(dc, &inner, static_cast<HBRUSH>(COLOR_WINDOWFRAME + 1));
    }
    if (s.check) {  // the cross of a checked box; grey for the third state
        COLORREF c = GetSysColor(s.check == 2 ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
        for (int i = 1; i < kBoxSize - 1; ++i) {
            SetPixel(dc, i, top + i, c);
            SetPixel(dc, kBoxSize - 1 - i, top + i, c);
        }
    }
    RECT area{kBoxSize + kBoxGap, client.top, client.right, client.bottom};
    DrawLabel(hwnd, dc, area, DT_LEFT | DT_SINGLELINE, s.focused);
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    ButtonState& s = StateOf(hwnd);
    HFONT old = SelectControlFont(dc, s.font);
    RECT client;
    GetClientRect(hwnd, &client);
    if (IsCheckBox(Kind(hwnd)))
        PaintCheckBox(hwnd, dc, client, s);
    else
        PaintPushButton(hwnd, dc, client, s);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

// ---- Messages -------------------------------------------------------------

LRESULT DialogCode(HWND hwnd) {
    UINT kind = Kind(hwnd);
    if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) return DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

LRESULT OnMouseDown(HWND hwnd) {
    if (!IsWindowEnabled(hwnd)) return 0;
    if (GetFocus() != hwnd) SetFocus(hwnd);
    SetCapture(hwnd);
    StateOf(hwnd).mouseDown = true;
    SetPushed(hwnd, true);
    return 0;
}

LRESULT OnMouseMove(HWND hwnd, LPARAM lParam) {
    if (StateOf(hwnd).mouseDown) SetPushed(hwnd, Inside(hwnd, lParam));
    return 0;
}

LRESULT OnMouseUp(HWND hwnd, LPARAM lParam) {
    if (!StateOf(hwnd).mouseDown) return 0;
    bool inside = Inside(hwnd, lParam);
    ReleaseCapture();
    EndPress(hwnd, inside);
    return 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam) {
    ButtonState& s = StateOf(hwnd);
    bool repeat = (lParam & 0x40000000) != 0;
    if (vk == VK_SPACE && !repeat && !s.mouseDown && IsWindowEnabled(hwnd)) {
        s.spaceDown = true;
        SetPushed(hwnd, true);
    }
    return 0;
}

LRESULT OnKeyUp(HWND hwnd, WPARAM vk) {
    if (vk == VK_SPACE && StateOf(hwnd).spaceDown) EndPress(hwnd, true);
    return 0;
}

LRESULT OnFocus(HWND hwnd, bool gained) {
    ButtonState& s = StateOf(hwnd);
    s.focused = gained;
    if (!gained && (s.mouseDown || s.spaceDown)) {  // a press is cancelled, not completed
        if (s.mouseDown && GetCapture() == hwnd) ReleaseCapture();
        EndPress(hwnd, false);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
}

LRESULT OnSetCheck(HWND hwnd, WPARAM check) {
    if (!IsCheckBox(Kind(hwnd))) return 0;
    ButtonState& s = StateOf(hwnd);
    WORD value = static_cast<WORD>(check > 2 ? 1 : check);
    if (value == 2 && Kind(hwnd) != BS_3STATE && Kind(hwnd) != BS_AUTO3STATE) value = 1;
    if (s.check != value) {
        s.check = value;
        InvalidateRect(hwnd, nullptr, FALSE);
    }
    return 0;
}

LRESULT OnGetState(HWND hwnd) {
    const ButtonState& s = StateOf(hwnd);
    return s.check | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
}

LRESULT OnSetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
    LONG current = GetWindowLong(hwnd, GWL_STYLE);
    SetWindowLong(hwnd, GWL_STYLE, (current & ~0xFFFFL) | (style & 0xFFFF));
    if (redraw) {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }
    return 0;
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: kButtons.Create(hwnd); break;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;  // painting covers every pixel
    case WM_GETDLGCODE: return DialogCode(hwnd);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnMouseDown(hwnd);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, lParam);
    case WM_LBUTTONUP: return OnMouseUp(hwnd, lParam);
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam, lParam);
    case WM_KEYUP: return OnKeyUp(hwnd, wParam);
    case WM_SETFOCUS: return OnFocus(hwnd, true);
    case WM_KILLFOCUS: return OnFocus(hwnd, false);
    case WM_CANCELMODE:
        if (StateOf(hwnd).mouseDown) {
            ReleaseCapture();
            EndPress(hwnd, false);
        }
        return 0;
    case BM_GETCHECK: return IsCheckBox(Kind(hwnd)) ? StateOf(hwnd).check : 0;
    case BM_SETCHECK: return OnSetCheck(hwnd, wParam);
    case BM_GETSTATE: return OnGetState(hwnd);
    case BM_SETSTATE: SetPushed(hwnd, wParam != 0); return 0;
    case BM_SETSTYLE: return OnSetStyle(hwnd, wParam, lParam);
    case WM_SETFONT: return StoreFont(hwnd, StateOf(hwnd).font, wParam, lParam);
    case WM_GETFONT: return HandleResult(StateOf(hwnd).font);
    default: break;
    }
    return LabelDefault(hwnd, message, wParam, lParam);
}

void RegisterButtonClass() {
    user::RegisterControlClass({"BUTTON", ButtonProc, CS_DBLCLKS});
}

}  // namespace platform::controls
