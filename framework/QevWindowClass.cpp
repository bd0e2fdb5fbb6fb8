#include "framework/QevWindowClass.h"

#include <cstring>

#include "framework/QevWindowProcs.h"
#include "support/FormatText.h"

QevWindowClass::QevWindowClass() {
    // The icon is loaded before the cursor.
    icon = LoadIcon(0, IDI_APPLICATION);
    cursor = LoadCursor(0, IDC_ARROW);
}

QevWindowClass::~QevWindowClass() {
    if (handle != 0) Unregister();
}

BOOL QevWindowClass::Register(UINT style, HCURSOR cursor_, HBRUSH brush_, HICON icon_,
                              LPCSTR name_) {
    // "QEV:" and four times four hex digits: 20 characters.
    char generated[NameSize];
    if (!name_) {
        FormatText(generated, "QEV:%04X%04X%04X%04X", unsigned(style),
                   unsigned(HandleValue(cursor_)), unsigned(HandleValue(brush_)),
                   unsigned(HandleValue(icon_)));
        name_ = generated;
    }
    WNDCLASS record = {};
    record.style = style;
    record.lpfnWndProc = QEVFRAMEPROC;
    record.cbClsExtra = 0;
    record.cbWndExtra = 0;
    record.hInstance = GetProgramInstance();
    record.hIcon = icon_;
    record.hCursor = cursor_;
    record.hbrBackground = brush_;
    record.lpszMenuName = nullptr;
    record.lpszClassName = name_;
    return RegisterInfo(record);
}

BOOL QevWindowClass::RegisterInfo(const WNDCLASS& record) {
    // A name that does not fit the buffer would be registered under one name
    // and unregistered under another.
    LPCSTR given = record.lpszClassName;
    if (!given || given[0] == 0 || std::strlen(given) >= NameSize) return 0;
    std::memcpy(name, given, std::strlen(given) + 1);
    WNDCLASS existing;
    if (!GetClassInfo(GetProgramInstance(), name, &existing)) RegisterClass(&record);
    handle = name;
    return 1;
}

void QevWindowClass::Unregister() {
    if (handle == 0) return;
    handle = 0;
    UnregisterClass(name, GetProgramInstance());
}
