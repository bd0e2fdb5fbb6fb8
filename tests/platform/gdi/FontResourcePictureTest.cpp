// A font added from a .FOT file is drawn by its full name: a picture of the
// same text in it and in a stock face, written into the test's working
// directory (the build tree) for a person to look at.
#include "FontResourceFixture.h"

#include "gdi/PngWriter.h"

using gditest::FontResourceTest;
using gditest::kSerifFull;
using platform::gdi::Surface;

namespace {

const char kText[] = "Hamburgefonstiv 0123";

class FontResourcePictureTest : public FontResourceTest {
protected:
    // The text drawn in a face into its own white strip.
    Surface Strip(const char* face) {
        Surface strip(300, 30, gditest::kWhite);
        HDC stripDc = platform::gdi::CreateDC(&strip, POINT{0, 0}, RECT{0, 0, 300, 30});
        HFONT font = CreateFont(-20, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, face);
        SelectObject(stripDc, font);
        TextOut(stripDc, 4, 4, kText, static_cast<int>(sizeof kText - 1));
        SelectObject(stripDc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        platform::gdi::ReleaseDCInternal(stripDc);
        return strip;
    }
};

TEST_F(FontResourcePictureTest, AddedFontIsDrawnByItsFullName) {
    Surface before = Strip(kSerifFull);
    Surface stock = Strip("Helv");
    EXPECT_EQ(before.pixels, stock.pixels);  // unknown name: the stock face

    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
    ASSERT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);
    Surface added = Strip(kSerifFull);
    EXPECT_NE(added.pixels, stock.pixels);

    Surface picture(300, 64, gditest::kWhite);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 300; ++x) {
            picture.Set(x, y, added.Get(x, y));
            picture.Set(x, y + 32, stock.Get(x, y));
        }
    EXPECT_TRUE(platform::gdi::WritePng(picture, "FontResourceAdded.png"));

    ASSERT_TRUE(RemoveFontResource("C:\\TMP\\SERIF.FOT"));
    EXPECT_EQ(Strip(kSerifFull).pixels, stock.pixels);
}

}  // namespace
