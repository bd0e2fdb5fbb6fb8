#include "controls/Edit.h"

#include <algorithm>
#include <string>

#include "base/AsciiCase.h"
#include "ControlDrawing.h"
#include "EditBuffer.h"
#include "user/ControlClass.h"
#include "user/WindowData.h"

namespace platform::controls {
namespace {

constexpr size_t kDefaultLimit = 30000;  // characters the user may enter
constexpr size_t kNoLimit = 65535;       // EM_LIMITTEXT with 0

struct EditState {
    EditBuffer buffer;
    size_t scroll = 0;  // the first character shown
    size_t limit = kDefaultLimit;
    bool focused = false;
    bool dragging = false;
    bool modified = false;
    HFONT font = 0;
};

const user::WindowData<EditState> kEdits;
EditState& StateOf(HWND hwnd) { return kEdits.Of(hwnd); }

// What the clipboard keys cut, copy and paste; one for the task.
std::string& Clipboard() {
    static std::string text;
    return text;
}

LONG StyleOf(HWND hwnd) { return GetWindowLong(hwnd, GWL_STYLE); }
bool AutoScrolls(HWND hwnd) { return (StyleOf(hwnd) & ES_AUTOHSCROLL) != 0; }

// ---- Measuring ----------------------------------------------------------------

// A device context with the control's font, released when done.
class FontDC {
public:
    explicit FontDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {
        old_ = SelectControlFont(dc_, StateOf(hwnd).font);
    }
    ~FontDC() {
        SelectObject(dc_, old_);
        ReleaseDC(hwnd_, dc_);
    }
    FontDC(const FontDC&) = delete;
    FontDC& operator=(const FontDC&) = delete;
    HDC dc() const { return dc_; }
    int Width(const std::string& s, size_t from, size_t to) const {
        if (to <= from) return 0;
        return LOWORD(GetTextExtent(dc_, s.data() + from, static_cast<int>(to - from)));
    }
    int Height() const { return HIWORD(GetTextExtent(dc_, "", 0)); }

private:
    HWND hwnd_;
    HDC dc_;
    HFONT old_;
};

int Margin(HWND hwnd) { return (StyleOf(hwnd) & WS_BORDER) ? 2 : 0; }

// The width text may take: the client area less the margins and the caret.
int TextRoom(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.right - r.left - 2 * Margin(hwnd) - 1;
}

// The character boundary nearest to a client x.
size_t PositionAt(HWND hwnd, int x) {
    EditState& s = StateOf(hwnd);
    const std::string& text = s.buffer.Text();
    FontDC fdc(hwnd);
    int target = x - Margin(hwnd);
    size_t best = s.scroll;
    if (target <= 0) return best;
    for (size_t i = s.scroll + 1; i <= text.size(); ++i) {
        int right = fdc.Width(text, s.scroll, i), left = fdc.Width(text, s.scroll, i - 1);
        if (target < (left + right + 1) / 2) break;
        best = i;
    }
    return best;
}

// Keeps the caret inside the field: scrolls left when it went before the first
// shown character, right when it went past the edge, and back when text after
// the first shown character would fit from further left.
void ScrollToCaret(HWND hwnd) {
    EditState& s = StateOf(hwnd);
    if (!AutoScrolls(hwnd)) {
        s.scroll = 0;
        return;
    }
    const std::string& text = s.buffer.Text();
    size_t caret = s.buffer.Caret();
    FontDC fdc(hwnd);
    int room = TextRoom(hwnd);
    if (caret < s.scroll) s.scroll = caret;
    if (fdc.Width(text, s.scroll, caret) > room) {
        // Back from the caret, as many characters as the field shows.
        size_t first = caret;
        int width = 0;
        while (first > 0 && width + fdc.Width(text, first - 1, first) <= room) {
            --first;
            width += fdc.Width(text, first, first + 1);
        }
        s.scroll = first;
    }
    while (s.scroll > 0 && fdc.Width(text, s.scroll - 1, text.size()) <= room) --s.scroll;
}

// ---- The caret ------------------------------------------------------------------
// The system caret, one pixel wide and as tall as the text, while the field
// has the focus; it blinks by itself.

// The text's top in the client area.
int TextTop(HWND hwnd, const FontDC& fdc) {
    RECT client;
    GetClientRect(hwnd, &client);
    return std::max(0, (client.bottom - fdc.Height()) / 2);
}

void MakeCaret(HWND hwnd) {
    FontDC fdc(hwnd);
    CreateCaret(hwnd, 0, 1, fdc.Height());
}

// Puts the caret before the character it stands at; out of sight when that
// character is scrolled away.
void PlaceCaret(HWND hwnd) {
    EditState& s = StateOf(hwnd);
    if (!s.focused) return;
    FontDC fdc(hwnd);
    const size_t caret = s.buffer.Caret();
    const int x = caret >= s.scroll ? Margin(hwnd) + fdc.Width(s.buffer.Text(), s.scroll, caret) : -1;
    SetCaretPos(x, TextTop(hwnd, fdc));
}

// ---- Changing the text -------------------------------------------------------

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    PlaceCaret(hwnd);
}

// The window manager keeps the window text; the buffer is copied there.
void StoreText(HWND hwnd) {
    const std::string& text = StateOf(hwnd).buffer.Text();
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Changed(HWND hwnd) {
    StateOf(hwnd).modified = true;
    StoreText(hwnd);
    ScrollToCaret(hwnd);
    Redraw(hwnd);
    NotifyParent(hwnd, EN_UPDATE);
    UpdateWindow(hwnd);
    NotifyParent(hwnd, EN_CHANGE);
}

std::string Converted(HWND hwnd, std::string text) {
    LONG style = StyleOf(hwnd);
    if (style & ES_UPPERCASE) text = AsciiUpper(text);
    if (style & ES_LOWERCASE) text = AsciiLower(text);
    return text;
}

void Insert(HWND hwnd, const std::string& raw) {
    EditState& s = StateOf(hwnd);
    std::string text = Converted(hwnd, raw.substr(0, raw.find_first_of("\r\n")));
    EditBuffer::Fits fits;
    if (!AutoScrolls(hwnd)) {
        int room = TextRoom(hwnd);
        fits = [hwnd, room](const std::string& candidate) {
            FontDC fdc(hwnd);
            return fdc.Width(candidate, 0, candidate.size()) <= room;
        };
    }
    std::string before = s.buffer.Text();
    bool refused = false;
    s.buffer.ReplaceSelection(text, s.limit, fits, refused);
    if (s.buffer.Text() != before) Changed(hwnd);
    if (refused) NotifyParent(hwnd, EN_MAXTEXT);
}

void Copy(HWND hwnd) {
    EditState& s = StateOf(hwnd);
    if (s.buffer.HasSelection()) Clipboard() = s.buffer.Selected();
}

void Clear(HWND hwnd) {
    if (StateOf(hwnd).buffer.HasSelection() && StateOf(hwnd).buffer.DeleteForward()) Changed(hwnd);
}

void Cut(HWND hwnd) {
    Copy(hwnd);
    Clear(hwnd);
}

void Paste(HWND hwnd) {
    if (!Clipboard().empty()) Insert(hwnd, Clipboard());
}

// ---- Keys -----------------------------------------------------------------------

void MoveTo(HWND hwnd, size_t position, bool extend) {
    StateOf(hwnd).buffer.MoveCaret(position, extend);
    ScrollToCaret(hwnd);
    Redraw(hwnd);
}

// Where an arrow, Home or End puts the caret. Without Shift an arrow first
// collapses a selection onto its edge in the arrow's direction.
size_t Destination(const EditBuffer& b, WPARAM vk, bool shift, bool ctrl) {
    bool back = vk == VK_LEFT || vk == VK_UP;
    if (vk == VK_HOME) return 0;
    if (vk == VK_END) return b.Text().size();
    if (ctrl) return back ? b.PreviousWord(b.Caret()) : b.NextWord(b.Caret());
    if (b.HasSelection() && !shift) return back ? b.SelStart() : b.SelEnd();
    if (back) return b.Caret() > 0 ? b.Caret() - 1 : 0;
    return b.Caret() + 1;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM vk) {
    bool shift = KeyHeld(VK_SHIFT), ctrl = KeyHeld(VK_CONTROL);
    EditState& s = StateOf(hwnd);
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END: MoveTo(hwnd, Destination(s.buffer, vk, shift, ctrl), shift); break;
    case VK_DELETE:
        if (shift)
            Cut(hwnd);
        else if (s.buffer.DeleteForward())
            Changed(hwnd);
        break;
    case VK_INSERT:
        if (shift) Paste(hwnd);
        if (ctrl) Copy(hwnd);
        break;
    default: break;
    }
    return 0;
}

// Control characters of the clipboard keys; Tab, Enter and Escape are the
// dialog's and are ignored here.
LRESULT OnChar(HWND hwnd, WPARAM ch) {
    switch (ch) {
    case 8:
        if (StateOf(hwnd).buffer.DeleteBackward()) Changed(hwnd);
        return 0;
    case 3: Copy(hwnd); return 0;
    case 24: Cut(hwnd); return 0;
    case 22: Paste(hwnd); return 0;
    default: break;
    }
    if (ch < 32 || ch == 127 || ch > 255) return 0;
    Insert(hwnd, std::string(1, static_cast<char>(ch)));
    return 0;
}

// ---- Mouse ----------------------------------------------------------------------

int MouseX(LPARAM lParam) { return static_cast<int16_t>(LOWORD(lParam)); }

LRESULT OnMouseDown(HWND hwnd, LPARAM lParam) {
    if (!IsWindowEnabled(hwnd)) return 0;
    if (GetFocus() != hwnd) SetFocus(hwnd);
    if (GetFocus() != hwnd) return 0;  // the parent kept the focus elsewhere
    StateOf(hwnd).dragging = true;
    SetCapture(hwnd);
    MoveTo(hwnd, PositionAt(hwnd, MouseX(lParam)), KeyHeld(VK_SHIFT));
    return 0;
}

LRESULT OnMouseMove(HWND hwnd, LPARAM lParam) {
    EditState& s = StateOf(hwnd);
    if (!s.dragging) return 0;
    int x = MouseX(lParam);
    size_t position = PositionAt(hwnd, x);
    // Dragging past an edge of a scrolling field carries the selection on.
    if (AutoScrolls(hwnd) && x < Margin(hwnd) && s.scroll > 0) position = s.scroll - 1;
    if (AutoScrolls(hwnd) && x >= Margin(hwnd) + TextRoom(hwnd)) position = s.buffer.Caret() + 1;
    if (position != s.buffer.Caret()) MoveTo(hwnd, position, true);
    return 0;
}

LRESULT OnMouseUp(HWND hwnd) {
    EditState& s = StateOf(hwnd);
    if (!s.dragging) return 0;
    s.dragging = false;
    ReleaseCapture();
    return 0;
}

LRESULT OnDoubleClick(HWND hwnd, LPARAM lParam) {
    EditState& s = StateOf(hwnd);
    size_t at = PositionAt(hwnd, MouseX(lParam));
    s.buffer.Select(s.buffer.WordStart(at), s.buffer.WordEnd(at));
    ScrollToCaret(hwnd);
    Redraw(hwnd);
    return 0;
}

// ---- Messages of the program ---------------------------------------------------

LRESULT OnSetText(HWND hwnd, LPARAM lParam) {
    EditState& s = StateOf(hwnd);
    const char* text = reinterpret_cast<const char*>(lParam);
    s.buffer.SetText(text ? text : "");
    s.scroll = 0;
    s.modified = false;
    StoreText(hwnd);
    Redraw(hwnd);
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
    return TRUE;
}

LRESULT OnSetSel(HWND hwnd, WPARAM noScroll, LPARAM lParam) {
    EditBuffer& b = StateOf(hwnd).buffer;
    int start = static_cast<int16_t>(LOWORD(lParam)), end = static_cast<int16_t>(HIWORD(lParam));
    size_t length = b.Text().size();
    if (start < 0) {
        b.MoveCaret(b.Caret(), false);
    } else {
        size_t last = end < 0 ? length : static_cast<size_t>(end);
        b.Select(static_cast<size_t>(start), last);
    }
    if (!noScroll) ScrollToCaret(hwnd);
    Redraw(hwnd);
    return TRUE;
}

LRESULT OnLimitText(HWND hwnd, WPARAM limit) {
    StateOf(hwnd).limit = limit ? limit : kNoLimit;
    return 0;
}

LRESULT OnFocus(HWND hwnd, bool gained) {
    EditState& s = StateOf(hwnd);
    s.focused = gained;
    if (!gained && s.dragging) {
        s.dragging = false;
        if (GetCapture() == hwnd) ReleaseCapture();
    }
    if (gained)
        MakeCaret(hwnd);
    else
        DestroyCaret();
    Redraw(hwnd);
    if (gained) ShowCaret(hwnd);
    NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
    return 0;
}

// ---- Drawing ------------------------------------------------------------------

void DrawRun(HDC dc, const FontDC& fdc, const std::string& text, size_t from, size_t to,
             size_t scroll, int left, int top, const RECT& clip) {
    if (to <= from) return;
    int x = left + fdc.Width(text, scroll, from);
    ExtTextOut(dc, x, top, ETO_CLIPPED, &clip, text.data() + from, static_cast<UINT>(to - from),
               nullptr);
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    EditState& s = StateOf(hwnd);
    FontDC fdc(hwnd);
    HFONT old = SelectControlFont(dc, s.font);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, ParentColors(hwnd, dc, CTLCOLOR_EDIT));
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const std::string& text = s.buffer.Text();
    int left = Margin(hwnd);
    int top = TextTop(hwnd, fdc);
    RECT clip{static_cast<int16_t>(left), client.top, static_cast<int16_t>(client.right - left),
              client.bottom};
    bool showSel = s.buffer.HasSelection() && (s.focused || (StyleOf(hwnd) & ES_NOHIDESEL));
    size_t from = std::max(s.scroll, showSel ? s.buffer.SelStart() : text.size());
    size_t to = std::max(from, showSel ? s.buffer.SelEnd() : text.size());
    SetBkMode(dc, TRANSPARENT);
    DrawRun(dc, fdc, text, s.scroll, from, s.scroll, left, top, clip);
    DrawRun(dc, fdc, text, to, text.size(), s.scroll, left, top, clip);
    if (to > from) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        DrawRun(dc, fdc, text, from, to, s.scroll, left, top, clip);
    }
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

LRESULT OnNcCreate(HWND hwnd, LPARAM lParam) {
    EditState* s = kEdits.Create(hwnd);
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    if (s && cs && cs->lpszName) s->buffer.SetText(cs->lpszName);
    return DefWindowProc(hwnd, WM_NCCREATE, 0, lParam);
}

}  // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState& s = StateOf(hwnd);
    switch (message) {
    case WM_NCCREATE: return OnNcCreate(hwnd, lParam);
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;  // painting covers every pixel
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT: return OnSetText(hwnd, lParam);
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam);
    case WM_CHAR: return OnChar(hwnd, wParam);
    case WM_SETFOCUS: return OnFocus(hwnd, true);
    case WM_KILLFOCUS: return OnFocus(hwnd, false);
    case WM_LBUTTONDOWN: return OnMouseDown(hwnd, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, lParam);
    case WM_LBUTTONUP: return OnMouseUp(hwnd);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(hwnd, lParam);
    case WM_CANCELMODE: return OnMouseUp(hwnd);
    case WM_CUT: Cut(hwnd); return 0;
    case WM_COPY: Copy(hwnd); return 0;
    case WM_PASTE: Paste(hwnd); return 0;
    case WM_CLEAR: Clear(hwnd); return 0;
    case EM_GETSEL:
        return MAKELONG(static_cast<WORD>(s.buffer.SelStart()),
                        static_cast<WORD>(s.buffer.SelEnd()));
    case EM_SETSEL: return OnSetSel(hwnd, wParam, lParam);
    case EM_LIMITTEXT: return OnLimitText(hwnd, wParam);
    case EM_GETMODIFY: return s.modified;
    case EM_SETMODIFY: s.modified = wParam != 0; return 0;
    case EM_LINELENGTH: return static_cast<LRESULT>(s.buffer.Text().size());
    case EM_REPLACESEL: {
        const char* text = reinterpret_cast<const char*>(lParam);
        Insert(hwnd, text ? text : "");
        return 0;
    }
    case WM_SETFONT:
        s.font = ParamHandle<HFONT>(wParam);
        ScrollToCaret(hwnd);
        if (s.focused) {  // a caret as tall as the new font's text
            MakeCaret(hwnd);
            PlaceCaret(hwnd);
            ShowCaret(hwnd);
        }
        if (lParam) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return HandleResult(s.font);
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SIZE: ScrollToCaret(hwnd); Redraw(hwnd); return 0;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterEditClass() {
    user::RegisterControlClass({"EDIT", EditProc, CS_DBLCLKS, IDC_IBEAM});
}

}  // namespace platform::controls
