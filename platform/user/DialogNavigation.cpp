// Moving between the controls of any parent window: tab stops, groups, ids.
#include <algorithm>

#include "UserState.h"

using namespace platform::user;

namespace {

bool Takes(HWND h) {
    Window* w = Find(h);
    return w && w->visible && w->enabled;
}

// The next (or previous) child after `from`, wrapping, that `accept` takes;
// `from` itself when none does.
template <typename Accept>
HWND Step(const std::vector<HWND>& children, HWND from, bool previous, Accept accept) {
    if (children.empty()) return 0;
    int n = static_cast<int>(children.size());
    auto it = std::find(children.begin(), children.end(), from);
    int start = it == children.end() ? (previous ? 0 : n - 1) : static_cast<int>(it - children.begin());
    for (int i = 1; i <= n; ++i) {
        int index = ((start + (previous ? -i : i)) % n + n) % n;
        if (accept(children[index])) return children[index];
    }
    return from;
}

}  // namespace

HWND WINAPI GetNextDlgTabItem(HWND parent, HWND control, BOOL previous) {
    Window* p = Find(parent);
    if (!p) return 0;
    return Step(p->children, control, previous != FALSE, [](HWND h) {
        return Takes(h) && (Find(h)->style & WS_TABSTOP);
    });
}

HWND WINAPI GetNextDlgGroupItem(HWND parent, HWND control, BOOL previous) {
    Window* p = Find(parent);
    if (!p || p->children.empty()) return 0;
    const std::vector<HWND>& kids = p->children;
    auto it = std::find(kids.begin(), kids.end(), control);
    if (it == kids.end()) return 0;
    // The group: from the last WS_GROUP control at or before `control` to
    // the control before the next WS_GROUP one.
    auto first = it;
    while (first != kids.begin() && !(Find(*first)->style & WS_GROUP)) --first;
    auto last = it + 1;
    while (last != kids.end() && !(Find(*last)->style & WS_GROUP)) ++last;
    std::vector<HWND> group(first, last);
    return Step(group, control, previous != FALSE, Takes);
}

HWND WINAPI GetDlgItem(HWND parent, int id) {
    Window* p = Find(parent);
    if (!p) return 0;
    for (HWND h : p->children)
        if (Find(h)->id == static_cast<WORD>(id)) return h;
    return 0;
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? static_cast<int16_t>(w->id) : 0;
}
