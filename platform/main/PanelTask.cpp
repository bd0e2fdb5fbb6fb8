// The Fonts panel's start: it takes no file or folder.
#include "TaskDescription.h"

const TaskDescription kTaskDescription = {
    "Usage: glyvant-fonts\n"
    "List the installed TrueType fonts with a sample of each, and remove them.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n",
    "glyvant-fonts " GLYVANT_VERSION "\n",
    false,
};
