// The main window's command ids: each control's id, and one above it the id
// of the accelerator that stands for it (the Select buttons have none). The
// resource script includes this header and names the ids by its defines.
#ifndef GLYVANT_APP_COMMAND_IDS_H
#define GLYVANT_APP_COMMAND_IDS_H

#define CMD_SOURCE_EDIT 101
#define CMD_SOURCE_KEY 102
#define CMD_SOURCE_SELECT 103
#define CMD_TARGET_EDIT 104
#define CMD_TARGET_KEY 105
#define CMD_TARGET_SELECT 106
#define CMD_COPY_CHECK 107
#define CMD_COPY_KEY 108
#define CMD_FILE_LIST 109
#define CMD_FILE_KEY 110
#define CMD_INSTALL 111
#define CMD_INSTALL_KEY 112
#define CMD_HELP 113
#define CMD_HELP_KEY 114
#define CMD_QUIT 115
#define CMD_QUIT_KEY 116

enum CommandId : unsigned {
    IdSourceEdit = CMD_SOURCE_EDIT,
    IdSourceKey = CMD_SOURCE_KEY,
    IdSourceSelect = CMD_SOURCE_SELECT,
    IdTargetEdit = CMD_TARGET_EDIT,
    IdTargetKey = CMD_TARGET_KEY,
    IdTargetSelect = CMD_TARGET_SELECT,
    IdCopyCheck = CMD_COPY_CHECK,
    IdCopyKey = CMD_COPY_KEY,
    IdFileList = CMD_FILE_LIST,
    IdFileKey = CMD_FILE_KEY,
    IdInstall = CMD_INSTALL,
    IdInstallKey = CMD_INSTALL_KEY,
    IdHelp = CMD_HELP,
    IdHelpKey = CMD_HELP_KEY,
    IdQuit = CMD_QUIT,
    IdQuitKey = CMD_QUIT_KEY,
};

// The notification code the keyboard wrappers post for Enter.
constexpr unsigned EnterCode = 0xFFFF;

#endif
