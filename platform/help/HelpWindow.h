// The help window: a top-level window of the engine's own with a row of
// buttons (Contents, Back) above a scrolling topic view. One help window
// exists at a time; WinHelp drives it through these calls.
#ifndef GLYVANT_PLATFORM_HELP_HELP_WINDOW_H
#define GLYVANT_PLATFORM_HELP_HELP_WINDOW_H

#include <windows.h>

#include "HelpFile.h"

namespace platform::help {

// Shows the document on topic `topic` (an index into its topics), creating
// the window or bringing the existing one to the front; the history of
// topics visited starts again. False when the window cannot be created.
bool ShowHelp(HelpDocument document, int topic);
// Closes the help window when there is one.
void CloseHelp();
// The help window, or 0.
HWND HelpWindow();

}  // namespace platform::help

#endif
