// LISTBOX and COMBOBOX, scroll bars, and the directory-listing (DlgDirList) family.
// Included by win_user.h; do not include directly.
#ifndef GLYVANT_PLATFORM_WIN_CONTROLS_LISTS_H
#define GLYVANT_PLATFORM_WIN_CONTROLS_LISTS_H

#endif
