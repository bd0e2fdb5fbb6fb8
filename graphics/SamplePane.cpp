#include "graphics/SamplePane.h"

#include "graphics/DialogUnits.h"
#include "graphics/QevPaintDC.h"

namespace {

RECT MakeSampleRect() {
    RECT rect;
    rect.left = DialogUnitsToPixelsX(5);
    rect.top = DialogUnitsToPixelsY(5);
    rect.right = DialogUnitsToPixelsX(123);
    rect.bottom = DialogUnitsToPixelsY(59);
    return rect;
}

}  // namespace

const RECT SampleRect = MakeSampleRect();

LRESULT SamplePane::HandleMessage() {
    if (message != WM_PAINT) return QevFrame::HandleMessage();
    Paint();
    return 0;
}

void SamplePane::Paint() {
    QevPaintDC dc;
    if (font == 0) {
        // DefWindowProc validates the pane; only the erased background shows.
        QevFrame::HandleMessage();
        return;
    }
    HDC hdc = dc.Begin(handle, nullptr);
    SelectObject(hdc, font);
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    RECT rect = *area;
    // The sample as it stands: an "&" in it is drawn, not taken as a mnemonic.
    DrawText(hdc, text ? text : "", -1, &rect, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}
