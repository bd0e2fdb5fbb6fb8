// The panel's window object: construction, message dispatch, focus memory,
// its commands, the list and the selected entry's details and sample.
#include "panel/FontsWindow.h"

#include "fonts/SampleFace.h"
#include "graphics/PointSizeToHeight.h"
#include "panel/PanelIds.h"
#include "support/PathSplit.h"
#include "support/QevProfile.h"

#include <cstring>

namespace {

constexpr char SampleText[] = "AaBbCcXxYyZz 123";
constexpr int16_t SamplePoints = 18;
// The help file is Glyvant's, beside the panel's executable.
constexpr char HelpName[] = "GLYVANT";

}  // namespace

FontsWindow::FontsWindow() {
    style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
    text = "Fonts";
    samplePane.text = SampleText;
}

FontsWindow::~FontsWindow() = default;

LRESULT FontsWindow::HandleMessage() {
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_COMMAND:
        OnCommand(static_cast<WORD>(wParam), HIWORD(lParam));
        return 0;
    default:
        return QevFrame::HandleMessage();
    }
}

void FontsWindow::OnDestroy() { ShowHelp(0); }

void FontsWindow::OnActivate(WPARAM state) {
    if (state == 0) savedFocus = GetFocus();
}

void FontsWindow::OnSetFocus() {
    if (savedFocus == 0) savedFocus = fontList.GetHandle();
    SetFocus(savedFocus);
}

void FontsWindow::OnCommand(WORD id, WORD code) {
    switch (id) {
    case IdFontList:
        if (code == LBN_SELCHANGE) ShowSelected();
        break;
    case IdListKey:
        SetFocus(fontList.GetHandle());
        break;
    case IdRemove:
    case IdRemoveKey:
        RemoveSelected();
        break;
    case IdPanelHelp:
    case IdPanelHelpKey:
        ShowHelp(PANEL_HELP_CONTEXT);
        break;
    case IdClose:
    case IdCloseKey:
        Close();
        break;
    default:
        break;
    }
}

void FontsWindow::FillList(int index) {
    fonts = ReadInstalledFonts();
    HWND list = fontList.GetHandle();
    SendMessage(list, WM_SETREDRAW, 0, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const InstalledFont& font : fonts)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font.Shown().c_str()));
    SendMessage(list, WM_SETREDRAW, 1, 0);
    InvalidateRect(list, nullptr, TRUE);
    if (index >= static_cast<int>(fonts.size())) index = static_cast<int>(fonts.size()) - 1;
    if (index >= 0) SendMessage(list, LB_SETCURSEL, index, 0);
    EnableWindow(removeButton.GetHandle(), !fonts.empty());
    ShowSelected();
}

void FontsWindow::ShowSelected() {
    const LRESULT at = SendMessage(fontList.GetHandle(), LB_GETCURSEL, 0, 0);
    const InstalledFont* font = at >= 0 && at < static_cast<LRESULT>(fonts.size()) ? &fonts[at] : nullptr;
    SetWindowText(resourceText.GetHandle(), font ? font->resource.c_str() : "");
    SetWindowText(fileText.GetHandle(), font ? (font->fontFile.empty() ? "(not known)" : font->fontFile.c_str()) : "");
    samplePane.font = 0;
    sampleFont.Delete();
    // A missing font has no sample.
    if (font != nullptr && !font->missing && LoadSample(*font)) samplePane.font = sampleFont.GetHandle();
    InvalidateRect(samplePane.GetHandle(), nullptr, TRUE);
}

bool FontsWindow::LoadSample(const InstalledFont& font) {
    if (sampleFont.Create(font.name.c_str(), PointSizeToHeight(SamplePoints, samplePane.GetHandle()), 0) == 0)
        return false;
    // The system draws a name it cannot load in another face: no sample then.
    if (DrawsFromFile(samplePane.GetHandle(), sampleFont.GetHandle(), font.fontFile.c_str())) return true;
    sampleFont.Delete();
    return false;
}

void FontsWindow::ShowHelp(DWORD context) {
    if (context == 0) {
        WinHelp(handle, nullptr, HELP_QUIT, 0);
        return;
    }
    char drive[PathDriveMax + 1], directory[PathDirectoryMax + 1], path[QevProfile::PathSize];
    SplitPath(Profile().ModulePath(), drive, directory, nullptr, nullptr);
    MergePath(path, drive, directory, HelpName, ".HLP");
    WinHelp(handle, path, HELP_CONTEXT, context);
}

void FontsWindow::ShowMessage(LPCSTR message) { MessageBox(handle, message, "Fonts", MB_ICONSTOP | MB_OK); }
