#include "fonts/FontRegistration.h"
#include "fonts/IsSystemDir.h"
#include "fonts/MakeFontResource.h"
#include "support/DosServices.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "tests/fonts/FontInstallFixture.h"

namespace fontinstall {
namespace {

const std::string SerifKey = std::string(SerifName) + " (TrueType)";

bool Make(const char* path, const char* dir, bool copy, std::string* resource = nullptr) {
    char buffer[FontResourcePathBytes];
    std::strcpy(buffer, dir);
    bool ok = MakeFontResource(path, buffer, copy);
    if (resource) *resource = buffer;
    return ok;
}

TEST_F(FontInstallTest, IsSystemDirComparesDriveAndDirectory) {
    struct Case { const char* path; bool system; };
    const Case cases[] = {
        {"c:\\windows\\", true},
        {"C:\\WINDOWS", false},  // compares 'C:\'
        {"C:\\WINDOWS\\SYSTEM\\", true},
        {"C:\\WINDOWS\\SYSTEM\\SERIF.FOT", true},
        {"C:/Windows/System/SERIF.FOT", true},
        {"C:\\WINDOWS\\SYSTEM\\X\\", false},
        {"C:\\FONTS\\SERIF.FOT", false},
        {"D:\\WINDOWS\\", false},
        {"SERIF.FOT", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSystemDir(c.path), c.system) << c.path;
}

// Where the resource goes, what it names and the WIN.INI value it gets.
TEST_F(FontInstallTest, InstallNamesTheFontAndRegistersIt) {
    struct Case {
        const char* dir;
        bool copy;
        const char* resource;    // the buffer on return
        const char* copyFile;    // null: no copy is written
        const char* fontFile;    // as the resource names it
        const char* currentPath;
        const char* value;       // WIN.INI
    };
    const Case cases[] = {
        {"C:\\WINDOWS\\SYSTEM", true, "C:\\WINDOWS\\SYSTEM\\SERIF.FOT", "C:\\WINDOWS\\SYSTEM\\SERIF.TTF",
         "SERIF.TTF", "C:\\SRC\\", "SERIF.FOT"},
        {"c:\\windows\\system\\", false, "c:\\windows\\system\\SERIF.FOT", nullptr, Source, "",
         "SERIF.FOT"},
        {"C:\\WINDOWS", true, "C:\\WINDOWS\\SERIF.FOT", "C:\\WINDOWS\\SERIF.TTF", "SERIF.TTF",
         "C:\\SRC\\", "SERIF.FOT"},
        {"C:\\FONTS", true, "C:\\FONTS\\SERIF.FOT", "C:\\FONTS\\SERIF.TTF", "C:\\FONTS\\SERIF.TTF", "",
         "C:\\FONTS\\SERIF.FOT"},
        {"c:\\fonts", false, "c:\\fonts\\SERIF.FOT", nullptr, Source, "", "C:\\FONTS\\SERIF.FOT"},
    };
    const std::string serif = DosFile(Source);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        platform::ResetMachine();
        platform::TraceStart();
        std::string resource;
        ASSERT_TRUE(Make(Source, c.dir, c.copy, &resource));
        EXPECT_EQ(resource, c.resource);
        ASSERT_EQ(Calls("CreateScalableFontResource").size(), 1u);
        EXPECT_EQ(Calls("CreateScalableFontResource")[0],
                  std::string(c.resource) + "|" + c.fontFile + "|" + c.currentPath);
        EXPECT_EQ(Calls("AddFontResource"), std::vector<std::string>{c.resource});
        if (c.copyFile) {
            EXPECT_EQ(DosFile(c.copyFile), serif);
        }
        EXPECT_EQ(DosFile(Source), serif);
        EXPECT_TRUE(DosExists(c.resource));
        EXPECT_EQ(DrawnFace(SerifName), SerifName);

        char path[FontResourcePathBytes];
        std::strcpy(path, resource.c_str());
        ASSERT_TRUE(RegisterFont(SerifName, path));
        EXPECT_EQ(WinIniFont(SerifKey), c.value);
        EXPECT_TRUE(IsFontRegistered(SerifName));
        EXPECT_EQ(FontChanges(), 0u);  // adding broadcasts nothing
        ASSERT_TRUE(RemoveFontResource(c.resource));
        EXPECT_NE(DrawnFace(SerifName), SerifName);
        WriteProfileString("fonts", SerifKey.c_str(), nullptr);
        DosDeleteFile(c.resource);
    }
}

// The copy is what gets installed: with its source gone, the font the
// system adds at its next start is still drawn, in a folder of the user's
// as in the Windows directories; a file of the same bytes already in the
// target is named as a copy would be.
TEST_F(FontInstallTest, TheCopyOutlivesItsSource) {
    struct Case { const char* dir; bool copyThere; };
    const Case cases[] = {
        {"C:\\FONTS", false}, {"C:\\FONTS", true}, {"C:\\WINDOWS\\SYSTEM", false}, {"C:\\WINDOWS", false}};
    const std::string serif = testhelp::ReadHostFile(DejaVuSerif);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dir) + (c.copyThere ? ", the copy already there" : ""));
        std::string copy = std::string(c.dir) + "\\SERIF.TTF";
        if (c.copyThere) testhelp::WriteHostFile(machine.SystemDrive() + "/fonts/serif.ttf", serif);
        platform::ResetMachine();
        std::string resource;
        ASSERT_TRUE(Make(Source, c.dir, true, &resource));
        char path[FontResourcePathBytes];
        std::strcpy(path, resource.c_str());
        ASSERT_TRUE(RegisterFont(SerifName, path));
        ASSERT_TRUE(DosDeleteFile(Source));
        platform::ResetMachine();  // the next start adds what WIN.INI registers
        EXPECT_EQ(DrawnFace(SerifName), SerifName);

        WriteProfileString("fonts", SerifKey.c_str(), nullptr);
        DosDeleteFile(resource.c_str());
        DosDeleteFile(copy.c_str());
        testhelp::WriteHostFile(machine.SystemDrive() + "/src/serif.ttf", serif);
    }
}

TEST_F(FontInstallTest, CopyOntoItselfInAnyCaseSkipsTheCopy) {
    const std::string serif = DosFile(Source);
    for (const char* dir : {"C:\\SRC", "c:\\src\\", "c:/Src/"}) {
        SCOPED_TRACE(dir);
        platform::TraceStart();
        ASSERT_TRUE(Make(Source, dir, true));
        EXPECT_EQ(platform::TraceCount("_lcreat"), 0u);
        for (const std::string& opened : Calls("_lopen"))
            EXPECT_EQ(opened.find("SERIF.TTF"), std::string::npos) << opened;
        EXPECT_EQ(DosFile(Source), serif);
        RemoveFontResource("C:\\SRC\\SERIF.FOT");
    }
}

// Spellings the text comparison cannot see through: the destination holds
// the very bytes of the font, so it is used as it is; nothing is written to
// the font file.
TEST_F(FontInstallTest, SameFileSpelledOtherwiseIsNeverTruncated) {
    machine.ChangeDir("glyvant/c/src");
    const std::string serif = DosFile(Source);
    for (const char* path : {"SERIF.TTF", "C:\\SRC\\.\\SERIF.TTF", "C:\\OTHER\\..\\SRC\\SERIF.TTF"}) {
        SCOPED_TRACE(path);
        platform::TraceStart();
        EXPECT_TRUE(Make(path, "C:\\SRC", true));
        EXPECT_EQ(DosFile(Source), serif);
        EXPECT_EQ(platform::TraceCount("_lwrite"), 0u);
        EXPECT_EQ(platform::TraceCount("_lcreat"), 0u);
        RemoveFontResource("C:\\SRC\\SERIF.FOT");
        DosDeleteFile("C:\\SRC\\SERIF.FOT");
    }
}

TEST_F(FontInstallTest, RegistrationKeyKeepsItsSuffix) {
    char key[FontRegistrationBytes];
    EXPECT_STREQ(FontRegistrationKey("Serif Bold", key), "Serif Bold (TrueType)");
    const std::string longName(300, 'n');
    FontRegistrationKey(longName.c_str(), key);
    EXPECT_EQ(std::strlen(key), FontRegistrationBytes - 1);
    EXPECT_EQ(std::string(key).substr(std::strlen(key) - 11), " (TrueType)");
}

// Each failure returns false and leaves exactly what is listed.
TEST_F(FontInstallTest, FailuresLeaveOnlyWhatIsDocumented) {
    const std::string c = machine.SystemDrive();
    struct Case {
        const char* name;
        void (*arrange)(const std::string& c);
        const char* path;
        const char* dir;
        bool copy;
        const char* copyLeft;  // expected content of C:\FONTS\SERIF.TTF, or "<missing>"
        bool fotLeft;          // the resource file stays
    };
    const Case cases[] = {
        {"read-only target", [](const std::string& c) {
             testhelp::WriteHostFile(c + "/fonts/serif.ttf", "old");
             chmod((c + "/fonts/serif.ttf").c_str(), 0444);
         }, Source, "C:\\FONTS", true, "old", false},
        {"full disk", [](const std::string&) { platform::InjectFault(platform::Fault::DiskFull); },
         Source, "C:\\FONTS", true, "<missing>", false},
        {"vanished, copying", [](const std::string&) { DosDeleteFile(Source); },
         Source, "C:\\FONTS", true, "<missing>", false},
        {"vanished, not copying", [](const std::string&) { DosDeleteFile(Source); },
         Source, "C:\\FONTS", false, "<missing>", false},
        {"resource not created", [](const std::string&) {
             platform::InjectFault(platform::Fault::NextFontResource);
         }, Source, "C:\\FONTS", false, "<missing>", false},
        {"no such directory", [](const std::string&) {}, Source, "C:\\NOWHERE", false, "<missing>", false},
        {"not a font", [](const std::string&) {}, NotAFont, "C:\\FONTS", false, "<missing>", false},
        {"no name table", [](const std::string&) {}, NoNames, "C:\\FONTS", false, "<missing>", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        platform::ClearFaults();
        k.arrange(c);
        std::string resource;
        EXPECT_FALSE(Make(k.path, k.dir, k.copy, &resource));
        platform::ClearFaults();
        EXPECT_EQ(DosFile("C:\\FONTS\\SERIF.TTF"), k.copyLeft);
        EXPECT_EQ(DosExists(resource.c_str()), k.fotLeft) << resource;
        size_t copies = std::string(k.copyLeft) == "<missing>" ? 0 : 1;
        EXPECT_EQ(testhelp::HostFiles(c + "/fonts").size(), copies + (k.fotLeft ? 1 : 0))
            << "no temporary file stays";
        EXPECT_EQ(WinIniFont(SerifKey), "");
        chmod((c + "/fonts/serif.ttf").c_str(), 0644);
        DosDeleteFile("C:\\FONTS\\SERIF.TTF");
        testhelp::WriteHostFile(c + "/src/serif.ttf", testhelp::ReadHostFile(DejaVuSerif));
        platform::ResetMachine();
    }
}

// A resource the system refuses to add is deleted again: nothing of the
// install stays. A relative path reaches this: the resource names the bare
// file, found in the current directory while it is made, but not by
// AddFontResource, which looks in the system directory and beside the resource.
TEST_F(FontInstallTest, RefusedResourceLeavesNothing) {
    machine.ChangeDir("glyvant/c/src");
    platform::TraceStart();
    std::string resource;
    EXPECT_FALSE(Make("SERIF.TTF", "C:\\FONTS", false, &resource));
    EXPECT_EQ(Calls("AddFontResource"), std::vector<std::string>{"C:\\FONTS\\SERIF.FOT"});
    EXPECT_FALSE(DosExists("C:\\FONTS\\SERIF.FOT"));
    EXPECT_TRUE(testhelp::HostFiles(machine.SystemDrive() + "/fonts").empty());
    EXPECT_EQ(WinIniFont(SerifKey), "");
}

TEST_F(FontInstallTest, FailedRegistrationLeavesTheResourceAdded) {
    std::string resource;
    ASSERT_TRUE(Make(Source, "C:\\FONTS", false, &resource));
    platform::InjectFault(platform::Fault::NextWrite);
    char path[FontResourcePathBytes];
    std::strcpy(path, resource.c_str());
    EXPECT_FALSE(RegisterFont(SerifName, path));
    EXPECT_EQ(WinIniFont(SerifKey), "");
    EXPECT_TRUE(DosExists(resource.c_str()));
    EXPECT_TRUE(RemoveFontResource(resource.c_str()));
}

}  // namespace
}  // namespace fontinstall
