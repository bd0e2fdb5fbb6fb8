// The Fonts panel's main window: the fonts WIN.INI registers, with the
// resource and font file of the selected one and a sample drawn in it, and
// the Remove, Help and Close buttons. It owns every control and both fonts.
#ifndef GLYVANT_PANEL_FONTS_WINDOW_H
#define GLYVANT_PANEL_FONTS_WINDOW_H

#include <windows.h>

#include <vector>

#include "fonts/InstalledFonts.h"
#include "fonts/RemoveFont.h"
#include "framework/QevButton.h"
#include "framework/QevFrame.h"
#include "framework/QevListBox.h"
#include "framework/QevStatic.h"
#include "framework/QevTabGroup.h"
#include "graphics/QevFont.h"
#include "graphics/SamplePane.h"

class FontsWindow : public QevFrame {
public:
    QevStatic listLabel;
    QevListBox fontList;
    QevStatic resourceLabel;
    QevStatic resourceText;
    QevStatic fileLabel;
    QevStatic fileText;
    QevButton removeButton;
    QevButton helpButton;
    QevButton closeButton;
    QevStatic sampleLabel;
    SamplePane samplePane;
    QevFont sampleFont;
    QevFont controlFont;
    QevTabGroup tabGroup;
    // The entries in the list's order.
    std::vector<InstalledFont> fonts;
    RECT sampleArea = {0, 0, 0, 0};
    HWND savedFocus = 0;

    // Caption "Fonts"; the frame style without the maximize box.
    FontsWindow();
    ~FontsWindow() override;
    // WM_CREATE, WM_DESTROY, WM_ACTIVATE, WM_SETFOCUS and WM_COMMAND go to
    // their handlers; every other message to QevFrame.
    LRESULT HandleMessage() override;

    // Creates, fonts, wraps and places the children, fills the list and
    // gives it the focus.
    LRESULT OnCreate();
    // Closes the help window.
    void OnDestroy();
    // Deactivation (state 0) remembers the focused control.
    void OnActivate(WPARAM state);
    // Gives the focus back to the remembered control, the list at first.
    void OnSetFocus();
    void OnCommand(WORD id, WORD code);

    // Reads WIN.INI's fonts into the list and selects the entry at index
    // (the last one when fewer are left), then shows it.
    void FillList(int index);
    // Shows the selected entry's files and sample; nothing when none is.
    void ShowSelected();
    // Asks in the Remove Font box, then removes the selected font.
    void RemoveSelected();
    // Opens the help file at the topic of this context number.
    void ShowHelp(DWORD context);
    // A stop-icon message box captioned "Fonts".
    void ShowMessage(LPCSTR text);

private:
    // Creates the sample font of font; false, with no font, when the system
    // would not draw it from the font's own file.
    bool LoadSample(const InstalledFont& font);
    // The message for a file the removal left on disk.
    void ReportKept(const KeptFile& kept);
};

#endif
