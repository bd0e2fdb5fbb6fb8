// Installs that meet the files of another font, files already there with
// the same bytes, failures after files were made, two processes installing
// the same file name at once and a process killed in the middle of a copy.
#include "fonts/FontRegistration.h"
#include "fonts/MakeFontResource.h"
#include "support/DosServices.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/fonts/FontInstallFixture.h"
#include "tests/helpers/StepList.h"
#include "tests/helpers/TracedCalls.h"

namespace fontinstall {
namespace {

using testhelp::HostFiles;

constexpr char System[] = "C:\\WINDOWS\\SYSTEM";

struct Install {
    FontResourceResult result;
    FontResourceMade made;
    std::string resource;
};

Install Make(const char* path, const char* dir, bool copy) {
    Install install;
    char buffer[FontResourcePathBytes];
    std::strcpy(buffer, dir);
    install.result = MakeFontResource(path, buffer, copy, install.made);
    install.resource = buffer;
    return install;
}

// Runs body in a child process with a machine of its own; its result is
// the child's exit code. start, when given, is a pipe the child waits on
// until its writing end is closed, so that several children start at once.
pid_t StartChild(const std::function<int()>& body, const int* start = nullptr) {
    pid_t child = fork();
    if (child != 0) return child;
    if (start) {
        close(start[1]);
        char go;
        while (read(start[0], &go, 1) < 0 && errno == EINTR) {
        }
    }
    platform::ResetMachine();
    _exit(body());
}

// How the child ended, as waitpid reports it; one that has not ended within
// a minute is killed.
int Finish(pid_t child) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "a child hung";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
}

// The DOS call with this function number (AH) that succeeded, in the trace.
bool DosCallSucceeded(WORD function) {
    for (const auto& entry : testhelp::TracedCalls("DOS3Call"))
        if (!entry.args.empty() && (entry.args[0] >> 8) == function && entry.result == 0) return true;
    return false;
}

class FontInstallSafetyTest : public FontInstallTest {
protected:
    std::string Folder(const char* name) const { return machine.SystemDrive() + "/" + name; }
    std::string SystemFolder() const { return Folder("windows/system"); }
    std::string WinIni() const { return testhelp::ReadHostFile(Folder("windows/win.ini")); }
};

// The host file of a DOS path with its middle byte changed: of the same size,
// other content.
void ChangeOneByte(const char* dosPath) {
    std::string bytes = DosFile(dosPath);
    ASSERT_GT(bytes.size(), 1u) << dosPath;
    bytes[bytes.size() / 2] ^= 0x5A;
    ASSERT_TRUE(DosDeleteFile(dosPath));
    HFILE file = _lcreat(dosPath, 0);
    ASSERT_NE(file, HFILE_ERROR);
    ASSERT_EQ(_lwrite(file, bytes.data(), UINT(bytes.size())), UINT(bytes.size()));
    _lclose(file);
}

// Refusals come before anything is made: every folder and WIN.INI keep every
// byte, and no resource is added.
TEST_F(FontInstallSafetyTest, AFileOfAnotherFontStopsTheInstallBeforeAnythingIsMade) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* dir;
        bool copy;
        FontResourceResult result;
        const char* obstacle;
    };
    const Case cases[] = {
        {"the copy destination holds another font",
         [] { ASSERT_EQ(Make(OtherSource, System, true).result, FontResourceResult::Made); },
         System, true, FontResourceResult::FileInTheWay, "C:\\WINDOWS\\SYSTEM\\SERIF.TTF"},
        {"the copy destination holds other bytes of the font's very size",
         [] {
             ASSERT_EQ(Make(Source, System, true).result, FontResourceResult::Made);
             RemoveFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT");
             DosDeleteFile("C:\\WINDOWS\\SYSTEM\\SERIF.FOT");
             ChangeOneByte("C:\\WINDOWS\\SYSTEM\\SERIF.TTF");
         },
         System, true, FontResourceResult::FileInTheWay, "C:\\WINDOWS\\SYSTEM\\SERIF.TTF"},
        {"the resource file holds other bytes of its very size",
         [] {
             ASSERT_EQ(Make(Source, "C:\\FONTS", false).result, FontResourceResult::Made);
             RemoveFontResource("C:\\FONTS\\SERIF.FOT");
             ChangeOneByte("C:\\FONTS\\SERIF.FOT");
         },
         "C:\\FONTS", false, FontResourceResult::FileInTheWay, "C:\\FONTS\\SERIF.FOT"},
        {"the resource file names another font file",
         [] { ASSERT_EQ(Make(OtherSource, "C:\\FONTS", false).result, FontResourceResult::Made); },
         "C:\\FONTS", false, FontResourceResult::FileInTheWay, "C:\\FONTS\\SERIF.FOT"},
        {"WIN.INI registers the bare name",
         [] { WriteProfileString("fonts", "Other (TrueType)", "SERIF.FOT"); },
         System, true, FontResourceResult::NameRegistered, "C:\\WINDOWS\\SYSTEM\\SERIF.FOT"},
        {"WIN.INI registers the bare name, the Windows directory as target",
         [] { WriteProfileString("fonts", "Other (TrueType)", "serif.fot"); },
         "C:\\WINDOWS", false, FontResourceResult::NameRegistered, "C:\\WINDOWS\\SERIF.FOT"},
        {"WIN.INI registers the whole path",
         [] { WriteProfileString("fonts", "Other (TrueType)", "c:/fonts/serif.fot"); },
         "C:\\FONTS", false, FontResourceResult::NameRegistered, "C:\\FONTS\\SERIF.FOT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The other font's resource goes out of the table; its files stay.
        RemoveFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT");
        RemoveFontResource("C:\\FONTS\\SERIF.FOT");
        const auto system = HostFiles(SystemFolder());
        const auto windows = HostFiles(Folder("windows"));
        const auto fonts = HostFiles(Folder("fonts"));
        const std::string winIni = WinIni();
        platform::TraceStart();

        Install install = Make(Source, c.dir, c.copy);
        EXPECT_EQ(install.result, c.result);
        EXPECT_STREQ(install.made.obstacle, c.obstacle);
        EXPECT_EQ(HostFiles(SystemFolder()), system);
        EXPECT_EQ(HostFiles(Folder("windows")), windows);
        EXPECT_EQ(HostFiles(Folder("fonts")), fonts);
        EXPECT_EQ(WinIni(), winIni);
        EXPECT_EQ(platform::TraceCount("AddFontResource"), 0u);
        EXPECT_NE(DrawnFace(SerifName), SerifName);

        for (const char* file : {"C:\\WINDOWS\\SYSTEM\\SERIF.TTF", "C:\\WINDOWS\\SYSTEM\\SERIF.FOT",
                                 "C:\\FONTS\\SERIF.FOT"})
            DosDeleteFile(file);
        WriteProfileString("fonts", "Other (TrueType)", nullptr);
    }
}

// What a run left unregistered (it ended before it wrote WIN.INI) is used as
// it is when it holds exactly what would be written, and never taken back.
TEST_F(FontInstallSafetyTest, FilesAlreadyThereWithTheSameBytesAreUsed) {
    ASSERT_EQ(Make(Source, System, true).result, FontResourceResult::Made);
    RemoveFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT");
    const auto before = HostFiles(SystemFolder());
    ASSERT_EQ(before.size(), 2u);
    platform::TraceStart();

    Install again = Make(Source, System, true);
    ASSERT_EQ(again.result, FontResourceResult::Made);
    EXPECT_STREQ(again.made.copy, "");
    EXPECT_STREQ(again.made.resource, "");
    EXPECT_EQ(platform::TraceCount("_lwrite"), 0u);
    EXPECT_EQ(HostFiles(SystemFolder()), before);
    EXPECT_EQ(DrawnFace(SerifName), SerifName);

    TakeBackFontResource(again.made);
    EXPECT_EQ(HostFiles(SystemFolder()), before) << "nothing it did not make is removed";
    EXPECT_NE(DrawnFace(SerifName), SerifName);
}

// A failure after the copy or the resource file was made removes every file
// made and takes the resource back.
TEST_F(FontInstallSafetyTest, AFailureAfterFilesWereMadeLeavesNothing) {
    {
        SCOPED_TRACE("the resource file cannot be made after the copy");
        platform::InjectFault(platform::Fault::NextFontResource);
        platform::TraceStart();
        EXPECT_EQ(Make(Source, System, true).result, FontResourceResult::Failed);
        EXPECT_TRUE(DosCallSucceeded(0x56)) << "the copy was put in place first";
        EXPECT_TRUE(HostFiles(SystemFolder()).empty());
        platform::ClearFaults();
    }
    {
        SCOPED_TRACE("WIN.INI cannot be written");
        Install install = Make(Source, System, true);
        ASSERT_EQ(install.result, FontResourceResult::Made);
        EXPECT_STREQ(install.made.copy, "C:\\WINDOWS\\SYSTEM\\SERIF.TTF");
        EXPECT_STREQ(install.made.resource, "C:\\WINDOWS\\SYSTEM\\SERIF.FOT");
        EXPECT_EQ(HostFiles(SystemFolder()).size(), 2u);
        platform::InjectFault(platform::Fault::NextWrite);
        char resource[FontResourcePathBytes];
        std::strcpy(resource, install.resource.c_str());
        ASSERT_FALSE(RegisterFont(SerifName, resource));
        platform::TraceStart();
        TakeBackFontResource(install.made);
        EXPECT_EQ(Calls("RemoveFontResource"), std::vector<std::string>{"C:\\WINDOWS\\SYSTEM\\SERIF.FOT"});
        EXPECT_TRUE(HostFiles(SystemFolder()).empty());
        EXPECT_NE(DrawnFace(SerifName), SerifName);
        EXPECT_EQ(WinIniFont(std::string(SerifName) + " (TrueType)"), "");
    }
}

// Two processes copy different fonts of one file name into one directory at
// the same moment: one installs, the other is refused, and the file holds
// the winner's font whole.
TEST_F(FontInstallSafetyTest, TwoProcessesInstallingOneFileNameNeverTearIt) {
    const std::string fonts[] = {DosFile(Source), DosFile(OtherSource)};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t children[2];
        const char* sources[] = {Source, OtherSource};
        for (int i = 0; i < 2; ++i)
            children[i] = StartChild([&, i] {
                char dir[FontResourcePathBytes];
                return MakeFontResource(sources[i], std::strcpy(dir, System), true) ? 0 : 1;
            }, start);
        close(start[0]);
        close(start[1]);  // both go
        int results[2];
        for (int i = 0; i < 2; ++i) {
            int status = Finish(children[i]);
            ASSERT_TRUE(WIFEXITED(status));
            results[i] = WEXITSTATUS(status);
        }
        ASSERT_EQ(results[0] + results[1], 1) << "one installs, the other is refused";
        int winner = results[0] == 0 ? 0 : 1;
        EXPECT_EQ(DosFile("C:\\WINDOWS\\SYSTEM\\SERIF.TTF"), fonts[winner]);
        EXPECT_EQ(HostFiles(SystemFolder()).size(), 2u) << "the font file and its resource, nothing else";
        DosDeleteFile("C:\\WINDOWS\\SYSTEM\\SERIF.TTF");
        DosDeleteFile("C:\\WINDOWS\\SYSTEM\\SERIF.FOT");
    }
}

// A power cut after an install never leaves a font or a resource empty under
// its name: each new file is on the disk before it is linked or renamed into
// place, and its folder is after.
TEST_F(FontInstallSafetyTest, EveryFileIsOnTheDiskBeforeItHasItsName) {
    const std::string folder = Folder("fonts");
    const std::vector<std::string> steps = testhelp::StepsOf(
        [] {
            char dir[FontResourcePathBytes];
            return MakeFontResource(Source, std::strcpy(dir, "C:\\FONTS"), true) ? 0 : 1;
        },
        machine.Root() + "/steps");
    for (const char* name : {"serif.ttf", "serif.fot"}) {
        SCOPED_TRACE(name);
        auto placed = std::find_if(steps.begin(), steps.end(), [&](const std::string& step) {
            return step == "link " + folder + "/" + name || step == "rename " + folder + "/" + name;
        });
        ASSERT_NE(placed, steps.end()) << ::testing::PrintToString(steps);
        // The last step on a file of the folder before the name is its flush.
        auto last = std::find_if(std::make_reverse_iterator(placed), steps.rend(), [&](const std::string& step) {
            return step.find(" " + folder + "/") != std::string::npos;
        });
        ASSERT_NE(last, steps.rend());
        EXPECT_EQ(last->rfind("fsync ", 0), 0u) << *last;
        EXPECT_NE(std::find(placed, steps.end(), "fsync " + folder), steps.end()) << "the folder after";
    }
}

// A process killed while it copies (here by the file size limit, at 64 KiB)
// leaves no part of a font under the font's name; the next file made in that
// directory sweeps the part away.
TEST_F(FontInstallSafetyTest, AKilledCopyLeavesNoPartOfAFontBehind) {
    pid_t child = StartChild([] {
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        rlimit size{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &size);
        signal(SIGXFSZ, SIG_DFL);
        char dir[FontResourcePathBytes];
        return MakeFontResource(Source, std::strcpy(dir, System), true) ? 0 : 1;
    });
    int status = Finish(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the copy was to be cut short";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    platform::ResetMachine();
    auto left = HostFiles(SystemFolder());
    EXPECT_EQ(left.count("serif.ttf"), 0u) << "no torn font under its name";
    ASSERT_EQ(left.size(), 1u) << "the part, under a temporary name";

    char dir[FontResourcePathBytes];
    ASSERT_TRUE(MakeFontResource(Source, std::strcpy(dir, System), true));
    left = HostFiles(SystemFolder());
    EXPECT_EQ(left.size(), 2u) << "the part is gone";
    EXPECT_EQ(DosFile("C:\\WINDOWS\\SYSTEM\\SERIF.TTF"), DosFile(Source));
    EXPECT_TRUE(DosExists("C:\\WINDOWS\\SYSTEM\\SERIF.FOT"));
}

}  // namespace
}  // namespace fontinstall
