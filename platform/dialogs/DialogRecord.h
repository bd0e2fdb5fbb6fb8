// What the dialog manager keeps for each dialog window: its procedure, font,
// default button, the control that had the focus, and how the run ended.
#ifndef GLYVANT_PLATFORM_DIALOGS_DIALOG_RECORD_H
#define GLYVANT_PLATFORM_DIALOGS_DIALOG_RECORD_H

#include <windows.h>

namespace platform::dialogs {

struct DialogRecord {
    DLGPROC proc = nullptr;
    HFONT font = 0;        // DS_SETFONT's font, deleted when the dialog goes
    int baseX = 8, baseY = 16;  // dialog base units
    WORD defId = IDOK;
    HWND savedFocus = 0;   // the control to give the focus back to on activation
    HWND defLook = 0;      // the push button drawn as the default one
    HWND focusSeen = 0;    // the focus and default id the default look was last chosen for
    WORD defIdSeen = 0;
    bool ended = false;
    int result = 0;
};

// The record of a live dialog, or null. It goes away with the window.
DialogRecord* FindDialog(HWND dialog);
// Makes the record for a dialog window being created; its first message binds it.
void SetPendingDialog(const DialogRecord& record);
// Drops a pending record no window took (its creation failed).
void ClearPendingDialog();
// The dialog's record, taking the pending one on its first message; null when
// `dialog` is no live window.
DialogRecord* BindDialog(HWND dialog);

}  // namespace platform::dialogs

#endif
