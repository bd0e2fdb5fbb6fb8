// The resources of a program linked without any: nothing to find. This file
// must define nothing else, so that the linker takes it from the platform
// library only when no generated resource set defines ProgramResources.
#include "res/ResourceSet.h"

namespace platform::res {

const ResourceSet& ProgramResources() {
    static constexpr ResourceSet empty{"", nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
    return empty;
}

}  // namespace platform::res
