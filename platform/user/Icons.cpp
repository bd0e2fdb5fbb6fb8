// Icons and cursors: the program's icons from its resources, Windows'
// standard icons drawn here, and cursor handles (the host draws its own).
#include <cstdint>
#include <vector>

#include "res/ResourceLookup.h"
#include "WindowClasses.h"

namespace {

namespace res = platform::res;

constexpr WORD kFirstProgramIcon = 0x0C00;  // the program's first icon; the others follow
constexpr WORD kStandardFirst = 32512;  // IDI_APPLICATION
constexpr WORD kStandardLast = 32516;   // IDI_ASTERISK

std::vector<const res::Icon*>& ProgramIcons() {
    static std::vector<const res::Icon*> icons;
    return icons;
}

WORD IdOf(LPCSTR name) { return static_cast<WORD>(reinterpret_cast<uintptr_t>(name)); }

COLORREF Color(uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void Disc(HDC dc, int x, int y, COLORREF fill) {
    for (int py = 0; py < 32; ++py)
        for (int px = 0; px < 32; ++px) {
            int dx = 2 * px - 31, dy = 2 * py - 31;
            int d = dx * dx + dy * dy;
            if (d <= 29 * 29) SetPixel(dc, x + px, y + py, d >= 27 * 27 ? RGB(0, 0, 0) : fill);
        }
}

void Glyph(HDC dc, int x, int y, const char* text, COLORREF color) {
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    RECT r{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + 32),
           static_cast<int16_t>(y + 32)};
    DrawText(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The standard application icon: a white window with a navy caption.
void Application(HDC dc, int x, int y) {
    RECT frame{static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 4),
               static_cast<int16_t>(x + 30), static_cast<int16_t>(y + 28)};
    FillRect(dc, &frame, static_cast<HBRUSH>(COLOR_WINDOW + 1));
    FrameRect(dc, &frame, static_cast<HBRUSH>(COLOR_WINDOWFRAME + 1));
    RECT bar{static_cast<int16_t>(x + 3), static_cast<int16_t>(y + 5),
             static_cast<int16_t>(x + 29), static_cast<int16_t>(y + 10)};
    FillRect(dc, &bar, static_cast<HBRUSH>(COLOR_ACTIVECAPTION + 1));
}

void Standard(HDC dc, int x, int y, WORD id) {
    switch (id) {
    case 32513: Disc(dc, x, y, RGB(255, 0, 0)); Glyph(dc, x, y, "STOP", RGB(255, 255, 255)); break;
    case 32514: Disc(dc, x, y, RGB(255, 255, 255)); Glyph(dc, x, y, "?", RGB(0, 0, 255)); break;
    case 32515: Disc(dc, x, y, RGB(255, 255, 0)); Glyph(dc, x, y, "!", RGB(0, 0, 0)); break;
    case 32516: Disc(dc, x, y, RGB(255, 255, 255)); Glyph(dc, x, y, "i", RGB(0, 0, 255)); break;
    default: Application(dc, x, y); break;
    }
}

}  // namespace

HICON WINAPI LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (!name) return 0;
    if (platform::user::IsAtomName(name)) {
        WORD id = IdOf(name);
        if (instance == 0 && id >= kStandardFirst && id <= kStandardLast) return HICON(id);
    }
    const res::Icon* icon = res::FindIcon(name);
    if (!icon) return 0;
    auto& icons = ProgramIcons();
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i] == icon) return HICON(kFirstProgramIcon + i);
    icons.push_back(icon);
    return HICON(kFirstProgramIcon + icons.size() - 1);
}

HCURSOR WINAPI LoadCursor(HINSTANCE instance, LPCSTR name) {
    // Only the standard cursors exist; the host shows its own pointer.
    if (instance != 0 || !platform::user::IsAtomName(name)) return 0;
    return HCURSOR(IdOf(name));
}

BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon) {
    WORD number = HandleValue(icon);  // a standard icon's number is its IDI_ id
    if (number >= kStandardFirst && number <= kStandardLast) {
        Standard(dc, x, y, number);
        return TRUE;
    }
    size_t index = static_cast<size_t>(number - kFirstProgramIcon);
    if (number < kFirstProgramIcon || index >= ProgramIcons().size()) return FALSE;
    const res::Icon& image = *ProgramIcons()[index];
    for (int py = 0; py < res::kIconSize; ++py)
        for (int px = 0; px < res::kIconSize; ++px)
            if (!image.IsTransparent(px, py))
                SetPixel(dc, x + px, y + py, Color(res::kIconPalette[image.ColorIndex(px, py) & 15]));
    return TRUE;
}
