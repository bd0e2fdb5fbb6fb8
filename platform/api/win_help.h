// Windows (USER): the help engine. WinHelp opens, moves and closes the help
// window on a help file. Included by win_user.h; do not include directly.
#ifndef GLYVANT_PLATFORM_WIN_HELP_H
#define GLYVANT_PLATFORM_WIN_HELP_H

#define HELP_CONTEXT 0x0001  // data: the number of the topic to show
#define HELP_QUIT 0x0002     // closes the help window
#define HELP_INDEX 0x0003    // shows the file's first topic

// helpFile is a DOS path. HELP_INDEX and HELP_CONTEXT open the help window
// (or bring it to the front); a file that cannot be read brings a message box
// owned by `window` and FALSE. HELP_QUIT closes the window; TRUE.
BOOL WINAPI WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data);

#endif
