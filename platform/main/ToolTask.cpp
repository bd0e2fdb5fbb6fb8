// The start of the demonstrations and benchmarks built on the task start-up.
#include "TaskDescription.h"

const TaskDescription kTaskDescription = {
    "A demonstration or benchmark of Glyvant's platform; it takes no arguments.\n",
    "glyvant's platform " GLYVANT_VERSION "\n",
    false,
};
