#include "graphics/DialogUnits.h"

namespace {

// units x base, kept to 16 bits, shifted right without sign.
int16_t Scale(int16_t units, WORD base, int shift) {
    WORD product = WORD(WORD(units) * base);
    return int16_t(product >> shift);
}

}  // namespace

int16_t DialogUnitsToPixelsX(int16_t units) {
    return Scale(units, LOWORD(GetDialogBaseUnits()), 2);
}

int16_t DialogUnitsToPixelsY(int16_t units) {
    return Scale(units, HIWORD(GetDialogBaseUnits()), 3);
}
