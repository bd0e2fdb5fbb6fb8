#include "DialogRecord.h"

#include "user/WindowData.h"

namespace platform::dialogs {

namespace {

const user::WindowData<DialogRecord> kRecords;

// The record for the dialog window CreateWindowEx is making right now.
DialogRecord pending;
bool hasPending = false;

}  // namespace

DialogRecord* FindDialog(HWND dialog) { return kRecords.Get(dialog); }

void SetPendingDialog(const DialogRecord& record) {
    pending = record;
    hasPending = true;
}

void ClearPendingDialog() { hasPending = false; }

DialogRecord* BindDialog(HWND dialog) {
    if (DialogRecord* r = FindDialog(dialog)) return r;
    DialogRecord* r = kRecords.Create(dialog);
    if (r && hasPending) *r = pending;
    if (r) hasPending = false;
    return r;
}

}  // namespace platform::dialogs
