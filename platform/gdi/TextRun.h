// Drawing one run of text in a DC's font: the shared step of TextOut,
// ExtTextOut and DrawText.
#ifndef GLYVANT_PLATFORM_GDI_TEXT_RUN_H
#define GLYVANT_PLATFORM_GDI_TEXT_RUN_H

#include "gdi/DeviceContexts.h"
#include "RealizedFont.h"

namespace platform::gdi {

// The realized font selected into the DC (the System font when none is).
RealizedFont& DcFont(const DcState& dc);

struct TextRun {
    int x = 0, y = 0;            // logical top-left of the first character cell
    const char* text = nullptr;
    int count = 0;
    const int* dx = nullptr;     // per-character advances, or null for the font's
    const Box* clip = nullptr;   // logical clip on top of the DC's, or null
    int underlineIndex = -1;     // a character underlined on its own (a mnemonic)
};

// Draws the run in the DC's text colour, filling the cells with the background
// colour when the background mode is OPAQUE. Returns the run's width.
int DrawRun(DcState& dc, RealizedFont& font, const TextRun& run);

}  // namespace platform::gdi

#endif
