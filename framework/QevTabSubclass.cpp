#include "framework/QevTabSubclass.h"

namespace {

const WPARAM kTab = 9;
const WPARAM kCarriageReturn = 13;

}  // namespace

LRESULT QevTabSubclass::HandleMessage() {
    if (message != WM_CHAR) return QevWindow::HandleMessage();
    OnChar(wParam, lParam);
    return 0;
}

void QevTabSubclass::OnChar(WPARAM character, LPARAM /*keyData*/) {
    switch (character) {
    case kTab: {
        const BOOL previous = GetKeyState(VK_SHIFT) < 0 ? 1 : 0;
        SetFocus(GetNextDlgTabItem(parent, handle, previous));
        return;
    }
    case kCarriageReturn:
        // Posted, so that the parent's command handling runs after this
        // message and never inside the control's character handling.
        PostMessage(parent, WM_COMMAND, GetWindowWord(handle, GWW_ID),
                    WindowAndWordParam(handle, EnterCode));
        return;
    default:
        QevWindow::HandleMessage();
        return;
    }
}
