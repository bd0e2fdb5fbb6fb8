// One FreeType face per font file serves every size drawn from it: each size
// draws as it would alone, however the sizes take turns, and a size keeps
// drawing after its file has left the few files the platform keeps open.
#include "FontResourceFixture.h"

#include <cstdio>
#include <cstring>

using gditest::FontResourceTest;
using gditest::kSerifFull;
using platform::gdi::Surface;

namespace {

class SharedFaceTest : public FontResourceTest {
protected:
    void SetUp() override {
        FontResourceTest::SetUp();
        AddSerif();
    }
    void AddSerif() {
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
        ASSERT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);
    }
    // Starts the machine afresh with only the serif added: no size or glyph
    // of it drawn yet.
    void Fresh() {
        platform::ResetMachine();
        DeleteFileOnHost("tmp/serif.fot");
        AddSerif();
    }
    void DeleteFileOnHost(const std::string& path) { std::remove(C(path).c_str()); }

    // The text in the serif at a height, in a strip of its own.
    static Surface Strip(int height, const char* text) {
        Surface strip(320, 60, gditest::kWhite);
        HDC stripDc = platform::gdi::CreateDC(&strip, POINT{0, 0}, RECT{0, 0, 320, 60});
        HFONT font = CreateFont(height, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, kSerifFull);
        SelectObject(stripDc, font);
        TextOut(stripDc, 2, 2, text, static_cast<int>(std::strlen(text)));
        SelectObject(stripDc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        platform::gdi::ReleaseDCInternal(stripDc);
        return strip;
    }
};

// The second word's glyphs are loaded after the other size drew: loaded at
// that size, they would come out too large or too small.
TEST_F(SharedFaceTest, SizesOfOneFileTakingTurnsDrawAsEachAlone) {
    Fresh();
    const Surface smallAlone = Strip(-14, "quartz");
    Fresh();
    const Surface largeAlone = Strip(-40, "vexing");

    Fresh();
    Strip(-14, "Hamburg");
    Strip(-40, "Hamburg");
    EXPECT_EQ(Strip(-14, "quartz").pixels, smallAlone.pixels);
    EXPECT_EQ(Strip(-40, "vexing").pixels, largeAlone.pixels);
}

// Adding other fonts reads their files: the serif's file leaves the files
// kept for reading, and its size still holds the face open.
TEST_F(SharedFaceTest, ASizeKeepsItsFaceWhenOtherFilesAreRead) {
    Fresh();
    const Surface alone = Strip(-18, "jumped over");

    Fresh();
    Strip(-18, "The quick");
    std::string sans = testhelp::ReadHostFile(gditest::kSansFile);
    for (int i = 0; i < 8; ++i) {
        std::string name = "OTHER" + std::to_string(i);
        testhelp::WriteHostFile(C("fonts/" + name + ".ttf"), sans);
        ASSERT_TRUE(CreateScalableFontResource(0, ("C:\\TMP\\" + name + ".FOT").c_str(),
                                               ("C:\\FONTS\\" + name + ".TTF").c_str(), ""));
    }
    EXPECT_EQ(Strip(-18, "jumped over").pixels, alone.pixels);
}

}  // namespace
