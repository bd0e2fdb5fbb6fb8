// The LISTBOX window procedure: items, selection, the caret item, the top
// index and the scroll bar, painting, keys and the mouse.
#include "controls/ListBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "ControlProc.h"
#include "ListBoxDir.h"
#include "user/ControlClass.h"
#include "user/WindowData.h"

namespace platform::controls {
namespace {

struct Item {
    std::string text;
    DWORD data = 0;
};

struct ListData {
    DWORD style = 0;
    bool hasBar = false;  // created with WS_VSCROLL
    std::vector<Item> items;
    int selection = -1;
    int caret = 0;
    int top = 0;
    HFONT font = 0;
    int itemHeight = 16;
    bool focused = false;
    bool tracking = false;  // the left button went down in the list
    bool autoScrolling = false;  // its timer runs: the mouse is held above or below
    bool redraw = true;
};

const user::WindowData<ListData> kLists;

ListData* DataOf(HWND hwnd) { return kLists.Get(hwnd); }

int Count(const ListData& d) { return static_cast<int>(d.items.size()); }

bool PrefixNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           EqualsIgnoringCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

int ClientHeight(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.bottom - r.top;
}

int PageOf(HWND hwnd, const ListData& d) {
    return std::max(1, ClientHeight(hwnd) / std::max(1, d.itemHeight));
}

int MaxTop(HWND hwnd, const ListData& d) { return std::max(0, Count(d) - PageOf(hwnd, d)); }

void Notify(HWND hwnd, int code) {
    HWND parent = GetParent(hwnd);
    if (parent)
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                    WindowAndWordParam(hwnd, code));
}

void NotifyIfAsked(HWND hwnd, const ListData& d, int code) {
    if (d.style & LBS_NOTIFY) Notify(hwnd, code);
}

void Repaint(HWND hwnd, const ListData& d) {
    if (d.redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

// The scroll bar follows the items: needed when they do not all fit; kept
// on screen disabled with LBS_DISABLENOSCROLL, otherwise hidden.
void UpdateScrollBar(HWND hwnd, ListData& d) {
    d.top = std::clamp(d.top, 0, MaxTop(hwnd, d));
    if (!d.hasBar) return;
    int maxTop = Count(d) - PageOf(hwnd, d);
    if (maxTop > 0) {
        EnableScrollBar(hwnd, SB_VERT, ESB_ENABLE_BOTH);
        SetScrollRange(hwnd, SB_VERT, 0, maxTop, FALSE);
        SetScrollPos(hwnd, SB_VERT, d.top, TRUE);
    } else {
        if (d.style & LBS_DISABLENOSCROLL) EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH);
        SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
    }
}

// A move of less than a page scrolls the rows on screen and draws only
// those it brings in; a longer one draws the whole list.
void SetTop(HWND hwnd, ListData& d, int top) {
    top = std::clamp(top, 0, MaxTop(hwnd, d));
    if (top == d.top) return;
    int rows = d.top - top;
    d.top = top;
    if (d.hasBar) SetScrollPos(hwnd, SB_VERT, top, TRUE);
    if (d.redraw && std::abs(rows) < PageOf(hwnd, d))
        ScrollWindow(hwnd, 0, rows * d.itemHeight, nullptr, nullptr);
    else
        Repaint(hwnd, d);
}

void ScrollIntoView(HWND hwnd, ListData& d, int index) {
    if (index < 0) return;
    int page = PageOf(hwnd, d);
    if (index < d.top) SetTop(hwnd, d, index);
    else if (index >= d.top + page) SetTop(hwnd, d, index - page + 1);
}

// The item's row in the client area; empty when it is scrolled out of view.
RECT ItemRect(HWND hwnd, const ListData& d, int index) {
    RECT client;
    GetClientRect(hwnd, &client);
    int y = (index - d.top) * d.itemHeight;
    if (index < d.top || y >= client.bottom) return RECT{};
    return RECT{0, static_cast<int16_t>(y), client.right, static_cast<int16_t>(y + d.itemHeight)};
}

// Only the item's own row is drawn again, as when its highlight or focus
// rectangle moves.
void RepaintItem(HWND hwnd, const ListData& d, int index) {
    if (!d.redraw || index < 0 || index >= Count(d)) return;
    RECT r = ItemRect(hwnd, d, index);
    if (r.bottom > r.top) InvalidateRect(hwnd, &r, TRUE);
}

// Selects an item (or none with -1); true when the selection changed. The
// rows whose highlight or focus rectangle moved are drawn again, wherever
// a scroll put them.
bool Select(HWND hwnd, ListData& d, int index) {
    if (index < -1 || index >= Count(d)) index = -1;
    bool changed = index != d.selection;
    int oldSelection = d.selection, oldCaret = d.caret;
    d.selection = index;
    if (index >= 0) {
        d.caret = index;
        ScrollIntoView(hwnd, d, index);
    }
    if (changed)
        for (int item : {oldSelection, oldCaret, d.selection, d.caret}) RepaintItem(hwnd, d, item);
    return changed;
}

// The user chose an item: select it and tell the parent when that changed.
void UserSelect(HWND hwnd, ListData& d, int index) {
    if (Count(d) == 0) return;
    index = std::clamp(index, 0, Count(d) - 1);
    if (Select(hwnd, d, index)) NotifyIfAsked(hwnd, d, LBN_SELCHANGE);
}

// The item in place, the selection and caret kept on theirs; the scroll bar
// and the screen are left to the caller.
int InsertItem(ListData& d, int index, LPCSTR text) {
    if (!text) text = "";
    if (Count(d) >= 0x7FFF) return LB_ERRSPACE;
    if (index < 0 || index > Count(d)) index = Count(d);
    d.items.insert(d.items.begin() + index, Item{text, 0});
    if (d.selection >= index) ++d.selection;
    if (Count(d) > 1 && d.caret >= index) ++d.caret;  // the caret stays on its item
    return index;
}

int Insert(HWND hwnd, ListData& d, int index, LPCSTR text) {
    index = InsertItem(d, index, text);
    if (index == LB_ERRSPACE) return index;
    UpdateScrollBar(hwnd, d);
    Repaint(hwnd, d);
    return index;
}

int SortedPlace(const ListData& d, const std::string& text) {
    auto it = std::upper_bound(d.items.begin(), d.items.end(), text,
                               [](const std::string& t, const Item& i) { return CompareIgnoringCase(t, i.text) < 0; });
    return static_cast<int>(it - d.items.begin());
}

int Add(HWND hwnd, ListData& d, LPCSTR text) {
    std::string t = text ? text : "";
    return Insert(hwnd, d, (d.style & LBS_SORT) ? SortedPlace(d, t) : Count(d), t.c_str());
}

// Adds many items, then updates the scroll bar and the screen once: a
// folder of thousands of files is listed at the cost of its items. Returns
// the index of the last one, LB_ERR when there is none, or LB_ERRSPACE.
LRESULT AddAll(HWND hwnd, ListData& d, const std::vector<std::string>& texts) {
    LRESULT last = LB_ERR;
    for (const std::string& t : texts) {
        // Items mostly come in order: the end is their place then.
        bool atEnd = !(d.style & LBS_SORT) || d.items.empty() || CompareIgnoringCase(t, d.items.back().text) >= 0;
        last = InsertItem(d, atEnd ? Count(d) : SortedPlace(d, t), t.c_str());
        if (last == LB_ERRSPACE) break;
    }
    if (!texts.empty()) {
        UpdateScrollBar(hwnd, d);
        Repaint(hwnd, d);
    }
    return last;
}

int Find(const ListData& d, int start, LPCSTR text, bool exact) {
    std::string key = text ? text : "";
    int n = Count(d);
    if (n == 0) return LB_ERR;
    // The search begins after `start` and wraps round; -1 searches from the top.
    int first = (start < -1 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        const std::string& t = d.items[i].text;
        if (exact ? EqualsIgnoringCase(t, key) : PrefixNoCase(t, key)) return i;
    }
    return LB_ERR;
}

void MeasureFont(HWND hwnd, ListData& d) {
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, d.font ? d.font : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    if (GetTextMetrics(dc, &tm) && tm.tmHeight > 0) d.itemHeight = tm.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
}

// Without LBS_NOINTEGRALHEIGHT the list is shortened to show whole items only.
void FitWholeItems(HWND hwnd, const ListData& d) {
    if (d.style & LBS_NOINTEGRALHEIGHT) return;
    int height = ClientHeight(hwnd), spare = height % std::max(1, d.itemHeight);
    if (spare == 0 || height <= d.itemHeight) return;
    RECT r;
    GetWindowRect(hwnd, &r);
    SetWindowPos(hwnd, 0, 0, 0, r.right - r.left, r.bottom - r.top - spare,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Painting -------------------------------------------------------------------
void PaintItem(HDC dc, const ListData& d, int index, const RECT& r, bool enabled) {
    bool selected = index == d.selection;
    FillRect(dc, &r, static_cast<HBRUSH>((selected ? COLOR_HIGHLIGHT : COLOR_WINDOW) + 1));
    SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    const std::string& text = d.items[index].text;
    TextOut(dc, r.left + 2, r.top, text.c_str(), static_cast<int>(text.size()));
    if (d.focused && index == d.caret) DrawFocusRect(dc, &r);
}

void Paint(HWND hwnd, ListData& d) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HGDIOBJ old = SelectObject(dc, d.font ? d.font : GetStockObject(SYSTEM_FONT));
    bool enabled = IsWindowEnabled(hwnd);
    // The rows the update region touches; the erased background shows below the last item.
    for (int i = d.top; i < Count(d); ++i) {
        int y = (i - d.top) * d.itemHeight;
        if (y >= client.bottom || y >= ps.rcPaint.bottom) break;
        if (y + d.itemHeight <= ps.rcPaint.top) continue;
        RECT r{0, static_cast<int16_t>(y), client.right, static_cast<int16_t>(y + d.itemHeight)};
        PaintItem(dc, d, i, r, enabled);
    }
    // An empty list that has the focus still shows where the caret is.
    if (Count(d) == 0 && d.focused) {
        RECT r{0, 0, client.right, static_cast<int16_t>(d.itemHeight)};
        DrawFocusRect(dc, &r);
    }
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

// ---- Keys -------------------------------------------------------------------------
// The item a navigation key moves the caret to; -2 when the key is not one.
int KeyTarget(HWND hwnd, const ListData& d, int vk) {
    int page = PageOf(hwnd, d), last = Count(d) - 1;
    // With nothing selected, the first movement selects the caret item itself.
    int from = d.caret, step = d.selection < 0 ? 0 : 1;
    switch (vk) {
    case VK_UP: case VK_LEFT: return from - step;
    case VK_DOWN: case VK_RIGHT: return from + step;
    case VK_PRIOR: return from - (page > 1 ? page - 1 : 1) * step;
    case VK_NEXT: return from + (page > 1 ? page - 1 : 1) * step;
    case VK_HOME: return 0;
    case VK_END: return last;
    default: return -2;
    }
}

void OnKeyDown(HWND hwnd, ListData& d, int vk) {
    int target = KeyTarget(hwnd, d, vk);
    if (target == -2 || Count(d) == 0) return;
    UserSelect(hwnd, d, target);
}

// A typed character selects the next item that begins with it.
void OnChar(HWND hwnd, ListData& d, int ch) {
    if (ch < ' ' || Count(d) == 0) return;
    std::string key(1, static_cast<char>(ch));
    int found = Find(d, d.selection < 0 ? d.caret - 1 : d.caret, key.c_str(), false);
    if (found >= 0) UserSelect(hwnd, d, found);
}

// ---- Mouse ------------------------------------------------------------------------
// While the button is held with the mouse above or below the list, the list
// scrolls on by one item every kAutoScrollMs, the selection with it.
constexpr UINT kAutoScrollTimer = 1;
constexpr UINT kAutoScrollMs = 100;

int ItemAtY(HWND hwnd, const ListData& d, int y) {
    (void)hwnd;
    if (y < 0) return d.top - 1;
    return d.top + y / std::max(1, d.itemHeight);
}

// Runs the auto-scroll timer while `on`; a running one keeps its beat.
void AutoScroll(HWND hwnd, ListData& d, bool on) {
    if (on == d.autoScrolling) return;
    d.autoScrolling = on;
    if (on)
        SetTimer(hwnd, kAutoScrollTimer, kAutoScrollMs, nullptr);
    else
        KillTimer(hwnd, kAutoScrollTimer);
}

void StopTracking(HWND hwnd, ListData& d) {
    AutoScroll(hwnd, d, false);
    if (!d.tracking) return;
    d.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

void TrackTo(HWND hwnd, ListData& d, int y) {
    AutoScroll(hwnd, d, y < 0 || y >= ClientHeight(hwnd));
    if (Count(d) == 0) return;
    int index = ItemAtY(hwnd, d, y);
    // Dragging past an edge scrolls one item at a time.
    int page = PageOf(hwnd, d);
    if (index < d.top) index = d.top - 1;
    if (index >= d.top + page) index = std::min(index, d.top + page);
    UserSelect(hwnd, d, std::clamp(index, 0, Count(d) - 1));
}

LRESULT OnButtonDown(HWND hwnd, ListData& d, LPARAM lParam, bool doubleClick) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    if (!DataOf(hwnd)) return 0;
    int y = static_cast<int16_t>(HIWORD(lParam));
    int index = ItemAtY(hwnd, d, y);
    if (index >= 0 && index < Count(d)) UserSelect(hwnd, d, index);
    d.tracking = true;
    SetCapture(hwnd);
    if (doubleClick && index >= 0 && index < Count(d)) NotifyIfAsked(hwnd, d, LBN_DBLCLK);
    return 0;
}

// The auto-scroll timer: one item further towards the mouse.
void OnAutoScroll(HWND hwnd, ListData& d) {
    if (!d.tracking || GetCapture() != hwnd) {
        StopTracking(hwnd, d);
        return;
    }
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    TrackTo(hwnd, d, p.y);
}

LRESULT OnVScroll(HWND hwnd, ListData& d, WPARAM code, LPARAM lParam) {
    int page = PageOf(hwnd, d);
    switch (code) {
    case SB_LINEUP: SetTop(hwnd, d, d.top - 1); break;
    case SB_LINEDOWN: SetTop(hwnd, d, d.top + 1); break;
    case SB_PAGEUP: SetTop(hwnd, d, d.top - page); break;
    case SB_PAGEDOWN: SetTop(hwnd, d, d.top + page); break;
    case SB_TOP: SetTop(hwnd, d, 0); break;
    case SB_BOTTOM: SetTop(hwnd, d, Count(d)); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTop(hwnd, d, static_cast<int16_t>(LOWORD(lParam))); break;
    default: break;
    }
    return 0;
}

// ---- The LB_ messages -----------------------------------------------------------------
LRESULT CopyText(const ListData& d, int index, LPARAM buffer) {
    if (index < 0 || index >= Count(d)) return LB_ERR;
    const std::string& t = d.items[index].text;
    if (buffer) std::memcpy(reinterpret_cast<char*>(buffer), t.c_str(), t.size() + 1);
    return static_cast<LRESULT>(t.size());
}

LRESULT ListMessage(HWND hwnd, ListData& d, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int16_t>(wParam);
    const auto text = reinterpret_cast<LPCSTR>(lParam);
    switch (message) {
    case LB_ADDSTRING: return Add(hwnd, d, text);
    case LB_INSERTSTRING: return Insert(hwnd, d, index, text);
    case LB_DELETESTRING:
        if (index < 0 || index >= Count(d)) return LB_ERR;
        d.items.erase(d.items.begin() + index);
        if (d.selection == index) d.selection = -1;
        else if (d.selection > index) --d.selection;
        if (d.caret >= Count(d)) d.caret = std::max(0, Count(d) - 1);
        UpdateScrollBar(hwnd, d);
        Repaint(hwnd, d);
        return Count(d);
    case LB_RESETCONTENT:
        d.items.clear();
        d.selection = -1;
        d.caret = d.top = 0;
        UpdateScrollBar(hwnd, d);
        Repaint(hwnd, d);
        return LB_OKAY;
    case LB_GETCOUNT: return Count(d);
    case LB_GETCURSEL: return d.selection;
    case LB_SETCURSEL:
        Select(hwnd, d, index);
        return index >= 0 && index < Count(d) ? index : LB_ERR;
    case LB_GETSEL: return index >= 0 && index < Count(d) ? (index == d.selection ? 1 : 0) : LB_ERR;
    case LB_GETTEXT: return CopyText(d, index, lParam);
    case LB_GETTEXTLEN:
        return index >= 0 && index < Count(d) ? static_cast<LRESULT>(d.items[index].text.size()) : LB_ERR;
    case LB_FINDSTRING: return Find(d, index, text, false);
    case LB_FINDSTRINGEXACT: return Find(d, index, text, true);
    case LB_SELECTSTRING: {
        int found = Find(d, index, text, false);
        if (found >= 0) Select(hwnd, d, found);
        return found;
    }
    case LB_GETTOPINDEX: return d.top;
    case LB_SETTOPINDEX:
        if (index < 0 || (index >= Count(d) && Count(d) > 0)) return LB_ERR;
        SetTop(hwnd, d, index);
        return LB_OKAY;
    case LB_GETCARETINDEX: return d.caret;
    case LB_SETCARETINDEX:
        if (index < 0 || index >= Count(d)) return LB_ERR;
        d.caret = index;
        ScrollIntoView(hwnd, d, index);
        Repaint(hwnd, d);
        return LB_OKAY;
    case LB_GETITEMDATA: return index >= 0 && index < Count(d) ? static_cast<LRESULT>(d.items[index].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (index < 0 || index >= Count(d)) return LB_ERR;
        d.items[index].data = static_cast<DWORD>(lParam);
        return LB_OKAY;
    case LB_GETITEMHEIGHT: return d.itemHeight;
    case LB_GETITEMRECT: {
        if (index < 0 || index >= Count(d) || !lParam) return LB_ERR;
        RECT client;
        GetClientRect(hwnd, &client);
        auto* r = reinterpret_cast<RECT*>(lParam);
        *r = RECT{0, static_cast<int16_t>((index - d.top) * d.itemHeight), client.right,
                  static_cast<int16_t>((index - d.top + 1) * d.itemHeight)};
        return LB_OKAY;
    }
    case LB_DIR: {
        std::vector<std::string> entries;
        if (DirectoryEntries(text ? text : "", wParam, entries) != 0) return LB_ERR;
        return AddAll(hwnd, d, entries);
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT OnMessage(HWND hwnd, ListData& d, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        MeasureFont(hwnd, d);
        FitWholeItems(hwnd, d);
        UpdateScrollBar(hwnd, d);
        return 0;
    case WM_SIZE: UpdateScrollBar(hwnd, d); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFONT:
        d.font = ParamHandle<HFONT>(wParam);
        MeasureFont(hwnd, d);
        FitWholeItems(hwnd, d);
        UpdateScrollBar(hwnd, d);
        if (lParam) Repaint(hwnd, d);
        return 0;
    case WM_GETFONT: return HandleResult(d.font);
    case WM_SETREDRAW:
        d.redraw = wParam != 0;
        if (d.redraw) Repaint(hwnd, d);
        return 0;
    case WM_PAINT: Paint(hwnd, d); return 0;
    case WM_ENABLE: Repaint(hwnd, d); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        d.focused = true;
        Repaint(hwnd, d);
        Notify(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        d.focused = false;
        StopTracking(hwnd, d);
        Repaint(hwnd, d);
        Notify(hwnd, LBN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN: OnKeyDown(hwnd, d, wParam); return 0;
    case WM_CHAR: OnChar(hwnd, d, wParam); return 0;
    case WM_LBUTTONDOWN: return OnButtonDown(hwnd, d, lParam, false);
    case WM_LBUTTONDBLCLK: return OnButtonDown(hwnd, d, lParam, true);
    case WM_MOUSEMOVE:
        if (d.tracking && (wParam & MK_LBUTTON)) TrackTo(hwnd, d, static_cast<int16_t>(HIWORD(lParam)));
        return 0;
    case WM_LBUTTONUP: StopTracking(hwnd, d); return 0;
    case WM_TIMER:
        if (wParam == kAutoScrollTimer) OnAutoScroll(hwnd, d);
        return 0;
    case WM_VSCROLL: return OnVScroll(hwnd, d, wParam, lParam);
    default: return ListMessage(hwnd, d, message, wParam, lParam);
    }
}

void OnCreated(HWND, ListData& d, const CREATESTRUCT* cs) {
    d.style = cs ? static_cast<DWORD>(cs->style) : 0;
    d.hasBar = (d.style & WS_VSCROLL) != 0;
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ControlProc<ListData>{kLists, OnCreated, OnMessage}(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterListBoxClass() {
    user::RegisterControlClass({"LISTBOX", ListBoxProc, CS_DBLCLKS, IDC_ARROW, COLOR_WINDOW});
}

int ListItemAt(HWND list, int x, int y) {
    ListData* d = DataOf(list);
    if (!d) return -1;
    RECT r;
    GetClientRect(list, &r);
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return -1;
    int index = ItemAtY(list, *d, y);
    return index >= 0 && index < Count(*d) ? index : -1;
}

int ListPageSize(HWND list) {
    ListData* d = DataOf(list);
    return d ? PageOf(list, *d) : 1;
}

}  // namespace platform::controls
