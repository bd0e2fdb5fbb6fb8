// What the compiler reads out of a resource script and a module definition,
// before it is written out as C++ tables. Names are upper case.
#ifndef GLYVANT_TOOLS_RESCOMP_RESOURCE_SCRIPT_H
#define GLYVANT_TOOLS_RESCOMP_RESOURCE_SCRIPT_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rescomp {

// Accelerator flags, Windows 3.1 values.
enum : uint8_t {
    kFVirtKey = 0x01,
    kFNoInvert = 0x02,
    kFShift = 0x04,
    kFControl = 0x08,
    kFAlt = 0x10,
};

struct AccelEntry {
    uint8_t flags = 0;
    uint16_t key = 0;
    uint16_t cmd = 0;
};

struct AccelTable {
    std::string name;
    int line = 0;
    std::vector<AccelEntry> entries;
};

struct Control {
    std::string className;
    std::string text;
    int16_t id = 0;
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
};

struct Dialog {
    std::string name;
    int line = 0;
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    uint16_t fontSize = 0;
    std::string fontFace;
    std::vector<Control> controls;
};

constexpr int kIconSize = 32;

struct IconImage {
    std::string name;
    int line = 0;
    std::array<uint8_t, kIconSize * kIconSize> pixels{};  // palette index, 0 where transparent
    std::array<uint32_t, kIconSize> mask{};               // bit (31 - x) set: transparent
};

struct Script {
    std::vector<AccelTable> accelerators;
    std::vector<Dialog> dialogs;
    std::vector<IconImage> icons;
};

struct Export {
    std::string name;
    uint16_t ordinal = 0;
    int line = 0;
};

struct ModuleDefinition {
    std::string moduleName;
    std::vector<Export> exports;
};

// Where and why a script was refused.
struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: error: message", the form compilers and editors understand.
    std::string Format() const;
};

bool operator==(const AccelEntry& a, const AccelEntry& b);
bool operator==(const Control& a, const Control& b);

}  // namespace rescomp

#endif
