// The window tree: lookup of live windows, parents, siblings and rectangles.
#include <algorithm>

#include "UserState.h"

namespace platform::user {

UserState& State() {
    static UserState state;
    return state;
}

Window* Find(HWND hwnd) {
    const std::vector<Window*>& byHandle = State().byHandle;
    size_t at = HandleValue(hwnd);
    return at < byHandle.size() ? byHandle[at] : nullptr;
}

void AddWindow(HWND hwnd, std::unique_ptr<Window> w) {
    UserState& s = State();
    size_t at = HandleValue(hwnd);
    if (at >= s.byHandle.size()) s.byHandle.resize(at + 1, nullptr);
    s.byHandle[at] = w.get();
    s.windows[hwnd] = std::move(w);
}

std::unique_ptr<Window> RemoveWindow(HWND hwnd) {
    UserState& s = State();
    auto it = s.windows.find(hwnd);
    if (it == s.windows.end()) return nullptr;
    std::unique_ptr<Window> gone = std::move(it->second);
    s.windows.erase(it);
    s.byHandle[HandleValue(hwnd)] = nullptr;
    return gone;
}

std::vector<HWND>& SiblingsOf(const Window& w) {
    if (Window* parent = Find(w.parent)) return parent->children;
    return State().topLevels;
}

HWND TopLevelOf(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && w->parent) w = Find(w->parent);
    return w ? w->hwnd : 0;
}

bool IsInside(HWND ancestor, HWND hwnd) {
    if (ancestor == 0) return false;
    for (Window* w = Find(hwnd); w; w = Find(w->parent))
        if (w->hwnd == ancestor) return true;
    return false;
}

Box OffsetBox(const Box& b, int dx, int dy) {
    return Box{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

Box ScreenRect(const Window& w) {
    Box r = w.rect;
    if (Window* parent = Find(w.parent)) {
        Box pc = ClientScreenRect(*parent);
        r = OffsetBox(r, pc.left, pc.top);
    }
    return r;
}

Box ClientScreenRect(const Window& w) {
    Box r = ScreenRect(w);
    return OffsetBox(w.client, r.left, r.top);
}

bool IsShown(const Window& w) {
    for (const Window* p = &w; p; p = Find(p->parent))
        if (!p->visible) return false;
    return true;
}

Box UnionBox(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

RECT ToRect(const Box& b) {
    return RECT{static_cast<int16_t>(b.left), static_cast<int16_t>(b.top),
                static_cast<int16_t>(b.right), static_cast<int16_t>(b.bottom)};
}

bool BoxContains(const Box& b, int x, int y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

void BringToTop(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    std::vector<HWND>& siblings = SiblingsOf(*w);
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end()) return;
    siblings.erase(it);
    siblings.insert(siblings.begin(), hwnd);
    if (!w->parent) {
        // Owned windows stay above their owner.
        std::vector<HWND> owned;
        for (HWND other : State().topLevels)
            if (Window* o = Find(other); o && o->owner == hwnd) owned.push_back(other);
        for (auto o = owned.rbegin(); o != owned.rend(); ++o) BringToTop(*o);
    }
    MarkScreenChanged();
}

}  // namespace platform::user

// ---- Tree queries of the API ----------------------------------------------------
using namespace platform::user;

BOOL WINAPI IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

HWND WINAPI GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    return w->parent ? w->parent : w->owner;
}

BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !Find(parent) || hwnd == parent) return FALSE;
    for (Window* p = Find(w->parent); p; p = Find(p->parent))
        if (p->hwnd == parent) return TRUE;
    return FALSE;
}

HWND WINAPI GetDesktopWindow(void) { return 0; }

HWND WINAPI GetTopWindow(HWND parent) {
    if (parent == 0) return State().topLevels.empty() ? 0 : State().topLevels.front();
    Window* w = Find(parent);
    return (w && !w->children.empty()) ? w->children.front() : 0;
}

HWND WINAPI GetWindow(HWND hwnd, UINT relation) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    std::vector<HWND>& siblings = SiblingsOf(*w);
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end()) return 0;
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return (it + 1 == siblings.end()) ? 0 : *(it + 1);
    case GW_HWNDPREV: return (it == siblings.begin()) ? 0 : *(it - 1);
    default: return 0;
    }
}

HWND WINAPI SetParent(HWND child, HWND newParent) {
    Window* w = Find(child);
    Window* p = Find(newParent);
    if (!w || (newParent && !p) || IsInside(child, newParent)) return 0;
    HWND old = w->parent;
    std::vector<HWND>& from = SiblingsOf(*w);
    from.erase(std::remove(from.begin(), from.end(), child), from.end());
    w->parent = newParent;
    if (p)
        p->children.push_back(child);
    else
        State().topLevels.insert(State().topLevels.begin(), child);
    MarkScreenChanged();
    return old;
}
