#include "framework/QevSubclass.h"

#include "framework/QevWindowProcs.h"
#include "framework/QevWindowRegistry.h"

QevSubclass::QevSubclass() = default;

QevSubclass::~QevSubclass() {
    // The window base destroys the control; let its own procedure see that.
    const HWND control = handle;
    Detach();
    handle = control;
}

LRESULT QevSubclass::DefaultProc() {
    return CallWindowProc(previousProc, handle, message, wParam, lParam);
}

BOOL QevSubclass::Attach(HWND control, int16_t index) {
    Detach();
    longIndex = index;
    handle = control;
    parent = GetParent(control);
    // Registered before the procedure is installed, so that the first message
    // through QEVSUBCLASSPROC already finds this object. A control another
    // wrapper holds is refused: its replaced procedure would be
    // QEVSUBCLASSPROC itself, which would call itself without end. With the
    // registry full the procedure would know no object: the control is left
    // alone then too.
    if (subclassRegistry.map.Find(control) || !subclassRegistry.Insert(control, this)) {
        handle = 0;
        return 0;
    }
    previousProc = SetWindowLong(control, longIndex, QEVSUBCLASSPROC);
    return 1;
}

void QevSubclass::Detach() {
    if (handle == 0) return;
    SetWindowLong(handle, longIndex, previousProc);
    subclassRegistry.Remove(handle);
    handle = 0;
}
