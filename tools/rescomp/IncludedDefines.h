// The `#include "file"` lines of a resource script. Each file named is a
// program header; its `#define NAME NUMBER` lines become names the script may
// use for numbers, so an id has one source that the program and its
// resources share. Every other line of a header is C++ and is skipped.
#ifndef GLYVANT_TOOLS_RESCOMP_INCLUDED_DEFINES_H
#define GLYVANT_TOOLS_RESCOMP_INCLUDED_DEFINES_H

#include "tools/rescomp/ScriptParser.h"

#include <string>
#include <string_view>
#include <vector>

namespace rescomp {

// The plain-number defines of a header: decimal or 0x hexadecimal, with an
// optional u or U; a name defined twice keeps its last value.
void ReadDefines(std::string_view header, Defines& defines);

// Blanks the script's `#include "file"` lines (so line numbers stay) and reads
// the defines of each file, looked for beside the script, then in each
// directory of includeDirs. False with `complaint` ("t.rc:3: cannot find
// ...") when a file cannot be found or read or the line is malformed.
bool TakeIncludes(std::string& script, const std::string& scriptPath, const std::vector<std::string>& includeDirs,
                  Defines& defines, std::string& complaint);

}  // namespace rescomp

#endif
