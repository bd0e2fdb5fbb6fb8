// Dialogs from templates, the dialog manager and message boxes.
// Included by win_user.h; do not include directly.
#ifndef GLYVANT_PLATFORM_WIN_DIALOGS_H
#define GLYVANT_PLATFORM_WIN_DIALOGS_H

#endif
