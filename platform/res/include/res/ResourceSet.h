// The program's resources as the resource compiler generates them: plain,
// constant tables (accelerators, dialog templates, icons, exports), built at
// compile time so that they are usable from the first static initializer on.
#ifndef GLYVANT_PLATFORM_RES_RESOURCE_SET_H
#define GLYVANT_PLATFORM_RES_RESOURCE_SET_H

#include <cstddef>
#include <cstdint>

namespace platform::res {

// Accelerator entry flags, with Windows 3.1's values (FVIRTKEY ... FALT).
enum AccelFlag : uint8_t {
    kAccelVirtKey = 0x01,
    kAccelNoInvert = 0x02,
    kAccelShift = 0x04,
    kAccelControl = 0x08,
    kAccelAlt = 0x10,
};

// key: a virtual-key code with kAccelVirtKey, otherwise the character.
struct AcceleratorEntry {
    uint8_t flags;
    uint16_t key;
    uint16_t cmd;
};

struct AcceleratorTable {
    const char* name;  // upper case
    const AcceleratorEntry* entries;
    size_t count;
};

// One control of a dialog template; coordinates in dialog units. style
// already holds WS_CHILD | WS_VISIBLE and the statement's defaults.
struct DialogControl {
    const char* className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX" or a program class
    const char* text;       // "" when the control has none
    int16_t id;             // -1 for controls nobody addresses
    uint32_t style;
    int16_t x, y, cx, cy;
};

struct DialogTemplate {
    const char* name;  // upper case
    uint32_t style;    // DS_SETFONT is set when fontFace is given
    int16_t x, y, cx, cy;
    const char* caption;  // "" when none
    uint16_t fontSize;    // points; 0 without a template font
    const char* fontFace; // "" without a template font
    const DialogControl* controls;  // in template (and Tab) order
    size_t controlCount;
};

constexpr int kIconSize = 32;

// A 32 x 32 icon in the 16 VGA colours. Rows run top to bottom.
struct Icon {
    const char* name;  // upper case
    uint8_t pixels[kIconSize * kIconSize];  // palette indices 0-15; 0 where transparent
    uint32_t mask[kIconSize];  // per row, bit (31 - x) set where pixel x is transparent

    bool IsTransparent(int x, int y) const { return (mask[y] >> (31 - x)) & 1u; }
    uint8_t ColorIndex(int x, int y) const { return pixels[y * kIconSize + x]; }
};

// The 16-colour VGA palette of icons, 0x00RRGGBB: black, dark red, dark green,
// dark yellow, navy, purple, teal, light grey, dark grey, red, green, yellow,
// blue, magenta, cyan, white.
extern const uint32_t kIconPalette[16];

// An entry of the module's export list.
struct ExportEntry {
    const char* name;  // upper case
    uint16_t ordinal;
};

struct ResourceSet {
    const char* moduleName;  // "" when the module definition names none
    const AcceleratorTable* accelerators;
    size_t acceleratorCount;
    const DialogTemplate* dialogs;
    size_t dialogCount;
    const Icon* icons;
    size_t iconCount;
    const ExportEntry* exports;
    size_t exportCount;
};

// The program's own resources. The resource compiler's output defines it for
// a program; a program linked without resources gets the empty set of
// EmptyResources.cpp, which the linker takes from the platform library only
// when no generated set is linked.
const ResourceSet& ProgramResources();

}  // namespace platform::res

#endif
