// Reads a module definition (.def): the module's name and its export list.
// Other statements of Windows module definitions are accepted and ignored.
#ifndef GLYVANT_TOOLS_RESCOMP_MODULE_DEFINITION_PARSER_H
#define GLYVANT_TOOLS_RESCOMP_MODULE_DEFINITION_PARSER_H

#include "tools/rescomp/ResourceScript.h"

#include <string>
#include <string_view>

namespace rescomp {

// Exports without "@n" get the lowest ordinals no other export uses. False
// with `error` set when the definition is refused.
bool ParseModuleDefinition(std::string_view text, const std::string& file,
                           ModuleDefinition& definition, ScriptError& error);

}  // namespace rescomp

#endif
