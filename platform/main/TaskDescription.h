// What the task start-up says of the program it starts: its --help and
// --version texts, and whether it takes a font file or folder. Each program
// links one description (GlyvantTask.cpp, PanelTask.cpp, ToolTask.cpp).
#ifndef GLYVANT_PLATFORM_MAIN_TASK_DESCRIPTION_H
#define GLYVANT_PLATFORM_MAIN_TASK_DESCRIPTION_H

#ifndef GLYVANT_VERSION
#define GLYVANT_VERSION "(development)"
#endif

struct TaskDescription {
    const char* usage;
    const char* version;
    bool takesPath;  // false: any argument but the options is refused
};

extern const TaskDescription kTaskDescription;

#endif
