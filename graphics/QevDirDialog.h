// The directory-selection dialog: the "DialogDir" template with the hooks
// that choose a directory by browsing drives and subdirectories or typing.
#ifndef GLYVANT_GRAPHICS_QEV_DIR_DIALOG_H
#define GLYVANT_GRAPHICS_QEV_DIR_DIALOG_H

#include "graphics/QevPathDialog.h"

class QevDirDialog : public QevPathDialog {
public:
    // className "DialogDir".
    QevDirDialog();
    ~QevDirDialog() override;
    // On WM_INITDIALOG first selects the current DOS drive and lists its
    // current directory; then, like every message, QevPathDialog's handler.
    LRESULT HandleMessage() override;

    // The selected entry's full path, without a final backslash, in the edit
    // line.
    void DirSelected() override;
    // Lists the chosen drive's current directory.
    void DriveChosen() override;
    // Lists the selected directory.
    void DirChosen() override;
    // Selects driveText (falling back to the current drive when it cannot be
    // read) and lists directory there, or the fallback's current directory.
    WORD ChangeTo(LPCSTR driveText, LPCSTR directory) override;
    // The pattern when it is not "*.*", otherwise the selected directory.
    void ShowChoice() override;
    // True unless the directory part is exactly '\': 'c:\fonts\' and 'new\'
    // are opened, 'c:\' and '\' are answers.
    bool BrowsesInto(LPCSTR path) override;
};

#endif
