// Building the panel's form: its children in dialog units, their font and
// keyboard wrappers, the window's size and place, then the list.
#include "graphics/DialogUnits.h"
#include "graphics/PointSizeToHeight.h"
#include "panel/FontsWindow.h"
#include "panel/PanelIds.h"

namespace {

// The client area in dialog units, and where the window comes up in pixels.
constexpr int16_t ClientWidth = 256;
constexpr int16_t ClientHeight = 176;
constexpr int16_t WindowX = 48, WindowY = 40;

// One child: its text, id, the style bits added to its class's default (or
// the whole style when replaceStyle) and its place in dialog units.
struct ChildPlace {
    LPCSTR text;
    UINT id;
    DWORD addedStyle;
    bool replaceStyle;
    int16_t x, y, width, height;
};

// The children in creation order, which is also their Tab order.
const ChildPlace Children[] = {
    {"&Installed fonts:", 0, 0, false, 6, 5, 128, 8},
    {nullptr, IdFontList, 0, false, 6, 14, 128, 86},
    {"Resource:", 0, 0, false, 140, 14, 110, 8},
    {nullptr, 0, SS_NOPREFIX, false, 140, 23, 110, 8},
    {"Font file:", 0, 0, false, 140, 37, 110, 8},
    {nullptr, 0, SS_NOPREFIX, false, 140, 46, 110, 8},
    {"&Remove", IdRemove, 0, false, 140, 86, 34, 14},
    {"&Help", IdPanelHelp, 0, false, 178, 86, 34, 14},
    {"Close", IdClose, 0, false, 216, 86, 34, 14},
    {"Sample:", 0, 0, false, 6, 106, 128, 8},
    {nullptr, 0, WS_BORDER, true, 6, 115, 244, 56},
};

// The sample is drawn this far in from every side of its pane.
constexpr int16_t SampleMargin = 5;

}  // namespace

LRESULT FontsWindow::OnCreate() {
    QevWindow* const children[] = {&listLabel,    &fontList,   &resourceLabel, &resourceText,
                                   &fileLabel,    &fileText,   &removeButton,  &helpButton,
                                   &closeButton,  &sampleLabel, &samplePane};
    constexpr int childCount = sizeof children / sizeof children[0];
    static_assert(childCount == sizeof Children / sizeof Children[0], "one place per child");
    for (int i = 0; i < childCount; ++i) {
        QevWindow& child = *children[i];
        const ChildPlace& place = Children[i];
        child.text = place.text;
        child.id = place.id;
        child.style = place.replaceStyle ? place.addedStyle : child.style | place.addedStyle;
        child.parent = handle;
        if (&child == &samplePane)
            samplePane.Open();
        else
            child.Create();
        MoveWindow(child.GetHandle(), DialogUnitsToPixelsX(place.x), DialogUnitsToPixelsY(place.y),
                   DialogUnitsToPixelsX(place.width), DialogUnitsToPixelsY(place.height), TRUE);
    }
    // The controls in the system's bold 8-point face, as Glyvant's.
    controlFont.Create("Helv", PointSizeToHeight(8, handle), QevFont::FontBold);
    for (QevWindow* child : children)
        if (child != &samplePane) SendMessage(child->GetHandle(), WM_SETFONT, HandleParam(controlFont.GetHandle()), 1);
    for (QevWindow* control : {static_cast<QevWindow*>(&fontList), static_cast<QevWindow*>(&removeButton),
                               static_cast<QevWindow*>(&helpButton), static_cast<QevWindow*>(&closeButton)})
        tabGroup.Add(control->GetHandle());
    RECT pane;
    GetClientRect(samplePane.GetHandle(), &pane);
    sampleArea = {static_cast<int16_t>(DialogUnitsToPixelsX(SampleMargin)),
                  static_cast<int16_t>(DialogUnitsToPixelsY(SampleMargin)),
                  static_cast<int16_t>(pane.right - DialogUnitsToPixelsX(SampleMargin)),
                  static_cast<int16_t>(pane.bottom - DialogUnitsToPixelsY(SampleMargin))};
    samplePane.area = &sampleArea;
    RECT frame = {0, 0, DialogUnitsToPixelsX(ClientWidth), DialogUnitsToPixelsY(ClientHeight)};
    AdjustWindowRectEx(&frame, GetWindowLong(handle, GWL_STYLE), FALSE, GetWindowLong(handle, GWL_EXSTYLE));
    MoveWindow(handle, WindowX, WindowY, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    FillList(0);
    SetFocus(fontList.GetHandle());
    return 0;
}
