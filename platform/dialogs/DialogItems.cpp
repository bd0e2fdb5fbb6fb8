// The dialog item helpers: messages, texts, numbers and check marks of a
// dialog's controls by id.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "trace/TraceLog.h"

LRESULT WINAPI SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

void WINAPI SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (HWND control = GetDlgItem(dialog, id)) SetWindowText(control, text ? text : "");
}

int WINAPI GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    HWND control = GetDlgItem(dialog, id);
    return control ? GetWindowText(control, buffer, size) : 0;
}

void WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[8];
    if (isSigned)
        std::snprintf(text, sizeof text, "%d", static_cast<int16_t>(value));
    else
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    SetDlgItemText(dialog, id, text);
}

// Leading and trailing blanks are allowed; anything else that is no decimal
// number in the 16-bit range gives 0 and *translated FALSE.
UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated) *translated = FALSE;
    char text[32];
    if (GetDlgItemText(dialog, id, text, sizeof text) <= 0) return 0;
    const char* p = text;
    while (*p == ' ') ++p;
    if (*p == '\0' || (!isSigned && *p == '-')) return 0;
    char* end = nullptr;
    long value = std::strtol(p, &end, 10);
    while (*end == ' ') ++end;
    if (end == p || *end != '\0') return 0;
    if (isSigned ? (value < -32768 || value > 32767) : (value < 0 || value > 65535)) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

void WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

// The host has no speaker for us; the beep is seen in the trace.
void WINAPI MessageBeep(UINT type) {
    platform::trace::Record("MessageBeep", {static_cast<long>(type)}, "", 0);
}
