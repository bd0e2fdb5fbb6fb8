// A window object for an existing control whose window procedure it has
// replaced with QEVSUBCLASSPROC: the control's messages reach this object's
// HandleMessage first and go on to the replaced procedure as DefaultProc.
#ifndef GLYVANT_FRAMEWORK_QEV_SUBCLASS_H
#define GLYVANT_FRAMEWORK_QEV_SUBCLASS_H

#include <windows.h>

#include "framework/QevWindow.h"

class QevSubclass : public QevWindow {
public:
    int16_t longIndex = GWL_WNDPROC;  // the SetWindowLong index used by Attach
    LONG previousProc = 0;           // the procedure Attach replaced

    // Not attached.
    QevSubclass();
    // Destroys a control still attached, as the window base does; the
    // control's procedure is given back first, so that its last messages
    // reach that procedure and not DefWindowProc.
    ~QevSubclass() override;
    // Passes the current message to the replaced procedure and returns its
    // result.
    LRESULT DefaultProc() override;

    // Takes over the control's procedure at index (GWL_WNDPROC), detaching
    // from any previous control first. 1 when attached; 0, attaching nothing,
    // when another wrapper holds the control or the subclass registry has no
    // free slot.
    BOOL Attach(HWND control, int16_t index);
    // Gives the control its procedure back and forgets it; nothing when not
    // attached.
    void Detach();
};

#endif
