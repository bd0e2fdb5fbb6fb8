#include "support/QevProfile.h"

#include <windows.h>
#include <platform_ext.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/helpers/TempMachine.h"
#include "tests/support/StreamFixture.h"

namespace {

struct NamesCase {
    const char* modulePath;
    const char* ini;
    const char* iniWithDirectory;
    const char* help;
};

const NamesCase kNamesCases[] = {
    {"C:\\TOOLS\\SAMPLE.EXE", "SAMPLE.INI", "C:\\TOOLS\\SAMPLE.INI", "C:\\TOOLS\\SAMPLE.HLP"},
    {"D:\\A\\B\\GLYVANT.EXE", "GLYVANT.INI", "D:\\A\\B\\GLYVANT.INI", "D:\\A\\B\\GLYVANT.HLP"},
    {"C:\\SAMPLE", "SAMPLE.INI", "C:\\SAMPLE.INI", "C:\\SAMPLE.HLP"},  // no extension
    {"SAMPLE.EXE", "SAMPLE.INI", "SAMPLE.INI", "SAMPLE.HLP"},         // no drive, no directory
    {"C:/X/Y/PROG.EXE", "PROG.INI", "C:/X/Y/PROG.INI", "C:/X/Y/PROG.HLP"},
};

TEST(ProfileNames, DerivedFromTheModulePath) {
    for (const NamesCase& c : kNamesCases) {
        char path[QevProfile::PathSize];
        EXPECT_STREQ(QevProfile::MakeIniPath(path, c.modulePath, false), c.ini) << c.modulePath;
        EXPECT_STREQ(QevProfile::MakeIniPath(path, c.modulePath, true), c.iniWithDirectory)
            << c.modulePath;
        EXPECT_STREQ(QevProfile::MakeHelpPath(path, c.modulePath), c.help) << c.modulePath;
    }
}

class ProfileTest : public ::testing::Test {
protected:
    void TearDown() override { platform::ClearFaults(); }
    testhelp::TempMachine machine;
    QevProfile profile;
};

// The test program runs as build/bin/test_support, whose DOS name has no
// extension: the names are its folder and base name with ".INI" and ".HLP".
TEST_F(ProfileTest, NamesFollowTheRunningExecutable) {
    char module[QevProfile::PathSize];
    GetModuleFileName(GetProgramInstance(), module, sizeof module);
    EXPECT_STREQ(profile.ModulePath(), module);
    const std::string path = module;
    ASSERT_EQ(path.find('.', path.rfind('\\')), std::string::npos) << path;
    const std::string base = path.substr(path.rfind('\\') + 1);
    EXPECT_EQ(std::string(profile.IniPath(false)), base + ".INI");
    EXPECT_EQ(std::string(profile.IniPath(true)), path + ".INI");
    EXPECT_EQ(std::string(profile.HelpPath()), path + ".HLP");
    EXPECT_EQ(&Profile(), &Profile());
}

TEST_F(ProfileTest, WriteIntWritesSignedDecimalText) {
    struct IntCase {
        int16_t value;
        const char* text;
    };
    const IntCase cases[] = {{-12, "-12"}, {0, "0"}, {32767, "32767"}, {-32768, "-32768"}, {7, "7"}};
    for (const IntCase& c : cases) {
        ASSERT_TRUE(profile.WriteInt("Glyvant Settings", "Size", c.value));
        char text[16] = "";
        EXPECT_EQ(profile.ReadString("Glyvant Settings", "Size", "none", text, sizeof text),
                  int(std::strlen(c.text)));
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(ProfileTest, ReadsSeeWritesAndAbsentKeysGiveDefaults) {
    EXPECT_EQ(profile.ReadInt("Glyvant Settings", "X", 40), 40u);
    char text[32] = "";
    EXPECT_EQ(profile.ReadString("Glyvant Settings", "Source", "C:\\", text, sizeof text), 3);
    EXPECT_STREQ(text, "C:\\");

    EXPECT_TRUE(profile.WriteInt("Glyvant Settings", "X", 120));
    EXPECT_TRUE(profile.WriteString("Glyvant Settings", "Source", "C:\\FONTS"));
    EXPECT_EQ(profile.ReadInt("Glyvant Settings", "X", 40), 120u);
    EXPECT_EQ(profile.ReadString("Glyvant Settings", "Source", "", text, sizeof text), 8);
    EXPECT_STREQ(text, "C:\\FONTS");

    // The bare INI name lives in the Windows directory.
    std::string iniFile = std::string("C:\\WINDOWS\\") + profile.IniPath(false);
    EXPECT_NE(supporttest::ReadDosFile(iniFile.c_str()).find("C:\\FONTS"), std::string::npos);
}

TEST_F(ProfileTest, FailedWritesReturnFalse) {
    platform::InjectFault(platform::Fault::NextWrite);
    EXPECT_FALSE(profile.WriteString("Glyvant Settings", "Text", "abc"));
    platform::InjectFault(platform::Fault::NextWrite);
    EXPECT_FALSE(profile.WriteInt("Glyvant Settings", "Size", 12));
    EXPECT_EQ(profile.ReadInt("Glyvant Settings", "Size", 99), 99u);
}

}  // namespace
