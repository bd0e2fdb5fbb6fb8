#include "fonts/SamePath.h"

#include "support/AsciiCase.h"

namespace {

char Fold(char c) { return c == '/' ? '\\' : AsciiUpper(c); }

}  // namespace

bool SamePath(LPCSTR a, LPCSTR b) {
    for (; Fold(*a) == Fold(*b); ++a, ++b) {
        if (*a == '\0') return true;
    }
    return false;
}
