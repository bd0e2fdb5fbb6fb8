// CreateScalableFontResource, AddFontResource and RemoveFontResource: the
// .FOT file they write and trust, where the TrueType file is looked for, the
// counting of added resources, and failures that leave nothing behind.
#include "FontResourceFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>

#include "gdi/FotFile.h"
#include "tests/helpers/HostFonts.h"
#include "tests/helpers/StepList.h"
#include "tests/helpers/TracedCalls.h"

using gditest::FontResourceTest;
using gditest::kSerifFamily;
using gditest::kSerifFull;
using platform::gdi::DecodeFot;
using platform::gdi::EncodeFot;
using platform::gdi::FotCheck;
using platform::gdi::FotContents;

namespace {

FotContents SerifResource() {
    return FotContents{false, "C:\\FONTS\\SERIF.TTF", "", kSerifFull, kSerifFamily};
}

std::string Encoded(const FotContents& contents) {
    std::string bytes;
    EXPECT_TRUE(EncodeFot(contents, bytes));
    return bytes;
}

// The bytes with the one at `at` changed to `value`.
std::string WithByte(std::string bytes, size_t at, char value) {
    if (at < bytes.size()) bytes.replace(at, 1, 1, value);
    return bytes;
}

// The bytes with their last four the CRC-32 of the rest again, as a writer
// that meant them would leave them.
std::string Resealed(std::string bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    size_t end = bytes.size() - 4;
    for (size_t i = 0; i < end; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    for (size_t i = 0; i < 4; ++i) bytes[end + i] = static_cast<char>(crc >> (8 * i));
    return bytes;
}

// A valid file for C:\FONTS\SERIF.TTF, damaged in one way.
struct DamageCase {
    const char* what;
    std::function<std::string(std::string)> damage;
    FotCheck check;
};

const DamageCase kDamageCases[] = {
    {"intact", [](std::string b) { return b; }, FotCheck::Ok},
    {"empty", [](std::string) { return std::string(); }, FotCheck::Empty},
    {"cut inside the header", [](std::string b) { return b.substr(0, 14); }, FotCheck::Truncated},
    // A copy that stopped short: the checksum and the end of the names are gone.
    {"cut before the checksum", [](std::string b) { return b.substr(0, b.size() - 6); },
     FotCheck::Truncated},
    {"wrong magic", [](std::string b) { return WithByte(b, 3, 'X'); }, FotCheck::Foreign},
    {"a Windows 3.1 .FOT (MZ executable)", [](std::string) { return std::string("MZ\x90\0\3\0\0\0", 8); },
     FotCheck::Foreign},
    {"a text file", [](std::string) { return std::string("[fonts]\r\n"); }, FotCheck::Foreign},
    {"version 2", [](std::string b) { return WithByte(b, 8, 2); }, FotCheck::Version},
    {"a name byte changed", [](std::string b) { return WithByte(b, 30, static_cast<char>(b.at(30) ^ 0x20)); }, FotCheck::Checksum},
    {"checksum changed", [](std::string b) { b.back() ^= 1; return b; }, FotCheck::Checksum},
    {"bytes appended", [](std::string b) { return b + "tail"; }, FotCheck::Layout},
    {"a length beyond the limit", [](std::string b) { return WithByte(b, 13, 0x7F); }, FotCheck::Layout},
    // Flags this version does not define: written by no writer it knows, and
    // they could not be kept if the file were written again.
    {"undefined flags", [](std::string b) { return Resealed(WithByte(b, 10, 0x25)); }, FotCheck::Layout},
    {"an undefined flag in the high byte", [](std::string b) { return Resealed(WithByte(b, 11, 0x80)); },
     FotCheck::Layout},
};

TEST(FotFile, DamagedOrForeignFilesAreRefused) {
    std::string intact = Encoded(SerifResource());
    for (const DamageCase& c : kDamageCases) {
        FotContents read;
        EXPECT_EQ(DecodeFot(c.damage(intact), read), c.check) << c.what;
        if (c.check == FotCheck::Ok) {
            EXPECT_EQ(read.fontFile, "C:\\FONTS\\SERIF.TTF");
            EXPECT_EQ(read.fullName, kSerifFull);
            EXPECT_EQ(read.familyName, kSerifFamily);
        } else {
            EXPECT_TRUE(read.fontFile.empty() && read.fullName.empty()) << c.what;
        }
    }
}

TEST(FotFile, ContentsTheFormatCannotHoldAreNotEncoded) {
    FotContents noName = SerifResource();
    noName.fullName.clear();
    FotContents longPath = SerifResource();
    longPath.fontFile = "C:\\" + std::string(300, 'A');
    FotContents nul = SerifResource();
    nul.familyName = std::string("Dej\0Vu", 6);
    std::string bytes;
    for (const FotContents& c : {noName, longPath, nul}) EXPECT_FALSE(EncodeFot(c, bytes));
}

TEST_F(FontResourceTest, DamagedResourceFilesAddNothing) {
    std::string intact = Encoded(SerifResource());
    for (const DamageCase& c : kDamageCases) {
        if (c.check == FotCheck::Ok) continue;
        testhelp::WriteHostFile(C("tmp/damaged.fot"), c.damage(intact));
        EXPECT_EQ(AddFontResource("C:\\TMP\\DAMAGED.FOT"), 0) << c.what;
        EXPECT_EQ(FaceFor(kSerifFull), "Helv") << c.what;
        EXPECT_FALSE(RemoveFontResource("C:\\TMP\\DAMAGED.FOT")) << c.what;
    }
}

TEST_F(FontResourceTest, ResourceNamingTheFontByFullPathIsDrawnByBothNamesUntilRemoved) {
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");  // not in the table yet
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
    FotContents written;
    ASSERT_EQ(DecodeFot(testhelp::ReadHostFile(C("tmp/serif.fot")), written), FotCheck::Ok);
    EXPECT_EQ(written.fontFile, "C:\\FONTS\\SERIF.TTF");
    EXPECT_EQ(written.currentPath, "");
    EXPECT_EQ(written.fullName, kSerifFull);
    EXPECT_EQ(written.familyName, kSerifFamily);
    EXPECT_FALSE(written.hidden);

    EXPECT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);
    EXPECT_EQ(FaceFor(kSerifFull), kSerifFamily);
    EXPECT_EQ(FaceFor("dejavu serif"), kSerifFamily);
    EXPECT_TRUE(RemoveFontResource("c:\\tmp\\serif.fot"));  // any letter case names it
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
    EXPECT_FALSE(RemoveFontResource("C:\\TMP\\SERIF.FOT"));
}

// The new file's bytes reach the disk before it gets its name, and the
// folder's new entry after: a power cut never leaves an empty .FOT.
TEST_F(FontResourceTest, AResourceIsOnTheDiskBeforeItsNameAndItsEntryAfter) {
    std::vector<std::string> steps = testhelp::StepsOf(
        [] { return CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", "") ? 0 : 1; },
        machine.Host("steps"));
    auto link = std::find(steps.begin(), steps.end(), "link " + C("tmp/serif.fot"));
    ASSERT_NE(link, steps.end());
    ASSERT_NE(link, steps.begin());
    EXPECT_EQ(link[-1].rfind("fsync ", 0), 0u) << link[-1];
    EXPECT_EQ(steps.back(), "fsync " + C("tmp"));
}

// In the TEMP directory, whose files are scratch (a preview's resource is
// made and removed there at every selection), neither the file nor the
// folder is flushed; the file is there all the same. A TEMP that names the
// system directory is no scratch. (The platform's own records in its data
// folder are flushed either way.)
TEST_F(FontResourceTest, AResourceInTheTempDirectoryIsNotFlushed) {
    struct {
        const char* temp;  // GLYVANT_TEMP
        const char* resource;
        const char* folder;  // on C:
        bool flushed;
    } cases[] = {
        {"C:\\TEMP", "C:\\TEMP\\SERIF.FOT", "temp", false},
        {"C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS\\SYSTEM\\SERIF.FOT", "windows/system", true},
    };
    for (const auto& c : cases) {
        std::filesystem::create_directories(C(c.folder));
        machine.SetEnv("GLYVANT_TEMP", c.temp);
        const char* resource = c.resource;
        std::vector<std::string> steps = testhelp::StepsOf(
            [resource] { return CreateScalableFontResource(0, resource, "C:\\FONTS\\SERIF.TTF", "") ? 0 : 1; },
            machine.Host("steps"));
        const std::string fot = C(c.folder) + "/serif.fot";
        EXPECT_NE(std::find(steps.begin(), steps.end(), "link " + fot), steps.end()) << c.temp;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "fsync " + C(c.folder)), c.flushed ? 1 : 0) << c.temp;
        FotContents written;
        EXPECT_EQ(DecodeFot(testhelp::ReadHostFile(fot), written), FotCheck::Ok) << c.temp;
        std::remove(fot.c_str());
    }
}

TEST_F(FontResourceTest, BareNameIsFoundThroughTheCurrentPathAndRecordedAsGiven) {
    ASSERT_TRUE(CreateScalableFontResource(1, "C:\\WINDOWS\\SYSTEM\\SERIF.FOT", "SERIF.TTF", "C:\\FONTS\\"));
    FotContents written;
    ASSERT_EQ(DecodeFot(testhelp::ReadHostFile(C("windows/system/serif.fot")), written), FotCheck::Ok);
    EXPECT_EQ(written.fontFile, "SERIF.TTF");
    EXPECT_EQ(written.currentPath, "C:\\FONTS\\");
    EXPECT_TRUE(written.hidden);
    // Adding looks in the system directory and beside the .FOT, not in the
    // current path: the TrueType file has not been copied there yet.
    EXPECT_EQ(AddFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT"), 0);
    testhelp::WriteHostFile(C("windows/system/serif.ttf"), testhelp::ReadHostFile(C("fonts/serif.ttf")));
    platform::ResetMachine();
    EXPECT_EQ(AddFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT"), 1);
    EXPECT_EQ(FaceFor(kSerifFull), kSerifFamily);
}

TEST_F(FontResourceTest, ABareNameHoldingAnotherFontIsPassedOverInTheSystemDirectoryAndBesideTheResource) {
    // C:\FONTS\SERIF.FOT names SERIF.TTF by bare name; one of the two places
    // holds the bold serif under that name, the other the sans.
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\FONTS\\SERIF.FOT", "SERIF.TTF", "C:\\FONTS"));
    std::string serif = testhelp::ReadHostFile(C("fonts/serif.ttf"));
    std::string sans = testhelp::ReadHostFile(C("fonts/sans.ttf"));
    auto width = [this]() {
        HFONT font = Use(kSerifFull, -20);
        int w = Width("Hamburgefonstiv");
        Drop(font);
        return w;
    };
    ASSERT_EQ(AddFontResource("C:\\FONTS\\SERIF.FOT"), 1);
    const int serifWidth = width();
    ASSERT_TRUE(RemoveFontResource("C:\\FONTS\\SERIF.FOT"));
    struct Places {
        const char* what;
        const std::string& system;
        const std::string& beside;
    } cases[] = {{"sans in the system directory", sans, serif}, {"sans beside the resource", serif, sans}};
    for (const Places& c : cases) {
        testhelp::WriteHostFile(C("windows/system/serif.ttf"), c.system);
        testhelp::WriteHostFile(C("fonts/serif.ttf"), c.beside);
        platform::ResetMachine();
        ASSERT_EQ(AddFontResource("C:\\FONTS\\SERIF.FOT"), 1) << c.what;
        EXPECT_EQ(width(), serifWidth) << c.what;
    }
    testhelp::WriteHostFile(C("fonts/serif.ttf"), sans);  // the sans in both places
    testhelp::WriteHostFile(C("windows/system/serif.ttf"), sans);
    platform::ResetMachine();
    EXPECT_EQ(AddFontResource("C:\\FONTS\\SERIF.FOT"), 0);
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
}

struct CreateFailure {
    const char* what;
    const char* resource;
    const char* font;
    const char* currentPath;
};

const CreateFailure kCreateFailures[] = {
    {"missing font file", "C:\\TMP\\GONE.FOT", "C:\\FONTS\\GONE.TTF", ""},
    {"not a font", "C:\\TMP\\NOTFONT.FOT", "C:\\FONTS\\NOTFONT.TTF", ""},
    {"font file is a directory", "C:\\TMP\\FONTS.FOT", "C:\\FONTS", ""},
    {"bare name not in the current path", "C:\\TMP\\SERIF.FOT", "SERIF.TTF", "C:\\TMP\\"},
    {"no font file", "C:\\TMP\\EMPTY.FOT", "", ""},
    {"resource in a missing directory", "C:\\NOWHERE\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""},
    {"invalid resource name", "C:\\TMP\\SE*RIF.FOT", "C:\\FONTS\\SERIF.TTF", ""},
};

TEST_F(FontResourceTest, CreationFailsWritingNothing) {
    for (const CreateFailure& c : kCreateFailures) {
        EXPECT_FALSE(CreateScalableFontResource(0, c.resource, c.font, c.currentPath)) << c.what;
        EXPECT_TRUE(Names(C("tmp")).empty()) << c.what;
    }
    EXPECT_FALSE(CreateScalableFontResource(0, nullptr, "C:\\FONTS\\SERIF.TTF", nullptr));
    EXPECT_FALSE(CreateScalableFontResource(0, "C:\\TMP\\X.FOT", nullptr, nullptr));
    EXPECT_TRUE(Names(C("tmp")).empty());
}

TEST_F(FontResourceTest, AnExistingFileIsNeverOverwritten) {
    testhelp::WriteHostFile(C("tmp/serif.fot"), "keep me");
    EXPECT_FALSE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
    EXPECT_EQ(testhelp::ReadHostFile(C("tmp/serif.fot")), "keep me");
    EXPECT_EQ(Names(C("tmp")).size(), 1u);
}

TEST_F(FontResourceTest, InjectedFaultsLeaveNoFileAndNoFont) {
    for (platform::Fault fault :
         {platform::Fault::NextFontResource, platform::Fault::NextWrite, platform::Fault::DiskFull}) {
        platform::InjectFault(fault);
        EXPECT_FALSE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""))
            << static_cast<int>(fault);
        EXPECT_TRUE(Names(C("tmp")).empty()) << static_cast<int>(fault);
        platform::ClearFaults();
    }
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
    platform::InjectFault(platform::Fault::NextFontResource);
    EXPECT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 0);
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
    ASSERT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);  // the fault was used up
    platform::InjectFault(platform::Fault::NextFontResource);
    EXPECT_FALSE(RemoveFontResource("C:\\TMP\\SERIF.FOT"));
    EXPECT_EQ(FaceFor(kSerifFull), kSerifFamily);  // still added
}

TEST_F(FontResourceTest, ResetMachineIsARestartThatDropsAddedResources) {
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
    ASSERT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);
    platform::ResetMachine();
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
    EXPECT_FALSE(RemoveFontResource("C:\\TMP\\SERIF.FOT"));
    EXPECT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);  // the file stays and can be added again
}

TEST_F(FontResourceTest, OneRemoveUndoesARepeatedAdd) {
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
    EXPECT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);
    EXPECT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);
    // The resource file may go before the resource does.
    ASSERT_EQ(std::remove(C("tmp/serif.fot").c_str()), 0);
    EXPECT_TRUE(RemoveFontResource("C:\\TMP\\SERIF.FOT"));
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
    EXPECT_FALSE(RemoveFontResource("C:\\TMP\\SERIF.FOT"));
}

TEST_F(FontResourceTest, TwoResourcesForOneFontEachHoldItInTheTable) {
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", ""));
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\FONTS\\SERIF.FOT", "SERIF.TTF", "C:\\FONTS\\"));
    ASSERT_EQ(AddFontResource("C:\\TMP\\SERIF.FOT"), 1);
    ASSERT_EQ(AddFontResource("C:\\FONTS\\SERIF.FOT"), 1);
    EXPECT_TRUE(RemoveFontResource("C:\\TMP\\SERIF.FOT"));
    EXPECT_EQ(FaceFor(kSerifFull), kSerifFamily);
    EXPECT_TRUE(RemoveFontResource("C:\\FONTS\\SERIF.FOT"));
    EXPECT_EQ(FaceFor(kSerifFull), "Helv");
}

TEST_F(FontResourceTest, TheThreeCallsAreTraced) {
    platform::TraceStart();
    CreateScalableFontResource(0, "C:\\TMP\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", "");
    AddFontResource("C:\\TMP\\SERIF.FOT");
    RemoveFontResource("C:\\TMP\\SERIF.FOT");
    RemoveFontResource("C:\\TMP\\SERIF.FOT");
    platform::TraceStop();
    testhelp::ExpectTracedCalls(testhelp::TracedCallsHolding("FontResource"), {
        {"CreateScalableFontResource", "C:\\TMP\\SERIF.FOT|C:\\FONTS\\SERIF.TTF|", TRUE},
        {"AddFontResource", "C:\\TMP\\SERIF.FOT", 1},
        {"RemoveFontResource", "C:\\TMP\\SERIF.FOT", TRUE},
        {"RemoveFontResource", "C:\\TMP\\SERIF.FOT", FALSE},
    });
}

}  // namespace

namespace {

// A face name holds 31 characters; a longer full name reaches the mapper cut.
TEST_F(FontResourceTest, FullNameLongerThanAFaceNameIsFoundByItsFirst31Characters) {
    const char* kLongFull = "DejaVu Sans Condensed Bold Oblique";
    testhelp::WriteHostFile(C("fonts/long.ttf"), testhelp::ReadHostFile(
        hostfonts::DejaVuSansCondensedBoldOblique));
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\LONG.FOT", "C:\\FONTS\\LONG.TTF", ""));
    ASSERT_EQ(AddFontResource("C:\\TMP\\LONG.FOT"), 1);
    EXPECT_EQ(FaceFor(kLongFull), "DejaVu Sans Condensed");
    EXPECT_EQ(FaceFor("DejaVu Sans Condensed Bold Obl"), "Helv") << "30 characters are no cut name";
    EXPECT_TRUE(RemoveFontResource("C:\\TMP\\LONG.FOT"));
}

}  // namespace
