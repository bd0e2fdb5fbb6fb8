#include "dialogs/DialogRecord.h"

#include <map>

namespace platform::dialogs {

namespace {

std::map<HWND, DialogRecord>& Records() {
    static std::map<HWND, DialogRecord> records;
    return records;
}

// The record for the dialog window CreateWindowEx is making right now.
DialogRecord pending;
bool hasPending = false;

}  // namespace

DialogRecord* FindDialog(HWND dialog) {
    auto it = Records().find(dialog);
    return it == Records().end() ? nullptr : &it->second;
}

void SetPendingDialog(const DialogRecord& record) {
    pending = record;
    hasPending = true;
}

void ClearPendingDialog() { hasPending = false; }

DialogRecord* BindDialog(HWND dialog) {
    if (DialogRecord* r = FindDialog(dialog)) return r;
    DialogRecord& r = Records()[dialog];
    if (hasPending) r = pending;
    hasPending = false;
    return &r;
}

void ForgetDialog(HWND dialog) { Records().erase(dialog); }

}  // namespace platform::dialogs
