// The rescomp command: reads a resource script and an optional module
// definition and writes the generated C++ file, or reports the first fault.
//   rescomp INPUT.rc [INPUT.def] -o OUT.cpp [--symbol NAME] [-I DIR]...
// The script's #include "file" lines name program headers whose number
// defines it may use (looked for beside the script, then in each -I DIR).
#ifndef GLYVANT_TOOLS_RESCOMP_COMPILER_DRIVER_H
#define GLYVANT_TOOLS_RESCOMP_COMPILER_DRIVER_H

#include <ostream>
#include <string>
#include <vector>

namespace rescomp {

// args: the command line without the program name. Returns the exit status:
// 0 written, 1 a faulty input or an output that could not be written (the
// previous output is then left as it was), 2 a bad command line.
int RunCompiler(const std::vector<std::string>& args, std::ostream& err);

}  // namespace rescomp

#endif
