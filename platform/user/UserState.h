// The window manager's state: the windows and their tree, the classes, the
// active window, the focus, the capture and the queue. One per task.
#ifndef GLYVANT_PLATFORM_USER_USER_STATE_H
#define GLYVANT_PLATFORM_USER_USER_STATE_H

#include <windows.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdi/DeviceContexts.h"
#include "gdi/Surface.h"
#include "host/Host.h"
#include "user/WindowData.h"

namespace platform::user {

using gdi::Box;

struct ClassRecord {
    WNDCLASS wc{};
    std::string name;    // as registered
    bool system = false; // built-in class (BUTTON, EDIT, ...)
    // Its windows stand for another program's (the help engine's): the task's
    // accelerator table never applies to keys meant for them.
    bool otherTask = false;
};

struct Window {
    HWND hwnd = 0;
    std::shared_ptr<ClassRecord> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0, exStyle = 0;
    WORD id = 0;
    HINSTANCE instance = 0;
    HWND parent = 0;  // child windows only
    HWND owner = 0;   // top-level windows created with a parent
    std::vector<HWND> children;  // z-order, top first (creation order)
    std::string text;
    Box rect;    // window rectangle, in the parent's client coordinates (screen for top-level)
    Box client;  // client rectangle, relative to the window rectangle's origin
    bool enabled = true;
    bool visible = false;
    bool iconic = false;
    bool maximized = false;
    bool frameActive = false;
    bool destroying = false;
    Box restore;         // rectangle to return to from iconic or maximized
    Box update;          // client coordinates; empty when nothing waits
    bool updateErase = false;
    bool frameDirty = false;
    std::unique_ptr<gdi::Surface> surface;  // the window's own pixels, window-sized
    std::vector<uint8_t> extra;             // cbWndExtra bytes
    std::vector<HDC> dcs;                   // device contexts handed out and not released
    WindowDataSlots data;                   // the modules' own data for the window (WindowData)
};

// What DefWindowProc's caption drag, border drag and minimize box track.
struct Tracking {
    enum class Mode { None, Move, Size, MinBox, MaxBox } mode = Mode::None;
    HWND window = 0;
    int hit = 0;       // the hit-test code the drag began on
    POINT start{};     // screen point of the button press
    Box startRect;     // window rectangle then
    bool moved = false;
};

struct UserState {
    std::map<HWND, std::unique_ptr<Window>> windows;
    // The same windows by handle value, for Find: a window is looked up
    // hundreds of times a key (the tree walks of painting and composing).
    std::vector<Window*> byHandle;
    std::vector<HWND> topLevels;  // z-order, top first
    HWND lastHandle{0x00FF};      // handles count up from 0x0100
    std::vector<std::shared_ptr<ClassRecord>> classes;
    HWND active = 0;
    HWND focus = 0;
    HWND capture = 0;
    HWND hostInactiveSaved = 0;  // active window when the host window lost the focus
    std::deque<MSG> posted;
    std::deque<host::HostEvent> rawInput;
    std::deque<MSG> input;  // at most one routed input message, waiting
    bool quitPending = false;
    int quitCode = 0;
    int sendDepth = 0;
    bool screenDirty = true;      // the host has yet to be shown the latest screen
    bool screenComposed = false;  // gdi::Screen() shows the windows as they are
    bool changedAll = true;       // the whole screen is to be composed again
    std::vector<Box> changed;     // else the parts of it that are (screen coordinates)
    Box unpresented{};            // what was composed since the host last showed it
    Tracking tracking;
    HWND systemMenu = 0;  // the open system menu's popup window
    HWND titleWindow = 0; // the window whose caption titles the host window
    int cascade = 0;      // next default position slot
    MSG lastMessage{};    // for GetMessagePos/GetMessageTime
    POINT cursor{};
};

UserState& State();

// A live window (not yet past WM_NCDESTROY), or null.
Window* Find(HWND hwnd);
// Enters a new window in the table, and takes one out (null if unknown).
void AddWindow(HWND hwnd, std::unique_ptr<Window> w);
std::unique_ptr<Window> RemoveWindow(HWND hwnd);

// Sibling list a window lives in: its parent's children or the top-level list.
std::vector<HWND>& SiblingsOf(const Window& w);
// The top-level window a window belongs to (itself when it is top-level).
HWND TopLevelOf(HWND hwnd);
// True when `w` is `ancestor` or lies below it.
bool IsInside(HWND ancestor, HWND w);
// Window rectangle in screen coordinates, and the client rectangle likewise.
Box ScreenRect(const Window& w);
Box ClientScreenRect(const Window& w);
// Visible and every ancestor visible.
bool IsShown(const Window& w);

Box UnionBox(const Box& a, const Box& b);
Box OffsetBox(const Box& b, int dx, int dy);
RECT ToRect(const Box& b);
bool BoxContains(const Box& b, int x, int y);

// Delivers a message to the window's procedure at once (traced as "msg").
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Internal showing and activation, without the trace of the public calls.
BOOL ShowWindowInternal(HWND hwnd, int command);
void ActivateWindow(HWND hwnd, int how);
// Chooses the window to activate when `leaving` goes away: its owner, else the
// topmost shown, enabled top-level window; 0 when none.
HWND NextActivationCandidate(HWND leaving);
void BringToTop(HWND hwnd);
// Destroys the top-level windows a window owns.
void DestroyOwnedWindows(HWND owner);
// Host focus moved away from the task's screen, or back to it.
void HostFocusLost();
void HostFocusGained();
// Sets the window rectangle (parent client coordinates), sending WM_NCCALCSIZE,
// WM_SIZE and WM_MOVE as the change needs; sizeType is the WM_SIZE wParam.
void SetGeometry(HWND hwnd, const Box& rect, int sizeType);
// Gives the window a surface of its current size, keeping what fits.
void ResizeSurface(Window& w);
// Marks the whole window (frame and client) for repainting.
void InvalidateAll(Window& w, bool erase);
// Posts without tracing (the window manager's own posts).
void PostInternal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The window manager's own device contexts, kept out of the call trace.
HDC GetWindowDCQuiet(HWND hwnd);
int ReleaseDCQuiet(HWND hwnd, HDC dc);
// Releases the device contexts a window still holds (it is going away).
void ReleaseWindowDCs(Window& w);
// Whether any device context of a window or of the screen is out.
bool AnyDCHeld();
// Something on screen changed: the host must be shown it again, and the
// composed screen is out of date.
void MarkScreenChanged();
// Only `area` (screen coordinates) changed: only it is composed and shown again.
void MarkScreenChanged(const Box& area);
// Composes the screen from the windows' surfaces and hands it to the host.
void ComposeAndPresent();
// Composes the screen, unless it already shows the windows as they are.
// Reading the screen pixel by pixel thus costs one composition, not one a
// pixel.
void ComposeScreenIfStale();
// Gives the host the chance to deliver input for up to timeoutMs.
void PumpHost(int timeoutMs);
// Turns the next raw host event into a routed input message (or consumes it).
bool RouteNextInput();
// The host, opening it when `open` is set; null while none is open.
host::Host* CurrentHost(bool open);
// Makes the offscreen host the task's host, whatever GLYVANT_HOST says.
void UseOffscreenHost();
uint32_t Now();
// Forgets the mouse buttons held and the last click (for a fresh task in tests).
void ResetMouse();
// Destroys every window and empties the queue; no active window, focus,
// capture, drag or key held is left. Classes stay registered.
void ResetWindowManager();

}  // namespace platform::user

#endif
