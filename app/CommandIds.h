// The main window's command ids: each control's id, and one above it the id
// of the accelerator that stands for it (the Select buttons have none).
#ifndef GLYVANT_APP_COMMAND_IDS_H
#define GLYVANT_APP_COMMAND_IDS_H

enum CommandId : unsigned {
    IdSourceEdit = 101,
    IdSourceKey = 102,
    IdSourceSelect = 103,
    IdTargetEdit = 104,
    IdTargetKey = 105,
    IdTargetSelect = 106,
    IdCopyCheck = 107,
    IdCopyKey = 108,
    IdFileList = 109,
    IdFileKey = 110,
    IdInstall = 111,
    IdInstallKey = 112,
    IdHelp = 113,
    IdHelpKey = 114,
    IdQuit = 115,
    IdQuitKey = 116,
};

// The notification code the keyboard wrappers post for Enter.
constexpr unsigned EnterCode = 0xFFFF;

#endif
