// The font mapper: names match without regard to case, a missing face gets
// the closest stock face, faces added at run time are found by name.
#include "GdiFixture.h"

#include <cstdio>

#include "gdi/FontTable.h"
#include "tests/helpers/HostFonts.h"

using gditest::SurfaceTest;
using platform::gdi::FontTable;

namespace {

const char* const kHostSerif = hostfonts::DejaVuSerif;

std::string FaceOf(HDC dc) {
    char face[LF_FACESIZE] = {};
    GetTextFace(dc, sizeof face, face);
    return face;
}

struct MapCase {
    const char* asked;
    BYTE pitchAndFamily;
    const char* chosen;
};

const MapCase kMapCases[] = {
    {"Helv", 0, "Helv"},
    {"hELV", 0, "Helv"},
    {"TMS RMN", 0, "Tms Rmn"},
    {"courier", 0, "Courier"},
    {"System", 0, "System"},
    {"MS Sans Serif", 0, "Helv"},        // Windows 3.1's later name of Helv
    {"Times New Roman", 0, "Tms Rmn"},
    {"No Such Face", FF_ROMAN, "Tms Rmn"},
    {"No Such Face", FF_SWISS, "Helv"},
    {"No Such Face", FIXED_PITCH, "Courier"},
    {"No Such Face", FF_MODERN, "Courier"},
    {"No Such Face", FF_DECORATIVE, "Tms Rmn"},
    {"No Such Face", 0, "Helv"},
    {"", 0, "System"},
    {"", FF_ROMAN, "Tms Rmn"},
};

class FontMapperTest : public SurfaceTest {};

TEST_F(FontMapperTest, NamesMatchIgnoringCaseAndMissingFacesGetTheClosestStockFace) {
    for (const MapCase& c : kMapCases) {
        HFONT font = Use(c.asked, -12, 0, 0, c.pitchAndFamily);
        ASSERT_NE(font, HFONT(0)) << c.asked;
        EXPECT_EQ(FaceOf(dc), c.chosen) << "asked \"" << c.asked << "\" pitch/family " << int(c.pitchAndFamily);
        Drop(font);
    }
}

TEST_F(FontMapperTest, AddedFaceIsFoundByFullAndFamilyNameUntilRemoved) {
    FontTable& table = FontTable::Instance();
    ASSERT_TRUE(table.AddFace(kHostSerif, "Fixture Serif Book", "Fixture Serif"));
    for (const char* name : {"Fixture Serif Book", "fixture serif book", "FIXTURE SERIF"}) {
        HFONT font = Use(name, -16);
        EXPECT_EQ(FaceOf(dc), "Fixture Serif") << name;
        Drop(font);
    }
    // Added twice, removed twice: the face stays until the last removal.
    ASSERT_TRUE(table.AddFace(kHostSerif, "Fixture Serif Book", "Fixture Serif"));
    EXPECT_TRUE(table.RemoveFace(kHostSerif));
    HFONT still = Use("Fixture Serif Book", -16);
    EXPECT_EQ(FaceOf(dc), "Fixture Serif");
    EXPECT_TRUE(table.RemoveFace(kHostSerif));
    EXPECT_EQ(FaceOf(dc), "Helv");  // the same font object now maps to the stock face
    Drop(still);
    EXPECT_FALSE(table.RemoveFace(kHostSerif));
}

TEST_F(FontMapperTest, AFileThatIsNotAFontIsNotAdded) {
    std::string path = ::testing::TempDir() + "/not_a_font.ttf";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("this is text, not a font", file);
    std::fclose(file);
    unsigned generation = FontTable::Instance().Generation();
    EXPECT_FALSE(FontTable::Instance().AddFace(path, "Broken", "Broken"));
    EXPECT_FALSE(FontTable::Instance().AddFace("/no/such/file.ttf", "Gone", "Gone"));
    EXPECT_EQ(FontTable::Instance().Generation(), generation);
    std::remove(path.c_str());
}

}  // namespace
