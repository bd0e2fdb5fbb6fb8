// Installing through the program never damages an installed font and leaves
// nothing behind when it is refused or fails: each case selects a file,
// presses Alt+I, reads the message box and compares every file of the target
// directory, by checksum, before and after.
#include "tests/app/BrowserFixture.h"

#include <cstdio>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "support/QevProfile.h"
#include "tests/fonts/FolderSnapshot.h"

namespace apptest {
namespace {

using testhelp::HostFiles;

constexpr char DejaVuSerif[] = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
constexpr char LiberationSerif[] = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";
constexpr char DejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string FontsValue(const std::string& name) {
    char value[256] = "";
    GetProfileString("fonts", (name + " (TrueType)").c_str(), "", value, sizeof value);
    return value;
}

// Every occurrence of from (as 8-bit text and as UTF-16BE) replaced by to,
// of the same length: the font's names change, nothing else does.
std::string Renamed(std::string bytes, const std::string& from, const std::string& to) {
    auto wide = [](const std::string& text) {
        std::string out;
        for (char c : text) out += std::string(1, '\0') + c;
        return out;
    };
    for (const auto& [a, b] : {std::pair{from, to}, std::pair{wide(from), wide(to)}})
        for (size_t at = bytes.find(a); at != std::string::npos; at = bytes.find(a, at + 1))
            bytes.replace(at, a.size(), b);
    return bytes;
}

class InstallSafetyTest : public BrowserTest {
public:
    std::string Folder(const char* name) const { return machine.SystemDrive() + "/" + name; }
    std::string SystemFolder() const { return Folder("windows/system"); }
    std::string WinIni() const { return testhelp::ReadHostFile(Folder("windows/win.ini")); }

    // The only font file of the source directory C:\FONTS.
    void OnlyFont(const std::string& bytes) {
        std::remove((FontsDir() + "/DejaVuSans.ttf").c_str());
        std::remove((FontsDir() + "/LiberationSerif-Regular.ttf").c_str());
        testhelp::WriteHostFile(FontsDir() + "/serif.ttf", bytes);
    }
    void UseSource(const char* dir) {
        WritePrivateProfileString("Glyvant Settings", "Source", dir, Profile().IniPath(false));
    }

    // Selects the first file, installs it with Alt+I and quits once it is
    // installed or a message box came up.
    void InstallFirst() {
        platform::TraceStart();
        boxes.clear();
        RunProgram({
            Keys({{VK_MENU, 'F'}, {VK_HOME}}),
            WaitFor([] { return !Text(NameLine()).empty(); }),
            Keys({{VK_MENU, 'I'}}),
            WaitFor([&] { return !boxes.empty() || Text(InstalledLine()) == "installed"; }),
            Quit(),
        });
    }

    // Every resource added from the system directory was taken back.
    void ExpectNoResourceLeftAdded() {
        const std::string system = "C:\\WINDOWS\\SYSTEM\\";
        int added = 0;
        for (const auto& entry : platform::Trace()) {
            bool there = Lower(entry.text).rfind(Lower(system), 0) == 0;
            if (entry.call == "AddFontResource" && there && entry.result > 0) ++added;
            if (entry.call == "RemoveFontResource" && there && entry.result) --added;
        }
        EXPECT_EQ(added, 0);
    }
};

// Two fonts under one 8.3 file name from two directories, each installed
// into the system directory with copying: the second is refused and the
// first keeps its files and its registration.
TEST_F(InstallSafetyTest, AFontOfTheSameFileNameIsRefusedAndTheInstalledOneKept) {
    testhelp::WriteHostFile(Folder("srca/serif.ttf"), testhelp::ReadHostFile(DejaVuSerif));
    testhelp::WriteHostFile(Folder("srcb/serif.ttf"), testhelp::ReadHostFile(LiberationSerif));
    UseSource("C:\\SRCA");
    InstallFirst();
    ASSERT_TRUE(boxes.empty());
    ASSERT_EQ(FontsValue("DejaVu Serif"), "SERIF.FOT");
    const auto installed = HostFiles(SystemFolder());
    const std::string winIni = WinIni();

    UseSource("C:\\SRCB");
    InstallFirst();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Glyvant Error");
    EXPECT_EQ(boxes[0].text, "A file of this name is already in the target directory: C:\\WINDOWS\\SYSTEM\\SERIF.TTF");
    EXPECT_EQ(HostFiles(SystemFolder()), installed);
    EXPECT_EQ(WinIni(), winIni);
    EXPECT_EQ(FontsValue("Liberation Serif"), "");
}

// A refused install leaves the refused font on show: its name, its empty
// installed line and its sample stay, and Install again gives the same
// refusal, not "Could not install font".
TEST_F(InstallSafetyTest, ARefusalLeavesTheFontOnShow) {
    struct Case {
        const char* name;
        std::function<void(InstallSafetyTest&)> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"a file of another font in the way",
         [](InstallSafetyTest& t) {
             testhelp::WriteHostFile(t.SystemFolder() + "/serif.ttf", testhelp::ReadHostFile(DejaVuSerif));
         },
         "A file of this name is already in the target directory: C:\\WINDOWS\\SYSTEM\\SERIF.TTF"},
        {"a resource name another font registers",
         [](InstallSafetyTest&) { WriteProfileString("fonts", "Other (TrueType)", "SERIF.FOT"); },
         "Another installed font uses this file name: C:\\WINDOWS\\SYSTEM\\SERIF.FOT"},
    };
    OnlyFont(testhelp::ReadHostFile(LiberationSerif));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const auto system = HostFiles(SystemFolder());
        boxes.clear();
        int ink = 0;
        auto onShow = [&] {
            EXPECT_EQ(Text(NameLine()), " Liberation Serif");
            EXPECT_EQ(Text(InstalledLine()), "");
            EXPECT_EQ(InkInSamplePane(), ink);
        };
        RunProgram({
            Keys({{VK_MENU, 'F'}, {VK_HOME}}),
            WaitFor([] { return InkInSamplePane() > 0; }),
            Check([&] { ink = InkInSamplePane(); }),
            Keys({{VK_MENU, 'I'}}),
            WaitFor([&] { return boxes.size() == 1; }),
            Check(onShow),
            Keys({{VK_MENU, 'I'}}),
            WaitFor([&] { return boxes.size() == 2; }),
            Check(onShow),
            Quit(),
        });
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[1].text, c.message);
        EXPECT_EQ(HostFiles(SystemFolder()), system);
        EXPECT_EQ(FontsValue("Liberation Serif"), "");
        std::remove((SystemFolder() + "/serif.ttf").c_str());
        WriteProfileString("fonts", "Other (TrueType)", nullptr);
    }
}

// A full name whose key WIN.INI cannot hold previews, but is refused before
// any file is made; the font stays shown.
TEST_F(InstallSafetyTest, ANameWinIniCannotHoldIsRefusedBeforeAnyFileIsMade) {
    const std::string sans = testhelp::ReadHostFile(DejaVuSans);
    for (const char* name : {"DejaVu=Sans", "[ejaVu Sans", ";ejaVu Sans"}) {
        SCOPED_TRACE(name);
        OnlyFont(Renamed(sans, "DejaVu Sans", name));
        const auto system = HostFiles(SystemFolder());
        const std::string winIni = WinIni();
        std::string shown;
        InstallFirst();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Could not install font");
        EXPECT_EQ(HostFiles(SystemFolder()), system);
        EXPECT_EQ(WinIni(), winIni);
        EXPECT_EQ(platform::TraceCount("CreateScalableFontResource"), 1u) << "the preview's only";
        ExpectNoResourceLeftAdded();
    }
}

// WIN.INI cannot be written after the copy and the resource were made: both
// files go and the resource is taken back.
TEST_F(InstallSafetyTest, AFailedRegistrationLeavesNoFileBehind) {
    struct Case {
        const char* name;
        std::string winIni;
        mode_t mode;
    };
    const std::string header = "[fonts]\r\n";
    const Case cases[] = {
        {"read-only WIN.INI", header, 0444},
        {"WIN.INI at its 64 KiB limit", header + std::string(64 * 1024 - header.size() - 4, ';') + "\r\n", 0644},
    };
    OnlyFont(testhelp::ReadHostFile(DejaVuSerif));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string winIniPath = Folder("windows/win.ini");
        testhelp::WriteHostFile(winIniPath, c.winIni);
        chmod(winIniPath.c_str(), c.mode);
        const auto system = HostFiles(SystemFolder());
        InstallFirst();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Could not install font");
        EXPECT_EQ(HostFiles(SystemFolder()), system);
        EXPECT_EQ(testhelp::ReadHostFile(winIniPath), c.winIni);
        EXPECT_GT(platform::TraceCount("CreateScalableFontResource"), 1u) << "the install made its resource";
        ExpectNoResourceLeftAdded();
        chmod(winIniPath.c_str(), 0644);
    }
}

}  // namespace
}  // namespace apptest
