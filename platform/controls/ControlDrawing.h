// What BUTTON, EDIT and STATIC share: the parent's colours (WM_CTLCOLOR), the
// control's font, notifications to the parent, the 3-D button face and the
// redrawing of a control that shows its window text.
#ifndef GLYVANT_PLATFORM_CONTROLS_CONTROL_DRAWING_H
#define GLYVANT_PLATFORM_CONTROLS_CONTROL_DRAWING_H

#include <windows.h>

namespace platform::controls {

// Asks the parent for the colours of a control (WM_CTLCOLOR with the control
// and its type); sets the DC's text and background colours and returns the
// background brush. A parent that answers 0 gets the window colours.
HBRUSH ParentColors(HWND control, HDC dc, int ctlType);

// Sends WM_COMMAND to the parent: the id in wParam, the control's handle in the
// low word and the notification code in the high word of lParam.
void NotifyParent(HWND control, WORD code);

// Selects the control's font, or the system font when it has none (0); returns
// the font that was selected before.
HFONT SelectControlFont(HDC dc, HFONT font);

// Fills a rectangle with a system colour.
void FillSysColor(HDC dc, const RECT& r, int colorIndex);
void FillBox(HDC dc, int left, int top, int right, int bottom, int colorIndex);

// A push button's frame and face as Windows 3.1 drew it: a black frame with
// the corner pixels left out (two pixels thick for the default button), a
// white highlight at the top and left and a two-pixel shadow at the bottom and
// right; pressed, a one-pixel shadow at the top and left only. Returns the
// face's rectangle, where the text goes.
RECT DrawButtonFrame(HDC dc, const RECT& r, bool isDefault, bool pressed);

// The text colour of a control: grey when the control is disabled.
COLORREF TextColorFor(HWND control, int normalIndex);

// True while a key is held (the shift keys for selecting).
bool KeyHeld(int vk);

// WM_SETFONT for a control that keeps its font in `slot`: stores it and
// redraws when lParam asks to.
LRESULT StoreFont(HWND control, HFONT& slot, WPARAM font, LPARAM redraw);
// What a control that draws its window text leaves to this: WM_SETTEXT
// stores the text and WM_ENABLE changes its colour, both redrawing the
// control; the rest is DefWindowProc's.
LRESULT LabelDefault(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls

#endif
