// The control ids of the path dialogs' templates. The resource script
// includes this header and names the ids by its defines.
#ifndef GLYVANT_GRAPHICS_PATH_DIALOG_IDS_H
#define GLYVANT_GRAPHICS_PATH_DIALOG_IDS_H

#define DLG_PATH_EDIT 901     // edit line with the path
#define DLG_DRIVES 902        // drive combo box
#define DLG_DIRS 903          // directory list
#define DLG_FILES 904         // file list (not in every template)
#define DLG_CURRENT_DIR 905   // text showing the current drive and directory

#endif
