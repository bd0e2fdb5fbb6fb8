#include "HelpWindow.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "HelpLayout.h"
#include "user/ControlClass.h"

namespace platform::help {
namespace {

constexpr char kFrameClass[] = "HelpFrame";
constexpr char kViewClass[] = "HelpTopic";
constexpr COLORREF kLinkColor = RGB(0, 128, 0);  // jumps are green and underlined
constexpr int kBarHeight = 30;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 22;

enum ButtonId { kContents = 1, kBack = 2 };

// The buttons of the bar, left to right.
struct BarButton {
    int id;
    const char* text;
};
constexpr BarButton kButtons[] = {{kContents, "&Contents"}, {kBack, "&Back"}};

// A place in the help file to return to.
struct Visit {
    int topic;
    int scroll;
};

struct Viewer {
    HelpDocument doc;
    int topic = 0;
    int scroll = 0;     // pixels of the topic above the view
    int focusLink = -1;  // the link Tab selected, -1 for none
    std::vector<Visit> history;
    TopicLayout layout;
    HelpFonts fonts{};
    HFONT buttonFont = 0;  // the buttons' labels, as the system's dialogs label theirs
    HWND frame = 0, view = 0;
    HWND buttons[2] = {0, 0};
};

std::unique_ptr<Viewer>& TheViewer() {
    static std::unique_ptr<Viewer> viewer;
    return viewer;
}

Viewer* Live() {
    Viewer* v = TheViewer().get();
    return v && IsWindow(v->frame) ? v : nullptr;
}

int ViewHeight(const Viewer& v) {
    RECT r;
    GetClientRect(v.view, &r);
    return r.bottom - r.top;
}

int MaxScroll(const Viewer& v) { return std::max(0, v.layout.height - ViewHeight(v)); }

void ScrollTo(Viewer& v, int pos) {
    v.scroll = std::clamp(pos, 0, MaxScroll(v));
    SetScrollRange(v.view, SB_VERT, 0, MaxScroll(v), FALSE);
    SetScrollPos(v.view, SB_VERT, v.scroll, TRUE);
    InvalidateRect(v.view, nullptr, FALSE);
}

void LayOut(Viewer& v) {
    RECT r;
    GetClientRect(v.view, &r);
    HDC dc = GetDC(v.view);
    v.layout = LayOutTopic(dc, v.fonts, v.doc.topics[v.topic], r.right - r.left);
    ReleaseDC(v.view, dc);
    ScrollTo(v, v.scroll);
}

void Go(Viewer& v, int topic, int scroll) {
    v.topic = std::clamp(topic, 0, static_cast<int>(v.doc.topics.size()) - 1);
    v.scroll = scroll;
    v.focusLink = -1;
    SetWindowText(v.view, v.doc.topics[v.topic].title.c_str());  // names the topic shown
    LayOut(v);
    EnableWindow(v.buttons[1], !v.history.empty());
}

void Follow(Viewer& v, const std::string& target) {
    int topic = v.doc.Find(target);
    if (topic < 0) return;
    v.history.push_back({v.topic, v.scroll});
    Go(v, topic, 0);
}

void Back(Viewer& v) {
    if (v.history.empty()) return MessageBeep(0);
    Visit last = v.history.back();
    v.history.pop_back();
    Go(v, last.topic, last.scroll);
}

void Contents(Viewer& v) {
    if (v.topic == 0) return ScrollTo(v, 0);
    v.history.push_back({v.topic, v.scroll});
    Go(v, 0, 0);
}

// Scrolls just enough for the link's first line to be seen.
void Reveal(Viewer& v, int link) {
    if (v.layout.links[link].rects.empty()) return;
    const Box& r = v.layout.links[link].rects.front();
    if (r.top < v.scroll) ScrollTo(v, r.top - kMargin);
    else if (r.bottom > v.scroll + ViewHeight(v)) ScrollTo(v, r.bottom + kMargin - ViewHeight(v));
}

void TabLink(Viewer& v, bool backwards) {
    const int count = static_cast<int>(v.layout.links.size());
    if (count == 0) return;
    if (v.focusLink < 0) v.focusLink = backwards ? count - 1 : 0;
    else v.focusLink = (v.focusLink + (backwards ? count - 1 : 1)) % count;
    Reveal(v, v.focusLink);
    InvalidateRect(v.view, nullptr, FALSE);
}

// ---- The topic view ----------------------------------------------------------------

void PaintPiece(HDC dc, const Viewer& v, const Piece& p) {
    if (p.bulletSize > 0) {
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
        const int y = p.y - v.scroll;
        Rectangle(dc, p.x, y, p.x + p.bulletSize, y + p.bulletSize);
        SelectObject(dc, oldBrush);
        return;
    }
    SelectObject(dc, p.title ? v.fonts.title : v.fonts.body);
    SetTextColor(dc, p.link >= 0 ? kLinkColor : GetSysColor(COLOR_WINDOWTEXT));
    TextOut(dc, p.x, p.y - v.scroll, p.text.c_str(), static_cast<int>(p.text.size()));
}

void PaintLinks(HDC dc, const Viewer& v) {
    HPEN pen = CreatePen(PS_SOLID, 1, kLinkColor);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    for (size_t i = 0; i < v.layout.links.size(); ++i)
        for (const Box& b : v.layout.links[i].rects) {
            const int top = b.top - v.scroll, bottom = b.bottom - v.scroll;
            if (bottom < 0 || top > 0x7FFF) continue;
            RECT r{static_cast<int16_t>(b.left), static_cast<int16_t>(top),
                   static_cast<int16_t>(b.right), static_cast<int16_t>(bottom)};
            MoveTo(dc, r.left, r.bottom - 1);
            LineTo(dc, r.right, r.bottom - 1);
            if (static_cast<int>(i) == v.focusLink) InvertRect(dc, &r);
        }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void PaintView(HWND hwnd, const Viewer& v) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &client, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, v.fonts.body);
    const int height = ViewHeight(v);
    for (const Piece& p : v.layout.pieces)
        if (p.y + 2 * v.layout.lineHeight >= v.scroll && p.y <= v.scroll + height) PaintPiece(dc, v, p);
    PaintLinks(dc, v);
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

void ScrollKey(Viewer& v, int key) {
    const int line = v.layout.lineHeight;
    const int page = std::max(line, ViewHeight(v) - line);
    struct Step {
        int key;
        int delta;
    };
    const Step steps[] = {{VK_UP, -line}, {VK_DOWN, line}, {VK_PRIOR, -page}, {VK_NEXT, page}};
    for (const Step& s : steps)
        if (s.key == key) ScrollTo(v, v.scroll + s.delta);
    if (key == VK_HOME) ScrollTo(v, 0);
    if (key == VK_END) ScrollTo(v, MaxScroll(v));
}

bool KeyDown(Viewer& v, int key) {
    switch (key) {
    case VK_TAB: TabLink(v, GetKeyState(VK_SHIFT) < 0); return true;
    case VK_RETURN:
        if (v.focusLink >= 0) Follow(v, v.layout.links[v.focusLink].target);
        return true;
    case VK_BACK: Back(v); return true;
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
        ScrollKey(v, key);
        return true;
    default: return false;
    }
}

void ScrollBarCode(Viewer& v, int code, int thumb) {
    const int line = v.layout.lineHeight;
    const int page = std::max(line, ViewHeight(v) - line);
    switch (code) {
    case SB_LINEUP: ScrollTo(v, v.scroll - line); break;
    case SB_LINEDOWN: ScrollTo(v, v.scroll + line); break;
    case SB_PAGEUP: ScrollTo(v, v.scroll - page); break;
    case SB_PAGEDOWN: ScrollTo(v, v.scroll + page); break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: ScrollTo(v, thumb); break;
    case SB_TOP: ScrollTo(v, 0); break;
    case SB_BOTTOM: ScrollTo(v, MaxScroll(v)); break;
    default: break;
    }
}

void Click(Viewer& v, int x, int y) {
    SetFocus(v.view);
    y += v.scroll;
    for (const LinkSpot& link : v.layout.links)
        for (const Box& r : link.rects)
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
                return Follow(v, link.target);
}

// The bar's mnemonics work from the topic view, as in the help of Windows.
bool Mnemonic(Viewer& v, int ch) {
    if (ch == 'c' || ch == 'C') return Contents(v), true;
    if ((ch == 'b' || ch == 'B') && IsWindowEnabled(v.buttons[1])) return Back(v), true;
    return false;
}

LRESULT CALLBACK ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Viewer* v = TheViewer().get();
    if (!v || v->view != hwnd) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: PaintView(hwnd, *v); return 0;
    case WM_ERASEBKGND: return 1;  // painting covers every pixel
    case WM_SIZE: LayOut(*v); return 0;
    case WM_KEYDOWN:
        if (KeyDown(*v, static_cast<int>(wParam))) return 0;
        break;
    case WM_SYSCHAR:
        if (Mnemonic(*v, static_cast<int>(wParam))) return 0;
        break;
    case WM_LBUTTONDOWN:
        Click(*v, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_VSCROLL:
        ScrollBarCode(*v, static_cast<int>(wParam), static_cast<short>(LOWORD(lParam)));
        return 0;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// ---- The frame ---------------------------------------------------------------------------

void CreateChildren(HWND frame, Viewer& v) {
    v.frame = frame;
    v.fonts.title = CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
    v.fonts.body = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
    // 8-point bold Helv, the face of the other buttons of the system.
    v.buttonFont = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
    int x = 6;
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        v.buttons[i] = CreateWindowEx(0, "BUTTON", kButtons[i].text,
                                      WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x,
                                      (kBarHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight,
                                      frame, static_cast<HMENU>(kButtons[i].id), 0, nullptr);
        SendMessage(v.buttons[i], WM_SETFONT, HandleParam(v.buttonFont), FALSE);
        x += kButtonWidth + 4;
    }
    v.view = CreateWindowEx(0, kViewClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 0,
                            kBarHeight, 10, 10, frame, static_cast<HMENU>(100), 0, nullptr);
}

void SizeChildren(Viewer& v) {
    RECT r;
    GetClientRect(v.frame, &r);
    MoveWindow(v.view, 0, kBarHeight, r.right, std::max(1L, static_cast<long>(r.bottom - kBarHeight)),
               TRUE);
}

void Command(Viewer& v, int id) {
    if (id == kContents) Contents(v);
    if (id == kBack) Back(v);
    SetFocus(v.view);  // keys keep working in the topic after a button is pressed
}

void Release(Viewer& v) {
    DeleteObject(v.fonts.title);
    DeleteObject(v.fonts.body);
    DeleteObject(v.buttonFont);
    v.fonts = {};
    v.buttonFont = 0;
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Viewer* v = TheViewer().get();
    if (!v) return DefWindowProc(hwnd, message, wParam, lParam);
    if (message == WM_CREATE) return CreateChildren(hwnd, *v), 0;
    if (v->frame != hwnd) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SIZE: SizeChildren(*v); break;
    case WM_SETFOCUS: SetFocus(v->view); return 0;
    case WM_COMMAND: Command(*v, static_cast<int>(wParam)); return 0;
    case WM_DESTROY: Release(*v); break;
    case WM_NCDESTROY: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        TheViewer().reset();
        return r;
    }
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterClasses() {
    user::ControlClass frame{kFrameClass, FrameProc, 0, IDC_ARROW, COLOR_BTNFACE};
    frame.otherTask = true;  // help ran as a program of its own
    user::RegisterControlClass(frame);
    user::RegisterControlClass({kViewClass, ViewProc});
}

const char* TitleOf(const HelpDocument& doc) { return doc.title.empty() ? "Help" : doc.title.c_str(); }

bool Create(HelpDocument document) {
    RegisterClasses();
    TheViewer() = std::make_unique<Viewer>();
    TheViewer()->doc = std::move(document);
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    HWND frame = CreateWindowEx(0, kFrameClass, TitleOf(TheViewer()->doc), WS_OVERLAPPEDWINDOW,
                                cx / 3, 16, cx * 2 / 3 - 16, cy * 3 / 4, 0, 0, 0, nullptr);
    if (!frame || !TheViewer() || !TheViewer()->view) {  // a window could not be made
        if (frame) DestroyWindow(frame);
        TheViewer().reset();
        return false;
    }
    return true;
}

}  // namespace

bool ShowHelp(HelpDocument document, int topic) {
    Viewer* v = Live();
    if (!v) {
        TheViewer().reset();
        if (!Create(std::move(document))) return false;
        v = TheViewer().get();
    } else {
        v->doc = std::move(document);
        SetWindowText(v->frame, TitleOf(v->doc));
    }
    v->history.clear();
    Go(*v, topic, 0);
    ShowWindow(v->frame, IsIconic(v->frame) ? SW_RESTORE : SW_SHOW);
    BringWindowToTop(v->frame);
    SetActiveWindow(v->frame);
    SetFocus(v->view);
    return true;
}

void CloseHelp() {
    if (Viewer* v = Live()) DestroyWindow(v->frame);
    TheViewer().reset();
}

HWND HelpWindow() {
    Viewer* v = Live();
    return v ? v->frame : 0;
}

}  // namespace platform::help
