// Writes a script and module definition as C++: constant tables of the
// platform's resource structs and the function that hands them out.
#ifndef GLYVANT_TOOLS_RESCOMP_CPP_EMITTER_H
#define GLYVANT_TOOLS_RESCOMP_CPP_EMITTER_H

#include "tools/rescomp/ResourceScript.h"

#include <string>

namespace rescomp {

// symbol: the function defined in namespace platform::res that returns the
// set (ProgramResources for a program). sources: named in the header comment.
std::string EmitCpp(const Script& script, const ModuleDefinition& definition,
                    const std::string& symbol, const std::string& sources);

}  // namespace rescomp

#endif
