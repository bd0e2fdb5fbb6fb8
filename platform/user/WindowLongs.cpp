// Window longs and words: the procedure, styles, id, parent, instance and the
// window's extra bytes.
#include <cstring>

#include "trace/TraceLog.h"
#include "ProcedureValues.h"
#include "UserState.h"

using namespace platform::user;
namespace trace = platform::trace;

namespace {

// The style as the window reports it: WS_VISIBLE says whether it is shown,
// which the window manager keeps apart from the other bits.
DWORD StyleWithVisibility(const Window& w) {
    return w.visible ? (w.style | WS_VISIBLE) : (w.style & ~WS_VISIBLE);
}

// Extra bytes at a non-negative offset; false when the range lies outside.
bool ExtraRange(Window& w, int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) + size <= w.extra.size();
}

}  // namespace

LONG WINAPI GetWindowLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC: return ProcedureValue(w->proc);
    case GWL_STYLE: return static_cast<LONG>(StyleWithVisibility(*w));
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    default: break;
    }
    LONG value = 0;
    if (ExtraRange(*w, index, sizeof value)) std::memcpy(&value, &w->extra[index], sizeof value);
    return value;
}

LONG WINAPI SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = Find(hwnd);
    LONG previous = 0;
    if (w) {
        switch (index) {
        case GWL_WNDPROC: {
            WNDPROC proc = ProcedureFromValue(value);
            previous = ProcedureValue(w->proc);
            if (proc) w->proc = proc;
            else previous = 0;
            break;
        }
        case GWL_STYLE:
            // Visibility itself changes only through showing and hiding.
            previous = static_cast<LONG>(StyleWithVisibility(*w));
            w->style = static_cast<DWORD>(value) & ~WS_VISIBLE;
            break;
        case GWL_EXSTYLE:
            previous = static_cast<LONG>(w->exStyle);
            w->exStyle = static_cast<DWORD>(value);
            break;
        default:
            if (ExtraRange(*w, index, sizeof value)) {
                std::memcpy(&previous, &w->extra[index], sizeof previous);
                std::memcpy(&w->extra[index], &value, sizeof value);
            }
            break;
        }
    }
    trace::Record("SetWindowLong", {hwnd, index, static_cast<long>(value)}, "",
                  previous);
    return previous;
}

LONG WINAPI SetWindowLong(HWND hwnd, int index, WNDPROC procedure) {
    return SetWindowLong(hwnd, index, ProcedureValue(procedure));
}

WORD WINAPI GetWindowWord(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWW_ID: return w->id;
    case GWW_HWNDPARENT: return HandleValue(w->parent ? w->parent : w->owner);
    case GWW_HINSTANCE: return HandleValue(w->instance);
    default: break;
    }
    WORD value = 0;
    if (ExtraRange(*w, index, sizeof value)) std::memcpy(&value, &w->extra[index], sizeof value);
    return value;
}

WORD WINAPI SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    WORD previous = 0;
    switch (index) {
    case GWW_ID: previous = w->id; w->id = value; break;
    case GWW_HINSTANCE: previous = HandleValue(w->instance); w->instance = HINSTANCE(value); break;
    case GWW_HWNDPARENT: previous = HandleValue(w->parent ? w->parent : w->owner); break;
    default:
        if (ExtraRange(*w, index, sizeof value)) {
            std::memcpy(&previous, &w->extra[index], sizeof previous);
            std::memcpy(&w->extra[index], &value, sizeof value);
        }
        break;
    }
    return previous;
}
