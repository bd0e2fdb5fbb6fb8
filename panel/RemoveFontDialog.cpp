#include "panel/RemoveFontDialog.h"

#include "panel/PanelIds.h"

RemoveFontDialog::RemoveFontDialog() { className = "RemoveFont"; }

RemoveFontDialog::~RemoveFontDialog() = default;

LRESULT RemoveFontDialog::HandleMessage() {
    if (message == WM_INITDIALOG) {
        const std::string question = "Remove the font " + fontName + "?";
        SetDlgItemText(handle, REMOVE_QUESTION, question.c_str());
        CheckDlgButton(handle, REMOVE_DELETE_FILE, 0);
        SetFocus(GetDlgItem(handle, IDYES));
        return 0;  // the focus is set: Yes, the default
    }
    if (message == WM_COMMAND && (wParam == IDYES || wParam == IDNO || wParam == IDCANCEL)) {
        yes = wParam == IDYES;
        deleteFile = yes && IsDlgButtonChecked(handle, REMOVE_DELETE_FILE) == 1;
        Finish(static_cast<int>(wParam));
        return 0;
    }
    return QevDialog::HandleMessage();
}
