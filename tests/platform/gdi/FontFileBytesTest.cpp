// The platform opens each font file for FreeType and keeps it open only
// while a face made from it is open: previewing file after file holds a
// few of them at a time, and none once nothing uses them.
#include "DrawableFontFixture.h"
#include "FontResourceFixture.h"

#include <map>

using gditest::FontResourceTest;

namespace {

// The files whose bytes the trace shows held now, and how many times each.
std::map<std::string, int> HeldFiles() {
    std::map<std::string, int> held;
    for (const platform::TraceEntry& e : platform::Trace()) {
        if (e.call == "OpenFontFile" && e.result >= 0) ++held[e.text];
        if (e.call == "CloseFontFile" && --held[e.text] == 0) held.erase(e.text);
    }
    return held;
}

int HeldOfFonts(const std::string& fontsDir) {
    int count = 0;
    for (const auto& [path, times] : HeldFiles())
        if (path.compare(0, fontsDir.size(), fontsDir) == 0) count += times;
    return count;
}

TEST_F(FontResourceTest, FilesPreviewedInTurnAreLetGo) {
    std::string sans = testhelp::ReadHostFile(gditest::kSansFile);
    for (int i = 0; i < 12; ++i) testhelp::WriteHostFile(C("fonts/p" + std::to_string(i) + ".ttf"), sans);
    platform::ResetMachine();
    platform::TraceStart();
    for (int i = 0; i < 12; ++i) {
        std::string ttf = "C:\\FONTS\\P" + std::to_string(i) + ".TTF";
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\P.FOT", ttf.c_str(), ""));
        ASSERT_EQ(AddFontResource("C:\\TMP\\P.FOT"), 1);
        HFONT font = Use("DejaVu Sans", -20);
        TextOut(dc, 4, 4, "Hamburg", 7);
        Drop(font);
        ASSERT_TRUE(RemoveFontResource("C:\\TMP\\P.FOT"));
        ASSERT_EQ(std::remove(C("tmp/p.fot").c_str()), 0);
        FaceFor("Helv");  // the realized fonts let go of the removed face
        EXPECT_LE(HeldOfFonts(C("fonts/")), 4) << "after file " << i;
    }
    platform::ResetMachine();
    FaceFor("Helv");
    EXPECT_EQ(HeldOfFonts(C("fonts/")), 0);
    EXPECT_GE(platform::TraceCount("OpenFontFile"), 12u);  // each file was read
}

// Fonts that stay added (installed ones), each drawn in turn as a user
// walks the list: the fonts realized for the earlier ones go, and with them
// the files' bytes, however many are drawn.
TEST_F(FontResourceTest, InstalledFontsDrawnInTurnAreLetGo) {
    constexpr int kFonts = 60;
    platform::TraceStart();
    for (int i = 0; i < kFonts; ++i) {
        std::string name = "Walk " + std::to_string(i);
        gditest::DrawableFontDesign design;
        design.fullName = design.familyName = name;
        testhelp::WriteHostFile(C("fonts/w" + std::to_string(i) + ".ttf"), gditest::BuildDrawableFont(design).AsString());
        std::string ttf = "C:\\FONTS\\W" + std::to_string(i) + ".TTF";
        std::string fot = "C:\\TMP\\W" + std::to_string(i) + ".FOT";
        ASSERT_TRUE(CreateScalableFontResource(0, fot.c_str(), ttf.c_str(), ""));
        ASSERT_EQ(AddFontResource(fot.c_str()), 1);
    }
    for (int i = 0; i < kFonts; ++i) {
        HFONT font = Use(("Walk " + std::to_string(i)).c_str(), -20);
        TextOut(dc, 4, 4, "!!", 2);
        Drop(font);
        EXPECT_LE(HeldOfFonts(C("fonts/")), 40) << "after font " << i;
    }
    EXPECT_GE(platform::TraceCount("OpenFontFile"), size_t(kFonts));  // each file was read
}

}  // namespace
