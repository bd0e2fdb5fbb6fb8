// Windows (USER): message filter hooks, through which a program sees the
// messages of the system's own modal loops (dialog boxes, message boxes)
// before they are handled. Included by win_user.h; do not include directly.
#ifndef GLYVANT_PLATFORM_WIN_HOOKS_H
#define GLYVANT_PLATFORM_WIN_HOOKS_H

typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

#define WH_MSGFILTER (-1)

// The code a message filter receives: which modal loop the message is in.
#define MSGF_DIALOGBOX 0
#define MSGF_MESSAGEBOX 1

// Installs proc at the head of the WH_MSGFILTER chain; the hook's handle, 0
// for any other hook kind. The proc gets the loop's code and, in lParam, the
// MSG; a nonzero result means it handled the message, which then goes no
// further. instance and task are not used.
HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE instance, HTASK task);
BOOL WINAPI UnhookWindowsHookEx(HHOOK hook);
// Passes a message on to the hooks installed before hook; 0 when there are none.
LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// Runs the filter chain on msg; TRUE when a hook handled it.
BOOL WINAPI CallMsgFilter(MSG* msg, int code);

#endif
