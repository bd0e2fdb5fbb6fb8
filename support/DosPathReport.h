// What the user is told of a typed path that can be no DOS path: the same
// words from the main window's path fields and from the directory dialog.
#ifndef GLYVANT_SUPPORT_DOS_PATH_REPORT_H
#define GLYVANT_SUPPORT_DOS_PATH_REPORT_H

#include <string>

// A component that is no 8.3 name of characters DOS accepts, named as typed:
// "Not a DOS name: liberation".
std::string NotADosNameReport(const std::string& name);

// A path longer than DOS keeps, whatever its names.
extern const char PathTooLongReport[];

#endif
