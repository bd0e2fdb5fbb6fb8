#include "fonts/SampleFace.h"

#include "fonts/ReadFontTable.h"

#include <cstring>

namespace {

// The 'head' table is 54 bytes; room for a later version's few more.
constexpr UINT HeadBytes = 64;
// A table tag as GetFontData takes it: the first character in the lowest byte.
constexpr DWORD HeadTag = DWORD('h') | DWORD('e') << 8 | DWORD('a') << 16 | DWORD('d') << 24;

// The realized font's file has this length and this 'head' table.
bool SameFile(HDC dc, const BYTE* head, UINT headBytes, DWORD fileBytes) {
    BYTE drawn[HeadBytes];
    return GetFontData(dc, 0, 0, nullptr, 0) == fileBytes &&
           GetFontData(dc, HeadTag, 0, drawn, sizeof drawn) == headBytes && std::memcmp(drawn, head, headBytes) == 0;
}

}  // namespace

bool DrawsFromFile(HWND window, HFONT font, LPCSTR path) {
    BYTE head[HeadBytes];
    DWORD fileBytes = 0;
    UINT headBytes = ReadFontTable(path, "head", head, sizeof head, &fileBytes);
    if (headBytes == 0) return false;
    HDC dc = GetDC(window);
    if (dc == 0) return false;
    HGDIOBJ old = SelectObject(dc, font);
    bool same = SameFile(dc, head, headBytes, fileBytes);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return same;
}
