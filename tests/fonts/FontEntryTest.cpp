#include "fonts/FontEntry.h"

#include "support/DosServices.h"

#include <string>

#include "tests/fonts/FontInstallFixture.h"

namespace fontinstall {
namespace {

// TEMP is made whole: previews are made and removed by one absolute path.
TEST_F(FontInstallTest, TempDirFollowsTheEnvironment) {
    struct Case { const char* temp; const char* dir; };
    const Case cases[] = {
        {nullptr, "c:\\temp\\"},      // the platform's default
        {"C:\\FONTS", "c:\\fonts\\"},
        {"C:/TEMP/", "c:\\temp\\"},
        {"C:", "c:\\"},             // C:'s current directory, its root here
        {"C:\\NO*NAME", "c:\\windows\\"},  // no path: the Windows directory
        {"C:\\NOSUCH", "c:\\windows\\"},   // no such directory: the Windows directory
        {"C:\\WINDOWS\\WIN.INI", "c:\\windows\\"},  // a file, not a directory
        {"", "c:\\windows\\"},        // no TEMP at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temp ? c.temp : "(unset)");
        machine.SetEnv("GLYVANT_TEMP", c.temp);
        FontEntry entry;
        EXPECT_STREQ(entry.TempDir(), c.dir);
    }
}

TEST_F(FontInstallTest, PreviewLivesInTempUntilReleased) {
    machine.SetEnv("GLYVANT_TEMP", "C:\\FONTS");
    platform::TraceStart();
    {
        FontEntry entry;
        ASSERT_STREQ(entry.Select(Source), SerifName);
        EXPECT_TRUE(entry.PreviewLoaded());
        EXPECT_FALSE(entry.installed);
        EXPECT_STREQ(entry.FotPath(), "c:\\fonts\\~GPREV00.FOT");
        EXPECT_TRUE(DosExists("C:\\FONTS\\~GPREV00.FOT"));
        EXPECT_EQ(FontChanges(), 0u);  // adding the preview is silent

        // The same base name elsewhere: the next preview takes the next name.
        ASSERT_STREQ(entry.Select(OtherSource), OtherSerifName);
        EXPECT_EQ(FontChanges(), 1u);
        EXPECT_EQ(Calls("RemoveFontResource"), std::vector<std::string>{"c:\\fonts\\~GPREV00.FOT"});
        EXPECT_FALSE(DosExists("C:\\FONTS\\~GPREV00.FOT"));
        EXPECT_STREQ(entry.FotPath(), "c:\\fonts\\~GPREV01.FOT");
        EXPECT_TRUE(DosExists("C:\\FONTS\\~GPREV01.FOT"));

        entry.Release();
        EXPECT_EQ(entry.DisplayName(), nullptr);
        EXPECT_FALSE(DosExists("C:\\FONTS\\~GPREV01.FOT"));
        EXPECT_EQ(FontChanges(), 2u);

        ASSERT_STREQ(entry.Select(Source), SerifName);
    }  // the destructor releases
    EXPECT_FALSE(DosExists("C:\\FONTS\\~GPREV02.FOT"));
    EXPECT_EQ(FontChanges(), 3u);
    EXPECT_EQ(platform::TraceCount("AddFontResource"), platform::TraceCount("RemoveFontResource"));
    EXPECT_EQ(testhelp::HostFiles(machine.SystemDrive() + "/fonts").size(), 0u) << "nothing else stays";
}

TEST_F(FontInstallTest, PreviewWithoutTempGoesToWindows) {
    machine.SetEnv("GLYVANT_TEMP", "");
    FontEntry entry;
    ASSERT_STREQ(entry.Select(Source), SerifName);
    EXPECT_TRUE(DosExists("C:\\WINDOWS\\~GPREV00.FOT"));
    entry.Release();
    EXPECT_FALSE(DosExists("C:\\WINDOWS\\~GPREV00.FOT"));
}

TEST_F(FontInstallTest, RegisteredFontMakesNoPreview) {
    WriteProfileString("fonts", "DejaVu Serif (TrueType)", "ANYTHING.FOT");
    platform::TraceStart();
    FontEntry entry;
    ASSERT_STREQ(entry.Select(Source), SerifName);
    EXPECT_TRUE(entry.installed);
    EXPECT_FALSE(entry.PreviewLoaded());
    EXPECT_EQ(platform::TraceCount("CreateScalableFontResource"), 0u);
    EXPECT_FALSE(DosExists("C:\\TEMP\\~GPREV00.FOT"));
    entry.Release();
    EXPECT_FALSE(entry.installed);
    EXPECT_EQ(FontChanges(), 0u);
}

// An installed font previewed from its file holds both flags; Release takes
// the preview back as for any other. A font that is not installed gets no
// second preview.
TEST_F(FontInstallTest, AnInstalledFontIsPreviewedOnlyWhenAsked) {
    WriteProfileString("fonts", "DejaVu Serif (TrueType)", "ANYTHING.FOT");
    platform::TraceStart();
    FontEntry entry;
    ASSERT_STREQ(entry.Select(Source), SerifName);
    ASSERT_TRUE(entry.PreviewInstalled(Source));
    EXPECT_TRUE(entry.installed);
    EXPECT_STREQ(entry.DisplayName(), SerifName);
    EXPECT_TRUE(DosExists("C:\\TEMP\\~GPREV00.FOT"));
    EXPECT_TRUE(entry.PreviewInstalled(Source)) << "kept, not made again";
    EXPECT_EQ(platform::TraceCount("CreateScalableFontResource"), 1u);
    entry.Release();
    EXPECT_FALSE(entry.installed);
    EXPECT_FALSE(entry.PreviewLoaded());
    EXPECT_FALSE(DosExists("C:\\TEMP\\~GPREV00.FOT"));
    EXPECT_EQ(FontChanges(), 1u);

    WriteProfileString("fonts", "DejaVu Serif (TrueType)", nullptr);
    ASSERT_STREQ(entry.Select(Source), SerifName);
    EXPECT_TRUE(entry.PreviewInstalled(Source)) << "the ordinary preview";
    EXPECT_EQ(platform::TraceCount("CreateScalableFontResource"), 2u);
}

// Selections that end empty: Select gives null and leaves no preview behind.
TEST_F(FontInstallTest, EmptyOutcomesLeaveNothing) {
    struct Case { const char* name; const char* path; bool fault; };
    const Case cases[] = {
        {"not a font", NotAFont, false},
        {"no name table", NoNames, false},
        {"missing file", "C:\\SRC\\GONE.TTF", false},
        {"resource refused", Source, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TraceStart();
        FontEntry entry;
        if (c.fault) platform::InjectFault(platform::Fault::NextFontResource);
        EXPECT_EQ(entry.Select(c.path), nullptr);
        EXPECT_FALSE(entry.installed);
        EXPECT_FALSE(entry.PreviewLoaded());
        EXPECT_EQ(testhelp::HostFiles(machine.SystemDrive() + "/temp").size(), 0u);
        entry.Release();
        EXPECT_EQ(FontChanges(), 0u);
        EXPECT_EQ(platform::TraceCount("RemoveFontResource"), 0u);
        platform::ClearFaults();
    }
}

TEST_F(FontInstallTest, ReleaseOnAnEmptyEntryTouchesNothing) {
    FontEntry entry;
    platform::TraceStart();
    entry.Release();
    entry.Release();
    EXPECT_EQ(entry.DisplayName(), nullptr);
    EXPECT_EQ(platform::TraceCount("RemoveFontResource"), 0u);
    EXPECT_EQ(platform::TraceCount("DOS3Call"), 0u);
    EXPECT_EQ(FontChanges(), 0u);
}

}  // namespace
}  // namespace fontinstall
