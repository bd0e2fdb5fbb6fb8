// The geometry of the Windows 3.1 frame: border widths, the caption and its
// boxes. AdjustWindowRectEx, WM_NCCALCSIZE, hit testing and the frame
// painter all take their numbers from here, so they cannot disagree.
#ifndef GLYVANT_PLATFORM_USER_FRAME_METRICS_H
#define GLYVANT_PLATFORM_USER_FRAME_METRICS_H

#include <windows.h>

#include "gdi/DeviceContexts.h"

namespace platform::user {

struct FrameLayout {
    int border = 0;      // width of the frame on each side (lines included)
    bool thick = false;  // sizing border
    bool dialog = false; // dialog (modal) frame
    bool caption = false;
    int top = 0;         // distance from the window's top to the client area
    // In window coordinates; empty when the window has no such part.
    gdi::Box captionBar;  // the caption's coloured bar, between the boxes
    gdi::Box sysMenuBox;
    gdi::Box minBox;
    gdi::Box maxBox;
};

// The frame of a window `width` pixels wide with these styles.
FrameLayout LayoutFrame(DWORD style, DWORD exStyle, int width);
// Client rectangle (window coordinates) of a window rectangle.
gdi::Box ClientFromWindow(DWORD style, DWORD exStyle, const gdi::Box& window);
// Hit-test code of a point in window coordinates of a window of this size.
int HitTestFrame(DWORD style, DWORD exStyle, int width, int height, const gdi::Box& client,
                 int x, int y);

// Size of a minimized window (the icon and its title beneath).
constexpr int kIconicWidth = 75;  // SM_CXICONSPACING
constexpr int kIconicHeight = 64;  // the icon, and two lines of title
// The face of icon titles: Windows 3.1's IconTitleFaceName and IconTitleSize.
constexpr char kIconTitleFace[] = "MS Sans Serif";
constexpr int kIconTitlePoints = 8;

}  // namespace platform::user

#endif
