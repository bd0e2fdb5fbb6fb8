// A list box that notifies its parent and keeps the height it is given: the
// system's LISTBOX control with its own window procedure.
#ifndef GLYVANT_FRAMEWORK_QEV_LIST_BOX_H
#define GLYVANT_FRAMEWORK_QEV_LIST_BOX_H

#include "framework/QevWindow.h"

class QevListBox : public QevWindow {
public:
    static constexpr DWORD DefaultStyle =
        WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    static_assert(DefaultStyle == 0x10A10101,
                  "the window and list box style values in the Windows 3.1 SDK reference (CreateWindow)");

    // Class "LISTBOX" with DefaultStyle; every other field as the window base.
    QevListBox();
    // Destroys the window while it still exists.
    ~QevListBox() override;
};

#endif
