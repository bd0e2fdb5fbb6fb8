// Reads a resource script: accelerator tables, dialog templates and icons
// drawn as text. The first fault stops the parse with its line and reason.
#ifndef GLYVANT_TOOLS_RESCOMP_SCRIPT_PARSER_H
#define GLYVANT_TOOLS_RESCOMP_SCRIPT_PARSER_H

#include "tools/rescomp/ResourceScript.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace rescomp {

// Names a program's header defines for numbers (`#define IdQuit 116`), which
// a script may use wherever it takes a number.
using Defines = std::map<std::string, uint32_t>;

// file names the script in error messages. False with `error` set when the
// script is refused; `script` is then left as it was.
bool ParseScript(std::string_view text, const std::string& file, Script& script, ScriptError& error,
                 const Defines& defines = {});

}  // namespace rescomp

#endif
