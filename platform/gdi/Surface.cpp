#include "gdi/Surface.h"

#include "gdi/Colors.h"

namespace platform::gdi {

Surface& Screen() {
    static Surface screen(kScreenWidth, kScreenHeight, SysColorRgb(COLOR_BACKGROUND));
    return screen;
}

}  // namespace platform::gdi
