// A font file that is no regular font inside its drive (bytes FreeType cannot
// read with FIFOs under the resource-fork names beside it, a FIFO named like
// a font, a link out of the drive, a file over the cap, an empty file) makes
// no resource, adds nothing, is skipped at start and draws nothing, and never
// blocks: the platform opens every font file itself and FreeType reads it
// through that descriptor, so FreeType opens nothing beside it.
#include "FontResourceFixture.h"

#include <functional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

#include "gdi/FontFileLimit.h"
#include "tests/helpers/ForkBait.h"

using gditest::FontResourceTest;

namespace {

constexpr char kBadFot[] = "C:\\TMP\\BAD.FOT";
constexpr char kBadTtf[] = "C:\\FONTS\\BAD.TTF";
constexpr char kSansFull[] = "DejaVu Sans";

struct HostileCase {
    const char* what;
    // Makes the file at path; outside is a folder outside every drive.
    std::function<void(const std::string& path, const std::string& outside)> make;
};

// gtest names the case by what it is, not by its bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.what; }

const HostileCase kHostile[] = {
    {"bytes that are no sfnt",
     [](const std::string& path, const std::string&) {
         testhelp::WriteHostFile(path, "NOT1 a font, though named like one: no sfnt tag here.\n");
     }},
    {"a font whose first four bytes are no sfnt tag",
     [](const std::string& path, const std::string&) {
         testhelp::WriteHostFile(path, "NOT1" + testhelp::ReadHostFile(gditest::kSansFile).substr(4));
     }},
    {"an empty file", [](const std::string& path, const std::string&) { testhelp::WriteHostFile(path, ""); }},
    {"a FIFO named like a font", [](const std::string& path, const std::string&) { testhelp::MakeFifos({path}); }},
    {"a link to a font outside the drive",
     [](const std::string& path, const std::string& outside) {
         std::string target = outside + "/sans.ttf";
         testhelp::WriteHostFile(target, testhelp::ReadHostFile(gditest::kSansFile));
         ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
     }},
    {"a real font grown past the cap",
     [](const std::string& path, const std::string&) {
         testhelp::WriteHostFile(path, testhelp::ReadHostFile(gditest::kSansFile));
         ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(platform::gdi::kMaxFontFileBytes) + 1), 0);
     }},
};

class HostileFontFileTest : public FontResourceTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    std::vector<std::string> forks;

    void SetUp() override {
        FontResourceTest::SetUp();
        forks = testhelp::ForkPathsBeside(C("fonts/bad.ttf"));
    }
    // Puts the case's file in place of C:\FONTS\BAD.TTF, with FIFOs under
    // the fork names beside it.
    void MakeHostile() {
        std::remove(C("fonts/bad.ttf").c_str());
        GetParam().make(C("fonts/bad.ttf"), machine.Host("outside"));
        testhelp::MakeFifos(forks);
    }
    // A resource for DejaVu Sans in BAD.TTF, made while the file held it.
    void ResourceOfAGoodFont() {
        testhelp::WriteHostFile(C("fonts/bad.ttf"), testhelp::ReadHostFile(gditest::kSansFile));
        platform::ResetMachine();
        ASSERT_TRUE(CreateScalableFontResource(0, kBadFot, kBadTtf, ""));
    }
    // Runs step; it must return without blocking and open no fork beside the file.
    void Promptly(const std::function<void()>& step) {
        testhelp::OpenWatch watch(forks);
        EXPECT_TRUE(testhelp::ReturnsUnblocked(forks, step)) << "blocked";
        EXPECT_EQ(watch.Opened(), std::vector<std::string>{});
    }
};

TEST_P(HostileFontFileTest, MakesNoResource) {
    MakeHostile();
    platform::ResetMachine();
    Promptly([&] { EXPECT_FALSE(CreateScalableFontResource(0, kBadFot, kBadTtf, "")); });
    EXPECT_FALSE(testhelp::HostExists(C("tmp/bad.fot")));
}

TEST_P(HostileFontFileTest, AResourceNamingItAddsNothing) {
    ResourceOfAGoodFont();
    MakeHostile();
    platform::ResetMachine();
    Promptly([&] { EXPECT_EQ(AddFontResource(kBadFot), 0); });
    EXPECT_EQ(FaceFor(kSansFull), "Helv");
}

TEST_P(HostileFontFileTest, ARegistrationOfItIsSkippedAtStart) {
    ResourceOfAGoodFont();
    testhelp::WriteHostFile(C("windows/win.ini"), "[fonts]\r\nDejaVu Sans (TrueType)=C:\\TMP\\BAD.FOT\r\n");
    MakeHostile();
    platform::ResetMachine();
    Promptly([&] { EXPECT_EQ(FaceFor(kSansFull), "Helv"); });
}

// The file was a font when added and is replaced before it is first drawn.
TEST_P(HostileFontFileTest, AnAddedFontWhoseFileBecameItDrawsNothing) {
    ResourceOfAGoodFont();
    ASSERT_EQ(AddFontResource(kBadFot), 1);
    MakeHostile();
    Promptly([&] {
        HFONT font = Use(kSansFull, -20);
        TextOut(dc, 4, 4, "Hamburg", 7);
        Drop(font);
    });
    EXPECT_EQ(Ink(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFontFileTest, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
