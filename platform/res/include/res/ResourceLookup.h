// Finding resources by name, as LoadAccelerators, LoadIcon and DialogBox do:
// names compare without regard to case, and a name whose pointer value is
// below 0x10000 is an integer id (MAKEINTRESOURCE), which matches the script's
// numeric names ("#12"). Unknown names and null give nullptr / false.
#ifndef GLYVANT_PLATFORM_RES_RESOURCE_LOOKUP_H
#define GLYVANT_PLATFORM_RES_RESOURCE_LOOKUP_H

#include "res/ResourceSet.h"

namespace platform::res {

// In the active set: the program's, unless a test has put another in place.
const AcceleratorTable* FindAccelerators(const char* name);
const DialogTemplate* FindDialog(const char* name);
const Icon* FindIcon(const char* name);
bool HasExport(const char* name);
uint16_t ExportOrdinal(const char* name);  // 0 when not exported

// The same lookups in a given set.
const AcceleratorTable* FindAccelerators(const ResourceSet& set, const char* name);
const DialogTemplate* FindDialog(const ResourceSet& set, const char* name);
const Icon* FindIcon(const ResourceSet& set, const char* name);
uint16_t ExportOrdinal(const ResourceSet& set, const char* name);

// The set the lookups above search.
const ResourceSet& ActiveResources();

// For tests: makes `set` the active set until the object is destroyed, which
// restores the previous one. The set must outlive the object.
class ScopedResources {
public:
    explicit ScopedResources(const ResourceSet& set);
    ~ScopedResources();
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

private:
    const ResourceSet* previous_;
};

}  // namespace platform::res

#endif
