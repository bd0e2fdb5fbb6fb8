// GetGlyphOutline: the metrics and bitmap of one glyph, as text drawing
// renders it, and GDI_ERROR for every glyph FreeType cannot load or render,
// so that a program can tell a font whose glyphs cannot be drawn. Damaged
// fonts are drawn without a crash or a hang.
#include <functional>
#include <map>

#include "FixtureFontMachine.h"
#include "tests/helpers/TracedCalls.h"

using gditest::BuildDrawableFont;
using gditest::DrawableFont;
using gditest::DrawableFontDesign;
using gditest::EndlessLoop;
using gditest::FixtureFontTest;
using gditest::Patched;
namespace field = gditest::field;

namespace {

constexpr MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
constexpr int kHeight = -20;

DrawableFontDesign WithPrograms(gditest::Bytes glyph, gditest::Bytes font, gditest::Bytes cvt) {
    DrawableFontDesign design;
    design.glyphProgram = std::move(glyph);
    design.fontProgram = std::move(font);
    design.cvtProgram = std::move(cvt);
    return design;
}

enum class Outcome {
    Ink,    // the box is loaded and drawn
    NoInk,  // the glyph loads, empty: nothing to draw
    Error,  // GDI_ERROR: the glyph cannot be loaded
};

struct FontCase {
    const char* what;
    std::function<DrawableFont()> build;
    Outcome box;
};

const FontCase kFontCases[] = {
    {"intact", [] { return BuildDrawableFont(); }, Outcome::Ink},
    {"maxp numGlyphs 0", [] { return Patched(BuildDrawableFont(), "maxp", field::MaxpNumGlyphs, 0); },
     Outcome::Error},
    {"loca gives the glyph fewer bytes than its header",
     [] { return Patched(BuildDrawableFont(), "loca", field::LocaBoxEnd, 2); }, Outcome::Error},
    {"loca offsets run backwards",
     [] { return Patched(Patched(BuildDrawableFont(), "loca", field::LocaBox, 8), "loca", field::LocaBoxEnd, 2); },
     Outcome::Error},
    // FreeType reads a glyph that starts past the end of `glyf` as an empty one.
    {"loca points past the end of glyf", [] { return Patched(BuildDrawableFont(), "loca", field::LocaBox, 0x400); },
     Outcome::NoInk},
    {"contour ends past the glyph's points",
     [] { return Patched(BuildDrawableFont(), "glyf", field::GlyfBoxEndPoint, 200); }, Outcome::Error},
    {"32767 contours", [] { return Patched(BuildDrawableFont(), "glyf", field::GlyfBoxContours, 0x7FFF); },
     Outcome::Error},
    // FreeType stops the glyph's own program and draws the glyph unhinted.
    {"glyph program loops", [] { return BuildDrawableFont(WithPrograms(EndlessLoop(), {}, {})); }, Outcome::Ink},
    {"font program loops", [] { return BuildDrawableFont(WithPrograms({}, EndlessLoop(), {})); }, Outcome::Error},
    {"control value program loops", [] { return BuildDrawableFont(WithPrograms({}, {}, EndlessLoop())); },
     Outcome::Error},
};

class GlyphOutlineTest : public FixtureFontTest {
protected:
    HFONT font = 0;

    void TearDown() override {
        if (font) Drop(font);
        FixtureFontTest::TearDown();
    }
    // Makes a resource for the font, adds it and selects it (20 pixels high).
    void Select(const DrawableFont& built) {
        if (font) Drop(font);
        std::remove(C("tmp/case.fot").c_str());
        testhelp::WriteHostFile(C("fonts/case.ttf"), built.AsString());
        platform::ResetMachine();
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\CASE.FOT", "C:\\FONTS\\CASE.TTF", ""));
        ASSERT_EQ(AddFontResource("C:\\TMP\\CASE.FOT"), 1);
        font = Use("Fixture Box", kHeight);
    }
    DWORD Bitmap(UINT ch, GLYPHMETRICS& gm, std::vector<uint8_t>& bits, const MAT2& matrix = kIdentity) {
        DWORD size = GetGlyphOutline(dc, ch, GGO_BITMAP, &gm, 0, nullptr, &matrix);
        if (size == GDI_ERROR) return size;
        bits.assign(size, 0xAA);
        return GetGlyphOutline(dc, ch, GGO_BITMAP, &gm, size, bits.data(), &matrix);
    }
    static int SetBits(const std::vector<uint8_t>& bits) {
        int count = 0;
        for (uint8_t b : bits)
            for (int i = 0; i < 8; ++i) count += (b >> i) & 1;
        return count;
    }
};

TEST_F(GlyphOutlineTest, DamagedGlyphsAreErrorsAndTextInThemDrawsWithoutACrash) {
    for (const FontCase& c : kFontCases) {
        Select(c.build());
        char face[LF_FACESIZE] = {};
        GetTextFace(dc, sizeof face, face);
        EXPECT_STREQ(face, "Fixture") << c.what;  // realized: the font asked for
        GLYPHMETRICS gm{};
        std::vector<uint8_t> bits;
        DWORD metrics = GetGlyphOutline(dc, 'A', GGO_METRICS, &gm, 0, nullptr, &kIdentity);
        DWORD bitmap = Bitmap('A', gm, bits);
        std::fill(surface.pixels.begin(), surface.pixels.end(), gditest::kWhite);
        EXPECT_TRUE(TextOut(dc, 10, 10, "AAAA", 4)) << c.what;
        Width("AAAA");
        switch (c.box) {
        case Outcome::Ink:
            EXPECT_NE(metrics, GDI_ERROR) << c.what;
            EXPECT_GT(bitmap, 0u) << c.what;
            EXPECT_GT(SetBits(bits), 0) << c.what;
            EXPECT_GT(Ink(), 0) << c.what;
            break;
        case Outcome::NoInk:
            EXPECT_EQ(metrics, 0u) << c.what;
            EXPECT_EQ(bitmap, 0u) << c.what;
            EXPECT_EQ(gm.gmBlackBoxX, 1u) << c.what;
            EXPECT_EQ(Ink(), 0) << c.what;
            break;
        case Outcome::Error:
            EXPECT_EQ(metrics, GDI_ERROR) << c.what;
            EXPECT_EQ(bitmap, GDI_ERROR) << c.what;
            EXPECT_EQ(Ink(), 0) << c.what;
            break;
        }
    }
}

TEST_F(GlyphOutlineTest, AFontWithoutGlyphsStillMakesAResource) {
    // The resource names a file FreeType reads as a font; that its glyphs
    // cannot be drawn is for GetGlyphOutline to tell.
    testhelp::WriteHostFile(C("fonts/empty.ttf"),
                            Patched(BuildDrawableFont(), "maxp", field::MaxpNumGlyphs, 0).AsString());
    platform::ResetMachine();
    EXPECT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\EMPTY.FOT", "C:\\FONTS\\EMPTY.TTF", ""));
}

TEST_F(GlyphOutlineTest, TheBitmapIsWhatTextDrawingDraws) {
    Select(BuildDrawableFont());
    GLYPHMETRICS gm{};
    std::vector<uint8_t> bits;
    DWORD size = Bitmap('A', gm, bits);
    ASSERT_NE(size, GDI_ERROR);
    EXPECT_EQ(size, (gm.gmBlackBoxX + 31) / 32 * 4 * gm.gmBlackBoxY);
    TEXTMETRIC tm = Metrics();
    SetTextAlign(dc, TA_BASELINE);
    TextOut(dc, 50, 50, "A", 1);
    RECT box = InkBox();
    EXPECT_EQ(box.left, 50 + gm.gmptGlyphOrigin.x);
    EXPECT_EQ(box.top, 50 - gm.gmptGlyphOrigin.y);
    EXPECT_EQ(UINT(box.right - box.left), gm.gmBlackBoxX);
    EXPECT_EQ(UINT(box.bottom - box.top), gm.gmBlackBoxY);
    EXPECT_EQ(SetBits(bits), Ink());
    EXPECT_EQ(gm.gmCellIncX, Width("A"));
    EXPECT_EQ(gm.gmCellIncY, 0);
    EXPECT_GT(tm.tmAscent, 0);

    // The space: no pixels, a 1 x 1 black box, its advance.
    EXPECT_EQ(Bitmap(' ', gm, bits), 0u);
    EXPECT_EQ(gm.gmBlackBoxX, 1u);
    EXPECT_EQ(gm.gmBlackBoxY, 1u);
    EXPECT_EQ(gm.gmCellIncX, Width(" "));
}

// What a program does with a font it shows (the ink check, measuring for word
// wrap, drawing, the widths of its metrics, drawing again) loads each glyph
// from the file once.
TEST_F(GlyphOutlineTest, EachGlyphIsLoadedOnceWhateverAsksForIt) {
    Select(BuildDrawableFont());
    const char sample[] = "AB BA ABBA BAB A";
    platform::TraceStart();
    GLYPHMETRICS gm{};
    std::vector<uint8_t> bits;
    ASSERT_NE(Bitmap('A', gm, bits), GDI_ERROR);
    RECT narrow{0, 0, int16_t(3 * Width("AB")), 200};
    DrawText(dc, sample, -1, &narrow, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    TEXTMETRIC tm = Metrics();
    DrawText(dc, sample, -1, &narrow, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    ASSERT_NE(Bitmap('B', gm, bits), GDI_ERROR);
    platform::TraceStop();
    EXPECT_GT(tm.tmMaxCharWidth, 0);
    std::map<long, int> loads;
    for (const platform::TraceEntry& e : testhelp::TracedCalls("LoadGlyph")) ++loads[e.args.at(0)];
    for (unsigned char c : {'A', 'B', ' '}) EXPECT_EQ(loads[c], 1) << c;
    for (const auto& [c, n] : loads) EXPECT_EQ(n, 1) << "character " << c;
}

TEST_F(GlyphOutlineTest, TheMatrixTransformsTheGlyphAndItsAdvance) {
    Select(BuildDrawableFont());
    GLYPHMETRICS upright{}, turned{};
    std::vector<uint8_t> bits;
    ASSERT_NE(Bitmap('A', upright, bits), GDI_ERROR);
    const MAT2 quarterTurn = {{0, 0}, {0, 1}, {0, -1}, {0, 0}};  // x' = -y, y' = x
    ASSERT_NE(Bitmap('A', turned, bits, quarterTurn), GDI_ERROR);
    EXPECT_EQ(turned.gmBlackBoxX, upright.gmBlackBoxY);
    EXPECT_EQ(turned.gmBlackBoxY, upright.gmBlackBoxX);
    EXPECT_EQ(turned.gmCellIncX, 0);
    EXPECT_EQ(turned.gmCellIncY, upright.gmCellIncX);
    EXPECT_EQ(SetBits(bits), int(turned.gmBlackBoxX * turned.gmBlackBoxY));  // a box stays solid
}

TEST_F(GlyphOutlineTest, BadArgumentsAreErrors) {
    Select(BuildDrawableFont());
    GLYPHMETRICS gm{};
    uint8_t small[4];
    struct Case {
        const char* what;
        std::function<DWORD()> call;
    } cases[] = {
        {"no matrix", [&] { return GetGlyphOutline(dc, 'A', GGO_BITMAP, &gm, 0, nullptr, nullptr); }},
        {"no metrics", [&] { return GetGlyphOutline(dc, 'A', GGO_METRICS, nullptr, 0, nullptr, &kIdentity); }},
        {"character above 255", [&] { return GetGlyphOutline(dc, 0x141, GGO_BITMAP, &gm, 0, nullptr, &kIdentity); }},
        {"another format", [&] { return GetGlyphOutline(dc, 'A', 2, &gm, 0, nullptr, &kIdentity); }},
        {"no DC", [&] { return GetGlyphOutline(0, 'A', GGO_METRICS, &gm, 0, nullptr, &kIdentity); }},
        {"buffer too small", [&] { return GetGlyphOutline(dc, 'A', GGO_BITMAP, &gm, sizeof small, small, &kIdentity); }},
        {"a matrix blowing the glyph up",
         [&] { MAT2 huge = {{0, 32000}, {0, 0}, {0, 0}, {0, 32000}};
               return GetGlyphOutline(dc, 'A', GGO_METRICS, &gm, 0, nullptr, &huge); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), GDI_ERROR) << c.what;
}

TEST_F(GlyphOutlineTest, StockFacesHaveGlyphsToo) {
    for (const char* face : {"System", "Helv", "Courier", "Tms Rmn", "No Such Face"}) {
        HFONT stock = Use(face, kHeight);
        GLYPHMETRICS gm{};
        EXPECT_GT(GetGlyphOutline(dc, 'W', GGO_BITMAP, &gm, 0, nullptr, &kIdentity), 0u) << face;
        Drop(stock);
    }
}

}  // namespace
