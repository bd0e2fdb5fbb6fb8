// Preview resources never touch a file they did not make, and those that a
// killed run left behind are removed at the next start.
#include "fonts/FontEntry.h"
#include "fonts/MakeFontResource.h"
#include "fonts/FontRegistration.h"

#include <csignal>
#include <cstring>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/fonts/FontInstallFixture.h"

namespace fontinstall {
namespace {

using testhelp::HostFiles;

class PreviewSafetyTest : public FontInstallTest {
protected:
    std::string Folder(const char* name) const { return machine.SystemDrive() + "/" + name; }
};

// With no TEMP, previews go to the Windows directory, where a font of the
// same file name is installed: previewing and releasing leaves its files.
TEST_F(PreviewSafetyTest, APreviewNeverTouchesAnInstalledFontOfItsFileName) {
    machine.SetEnv("GLYVANT_TEMP", "");
    char resource[FontResourcePathBytes] = "C:\\WINDOWS";
    ASSERT_TRUE(MakeFontResource(Source, resource, true));
    ASSERT_TRUE(RegisterFont(SerifName, resource));
    const auto installed = HostFiles(Folder("windows"));
    {
        FontEntry entry;
        ASSERT_STREQ(entry.Select(OtherSource), OtherSerifName);
        EXPECT_TRUE(entry.PreviewLoaded());
        EXPECT_EQ(DrawnFace(OtherSerifName), OtherSerifName);
    }
    EXPECT_EQ(HostFiles(Folder("windows")), installed);
    EXPECT_EQ(DrawnFace(SerifName), SerifName) << "the installed font is still drawn";
}

// A file that holds the preview's usual name, whoever made it, stays as it
// is: the preview takes the next free name.
TEST_F(PreviewSafetyTest, APreviewTakesAFreeName) {
    testhelp::WriteHostFile(Folder("temp/~gprev00.fot"), "someone else's");
    {
        FontEntry entry;
        ASSERT_STREQ(entry.Select(Source), SerifName);
        EXPECT_STREQ(entry.FotPath(), "c:\\temp\\~GPREV01.FOT");
    }
    EXPECT_EQ(testhelp::ReadHostFile(Folder("temp/~gprev00.fot")), "someone else's");
    EXPECT_EQ(HostFiles(Folder("temp")).size(), 1u);
}

// A run killed while it previews leaves its preview resource; the next
// start removes it, but no file WIN.INI names and no file of another name.
TEST_F(PreviewSafetyTest, PreviewsAKilledRunLeftAreRemovedAtStart) {
    struct Case {
        const char* temp;       // GLYVANT_TEMP
        const char* folder;     // its host folder
        const char* registered; // a WIN.INI value naming a preview name there
        const char* kept;       // that file's host name
    };
    const Case cases[] = {
        {nullptr, "temp", "C:\\TEMP\\~GPREV07.FOT", "~gprev07.fot"},
        {"", "windows", "~GPREV07.FOT", "~gprev07.fot"},  // a bare name: the Windows directory
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        machine.SetEnv("GLYVANT_TEMP", c.temp);
        pid_t child = fork();
        if (child == 0) {
            platform::ResetMachine();
            FontEntry* entry = new FontEntry;
            entry->Select(Source);
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        platform::ResetMachine();
        const std::string folder = Folder(c.folder);
        ASSERT_TRUE(testhelp::HostExists(folder + "/~gprev00.fot")) << "the killed run's preview";
        testhelp::WriteHostFile(folder + "/" + c.kept, "installed");
        testhelp::WriteHostFile(folder + "/serif.fot", "another name");
        WriteProfileString("fonts", "Kept (TrueType)", c.registered);
        const auto before = HostFiles(folder);

        FontEntry::RemoveStalePreviews();
        auto after = HostFiles(folder);
        EXPECT_EQ(after.count("~gprev00.fot"), 0u);
        after["~gprev00.fot"] = before.at("~gprev00.fot");
        EXPECT_EQ(after, before) << "nothing else goes";

        WriteProfileString("fonts", "Kept (TrueType)", nullptr);
        for (const char* name : {c.kept, "serif.fot"}) std::remove((folder + "/" + name).c_str());
    }
}

}  // namespace
}  // namespace fontinstall
