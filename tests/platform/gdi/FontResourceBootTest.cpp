// The fonts WIN.INI registers are added when the font table is first used
// after start; registrations of missing, damaged or non-.FOT files are skipped.
#include "FontResourceFixture.h"

#include "gdi/FotFile.h"

using gditest::FontResourceTest;
using gditest::kSerifFamily;
using gditest::kSerifFull;

namespace {

class FontResourceBootTest : public FontResourceTest {
protected:
    void SetUp() override {
        FontResourceTest::SetUp();
        if (IsSkipped()) return;
        // Made by the platform itself, then the WIN.INI a user's installs left.
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\WINDOWS\\SYSTEM\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\FONTS\\SANS.FOT", "SANS.TTF", "C:\\FONTS\\"));
        testhelp::WriteHostFile(C("windows/system/broken.fot"), "GLYVFOT\x1A\1\0");
        testhelp::WriteHostFile(C("windows/win.ini"),
                                "[windows]\r\nload=\r\n"
                                "[fonts]\r\n"
                                "Bitmap Sans=VGASYS.FON\r\n"
                                "DejaVu Serif Bold (TrueType)=SERIF.FOT\r\n"
                                "Gone (TrueType)=GONE.FOT\r\n"
                                "Broken (TrueType)=BROKEN.FOT\r\n"
                                "Not Font (TrueType)=C:\\FONTS\\NOTFONT.TTF\r\n"
                                "Empty (TrueType)=\r\n"
                                "DejaVu Sans (TrueType)=c:\\fonts\\sans.fot\r\n");
        platform::ResetMachine();  // a restart: the table starts afresh
    }
};

TEST_F(FontResourceBootTest, RegisteredResourcesAreAddedAndTheRestSkipped) {
    EXPECT_EQ(FaceFor(kSerifFull), kSerifFamily);  // bare name: the system directory
    EXPECT_EQ(FaceFor("DejaVu Sans"), "DejaVu Sans");  // full path, any case
    EXPECT_EQ(FaceFor("Gone"), "Helv");
    EXPECT_EQ(FaceFor("Broken"), "Helv");
}

TEST_F(FontResourceBootTest, ABootResourceIsRemovedLikeAnyOtherAndNotAddedTwice) {
    EXPECT_EQ(AddFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT"), 1);  // already there
    EXPECT_TRUE(RemoveFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT"));
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
    EXPECT_FALSE(RemoveFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT"));
}

TEST_F(FontResourceBootTest, RegistrationsAreReadOncePerStart) {
    ASSERT_TRUE(RemoveFontResource("C:\\FONTS\\SANS.FOT"));
    EXPECT_EQ(FaceFor("DejaVu Sans"), "Helv");  // not brought back by the next use
    platform::TraceStart();
    FaceFor(kSerifFull);
    platform::TraceStop();
    EXPECT_EQ(platform::TraceCount("GetProfileString"), 0u);
}

TEST_F(FontResourceTest, NoWinIniMeansOnlyTheStockFaces) {
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
    EXPECT_FALSE(testhelp::HostExists(C("windows/win.ini")));
}

}  // namespace
