// The child window that paints the sample text, centred and word-wrapped, in
// the selected font; with no font it shows only its background.
#ifndef GLYVANT_GRAPHICS_SAMPLE_PANE_H
#define GLYVANT_GRAPHICS_SAMPLE_PANE_H

#include <windows.h>

#include "framework/QevFrame.h"

// The rectangle the sample is drawn into, in pane pixels: 5 dialog units in
// from every side of Glyvant's 128 x 64 pane. Computed once before the entry runs.
extern const RECT SampleRect;

class SamplePane : public QevFrame {
public:
    // The sample text; the main window owns the buffer.
    LPCSTR text = nullptr;
    // Font to paint with; 0 = nothing to paint. Owned by the main window.
    HFONT font = 0;
    // Where in the pane the sample is drawn, in pane pixels.
    const RECT* area = &SampleRect;

    SamplePane() = default;
    // Nothing of its own.
    ~SamplePane() override = default;
    // WM_PAINT goes to Paint and returns 0; every other message to QevFrame.
    LRESULT HandleMessage() override;
    void Paint();
};

#endif
