#include "res/ResourceLookup.h"

#include <cstdint>
#include <cstdio>

#include "base/AsciiCase.h"

namespace platform::res {

namespace {

// Constant-initialized, so lookups from static initializers see it.
const ResourceSet* activeOverride = nullptr;

// A resource name as the script stores it: text, or "#id" for an integer id.
struct WantedName {
    char idText[8];
    const char* text;
};

bool ResolveName(const char* name, WantedName& wanted) {
    uintptr_t value = reinterpret_cast<uintptr_t>(name);
    if (value == 0) return false;
    if (value < 0x10000) {
        std::snprintf(wanted.idText, sizeof wanted.idText, "#%u", static_cast<unsigned>(value));
        wanted.text = wanted.idText;
    } else {
        wanted.text = name;
    }
    return true;
}

template <typename T>
const T* FindNamed(const T* items, size_t count, const char* name) {
    WantedName wanted;
    if (!items || !ResolveName(name, wanted)) return nullptr;
    for (size_t i = 0; i < count; ++i) {
        if (EqualsIgnoringCase(items[i].name, wanted.text)) return &items[i];
    }
    return nullptr;
}

}  // namespace

const uint32_t kIconPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

const ResourceSet& ActiveResources() {
    return activeOverride ? *activeOverride : ProgramResources();
}

const AcceleratorTable* FindAccelerators(const ResourceSet& set, const char* name) {
    return FindNamed(set.accelerators, set.acceleratorCount, name);
}

const DialogTemplate* FindDialog(const ResourceSet& set, const char* name) {
    return FindNamed(set.dialogs, set.dialogCount, name);
}

const Icon* FindIcon(const ResourceSet& set, const char* name) {
    return FindNamed(set.icons, set.iconCount, name);
}

uint16_t ExportOrdinal(const ResourceSet& set, const char* name) {
    const ExportEntry* entry = FindNamed(set.exports, set.exportCount, name);
    return entry ? entry->ordinal : 0;
}

const AcceleratorTable* FindAccelerators(const char* name) {
    return FindAccelerators(ActiveResources(), name);
}

const DialogTemplate* FindDialog(const char* name) { return FindDialog(ActiveResources(), name); }

const Icon* FindIcon(const char* name) { return FindIcon(ActiveResources(), name); }

uint16_t ExportOrdinal(const char* name) { return ExportOrdinal(ActiveResources(), name); }

bool HasExport(const char* name) { return ExportOrdinal(name) != 0; }

ScopedResources::ScopedResources(const ResourceSet& set) : previous_(activeOverride) {
    activeOverride = &set;
}

ScopedResources::~ScopedResources() { activeOverride = previous_; }

}  // namespace platform::res
