// Installed fonts: a resource adds its font only while its TrueType file
// still holds that font, at start and later, and the start finds every
// resource WIN.INI registers, wherever Windows would have looked.
#include <cstdio>

#include "FixtureFontMachine.h"
#include "tests/helpers/TracedCalls.h"

using gditest::Alpha;
using gditest::Beta;
using gditest::FixtureFontTest;
using gditest::kAlphaBoxes;
using gditest::kBetaBoxes;

namespace {

class ResourceFontFileTest : public FixtureFontTest {
protected:
    void SetUp() override {
        FixtureFontTest::SetUp();
        WriteFont("fonts/alpha.ttf", Alpha());
        WriteFont("fonts/beta.ttf", Beta());
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\ALPHA.FOT", "C:\\FONTS\\ALPHA.TTF", ""));
        ASSERT_EQ(BoxesWidth("Fixture Beta"), BoxesWidth("Helv")) << "Beta is not in the table";
    }
};

// What became of the font file after the resource was made.
struct FileChange {
    const char* what;
    const char* replacement;  // the file's new contents: a host file on C:, or null for none
};

const FileChange kFileChanges[] = {
    {"replaced by another font", "fonts/beta.ttf"},
    {"deleted", nullptr},
};

TEST_F(ResourceFontFileTest, AResourceWhoseFontFileNoLongerHoldsItsFontAddsNothing) {
    for (const FileChange& change : kFileChanges) {
        std::string alpha = testhelp::ReadHostFile(C("fonts/alpha.ttf"));
        if (change.replacement) testhelp::WriteHostFile(C("fonts/alpha.ttf"), testhelp::ReadHostFile(C(change.replacement)));
        else std::remove(C("fonts/alpha.ttf").c_str());
        platform::ResetMachine();

        EXPECT_EQ(AddFontResource("C:\\TMP\\ALPHA.FOT"), 0) << change.what;
        EXPECT_EQ(FaceFor("Fixture Alpha"), "Helv") << change.what;
        EXPECT_NE(BoxesWidth("Fixture Alpha"), kBetaBoxes) << change.what;
        EXPECT_FALSE(RemoveFontResource("C:\\TMP\\ALPHA.FOT")) << change.what;

        testhelp::WriteHostFile(C("fonts/alpha.ttf"), alpha);  // back: the resource adds again
        platform::ResetMachine();
        EXPECT_EQ(AddFontResource("C:\\TMP\\ALPHA.FOT"), 1) << change.what;
        EXPECT_EQ(BoxesWidth("Fixture Alpha"), kAlphaBoxes) << change.what;
        ASSERT_TRUE(RemoveFontResource("C:\\TMP\\ALPHA.FOT"));
    }
}

TEST_F(ResourceFontFileTest, ARegisteredResourceWhoseFontFileHoldsAnotherFontIsSkippedAtStart) {
    testhelp::WriteHostFile(C("windows/win.ini"), "[fonts]\r\nFixture Alpha (TrueType)=C:\\TMP\\ALPHA.FOT\r\n");
    platform::ResetMachine();
    EXPECT_EQ(BoxesWidth("Fixture Alpha"), kAlphaBoxes);  // intact: added at start

    testhelp::WriteHostFile(C("fonts/alpha.ttf"), testhelp::ReadHostFile(C("fonts/beta.ttf")));
    platform::ResetMachine();
    EXPECT_EQ(FaceFor("Fixture Alpha"), "Helv");
    EXPECT_NE(BoxesWidth("Fixture Alpha"), kBetaBoxes);
}

// WIN.INI's [fonts] entries name .FOT files by bare name (the Windows
// directory, then the system directory) or by full path.
class RegisteredPlacesTest : public FixtureFontTest {
protected:
    void SetUp() override {
        FixtureFontTest::SetUp();
        WriteFont("fonts/alpha.ttf", Alpha());
        WriteFont("fonts/beta.ttf", Beta());
    }
    // Makes the resource, registers it under `value` and restarts.
    void Register(const char* resource, const char* font, const char* value) {
        ASSERT_TRUE(CreateScalableFontResource(0, resource, font, "")) << resource;
        std::string ini = testhelp::ReadHostFile(C("windows/win.ini"));
        if (ini.empty()) ini = "[fonts]\r\n";
        testhelp::WriteHostFile(C("windows/win.ini"), ini + "Fixture (TrueType)=" + value + "\r\n");
    }
};

struct Place {
    const char* what;
    const char* resource;
    const char* value;  // as WIN.INI holds it
};

const Place kPlaces[] = {
    {"bare name, Windows directory", "C:\\WINDOWS\\ALPHA.FOT", "ALPHA.FOT"},
    {"bare name, system directory", "C:\\WINDOWS\\SYSTEM\\ALPHA.FOT", "ALPHA.FOT"},
    {"full path", "C:\\TMP\\ALPHA.FOT", "C:\\TMP\\ALPHA.FOT"},
    {"full path with slashes", "C:\\TMP\\ALPHA.FOT", "C:/TMP/ALPHA.FOT"},
    {"full path in lower case", "C:\\TMP\\ALPHA.FOT", "c:\\tmp\\alpha.fot"},
};

TEST_F(RegisteredPlacesTest, EachRegisteredResourceIsAddedAtStart) {
    for (const Place& place : kPlaces) {
        std::remove(C("windows/win.ini").c_str());
        for (const char* fot : {"windows/alpha.fot", "windows/system/alpha.fot", "tmp/alpha.fot"})
            std::remove(C(fot).c_str());
        platform::ResetMachine();
        Register(place.resource, "C:\\FONTS\\ALPHA.TTF", place.value);
        platform::ResetMachine();
        EXPECT_EQ(FaceFor("Fixture Alpha"), "Fixture Alpha") << place.what;
        EXPECT_EQ(BoxesWidth("Fixture Alpha"), kAlphaBoxes) << place.what;
    }
}

TEST_F(RegisteredPlacesTest, ABareNameInTheWindowsDirectoryComesBeforeTheSystemDirectory) {
    Register("C:\\WINDOWS\\ALPHA.FOT", "C:\\FONTS\\ALPHA.TTF", "FIXTURE.FOT");
    std::rename(C("windows/alpha.fot").c_str(), C("windows/fixture.fot").c_str());
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\WINDOWS\\SYSTEM\\FIXTURE.FOT", "C:\\FONTS\\BETA.TTF", ""));
    platform::ResetMachine();
    EXPECT_EQ(FaceFor("Fixture Alpha"), "Fixture Alpha");
    EXPECT_EQ(FaceFor("Fixture Beta"), "Helv");

    std::remove(C("windows/fixture.fot").c_str());
    platform::ResetMachine();
    EXPECT_EQ(FaceFor("Fixture Alpha"), "Helv");
    EXPECT_EQ(FaceFor("Fixture Beta"), "Fixture Beta");
}

}  // namespace

namespace {

// A font-table change realizes again only the fonts whose mapping it changes:
// a preview's resource coming and going leaves the controls' fonts cached,
// while the font of the face that came in is realized from it.
TEST_F(ResourceFontFileTest, TableChangesRealizeOnlyTheFontsTheyRemap) {
    auto realized = [](const std::string& face) {
        size_t n = 0;
        for (const platform::TraceEntry& e : testhelp::TracedCalls("RealizeFont")) n += e.text == face;
        return n;
    };
    BoxesWidth("Helv");
    BoxesWidth("Fixture Alpha");  // not in the table yet: a stock face stands in
    platform::TraceStart();
    ASSERT_EQ(AddFontResource("C:\\TMP\\ALPHA.FOT"), 1);
    EXPECT_EQ(BoxesWidth("Helv"), BoxesWidth("Helv"));
    EXPECT_EQ(BoxesWidth("Fixture Alpha"), kAlphaBoxes);
    EXPECT_EQ(realized("Helv"), 0u) << "the controls' font stays realized";
    EXPECT_EQ(realized("Fixture Alpha"), 1u) << "the face that came in is drawn from";
    ASSERT_TRUE(RemoveFontResource("C:\\TMP\\ALPHA.FOT"));
    EXPECT_NE(BoxesWidth("Fixture Alpha"), kAlphaBoxes);
    EXPECT_EQ(realized("Helv"), 0u);
    EXPECT_EQ(realized("Fixture Alpha"), 2u) << "the face that left is no longer drawn";
    platform::TraceStop();
}

// A stock face standing in for a name no face has is let go at the next
// change of the table, so that the names of every font previewed in a
// session do not pile up in the cache, each change going through them all.
TEST_F(ResourceFontFileTest, StandInsForNamesNoFaceHasAreLetGoAtATableChange) {
    const char* const unknown[] = {"Fixture Gone 1", "Fixture Gone 2"};
    for (const char* name : unknown) BoxesWidth(name);
    platform::TraceStart();
    ASSERT_EQ(AddFontResource("C:\\TMP\\ALPHA.FOT"), 1);
    ASSERT_TRUE(RemoveFontResource("C:\\TMP\\ALPHA.FOT"));
    for (const char* name : unknown) {
        EXPECT_EQ(BoxesWidth(name), BoxesWidth("Helv")) << name;
        EXPECT_EQ(platform::TraceCount("RealizeFont"), 1u + (name == unknown[1])) << name << " realized again";
    }
    platform::TraceStop();
}

}  // namespace

namespace {

// An installed font and the preview of another file under the same full
// name: the preview is drawn while it is added, even by a font realized
// before, and the installed file again once it is removed.
TEST_F(RegisteredPlacesTest, APreviewOfTheSameFullNameIsDrawnUntilRemoved) {
    WriteFont("fonts/other.ttf", gditest::Named("Fixture Alpha", "Fixture Alpha", 900));
    Register("C:\\WINDOWS\\SYSTEM\\ALPHA.FOT", "C:\\FONTS\\ALPHA.TTF", "ALPHA.FOT");
    platform::ResetMachine();
    ASSERT_EQ(BoxesWidth("Fixture Alpha"), kAlphaBoxes) << "the installed file";
    HFONT before = Use("Fixture Alpha", -20);
    Width("AAAA");  // realized from the installed file

    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\OTHER.FOT", "C:\\FONTS\\OTHER.TTF", ""));
    ASSERT_EQ(AddFontResource("C:\\TMP\\OTHER.FOT"), 1);
    EXPECT_EQ(Width("AAAA"), kBetaBoxes) << "the font realized before";
    Drop(before);
    EXPECT_EQ(BoxesWidth("Fixture Alpha"), kBetaBoxes);

    ASSERT_TRUE(RemoveFontResource("C:\\TMP\\OTHER.FOT"));
    EXPECT_EQ(BoxesWidth("Fixture Alpha"), kAlphaBoxes);
}

}  // namespace
