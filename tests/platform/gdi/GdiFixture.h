// A private white surface with a DC over all of it, for the GDI tests.
#ifndef GLYVANT_TESTS_PLATFORM_GDI_FIXTURE_H
#define GLYVANT_TESTS_PLATFORM_GDI_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "gdi/DeviceContexts.h"
#include "gdi/Surface.h"

namespace gditest {

constexpr uint32_t kWhite = 0xFFFFFF;

class SurfaceTest : public ::testing::Test {
protected:
    platform::gdi::Surface surface{240, 120, kWhite};
    HDC dc = 0;

    void SetUp() override {
        dc = platform::gdi::CreateDC(&surface, POINT{0, 0}, RECT{0, 0, 240, 120});
        ASSERT_NE(dc, HDC(0));
    }
    void TearDown() override {
        if (dc) platform::gdi::ReleaseDCInternal(dc);
    }

    // Pixels that differ from white inside a rectangle (surface coordinates).
    int Ink(int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (surface.Get(x, y) != kWhite) ++count;
        return count;
    }
    int Ink() const { return Ink(0, 0, surface.width, surface.height); }

    // The smallest box holding every non-white pixel; empty when none.
    RECT InkBox() const {
        RECT box{32767, 32767, -1, -1};
        for (int y = 0; y < surface.height; ++y)
            for (int x = 0; x < surface.width; ++x)
                if (surface.Get(x, y) != kWhite) {
                    box.left = std::min<int16_t>(box.left, x);
                    box.top = std::min<int16_t>(box.top, y);
                    box.right = std::max<int16_t>(box.right, x + 1);
                    box.bottom = std::max<int16_t>(box.bottom, y + 1);
                }
        return box;
    }

    // Creates a font, selects it, and returns it (the caller deletes it).
    HFONT Use(const char* face, int height, int weight = 0, BYTE italic = 0, BYTE pitchAndFamily = 0) {
        HFONT font = CreateFont(height, 0, 0, 0, weight, italic, 0, 0, DEFAULT_CHARSET, 0, 0,
                                PROOF_QUALITY, pitchAndFamily, face);
        SelectObject(dc, font);
        return font;
    }
    // Puts the System font back and deletes `font`.
    void Drop(HFONT font) {
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    TEXTMETRIC Metrics() {
        TEXTMETRIC tm{};
        EXPECT_TRUE(GetTextMetrics(dc, &tm));
        return tm;
    }
    int Width(const std::string& text) {
        return LOWORD_OF(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
    }
    static int LOWORD_OF(DWORD value) { return static_cast<int>(value & 0xFFFF); }
};

}  // namespace gditest

#endif
