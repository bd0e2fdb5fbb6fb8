#include "tools/rescomp/ResourceScript.h"

namespace rescomp {

std::string ScriptError::Format() const {
    return file + ":" + std::to_string(line) + ": error: " + message;
}

bool operator==(const AccelEntry& a, const AccelEntry& b) {
    return a.flags == b.flags && a.key == b.key && a.cmd == b.cmd;
}

bool operator==(const Control& a, const Control& b) {
    return a.className == b.className && a.text == b.text && a.id == b.id &&
           a.style == b.style && a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

}  // namespace rescomp
