// The "Remove Font" box: asks whether to remove a font, with a check box to
// delete its font file from disk too. Yes is the default button.
#ifndef GLYVANT_PANEL_REMOVE_FONT_DIALOG_H
#define GLYVANT_PANEL_REMOVE_FONT_DIALOG_H

#include <windows.h>

#include <string>

#include "graphics/QevDialog.h"

class RemoveFontDialog : public QevDialog {
public:
    // The font's name as the question shows it.
    std::string fontName;
    // Set when the box ended with Yes: whether the check box was checked.
    bool deleteFile = false;
    // Set when the box ended with Yes.
    bool yes = false;

    // className "RemoveFont".
    RemoveFontDialog();
    ~RemoveFontDialog() override;
    // WM_INITDIALOG writes the question and leaves the check box off; Yes
    // reads the check box and ends the box, No (and Esc, IDCANCEL) ends it;
    // every other message goes to QevDialog's handler.
    LRESULT HandleMessage() override;
};

#endif
