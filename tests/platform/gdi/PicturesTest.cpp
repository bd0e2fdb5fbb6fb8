// Pictures of the stock faces and of control-like drawings, written as PNG
// files into the test's working directory (the build tree) for a person to
// look at; and WritePng's handling of a place it cannot write.
#include "GdiFixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "gdi/PngWriter.h"

using platform::gdi::CreateDC;
using platform::gdi::ReleaseDCInternal;
using platform::gdi::Surface;
using platform::gdi::WritePng;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A push button as Windows 3.1 drew one: black frame, white top-left and
// grey bottom-right bevels on the button face.
void Button(HDC dc, RECT r, const char* text) {
    FillRect(dc, &r, static_cast<HBRUSH>(COLOR_BTNFACE + 1));
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveTo(dc, r.left + 1, r.bottom - 2);
    LineTo(dc, r.left + 1, r.top + 1);
    LineTo(dc, r.right - 1, r.top + 1);
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    SelectObject(dc, shadow);
    MoveTo(dc, r.left + 1, r.bottom - 2);
    LineTo(dc, r.right - 2, r.bottom - 2);
    LineTo(dc, r.right - 2, r.top);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(shadow);
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT focus{static_cast<int16_t>(r.left + 4), static_cast<int16_t>(r.top + 4),
               static_cast<int16_t>(r.right - 4), static_cast<int16_t>(r.bottom - 4)};
    DrawFocusRect(dc, &focus);
}

void Line(HDC dc, int y, const char* face, int height, int weight, const char* text) {
    HFONT font = CreateFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, face);
    SelectObject(dc, font);
    TextOut(dc, 8, y, text, static_cast<int>(std::strlen(text)));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiPictures, StockFacesAndControls) {
    Surface surface(400, 300, 0xC0C0C0);
    HDC dc = CreateDC(&surface, POINT{0, 0}, RECT{0, 0, 400, 300});
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    Line(dc, 8, "Helv", -10, FW_BOLD, "Helv 8 pt bold: &Source path: Select >>");
    Line(dc, 26, "System", 0, 0, "System: The quick brown fox 0123456789");
    Line(dc, 48, "Tms Rmn", -32, 0, "Tms Rmn 24 pt");
    Line(dc, 90, "Courier", -13, 0, "Courier 10 pt: C:\\FONTS\\*.TTF");
    Line(dc, 110, "Helv", -13, 0, "Helv 10 pt italic-less \xC4\xD6\xDC\xE4\xF6\xFC\xDF \xA9");

    RECT pane{8, 130, 264, 258};
    FillRect(dc, &pane, static_cast<HBRUSH>(COLOR_WINDOW + 1));
    FrameRect(dc, &pane, static_cast<HBRUSH>(COLOR_WINDOWFRAME + 1));
    HFONT sample = CreateFont(-16, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Tms Rmn");
    SelectObject(dc, sample);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    RECT text{18, 140, 254, 248};
    DrawText(dc, "The quick brown fox jumps over the lazy dog. A word-wrapped, centred sample.", -1, &text,
             DT_CENTER | DT_WORDBREAK);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(sample);

    HFONT control = CreateFont(-10, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Helv");
    SelectObject(dc, control);
    Button(dc, RECT{280, 130, 394, 150}, "&Install");
    Button(dc, RECT{280, 160, 394, 180}, "Select >>");
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(control);
    ReleaseDCInternal(dc);

    ASSERT_TRUE(WritePng(surface, "gdi_pictures.png"));
    std::string bytes = ReadAll("gdi_pictures.png");
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(GdiPictures, AnUnwritablePlaceLeavesNothingBehind) {
    Surface surface(4, 4, 0);
    EXPECT_FALSE(WritePng(surface, "no_such_folder/picture.png"));
    EXPECT_FALSE(WritePng(surface, ""));
    EXPECT_FALSE(WritePng(Surface(0, 0), "empty.png"));
    FILE* file = std::fopen("no_such_folder/picture.png.part", "rb");
    EXPECT_EQ(file, nullptr);
    if (file) std::fclose(file);
}

}  // namespace
