// The stock faces drawn from the X11 bitmap strikes (xfonts-75dpi and
// xfonts-100dpi) at the sizes those have, as Windows 3.1 drew its own text in
// raster faces: their metrics are the strikes' own, text is measured and
// drawn with the strikes' advances, other sizes are outline faces, and a
// machine whose font folders hold no strikes (or only files named like them)
// still draws every face.
#include "GdiFixture.h"

#include <platform_ext.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/helpers/MissingTool.h"
#include "tests/helpers/TempMachine.h"

using gditest::SurfaceTest;

namespace {

namespace fs = std::filesystem;

const char k75[] = "/usr/share/fonts/X11/75dpi/";
const char k100[] = "/usr/share/fonts/X11/100dpi/";
const char kOutlines[] = "/usr/share/fonts/truetype/liberation2";

bool StrikesInstalled() {
    return fs::exists(std::string(k75) + "helvB10-ISO8859-1.pcf.gz") &&
           fs::exists(std::string(k100) + "helvB08-ISO8859-1.pcf.gz");
}

// Raster fonts report neither TMPF_VECTOR nor TMPF_TRUETYPE.
bool Raster(const TEXTMETRIC& tm) { return (tm.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) == 0; }

class BitmapFacesTest : public SurfaceTest {
protected:
    void SetUp() override {
        if (!StrikesInstalled()) GLYVANT_MISSING("xfonts-75dpi and xfonts-100dpi");
        SurfaceTest::SetUp();
    }
};

struct FaceCase {
    const char* face;
    int height, weight;
    BYTE italic;
    bool raster;
    int cell, ascent, character, average;  // 0: not fixed (the outline's)
};

// The strikes' pixel sizes and cells, not their file names' points: Helv
// bold has 10 pixels at 75 dpi (helvB10) and 11 at 100 dpi (helvB08), and
// within a pixel the 100 dpi set comes first.
const FaceCase kFaces[] = {
    {"System", 0, 0, 0, true, 16, 13, 12, 8},          // helvB12 (75 dpi) in the VGA cell
    {"Helv", -10, FW_BOLD, 0, true, 12, 10, 11, 6},    // the main window's controls: helvB08
    {"Helv", -11, FW_BOLD, 0, true, 12, 10, 11, 6},    // a dialog's 8 points: the same
    {"MS Sans Serif", -11, FW_BOLD, 0, true, 12, 10, 11, 6},
    {"Helv", -10, FW_NORMAL, 0, true, 12, 10, 11, 6},  // helvR08
    {"Helv", -10, FW_BOLD, 1, true, 12, 10, 11, 6},    // helvBO08
    {"Helv", 0, FW_NORMAL, 0, true, 12, 10, 11, 6},    // the default size, -12: helvR08
    {"Helv", -9, FW_NORMAL, 0, true, 10, 8, 8, 5},     // only 75 dpi comes near: the smaller, helvR08
    {"Helv", -13, FW_NORMAL, 0, true, 16, 13, 14, 8},  // helvR10 (100 dpi), as Windows' 10 points
    {"Helv", 20, FW_NORMAL, 0, true, 20, 16, 20, 11},  // a cell: helvR14 (100 dpi)
    {"Courier", -13, FW_NORMAL, 0, true, 14, 11, 14, 9},  // courR10 (100 dpi)
    {"Tms Rmn", -13, FW_NORMAL, 0, true, 15, 12, 14, 8},  // timR10 (100 dpi)
    {"MS Serif", -14, FW_NORMAL, 1, true, 15, 12, 14, 8},  // timI10 (100 dpi) before timI14 (75)
    {"Helv", -22, FW_BOLD, 0, false, 0, 0, 22, 0},        // no strike within a pixel: outline
    {"Tms Rmn", 30, FW_NORMAL, 0, false, 30, 0, 0, 0},
};

TEST_F(BitmapFacesTest, StockFacesTakeTheStrikeOfTheirSizeAndItsMetrics) {
    for (const FaceCase& c : kFaces) {
        HFONT font = Use(c.face, c.height, c.weight, c.italic);
        TEXTMETRIC tm = Metrics();
        const std::string what = std::string(c.face) + " " + std::to_string(c.height);
        EXPECT_EQ(Raster(tm), c.raster) << what;
        if (c.cell) {
            EXPECT_EQ(tm.tmHeight, c.cell) << what;
        }
        if (c.ascent) {
            EXPECT_EQ(tm.tmAscent, c.ascent) << what;
        }
        if (c.character) {
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.character) << what;
        }
        if (c.average) {
            EXPECT_EQ(tm.tmAveCharWidth, c.average) << what;
        }
        EXPECT_EQ(tm.tmItalic, c.italic) << what;
        EXPECT_EQ(tm.tmWeight >= FW_BOLD, c.weight >= FW_BOLD || std::string(c.face) == "System") << what;
        Drop(font);
    }
}

// The System font's metrics are the dialog base units the whole layout
// rests on; a System font in another size is no longer the VGA one.
TEST_F(BitmapFacesTest, TheSystemFontKeepsTheVgaBaseUnits) {
    TEXTMETRIC tm = Metrics();
    EXPECT_TRUE(Raster(tm));
    EXPECT_EQ(tm.tmAveCharWidth, LOWORD(GetDialogBaseUnits()));
    EXPECT_EQ(tm.tmHeight, HIWORD(GetDialogBaseUnits()));
    EXPECT_EQ(tm.tmAscent, 13);
}

// Text drawn at once and character by character at the measured advances
// gives the same pixels, inside the measured extent.
TEST_F(BitmapFacesTest, TextIsDrawnAndMeasuredWithTheStrikesAdvances) {
    const std::string text = "Select >> Install";
    for (const char* face : {"System", "Helv", "Courier", "Tms Rmn"}) {
        HFONT font = Use(face, -12, FW_NORMAL);
        ASSERT_TRUE(Raster(Metrics())) << face;
        surface.Fill(gditest::kWhite);
        TextOut(dc, 4, 4, text.c_str(), static_cast<int>(text.size()));
        const std::vector<uint32_t> whole = surface.pixels;
        const RECT ink = InkBox();
        surface.Fill(gditest::kWhite);
        int x = 4;
        for (char ch : text) {
            TextOut(dc, x, 4, &ch, 1);
            x += Width(std::string(1, ch));
        }
        EXPECT_TRUE(surface.pixels == whole) << face;
        EXPECT_EQ(x - 4, Width(text)) << face;
        EXPECT_LE(ink.right, x) << face;
        EXPECT_GE(ink.left, 4) << face;
        Drop(font);
    }
}

// A strike's glyphs are bitmaps: GetGlyphOutline gives them through the
// identity matrix, and through no other.
TEST_F(BitmapFacesTest, GlyphsComeOnlyAsTheyAreDrawn) {
    HFONT font = Use("Helv", -10, FW_BOLD);
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    const MAT2 turned = {{0, 0}, {0, 1}, {0, static_cast<int16_t>(-1)}, {0, 0}};
    GLYPHMETRICS gm{};
    DWORD size = GetGlyphOutline(dc, 'W', GGO_BITMAP, &gm, 0, nullptr, &identity);
    ASSERT_NE(size, GDI_ERROR);
    EXPECT_GT(size, 0u);
    EXPECT_EQ(gm.gmCellIncX, Width("W"));
    EXPECT_LE(static_cast<int>(gm.gmptGlyphOrigin.y), Metrics().tmAscent);
    EXPECT_EQ(GetGlyphOutline(dc, 'W', GGO_METRICS, &gm, 0, nullptr, &turned), GDI_ERROR);
    Drop(font);
}

// ---- Machines whose font folders lack the strikes -------------------------------------
//
// Each runs in a fresh process (fontconfig reads its configuration once): a
// folder of the test's files and the outline faces' folder are the only font
// folders, then the faces are drawn.

struct Request {
    const char* face;
    int height, weight;
    bool raster;  // drawn from a strike, else from an outline
};

// 0 when every request is drawn (ink) as expected; otherwise 10 + its index.
int DrawAll(const std::vector<Request>& requests) {
    platform::gdi::Surface surface(200, 60, gditest::kWhite);
    HDC dc = platform::gdi::CreateDC(&surface, POINT{0, 0}, RECT{0, 0, 200, 60});
    for (size_t i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        HFONT font = CreateFont(r.height, 0, 0, 0, r.weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, r.face);
        SelectObject(dc, font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        surface.Fill(gditest::kWhite);
        TextOut(dc, 2, 2, "Install", 7);
        bool inked = false;
        for (uint32_t pixel : surface.pixels) inked = inked || pixel != gditest::kWhite;
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        if (!inked || Raster(tm) != r.raster) return 10 + static_cast<int>(i);
    }
    platform::gdi::ReleaseDCInternal(dc);
    return 0;
}

// A private folder of files, and fontconfig told to read fonts only from it
// and from the outline faces' folder.
struct FontFolders {
    testhelp::TempMachine machine;
    std::string fonts = machine.Host("fonts");

    FontFolders() {
        testhelp::MakeDirs(fonts);
        testhelp::MakeDirs(machine.Host("cache"));
        const std::string config = machine.Host("fonts.conf");
        testhelp::WriteHostFile(config, "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts + "</dir><dir>" +
                                            kOutlines + "</dir><cachedir>" + machine.Host("cache") +
                                            "</cachedir></fontconfig>\n");
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
};

int DrawWithoutStrikes() {
    FontFolders folders;
    return DrawAll({{"Helv", -10, FW_BOLD, false}, {"System", 0, FW_NORMAL, false}, {"Courier", -13, 0, false}});
}

TEST(BitmapFacesMissing, EveryFaceIsDrawnInOutlineAndStderrSaysWhatToInstall) {
    if (!fs::is_directory(kOutlines)) GLYVANT_MISSING("fonts-liberation2");
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-executes: fontconfig starts afresh
    EXPECT_EXIT(std::exit(DrawWithoutStrikes()), ::testing::ExitedWithCode(0),
                "no bitmap faces of Helvetica.*Install xfonts-75dpi and xfonts-100dpi");
}

// Files named like strikes that are none, beside one that is: only that one
// is drawn from, the others' sizes come in outline.
struct Lookalike {
    const char* name;
    std::string (*bytes)();
};

std::string Installed(const char* name) { return testhelp::ReadHostFile(std::string(k75) + name); }

// Each file's own size and style are what a request below would meet.
const Lookalike kLookalikes[] = {
    {"helvR12-ISO8859-1.pcf.gz", [] { return Installed("helvR12-ISO8859-1.pcf.gz"); }},  // the genuine one
    {"helvB10-ISO8859-1.pcf.gz", [] { return Installed("courB10-ISO8859-1.pcf.gz"); }},  // another family
    {"helvR10-ISO8859-1.pcf.gz",                                                          // cut short
     [] { std::string bytes = Installed("helvR10-ISO8859-1.pcf.gz"); return bytes.substr(0, bytes.size() / 2); }},
    {"helvB12-ISO8859-1.pcf.gz", [] { return std::string("not a font at all\n"); }},
    {"helvR14-ISO8859-1.pcf.gz", [] { return std::string((1 << 20) + 1, '\0'); }},  // too large
    {"helvO10-ISO8859-1.pcf.gz", [] { return std::string(); }},                      // empty
};

int DrawBesideLookalikes() {
    FontFolders folders;
    for (const Lookalike& l : kLookalikes) testhelp::WriteHostFile(folders.fonts + "/" + l.name, l.bytes());
    testhelp::MakeDirs(folders.fonts + "/helvB14-ISO8859-1.pcf.gz");  // a folder
    return DrawAll({
        {"Helv", -12, FW_NORMAL, true},   // the genuine strike
        {"Helv", -10, FW_BOLD, false},    // another family
        {"Helv", -10, FW_NORMAL, false},  // cut short
        {"Helv", -12, FW_BOLD, false},    // not a font
        {"Helv", -14, FW_NORMAL, false},  // too large
        {"Helv", -14, FW_BOLD, false},    // a folder
    });
}

TEST(BitmapFacesMissing, FilesNamedLikeStrikesAreReadForWhatTheyAre) {
    if (!StrikesInstalled()) GLYVANT_MISSING("xfonts-75dpi and xfonts-100dpi");
    if (!fs::is_directory(kOutlines)) GLYVANT_MISSING("fonts-liberation2");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(DrawBesideLookalikes()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
