// The COMBOBOX window procedure. The items live in a LISTBOX popup that the
// combo box shows below itself while dropped; the combo box keeps the focus
// and the mouse capture meanwhile and works the list with LB_ messages.
#include "controls/ComboBox.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ControlProc.h"
#include "controls/ListBox.h"
#include "user/ControlClass.h"
#include "user/WindowData.h"

namespace platform::controls {
namespace {

struct ComboData {
    DWORD style = 0;
    HWND list = 0;
    int fieldHeight = 20;
    int dropHeight = 100;
    bool dropped = false;
    bool extendedUI = false;
    bool focused = false;
    bool pressing = false;  // the left button is held since it opened or pressed the list
    int pastEdge = 0;       // held above (-1) or below (1) the dropped list: it scrolls on
    HFONT font = 0;
};

const user::WindowData<ComboData> kCombos;

ComboData* DataOf(HWND hwnd) { return kCombos.Get(hwnd); }

void Notify(HWND hwnd, int code) {
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                    WindowAndWordParam(hwnd, code));
}

LRESULT ToList(const ComboData& d, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return d.list ? SendMessage(d.list, message, wParam, lParam) : CB_ERR;
}

int Count(const ComboData& d) { return static_cast<int>(ToList(d, LB_GETCOUNT)); }
int Selection(const ComboData& d) { return static_cast<int>(ToList(d, LB_GETCURSEL)); }

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

int ItemHeight(const ComboData& d) {
    LRESULT h = ToList(d, LB_GETITEMHEIGHT);
    return h > 0 ? static_cast<int>(h) : 16;
}

// The closed field is one item high with a margin; the rest of the height
// the control was created with is the dropped list's.
void FitField(HWND hwnd, ComboData& d) {
    d.fieldHeight = ItemHeight(d) + 6;
    RECT r;
    GetWindowRect(hwnd, &r);
    SetWindowPos(hwnd, 0, 0, 0, r.right - r.left, d.fieldHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dropped list's rectangle on the screen: below the field, or above it
// when the screen ends first.
RECT DropRect(HWND hwnd, const ComboData& d) {
    RECT r;
    GetWindowRect(hwnd, &r);
    int height = std::max(d.dropHeight, ItemHeight(d) + 2);
    int top = r.bottom;
    if (top + height > GetSystemMetrics(SM_CYSCREEN) && r.top - height >= 0) top = r.top - height;
    return RECT{r.left, static_cast<int16_t>(top), r.right, static_cast<int16_t>(top + height)};
}

void Open(HWND hwnd, ComboData& d) {
    if (d.dropped || !d.list) return;
    Notify(hwnd, CBN_DROPDOWN);
    if (DataOf(hwnd) != &d) return;  // the parent destroyed the combo box
    RECT r = DropRect(hwnd, d);
    SetWindowPos(d.list, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    int selection = Selection(d);
    if (selection >= 0) ToList(d, LB_SETCURSEL, static_cast<WPARAM>(selection));  // into view
    ShowWindow(d.list, SW_SHOWNA);
    SetWindowPos(d.list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    d.dropped = true;
    SetCapture(hwnd);
    Repaint(hwnd);
}

void StopScrolling(HWND hwnd, ComboData& d);

void Close(HWND hwnd, ComboData& d) {
    if (!d.dropped) return;
    StopScrolling(hwnd, d);
    d.dropped = false;
    d.pressing = false;
    ShowWindow(d.list, SW_HIDE);
    if (GetCapture() == hwnd) ReleaseCapture();
    Repaint(hwnd);
    Notify(hwnd, CBN_CLOSEUP);
}

// The user moved the selection: the field shows it, the parent hears of it.
void UserSelect(HWND hwnd, ComboData& d, int index) {
    int n = Count(d);
    if (n <= 0) return;
    index = std::clamp(index, 0, n - 1);
    if (index == Selection(d)) return;
    ToList(d, LB_SETCURSEL, static_cast<WPARAM>(index));
    Repaint(hwnd);
    Notify(hwnd, CBN_SELCHANGE);
}

// ---- Keys -------------------------------------------------------------------------
int MoveTarget(const ComboData& d, int vk) {
    int current = Selection(d), page = d.dropped ? ListPageSize(d.list) : 1;
    int step = current < 0 ? 0 : 1;
    int from = current < 0 ? 0 : current;
    switch (vk) {
    case VK_UP: case VK_LEFT: return from - step;
    case VK_DOWN: case VK_RIGHT: return from + step;
    case VK_PRIOR: return from - std::max(1, page - 1) * step;
    case VK_NEXT: return from + std::max(1, page - 1) * step;
    case VK_HOME: return 0;
    case VK_END: return Count(d) - 1;
    default: return -2;
    }
}

void OnKeyDown(HWND hwnd, ComboData& d, int vk) {
    if (vk == VK_F4) {
        if (d.extendedUI) return;  // the extended interface turns F4 off
        d.dropped ? Close(hwnd, d) : Open(hwnd, d);
        return;
    }
    if (d.dropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        Close(hwnd, d);
        return;
    }
    if (!d.dropped && d.extendedUI && vk == VK_DOWN) {
        Open(hwnd, d);
        return;
    }
    int target = MoveTarget(d, vk);
    if (target != -2) UserSelect(hwnd, d, target);
}

void OnChar(HWND hwnd, ComboData& d, int ch) {
    if (ch < ' ') return;
    char key[2] = {static_cast<char>(ch), 0};
    int found = static_cast<int>(ToList(d, LB_FINDSTRING, static_cast<WPARAM>(Selection(d)),
                                        reinterpret_cast<LPARAM>(key)));
    if (found >= 0) UserSelect(hwnd, d, found);
}

// ---- Mouse ------------------------------------------------------------------------
enum class Where { Field, List, ListFrame, Outside };

Where Locate(HWND hwnd, const ComboData& d, LPARAM lParam, POINT& inList) {
    POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    RECT client;
    GetClientRect(hwnd, &client);
    if (p.x >= 0 && p.y >= 0 && p.x < client.right && p.y < client.bottom) return Where::Field;
    if (!d.dropped) return Where::Outside;
    ClientToScreen(hwnd, &p);
    RECT lr;
    GetWindowRect(d.list, &lr);
    if (p.x < lr.left || p.x >= lr.right || p.y < lr.top || p.y >= lr.bottom) return Where::Outside;
    inList = p;
    ScreenToClient(d.list, &inList);
    RECT lc;
    GetClientRect(d.list, &lc);
    bool inClient = inList.x >= 0 && inList.y >= 0 && inList.x < lc.right && inList.y < lc.bottom;
    if (!inClient) inList = p;  // the list's frame or scroll bar: keep the screen point
    return inClient ? Where::List : Where::ListFrame;
}

void OnButtonDown(HWND hwnd, ComboData& d, LPARAM lParam) {
    if (!d.focused) SetFocus(hwnd);
    if (!(d.list && DataOf(hwnd))) return;
    POINT p{};
    switch (Locate(hwnd, d, lParam, p)) {
    case Where::Field:
        if (d.dropped) {
            Close(hwnd, d);
        } else {
            Open(hwnd, d);
            d.pressing = true;
        }
        break;
    case Where::List:
        d.pressing = true;
        UserSelect(hwnd, d, ListItemAt(d.list, p.x, p.y));
        break;
    case Where::ListFrame: {
        LPARAM at = MAKELPARAM(p.x, p.y);
        LRESULT hit = SendMessage(d.list, WM_NCHITTEST, 0, at);
        SendMessage(d.list, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), at);
        break;
    }
    case Where::Outside: Close(hwnd, d); break;
    }
}

// While the button is held above or below the dropped list, the list
// scrolls on by one item every kAutoScrollMs, the selection with the edge,
// as a list box does.
constexpr UINT kAutoScrollTimer = 1;
constexpr UINT kAutoScrollMs = 100;

// -1 above the dropped list's rows, 1 below them, 0 level with them.
int EdgeOf(HWND hwnd, const ComboData& d, LPARAM lParam) {
    POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    ClientToScreen(hwnd, &p);
    ScreenToClient(d.list, &p);
    RECT client;
    GetClientRect(d.list, &client);
    return p.y < 0 ? -1 : p.y >= client.bottom ? 1 : 0;
}

// The item just past the edge the mouse is beyond becomes the selection,
// which scrolls it into view.
void ScrollPastEdge(HWND hwnd, ComboData& d) {
    int top = static_cast<int>(ToList(d, LB_GETTOPINDEX));
    UserSelect(hwnd, d, d.pastEdge < 0 ? top - 1 : top + ListPageSize(d.list));
}

void StopScrolling(HWND hwnd, ComboData& d) {
    if (d.pastEdge != 0) KillTimer(hwnd, kAutoScrollTimer);
    d.pastEdge = 0;
}

// The move past an edge scrolls one item at once, then one each beat.
void FollowEdge(HWND hwnd, ComboData& d, int edge) {
    if (edge == d.pastEdge) return;
    StopScrolling(hwnd, d);
    if (edge == 0) return;
    d.pastEdge = edge;
    SetTimer(hwnd, kAutoScrollTimer, kAutoScrollMs, nullptr);
    ScrollPastEdge(hwnd, d);
}

void OnTimer(HWND hwnd, ComboData& d, WPARAM id) {
    if (id != kAutoScrollTimer) return;
    if (!d.dropped || !d.pressing || d.pastEdge == 0) {
        StopScrolling(hwnd, d);
        return;
    }
    ScrollPastEdge(hwnd, d);
}

void OnMouseMove(HWND hwnd, ComboData& d, LPARAM lParam) {
    if (!d.dropped || !d.pressing) return;
    POINT p{};
    Where where = Locate(hwnd, d, lParam, p);
    // Over the field, where the press that opened the list began, nothing
    // scrolls: only a drag out past the list's own top or bottom does.
    FollowEdge(hwnd, d, where == Where::Field ? 0 : EdgeOf(hwnd, d, lParam));
    if (!DataOf(hwnd) || !d.dropped) return;
    if (where == Where::List) {
        int index = ListItemAt(d.list, p.x, p.y);
        if (index >= 0) UserSelect(hwnd, d, index);
    }
}

void OnButtonUp(HWND hwnd, ComboData& d, LPARAM lParam) {
    if (!d.dropped || !d.pressing) return;
    StopScrolling(hwnd, d);
    d.pressing = false;
    POINT p{};
    if (Locate(hwnd, d, lParam, p) == Where::List && ListItemAt(d.list, p.x, p.y) >= 0) {
        UserSelect(hwnd, d, ListItemAt(d.list, p.x, p.y));
        if (ComboData* still = DataOf(hwnd)) Close(hwnd, *still);
    }
}

// ---- Painting -------------------------------------------------------------------
HBRUSH SysBrush(int index) { return static_cast<HBRUSH>(index + 1); }

void FillBox(HDC dc, int l, int t, int r, int b, int color) {
    RECT rc{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r), static_cast<int16_t>(b)};
    FillRect(dc, &rc, SysBrush(color));
}

// The button: raised grey, a black arrow pointing down over a short bar.
void PaintButton(HDC dc, const RECT& b, bool pressed) {
    FillBox(dc, b.left, b.top, b.right, b.bottom, COLOR_BTNFACE);
    int light = pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT, dark = COLOR_BTNSHADOW;
    FillBox(dc, b.left, b.top, b.right - 1, b.top + 1, light);
    FillBox(dc, b.left, b.top, b.left + 1, b.bottom - 1, light);
    if (!pressed) {
        FillBox(dc, b.left, b.bottom - 1, b.right, b.bottom, dark);
        FillBox(dc, b.right - 1, b.top, b.right, b.bottom, dark);
    }
    int cx = (b.left + b.right) / 2 + (pressed ? 1 : 0), cy = (b.top + b.bottom) / 2 + (pressed ? 1 : 0);
    for (int row = 0; row < 4; ++row) FillBox(dc, cx - 4 + row, cy - 3 + row, cx + 3 - row, cy - 2 + row, COLOR_BTNTEXT);
    FillBox(dc, cx - 4, cy + 2, cx + 3, cy + 3, COLOR_BTNTEXT);
}

void Paint(HWND hwnd, ComboData& d) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT c;
    GetClientRect(hwnd, &c);
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    FrameRect(dc, &c, SysBrush(COLOR_WINDOWFRAME));
    FillBox(dc, 1, 1, c.right - button, c.bottom - 1, COLOR_WINDOW);
    FillBox(dc, c.right - button, 1, c.right - button + 1, c.bottom - 1, COLOR_WINDOWFRAME);
    RECT b{static_cast<int16_t>(c.right - button + 1), 1, static_cast<int16_t>(c.right - 1),
           static_cast<int16_t>(c.bottom - 1)};
    PaintButton(dc, b, d.dropped && d.pressing);
    HGDIOBJ old = SelectObject(dc, d.font ? d.font : GetStockObject(SYSTEM_FONT));
    RECT text{2, 2, static_cast<int16_t>(c.right - button - 1), static_cast<int16_t>(c.bottom - 2)};
    bool enabled = IsWindowEnabled(hwnd);
    if (d.focused) FillRect(dc, &text, SysBrush(COLOR_HIGHLIGHT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : d.focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int selection = Selection(d);
    if (selection >= 0) {
        char buffer[256] = {0};
        LRESULT len = ToList(d, LB_GETTEXTLEN, static_cast<WPARAM>(selection));
        if (len >= 0 && len < static_cast<LRESULT>(sizeof buffer)) {
            ToList(d, LB_GETTEXT, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(buffer));
            RECT inner{static_cast<int16_t>(text.left + 2), text.top, text.right, text.bottom};
            DrawText(dc, buffer, -1, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    if (d.focused) DrawFocusRect(dc, &text);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

// ---- Messages -----------------------------------------------------------------------
// CB_ messages that the list answers as its LB_ counterpart; `shown` marks
// those that can change what the field shows.
struct Forward {
    UINT cb, lb;
    bool shown;
};
constexpr Forward kForwards[] = {
    {CB_ADDSTRING, LB_ADDSTRING, false},   {CB_INSERTSTRING, LB_INSERTSTRING, false},
    {CB_DELETESTRING, LB_DELETESTRING, true}, {CB_DIR, LB_DIR, false},
    {CB_GETCOUNT, LB_GETCOUNT, false},     {CB_GETCURSEL, LB_GETCURSEL, false},
    {CB_GETLBTEXT, LB_GETTEXT, false},     {CB_GETLBTEXTLEN, LB_GETTEXTLEN, false},
    {CB_RESETCONTENT, LB_RESETCONTENT, true}, {CB_FINDSTRING, LB_FINDSTRING, false},
    {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT, false}, {CB_SELECTSTRING, LB_SELECTSTRING, true},
    {CB_SETCURSEL, LB_SETCURSEL, true},    {CB_GETITEMDATA, LB_GETITEMDATA, false},
    {CB_SETITEMDATA, LB_SETITEMDATA, false},
};

LRESULT SelectedText(const ComboData& d, WPARAM size, LPARAM buffer, bool lengthOnly) {
    int selection = Selection(d);
    if (selection < 0) {
        if (!lengthOnly && buffer && size > 0) reinterpret_cast<char*>(buffer)[0] = '\0';
        return 0;
    }
    LRESULT len = ToList(d, LB_GETTEXTLEN, static_cast<WPARAM>(selection));
    if (lengthOnly || len < 0) return std::max<LRESULT>(len, 0);
    std::string text(static_cast<size_t>(len) + 1, '\0');
    ToList(d, LB_GETTEXT, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(&text[0]));
    if (!buffer || size == 0) return 0;
    size_t n = std::min(static_cast<size_t>(len), static_cast<size_t>(size) - 1);
    std::copy(text.begin(), text.begin() + static_cast<long>(n), reinterpret_cast<char*>(buffer));
    reinterpret_cast<char*>(buffer)[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT ComboMessage(HWND hwnd, ComboData& d, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const Forward& f : kForwards)
        if (f.cb == message) {
            LRESULT result = ToList(d, f.lb, wParam, lParam);
            if (f.shown) Repaint(hwnd);
            return result;
        }
    switch (message) {
    case CB_SHOWDROPDOWN:
        wParam ? Open(hwnd, d) : Close(hwnd, d);
        return TRUE;
    case CB_GETDROPPEDSTATE: return d.dropped ? TRUE : FALSE;
    case CB_GETITEMHEIGHT: return static_cast<int16_t>(wParam) == -1 ? d.fieldHeight : ItemHeight(d);
    case CB_SETEXTENDEDUI: d.extendedUI = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return d.extendedUI ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT:
        if (lParam) *reinterpret_cast<RECT*>(lParam) = DropRect(hwnd, d);
        return CB_OKAY;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void CreateList(HWND hwnd, ComboData& d, const CREATESTRUCT* cs) {
    DWORD style = WS_POPUP | WS_BORDER | LBS_NOINTEGRALHEIGHT | (d.style & WS_VSCROLL) |
                  ((d.style & CBS_SORT) ? LBS_SORT : 0) |
                  ((d.style & CBS_DISABLENOSCROLL) ? LBS_DISABLENOSCROLL : 0);
    int width = cs ? cs->cx : 100, height = cs ? cs->cy : 100;
    d.list = CreateWindowEx(0, "LISTBOX", nullptr, style, 0, 0, std::max(width, 1), 100, hwnd, 0,
                            cs ? cs->hInstance : 0, nullptr);
    FitField(hwnd, d);
    d.dropHeight = std::max(height - d.fieldHeight, ItemHeight(d) + 2);
}

LRESULT OnMessage(HWND hwnd, ComboData& d, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateList(hwnd, d, reinterpret_cast<const CREATESTRUCT*>(lParam));
        return d.list ? 0 : -1;
    case WM_DESTROY:
        if (d.list) DestroyWindow(d.list);
        d.list = 0;
        return 0;
    case WM_PAINT: Paint(hwnd, d); return 0;
    case WM_SETFONT:
    {
        // The field and the dropped list share the height the control was made with.
        const int total = d.fieldHeight + d.dropHeight;
        d.font = ParamHandle<HFONT>(wParam);
        ToList(d, WM_SETFONT, wParam, 0);
        FitField(hwnd, d);
        d.dropHeight = std::max(total - d.fieldHeight, ItemHeight(d) + 2);
        if (lParam) Repaint(hwnd);
        return 0;
    }
    case WM_GETFONT: return HandleResult(d.font);
    case WM_GETDLGCODE: {
        // Enter stays the dialog's (its OK closes the list and takes the
        // drive); Escape on a dropped list only closes the list.
        const MSG* m = reinterpret_cast<const MSG*>(lParam);
        bool escape = m && m->message == WM_KEYDOWN && m->wParam == VK_ESCAPE;
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (d.dropped && escape ? DLGC_WANTMESSAGE : 0);
    }
    case WM_SETFOCUS:
        d.focused = true;
        Repaint(hwnd);
        Notify(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        Close(hwnd, d);
        if (!DataOf(hwnd)) return 0;
        d.focused = false;
        Repaint(hwnd);
        Notify(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_ENABLE: Repaint(hwnd); return 0;
    case WM_KEYDOWN: OnKeyDown(hwnd, d, wParam); return 0;
    case WM_SYSKEYDOWN:
        if ((wParam == VK_DOWN || wParam == VK_UP) && (lParam & (1L << 29))) {
            d.dropped ? Close(hwnd, d) : Open(hwnd, d);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_CHAR: OnChar(hwnd, d, wParam); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnButtonDown(hwnd, d, lParam); return 0;
    case WM_MOUSEMOVE: OnMouseMove(hwnd, d, lParam); return 0;
    case WM_LBUTTONUP: OnButtonUp(hwnd, d, lParam); return 0;
    case WM_TIMER: OnTimer(hwnd, d, wParam); return 0;
    case WM_GETTEXT: return SelectedText(d, wParam, lParam, false);
    case WM_GETTEXTLENGTH: return SelectedText(d, 0, 0, true);
    default: return ComboMessage(hwnd, d, message, wParam, lParam);
    }
}

void OnCreated(HWND hwnd, ComboData& d, const CREATESTRUCT* cs) {
    d.style = cs ? static_cast<DWORD>(cs->style) : 0;
    // The combo box draws its own frame; its scroll bar belongs to the list.
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(GetWindowLong(hwnd, GWL_STYLE) &
                                                     ~(WS_VSCROLL | WS_HSCROLL | WS_BORDER)));
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ControlProc<ComboData>{kCombos, OnCreated, OnMessage}(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterComboBoxClass() {
    user::RegisterControlClass({"COMBOBOX", ComboBoxProc, CS_DBLCLKS});
}

}  // namespace platform::controls
