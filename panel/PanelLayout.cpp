// Building the panel's form: its children in dialog units, their font and
// keyboard wrappers, the window's size and place, then the list.
#include "graphics/ChildForm.h"
#include "graphics/DialogUnits.h"
#include "graphics/PointSizeToHeight.h"
#include "panel/FontsWindow.h"
#include "panel/PanelIds.h"

namespace {

// The client area in dialog units, and where the window comes up in pixels.
constexpr int16_t ClientWidth = 256;
constexpr int16_t ClientHeight = 176;
constexpr int16_t WindowX = 48, WindowY = 40;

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
    // The controls in the system's bold 8-point face, as Glyvant's; the
    // sample pane is a frame, opened.
    controlFont.Create("Helv", PointSizeToHeight(8, handle), QevFont::FontBold);
    BuildChildForm(children, Children, handle, &samplePane, controlFont.GetHandle());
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
