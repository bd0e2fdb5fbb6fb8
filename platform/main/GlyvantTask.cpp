// Glyvant's start: one font file or folder, or none.
#include "TaskDescription.h"

const TaskDescription kTaskDescription = {
    "Usage: glyvant [FONT-FILE | FOLDER]\n"
    "Browse the TrueType fonts of a folder, preview them and install them.\n"
    "\n"
    "  FONT-FILE  open on the file's folder, with the file selected and previewed\n"
    "  FOLDER     open on the folder\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Without an argument Glyvant opens on the folder it showed when it last closed\n"
    "(on its first start, the folder it was started from).\n",
    "glyvant " GLYVANT_VERSION "\n",
    true,
};
