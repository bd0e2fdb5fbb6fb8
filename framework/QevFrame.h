// A frame window: a window of the frame window class whose messages reach
// its object through QEVFRAMEPROC. Frames count themselves; when the last
// frame window is destroyed the program's message loop is told to quit.
#ifndef GLYVANT_FRAMEWORK_QEV_FRAME_H
#define GLYVANT_FRAMEWORK_QEV_FRAME_H

#include "framework/QevWindow.h"

class QevFrame : public QevWindow {
public:
    HACCEL accelerators = 0;  // table Run translates with; 0 means none
    UINT showFlags = 0;       // flags Open applies; 0 means ShowNormal

    QevFrame();
    // Close.
    ~QevFrame() override;
    // Counts the frame at WM_NCCREATE and uncounts it at WM_NCDESTROY,
    // posting the quit message when the count reaches 0; every other message
    // goes to QevWindow. A derived class passes every message it does not
    // handle to this version, so that the count stays right.
    LRESULT HandleMessage() override;

    // Creates the window and shows it with showFlags (ShowNormal for 0), then
    // updates it. 1 on success; 0, showing nothing, when no window results.
    BOOL Open();
    // With a window: Show at once; without: stored for Open.
    void SetShow(UINT flags);
    // The message loop: polls until WM_QUIT and returns its wParam.
    UINT Run();
    // Destroys the window, if any, and clears accelerators and showFlags.
    void Close();

    // Frame windows in existence, child frames included.
    static UINT LiveFrames() { return liveFrames; }

private:
    static UINT liveFrames;
};

#endif
