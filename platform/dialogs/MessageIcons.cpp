#include "MessageIcons.h"

#include <algorithm>

namespace platform::dialogs {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A 5 x 7 pixel letter, one string per row, '#' set.
struct Glyph {
    char letter;
    const char* rows[7];
};

const Glyph kGlyphs[] = {
    {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'!', {"..#..", ".###.", ".###.", "..#..", "..#..", ".....", "..#.."}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'?', {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."}},
};

void DrawGlyph(HDC dc, int x, int y, char letter, int scale, COLORREF color) {
    for (const Glyph& g : kGlyphs) {
        if (g.letter != letter) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g.rows[row][col] == '#')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            SetPixel(dc, x + col * scale + dx, y + row * scale + dy, color);
    }
}

// Distance, in pixels, of (px, py) inside an octagon whose corners are cut by
// `cut`: negative outside.
int OctagonDepth(int px, int py, int size, int cut) {
    const int edge = std::min(std::min(px, py), std::min(size - 1 - px, size - 1 - py));
    const int corner = std::min(std::min(px + py, (size - 1 - px) + py),
                                std::min(px + (size - 1 - py), (size - 1 - px) + (size - 1 - py))) -
                       cut;
    return std::min(edge, corner);
}

// The stop sign: a red octagon in a black rim with a white inner ring and "STOP".
void DrawStop(HDC dc, int x, int y) {
    const int size = kMessageIconSize;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const int depth = OctagonDepth(px, py, size, 9);
            if (depth < 0) continue;
            COLORREF color = depth == 0 ? kBlack : depth == 2 ? kWhite : RGB(255, 0, 0);
            SetPixel(dc, x + px, y + py, color);
        }
    const char* word = "STOP";
    for (int i = 0; i < 4; ++i) DrawGlyph(dc, x + 4 + i * 6, y + 12, word[i], 1, kWhite);
}

// A round sign: a disc in a black rim with a large letter.
void DrawRound(HDC dc, int x, int y, COLORREF face, char letter, COLORREF ink) {
    const int size = kMessageIconSize;
    const int r2outer = 15 * 15 + 15, r2inner = 14 * 14;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const int dx = 2 * px - (size - 1), dy = 2 * py - (size - 1);
            const int d2 = (dx * dx + dy * dy) / 4;
            if (d2 > r2outer) continue;
            SetPixel(dc, x + px, y + py, d2 > r2inner ? kBlack : face);
        }
    DrawGlyph(dc, x + 11, y + 9, letter, 2, ink);
}

}  // namespace

bool HasMessageIcon(UINT iconFlags) {
    switch (iconFlags & MB_ICONMASK) {
    case MB_ICONHAND:
    case MB_ICONQUESTION:
    case MB_ICONEXCLAMATION:
    case MB_ICONASTERISK: return true;
    default: return false;
    }
}

void DrawMessageIcon(HDC dc, int x, int y, UINT iconFlags) {
    switch (iconFlags & MB_ICONMASK) {
    case MB_ICONHAND: DrawStop(dc, x, y); break;
    case MB_ICONEXCLAMATION: DrawRound(dc, x, y, RGB(255, 255, 0), '!', kBlack); break;
    case MB_ICONASTERISK: DrawRound(dc, x, y, RGB(0, 0, 255), 'i', kWhite); break;
    case MB_ICONQUESTION: DrawRound(dc, x, y, RGB(0, 128, 0), '?', kWhite); break;
    default: break;
    }
}

}  // namespace platform::dialogs
