// GetFontData: the bytes of the file a DC's font is drawn from, by table or
// whole, as Windows documented the call, and GDI_ERROR for the faces that
// are no TrueType font.
#include <cstring>
#include <vector>

#include "FixtureFontMachine.h"

using gditest::Alpha;
using gditest::BuildDrawableFont;
using gditest::DrawableFont;
using gditest::FixtureFontTest;

namespace {

constexpr DWORD Tag(const char (&name)[5]) {
    return DWORD(uint8_t(name[0])) | DWORD(uint8_t(name[1])) << 8 | DWORD(uint8_t(name[2])) << 16 |
           DWORD(uint8_t(name[3])) << 24;
}
constexpr size_t kHeadBytes = 54;

class FontDataTest : public FixtureFontTest {
protected:
    DrawableFont alpha = BuildDrawableFont(Alpha());
    HFONT font = 0;

    void SetUp() override {
        FixtureFontTest::SetUp();
        testhelp::WriteHostFile(C("fonts/alpha.ttf"), alpha.AsString());
        platform::ResetMachine();
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\ALPHA.FOT", "C:\\FONTS\\ALPHA.TTF", ""));
        ASSERT_EQ(AddFontResource("C:\\TMP\\ALPHA.FOT"), 1);
    }
    void TearDown() override {
        if (font) Drop(font);
        FixtureFontTest::TearDown();
    }
    // The fixture's bytes from `at`, `count` of them.
    std::vector<uint8_t> Bytes(size_t at, size_t count) const {
        return std::vector<uint8_t>(alpha.bytes.begin() + at, alpha.bytes.begin() + at + count);
    }
};

struct ReadCase {
    const char* what;
    DWORD table;
    DWORD offset;
    DWORD count;     // asked for, into a buffer of that size
    long expected;   // the result; -1 for GDI_ERROR
    const char* from;  // the table the bytes come from ("" the whole file), for a result above 0
};

const ReadCase kReads[] = {
    {"the whole head table", Tag("head"), 0, kHeadBytes, kHeadBytes, "head"},
    {"part of a table from an offset", Tag("head"), 12, 4, 4, "head"},
    {"a count past the table's end copies to its end", Tag("head"), 50, 100, 4, "head"},
    {"table 0: the file from its first byte", 0, 0, 12, 12, ""},
    {"table 0 from an offset", 0, 4, 2, 2, ""},
    {"an offset at the table's end", Tag("head"), kHeadBytes, 4, -1, nullptr},
    {"an offset past the file's end", 0, 1u << 20, 4, -1, nullptr},
    {"a table the file lacks", Tag("fpgm"), 0, 4, -1, nullptr},
    {"a tag in the other byte order", 0x68656164, 0, 4, -1, nullptr},  // 'd' 'a' 'e' 'h'
};

TEST_F(FontDataTest, ReadsTablesAndTheWholeFileOfAnAddedFont) {
    font = Use("Fixture Alpha", -20);
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> buffer(c.count, 0xAA);
        DWORD result = GetFontData(dc, c.table, c.offset, buffer.data(), c.count);
        if (c.expected < 0) {
            EXPECT_EQ(result, GDI_ERROR);
            continue;
        }
        ASSERT_EQ(result, DWORD(c.expected));
        size_t start = (*c.from ? alpha.table.at(c.from) : 0) + c.offset;
        buffer.resize(result);
        EXPECT_EQ(buffer, Bytes(start, result));
    }
}

TEST_F(FontDataTest, ANullBufferOrACountOfZeroGivesTheSize) {
    font = Use("Fixture Alpha", -20);
    uint8_t untouched[4] = {1, 2, 3, 4};
    EXPECT_EQ(GetFontData(dc, Tag("head"), 0, nullptr, 100), kHeadBytes);
    EXPECT_EQ(GetFontData(dc, Tag("head"), 0, untouched, 0), kHeadBytes);
    EXPECT_EQ(GetFontData(dc, 0, 0, nullptr, 0), alpha.bytes.size());
    EXPECT_EQ(untouched[0], 1) << "a size query copies nothing";
    EXPECT_EQ(GetFontData(dc, Tag("fpgm"), 0, nullptr, 0), GDI_ERROR);
}

// What GetTextMetrics calls a TrueType font has data; a bitmap strike of a
// stock face (System, Helv at a size it has) has none, as Windows' raster
// fonts had none.
TEST_F(FontDataTest, OnlyATrueTypeFontHasData) {
    struct Face {
        const char* name;
        int height;
    };
    const Face faces[] = {{"System", 0}, {"Helv", -13}, {"Helv", -22}, {"Fixture Alpha", -20}};
    for (const Face& face : faces) {
        SCOPED_TRACE(std::string(face.name) + " " + std::to_string(face.height));
        HFONT f = Use(face.name, face.height);
        bool trueType = (Metrics().tmPitchAndFamily & TMPF_TRUETYPE) != 0;
        DWORD size = GetFontData(dc, Tag("head"), 0, nullptr, 0);
        EXPECT_EQ(size != GDI_ERROR, trueType);
        if (trueType) {
            EXPECT_EQ(size, kHeadBytes);
        }
        Drop(f);
    }
    EXPECT_EQ(GetFontData(dc, 0, 0, nullptr, 0), GDI_ERROR) << "the System font selected";
    EXPECT_EQ(GetFontData(0, Tag("head"), 0, nullptr, 0), GDI_ERROR) << "no DC";
}

}  // namespace
