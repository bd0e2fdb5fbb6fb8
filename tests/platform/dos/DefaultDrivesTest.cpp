// F: and H: by default: the user's font folder and the home folder, unless
// the settings file or the environment map the letters; a too-deep working
// directory takes the first letter from D: that none of them holds.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <string>

#include <pwd.h>
#include <unistd.h>

namespace {

using testhelp::HostExists;
using testhelp::MakeDirs;
using testhelp::TempMachine;
using testhelp::WriteHostFile;

// Host folders below the machine's root; "<passwd>" is the user's home as
// the password database gives it.
struct DriveCase {
    const char* what;
    const char* home;      // HOME below the root; nullptr: unset
    bool xdgUnset;         // XDG_DATA_HOME unset (the font folder from HOME)
    const char* settings;  // drives.ini text, "" for none
    const char* envF;      // GLYVANT_DRIVE_F below the root; nullptr: unset; "" removes F:
    const char* envH;
    const char* wantF;     // the expected roots ("" unmapped)
    const char* wantH;
    bool fontFolderMade;   // the default font folder exists afterwards
};

const DriveCase kDriveCases[] = {
    {"defaults", "me", false, "", nullptr, nullptr, "fonts", "me", true},
    {"XDG_DATA_HOME unset", "me", true, "", nullptr, nullptr, "me/.local/share/fonts", "me", true},
    {"mapped by the settings file", "me", false, "[drives]\nF=@/f-file\nH=@/h-file\n", nullptr, nullptr, "f-file",
     "h-file", false},
    {"mapped by the environment, over the file", "me", false, "[drives]\nF=@/f-file\nH=@/h-file\n", "f-env",
     "h-env", "f-env", "h-env", false},
    {"removed by an empty setting", "me", false, "", "", "", "", "", false},
    {"HOME unset", nullptr, false, "", nullptr, nullptr, "fonts", "<passwd>", true},
};

std::string Expanded(const TempMachine& machine, const std::string& text) {
    std::string out;
    for (char c : text) out += c == '@' ? machine.Root() : std::string(1, c);
    return out;
}

class DefaultDrives : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DefaultDrives, FontFolderAndHome) {
    const DriveCase& c = GetParam();
    TempMachine machine;
    for (const char* folder : {"me", "f-file", "h-file", "f-env", "h-env"}) MakeDirs(machine.Host(folder));
    machine.SetEnv("HOME", c.home ? machine.Host(c.home).c_str() : nullptr);
    if (c.xdgUnset) machine.SetEnv("XDG_DATA_HOME", nullptr);
    std::string data = c.xdgUnset ? machine.Host("me/.local/share/glyvant") : machine.Host("glyvant");
    if (*c.settings) WriteHostFile(data + "/drives.ini", Expanded(machine, c.settings));
    auto env = [&](const char* name, const char* value) {
        if (value) machine.SetEnv(name, *value ? machine.Host(value).c_str() : "");
    };
    env("GLYVANT_DRIVE_F", c.envF);
    env("GLYVANT_DRIVE_H", c.envH);

    auto want = [&](const char* folder) -> std::string {
        if (!*folder) return "";
        if (std::string(folder) == "<passwd>") return getpwuid(getuid())->pw_dir;
        return machine.Host(folder);
    };
    EXPECT_EQ(platform::DriveRoot('F'), want(c.wantF)) << c.what;
    EXPECT_EQ(platform::DriveRoot('H'), want(c.wantH)) << c.what;
    std::string fonts = c.xdgUnset ? machine.Host("me/.local/share/fonts") : machine.Host("fonts");
    EXPECT_EQ(HostExists(fonts), c.fontFolderMade) << c.what;
    if (*c.wantF) {
        EXPECT_EQ(GetDriveType('F' - 'A'), DRIVE_FIXED) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DefaultDrives, ::testing::ValuesIn(kDriveCases));

// Through F: a font in the user's font folder is a DOS path like any other.
TEST(DefaultDrives, TheUsersFontsAreADriveAway) {
    TempMachine machine;
    platform::DriveRoot('F');  // made on first use
    WriteHostFile(machine.Host("fonts/serif.ttf"), "serif");
    std::string dos;
    ASSERT_TRUE(platform::HostToDosPath(machine.Host("fonts/serif.ttf"), dos, false));
    EXPECT_EQ(dos, "F:\\SERIF.TTF");
}

struct DeepCase {
    const char* what;
    const char* envD;  // GLYVANT_DRIVE_D and _E: nullptr leaves them unmapped
    const char* envF;  // nullptr: the default; "" removes F:
    char want;
};

const DeepCase kDeepCases[] = {
    {"D: free", nullptr, nullptr, 'D'},
    {"D: and E: taken: F: and H: are skipped", "d", nullptr, 'G'},
    {"F: removed: it is free", "d", "", 'F'},
};

class DeepWorkingDirectory : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepWorkingDirectory, TakesTheFirstLetterNoDriveHolds) {
    const DeepCase& c = GetParam();
    std::string deep = "deep";
    for (int level = 0; level < 8; ++level) deep += "/abcdefgh";
    TempMachine machine(deep);
    if (c.envD) {
        MakeDirs(machine.Host(c.envD));
        machine.SetEnv("GLYVANT_DRIVE_D", machine.Host(c.envD).c_str());
        machine.SetEnv("GLYVANT_DRIVE_E", machine.Host(c.envD).c_str());
    }
    if (c.envF) machine.SetEnv("GLYVANT_DRIVE_F", c.envF);
    DOSREGS regs{0x1900, 0, 0, 0, nullptr, nullptr, FALSE};
    DOS3Call(&regs);
    EXPECT_EQ(static_cast<char>('A' + (regs.ax & 0xFF)), c.want) << c.what;
    EXPECT_EQ(platform::DriveRoot(c.want), machine.Host(deep)) << c.what;
    if (c.want != 'F' && c.envF == nullptr) {
        EXPECT_EQ(platform::DriveRoot('F'), machine.Host("fonts")) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DeepWorkingDirectory, ::testing::ValuesIn(kDeepCases));

}  // namespace
