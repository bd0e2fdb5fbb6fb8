// Sending: window procedures called at once, nested as deep as the program
// goes, each delivery recorded in the trace as a "msg" entry.
#include <vector>

#include "trace/TraceLog.h"
#include "ProcedureValues.h"
#include "UserState.h"

namespace platform::user {

LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    trace::Record("msg", {hwnd, static_cast<long>(message),
                          static_cast<long>(wParam), static_cast<long>(lParam)},
                  "", 0);
    WNDPROC proc = w->proc;
    ++State().sendDepth;
    LRESULT result = proc ? proc(hwnd, message, wParam, lParam)
                          : DefWindowProc(hwnd, message, wParam, lParam);
    --State().sendDepth;
    return result;
}

}  // namespace platform::user

using namespace platform::user;

LRESULT WINAPI SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        std::vector<HWND> targets = State().topLevels;
        for (HWND target : targets) Deliver(target, message, wParam, lParam);
        return 0;
    }
    return Deliver(hwnd, message, wParam, lParam);
}

BOOL WINAPI InSendMessage(void) { return State().sendDepth > 0; }

LRESULT WINAPI CallWindowProc(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam,
                              LPARAM lParam) {
    WNDPROC proc = ResolveProcedure(procedure);
    if (!proc) return 0;
    return proc(hwnd, message, wParam, lParam);
}

LRESULT WINAPI CallWindowProc(LONG procedure, HWND hwnd, UINT message, WPARAM wParam,
                              LPARAM lParam) {
    WNDPROC proc = ProcedureFromValue(procedure);
    if (!proc) return 0;
    return proc(hwnd, message, wParam, lParam);
}
