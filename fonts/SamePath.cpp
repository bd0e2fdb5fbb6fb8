#include "fonts/SamePath.h"

namespace {

char Fold(char c) {
    if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
    return c == '/' ? '\\' : c;
}

}  // namespace

bool SamePath(LPCSTR a, LPCSTR b) {
    for (; Fold(*a) == Fold(*b); ++a, ++b) {
        if (*a == '\0') return true;
    }
    return false;
}
