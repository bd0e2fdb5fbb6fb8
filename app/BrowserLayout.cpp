// Building the main window's form: the seventeen children, their font,
// keyboard wrappers and places, then the first state from the settings.
#include "app/BrowserWindow.h"
#include "app/CommandIds.h"
#include "graphics/ChildForm.h"
#include "graphics/DialogUnits.h"
#include "graphics/PointSizeToHeight.h"

#include <algorithm>
#include <cstdio>

namespace {

// The client area in dialog units.
constexpr int16_t ClientWidth = 191;
constexpr int16_t ClientHeight = 185;

// The children in creation order, which is also their Tab order.
const ChildPlace kChildren[] = {
    {"&Source path:", 0, 0, false, 5, 5, 48, 7},
    {nullptr, IdSourceEdit, 0, false, 5, 12, 145, 10},
    {"Select >>", IdSourceSelect, 0, false, 152, 12, 34, 10},
    {"&Target path:", 0, 0, false, 5, 29, 48, 7},
    {nullptr, IdTargetEdit, 0, false, 5, 36, 145, 10},
    {"Select >>", IdTargetSelect, 0, false, 152, 36, 34, 10},
    {"&Copy TTF file to installation directory", IdCopyCheck, 0, false, 5, 53, 181, 10},
    {"&Font files:", 0, 0, false, 5, 70, 48, 7},
    {nullptr, IdFileList, LBS_DISABLENOSCROLL, false, 5, 77, 48, 64},
    {"Sample text:", 0, 0, false, 58, 70, 48, 7},
    {nullptr, 0, WS_BORDER, true, 58, 77, 128, 64},
    {nullptr, 0, SS_CENTER, false, 58, 141, 128, 7},
    {"Font name:", 0, 0, false, 5, 148, 48, 7},
    {nullptr, 0, SS_NOPREFIX | WS_BORDER, false, 5, 155, 181, 8},
    {"&Install", IdInstall, 0, false, 5, 170, 57, 10},
    {"&Help", IdHelp, 0, false, 67, 170, 57, 10},
    {"&Quit", IdQuit, 0, false, 129, 170, 57, 10},
};

// Where a window of this size placed at (x, y) comes up: there while some of
// its caption is on the screen, so that it can be dragged; otherwise moved
// onto the screen as little as shows the whole window (its top-left corner
// where the window is larger). The caption is the band between the sizing
// frame's sides, from the frame's top line down to the client area.
POINT ReachablePlace(int x, int y, int width, int height) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int frameX = GetSystemMetrics(SM_CXFRAME);
    const int frameY = GetSystemMetrics(SM_CYFRAME);
    const int captionTop = y + frameY;
    const int captionBottom = captionTop + GetSystemMetrics(SM_CYCAPTION) - 1;
    const bool captionShows = x + frameX < screenWidth && x + width - frameX > 0 &&
                              captionTop < screenHeight && captionBottom > 0;
    if (!captionShows) {
        x = std::max(0, std::min(x, screenWidth - width));
        y = std::max(0, std::min(y, screenHeight - height));
    }
    return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

}  // namespace

LRESULT BrowserWindow::OnCreate(LPARAM) {
    // The children in the order of kChildren.
    QevWindow* const children[] = {
        &sourceLabel, &sourceEdit,   &sourceSelect,  &targetLabel, &targetEdit,   &targetSelect,
        &copyCheck,   &filesLabel,   &fileList,      &sampleLabel, &samplePane,   &installedText,
        &nameLabel,   &nameText,     &installButton, &helpButton,  &quitButton,
    };
    // One bold 8-point font for the sixteen controls; the sample pane is a
    // frame, opened.
    controlFont.Create("Helv", PointSizeToHeight(8, handle), QevFont::FontBold);
    BuildChildForm(children, kChildren, handle, &samplePane, controlFont.GetHandle());
    // Keyboard wrappers on the controls that take the focus.
    QevWindow* const tabStops[] = {&sourceEdit, &sourceSelect, &targetEdit,
                                   &targetSelect, &copyCheck,  &fileList,
                                   &installButton, &helpButton, &quitButton};
    for (QevWindow* control : tabStops) tabGroup.Add(control->GetHandle());
    Settings settings;
    LoadSettings(settings);
    TakeStartPath(settings);
    // The size the client area needs, at the stored position while the
    // window can be reached there.
    RECT frame = {0, 0, DialogUnitsToPixelsX(ClientWidth), DialogUnitsToPixelsY(ClientHeight)};
    AdjustWindowRectEx(&frame, GetWindowLong(handle, GWL_STYLE), FALSE,
                       GetWindowLong(handle, GWL_EXSTYLE));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    POINT place = ReachablePlace(settings.x, settings.y, width, height);
    MoveWindow(handle, place.x, place.y, width, height, TRUE);
    // The paths come in normal form, lower case; then the copy option and
    // the sample.
    std::snprintf(sourcePath, PathBytes, "%s", settings.source);
    std::snprintf(targetPath, PathBytes, "%s", settings.target);
    SendMessage(copyCheck.GetHandle(), BM_SETCHECK, settings.copy, 0);
    std::snprintf(sampleText.get(), SampleTextBytes, "%s", settings.text);
    samplePane.text = sampleText.get();
    sampleSize = settings.size;
    // The first state: the source with its files, the target, the focus in
    // the source field.
    ShowSourcePath();
    ShowTargetPath();
    SetFocus(sourceEdit.GetHandle());
    return 0;
}
