// Message filter hooks: a chain of procedures, newest first, that the system's
// modal loops offer each message to before handling it.
#include <windows.h>

#include <cstddef>
#include <vector>

namespace {

struct Hook {
    HHOOK handle;
    HOOKPROC proc;
};

std::vector<Hook>& Chain() {
    static std::vector<Hook> chain;  // newest last; called from the back
    return chain;
}

HHOOK NextHandle() {
    static WORD last = 0;
    last = static_cast<WORD>(last == 0xFFFF ? 1 : last + 1);
    return HHOOK(last);
}

// The position of a hook in the chain, or -1.
long Position(HHOOK hook) {
    const auto& chain = Chain();
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (chain[i].handle == hook) return static_cast<long>(i);
    return -1;
}

// Calls the hook just below position `from`; it goes on down the chain
// itself through CallNextHookEx. 0 when there is none.
LRESULT CallFrom(long from, int code, WPARAM wParam, LPARAM lParam) {
    if (from <= 0 || from > static_cast<long>(Chain().size())) return 0;
    return Chain()[static_cast<std::size_t>(from - 1)].proc(code, wParam, lParam);
}

}  // namespace

HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, HTASK) {
    if (idHook != WH_MSGFILTER || proc == nullptr) return 0;
    HHOOK handle = NextHandle();
    Chain().push_back({handle, proc});
    return handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook) {
    long at = Position(hook);
    if (at < 0) return FALSE;
    Chain().erase(Chain().begin() + at);
    return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    long at = Position(hook);
    return at < 0 ? 0 : CallFrom(at, code, wParam, lParam);
}

BOOL WINAPI CallMsgFilter(MSG* msg, int code) {
    if (msg == nullptr) return FALSE;
    return CallFrom(static_cast<long>(Chain().size()), code, 0, reinterpret_cast<LPARAM>(msg)) != 0;
}
