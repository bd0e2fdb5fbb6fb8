// Glyvant's main window: a form with the source and target directories, the
// copy option, the list of font files, the sample pane and the Install, Help
// and Quit buttons. It owns every control, both fonts, the selected font file
// and the path buffers.
#ifndef GLYVANT_APP_BROWSER_WINDOW_H
#define GLYVANT_APP_BROWSER_WINDOW_H

#include <windows.h>

#include <memory>

#include "graphics/SamplePane.h"
#include "app/Settings.h"
#include "fonts/FontEntry.h"
#include "framework/QevButton.h"
#include "framework/QevCheckBox.h"
#include "framework/QevEdit.h"
#include "framework/QevFrame.h"
#include "framework/QevListBox.h"
#include "framework/QevStatic.h"
#include "framework/QevTabGroup.h"
#include "graphics/QevFont.h"

// 1 while the path field that has the focus holds a text not yet taken into
// its buffer: changed since it got the focus, or left there when the window
// lost the activation.
extern WORD pathEdited;

class BrowserWindow : public QevFrame {
public:
    enum : UINT { PathBytes = 256, SampleTextBytes = 512 };

    QevStatic sourceLabel;
    QevEdit sourceEdit;
    QevButton sourceSelect;
    QevStatic targetLabel;
    QevEdit targetEdit;
    QevButton targetSelect;
    QevCheckBox copyCheck;
    QevStatic filesLabel;
    QevListBox fileList;
    QevStatic sampleLabel;
    QevFont sampleFont;
    SamplePane samplePane;
    QevStatic installedText;
    std::unique_ptr<char[]> sampleText;  // SampleTextBytes
    int16_t sampleSize = 0;
    FontEntry fontEntry;
    QevStatic nameLabel;
    QevStatic nameText;
    QevButton installButton;
    QevButton helpButton;
    QevButton quitButton;
    QevFont controlFont;
    QevTabGroup tabGroup;
    char sourcePath[PathBytes] = "";
    char targetPath[PathBytes] = "";
    char filePath[PathBytes] = "";
    HWND savedFocus = 0;
    // The command line the program was started with (a DOS path of a font
    // file or a folder, or empty), set before Open.
    LPCSTR commandLine = "";
    // The file of the command line, shown once the window is open.
    char startFile[PathBytes] = "";

    // Caption "Glyvant"; the frame style without the maximize box.
    BrowserWindow();
    // The members go in reverse order.
    ~BrowserWindow() override;
    // WM_CREATE, WM_DESTROY, WM_ACTIVATE, WM_SETFOCUS and WM_COMMAND go to
    // their handlers; every other message to QevFrame.
    LRESULT HandleMessage() override;

    // Creates, fonts, wraps and places the children, then shows the settings.
    LRESULT OnCreate(LPARAM createParams);
    // Saves the settings and closes the help window.
    void OnDestroy();
    // Deactivation (state 0) remembers the focused control.
    void OnActivate(WPARAM state);
    // Gives the focus back to the remembered control, the source field at first.
    void OnSetFocus();
    void OnCommand(WORD id, HWND control, WORD code);

    // Shows sourcePath (whole, in normal form) and refills the file list.
    void ShowSourcePath();
    void ShowTargetPath();
    // Shows the font file at path, or nothing for null; 1 when a font is shown.
    BOOL ShowFont(LPCSTR path);
    // The file list's selection changed: shows that file.
    void FileSelected();
    void SelectSourcePath();
    void SelectTargetPath();
    // Takes over the path field that has the focus when it was changed, as
    // leaving it does; false when its text was refused.
    bool TakePendingPath();
    void InstallSelected();
    BOOL InstallFont(LPCSTR path);
    // Defaults, then the settings file.
    void LoadSettings(Settings& settings);
    // The command line's folder, or a file's folder, as the source in
    // settings; a file is kept in startFile. A path that is no DOS folder or
    // file leaves settings as they are.
    void TakeStartPath(Settings& settings);
    // Selects and previews the command line's file, if any (a message when it
    // cannot be displayed), once.
    void ShowStartFile();

private:
    // Takes a changed path field's text, in normal form, into its buffer and
    // shows it again; a text that is no DOS directory is refused with a
    // message and the field shows the buffer again. False when refused.
    bool TakeSourcePath();
    bool TakeTargetPath();

    // One of the two path fields: its edit, the buffer it shows, the title of
    // its directory dialog, how it shows a new path, and where Enter goes.
    // A path field: its control, its buffer, the dialog's title, how it is
    // shown, where Enter goes and what a field left empty (or blank) means.
    struct PathField {
        QevEdit& edit;
        char* path;
        LPCSTR dialogTitle;
        void (BrowserWindow::*show)();
        QevWindow& afterEnter;
        LPCSTR whenEmpty;
    };
    PathField SourceField();
    PathField TargetField();
    // The edit's notifications and the wrapper's Enter.
    void OnPathCommand(const PathField& field, WORD code);
    bool TakePath(const PathField& field);
    // Runs the directory dialog from the field's path and takes its answer.
    void SelectPath(const PathField& field);
    // Selects the file at path into the font entry and creates the sample
    // font in the file's own face; false, with nothing loaded and no font,
    // when the file gives no face of its own that draws the sample.
    bool LoadSample(LPCSTR path);
    // Creates the sample font under the entry's name at the sample size;
    // false when the entry holds no font or none was created.
    bool CreateSampleFont();
    // Hands the sample font to the pane and shows the name and the installed line.
    void ShowSampleName();
    // The pane shows no font and the name line nothing.
    void ClearSample();
    // A stop-icon message box captioned "Glyvant Error".
    void ShowError(LPCSTR text);
    void ShowHelpIndex();
    void ToggleCopy();
};

#endif
