// With no host font at all (fontconfig given an empty configuration), fonts
// still get handles and measure, draw nothing (their glyphs are errors to
// GetGlyphOutline), and the platform says once on
// stderr what to install. Runs in a fresh process so fontconfig starts empty.
#include "GdiFixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using platform::gdi::CreateDC;
using platform::gdi::Surface;

namespace {

int DrawWithoutFonts() {
    Surface surface(100, 40, gditest::kWhite);
    HDC dc = CreateDC(&surface, POINT{0, 0}, RECT{0, 0, 100, 40});
    HFONT font = CreateFont(-10, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Helv");
    if (!font) return 2;
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 0, 0, "Install", 7);
    RECT r{0, 0, 100, 40};
    DrawText(dc, "&Quit", -1, &r, DT_SINGLELINE);
    for (uint32_t pixel : surface.pixels)
        if (pixel != gditest::kWhite) return 3;
    TEXTMETRIC tm{};
    if (!GetTextMetrics(dc, &tm) || tm.tmHeight <= 0 || tm.tmAveCharWidth <= 0) return 4;
    if ((GetTextExtent(dc, "Install", 7) & 0xFFFF) == 0) return 5;
    GLYPHMETRICS gm{};
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutline(dc, 'I', GGO_METRICS, &gm, 0, nullptr, &identity) != GDI_ERROR) return 6;
    return 0;
}

TEST(GdiNoHostFont, FontsGetHandlesThatDrawNothingAndStderrSaysWhatToInstall) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-executes: fontconfig starts afresh
    std::string config = ::testing::TempDir() + "/glyvant_empty_fonts.conf";
    FILE* file = std::fopen(config.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", file);
    std::fclose(file);
    const char* old = std::getenv("FONTCONFIG_FILE");
    std::string saved = old ? old : "";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    EXPECT_EXIT(std::exit(DrawWithoutFonts()), ::testing::ExitedWithCode(0),
                "no host font for the face \"Helv\".*Install fonts-dejavu-core");
    if (old) setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    std::remove(config.c_str());
}

}  // namespace
