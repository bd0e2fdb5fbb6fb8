// A subclassed control with keyboard navigation for windows that are not
// dialogs: Tab and Shift+Tab move the focus to the parent's next or previous
// tab stop, and Enter is posted to the parent as a command with the
// notification code EnterCode.
#ifndef GLYVANT_FRAMEWORK_QEV_TAB_SUBCLASS_H
#define GLYVANT_FRAMEWORK_QEV_TAB_SUBCLASS_H

#include <windows.h>

#include "framework/QevSubclass.h"

class QevTabSubclass : public QevSubclass {
public:
    // The notification code of the Enter report, in lParam's high word.
    enum : WORD { EnterCode = 0xFFFF };

    QevTabSubclass() = default;
    ~QevTabSubclass() override = default;
    // WM_CHAR goes to OnChar and returns 0; every other message goes to the
    // control's own procedure through QevWindow's handler and DefaultProc.
    LRESULT HandleMessage() override;

    // Tab and Enter are acted on and kept from the control; any other
    // character is handed to the control, its result dropped.
    void OnChar(WPARAM character, LPARAM keyData);
};

#endif
