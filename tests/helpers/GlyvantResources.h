// Glyvant's own resource script, compiled by the build for tests under a name
// of its own (the program's set is ProgramResources), so that a test puts the
// real ACCEL, DialogDir and FRAMEICON in place with res::ScopedResources.
#ifndef GLYVANT_TESTS_GLYVANT_RESOURCES_H
#define GLYVANT_TESTS_GLYVANT_RESOURCES_H

#include "res/ResourceLookup.h"

namespace platform::res {
const ResourceSet& GlyvantScriptResources();
}  // namespace platform::res

#endif
