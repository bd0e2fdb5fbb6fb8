#include "ScaleChoice.h"

#include "gdi/Surface.h"

namespace platform::host {
namespace {

// A whole number from 1 to kMaxScale, digits only; 0 for anything else.
int ScaleSetting(const char* setting) {
    if (!setting || !*setting) return 0;
    int value = 0;
    for (const char* p = setting; *p; ++p) {
        if (*p < '0' || *p > '9') return 0;
        value = value * 10 + (*p - '0');
        if (value > kMaxScale) return 0;
    }
    return value;
}

bool Fits(int scale, const DisplayRoom& room) {
    return scale * gdi::kScreenWidth + room.frameWidth <= room.usableWidth &&
           scale * gdi::kScreenHeight + room.frameHeight <= room.usableHeight;
}

}  // namespace

int ChooseScale(const char* setting, const DisplayRoom& room) {
    if (int chosen = ScaleSetting(setting)) return chosen;
    int scale = 1;
    while (scale < kMaxScale && Fits(scale + 1, room)) ++scale;
    return scale;
}

}  // namespace platform::host
