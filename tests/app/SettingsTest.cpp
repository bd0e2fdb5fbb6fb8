// The settings file read and written without the window: signed numbers as
// they stand in the file, and stored paths in their normal form or, where
// they cannot be one, the defaults.
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/QevProfile.h"
#include "tests/helpers/TempMachine.h"

namespace {

// The working directory is C:\FONTS.
class SettingsTest : public ::testing::Test {
protected:
    testhelp::TempMachine machine{"glyvant/c/fonts"};

    static Settings Defaults() {
        Settings defaults;
        defaults.x = 32;
        defaults.y = 32;
        std::strcpy(defaults.source, "c:\\FONTS");
        std::strcpy(defaults.target, "C:\\WINDOWS\\SYSTEM");
        defaults.copy = 1;
        std::strcpy(defaults.text, DefaultSampleText);
        defaults.size = 16;
        return defaults;
    }
    static void Store(const char* key, const std::string& value) {
        WritePrivateProfileString(SettingsSection, key, value.c_str(), Profile().IniPath(false));
    }
    static std::string Stored(const char* key) {
        char value[300] = "";
        GetPrivateProfileString(SettingsSection, key, "(none)", value, sizeof value,
                                Profile().IniPath(false));
        return value;
    }
    static Settings Read() {
        Settings settings;
        std::memset(&settings, '#', sizeof settings);
        ReadSettings(settings, Defaults());
        return settings;
    }
};

struct NumberCase {
    const char* text;  // null: the key is missing
    int16_t value;
};

const NumberCase kNumbers[] = {
    {nullptr, 32},       // the default
    {"-100", -100},
    {"-50", -50},
    {"+7", 7},
    {"  -16", -16},      // blanks before the sign
    {"40", 40},
    {"12px", 12},        // the leading digits, as the integer reader takes them
    {"abc", 0},          // no digits give 0, as the integer reader gives
    {"-", 0},
    {"", 0},
    {"32767", 32767},
    {"-32768", -32768},
    {"40000", 32767},    // beyond the 16-bit field: its nearest end
    {"-99999", -32768},
};

TEST_F(SettingsTest, NumbersKeepTheirSign) {
    for (const NumberCase& c : kNumbers) {
        if (c.text)
            Store("X", c.text);
        else
            WritePrivateProfileString(SettingsSection, "X", nullptr, Profile().IniPath(false));
        EXPECT_EQ(Read().x, c.value) << (c.text ? c.text : "(missing)");
    }
}

TEST_F(SettingsTest, NegativePositionsAreWrittenBackAsTheyWereRead) {
    Store("X", "-100");
    Store("Y", "-50");
    Settings settings = Read();
    EXPECT_EQ(settings.x, -100);
    EXPECT_EQ(settings.y, -50);
    WriteSettings(settings);
    EXPECT_EQ(Stored("X"), "-100");
    EXPECT_EQ(Stored("Y"), "-50");
}

// A size or a copy option below 0 means nothing: the default, written back.
TEST_F(SettingsTest, NegativeSizesAndCopyOptionsGiveTheDefault) {
    const struct {
        const char* size;
        const char* copy;
        int16_t sizeRead, copyRead;
    } cases[] = {
        {"-16", "-1", 16, 1},
        {"0", "0", 0, 0},  // a size of 0 stays: the font's own default height
        {"12", "1", 12, 1},
    };
    for (const auto& c : cases) {
        Store("Size", c.size);
        Store("Copy", c.copy);
        Settings settings = Read();
        EXPECT_EQ(settings.size, c.sizeRead) << c.size;
        EXPECT_EQ(settings.copy, c.copyRead) << c.copy;
        WriteSettings(settings);
        EXPECT_EQ(Stored("Size"), std::to_string(c.sizeRead));
    }
}

struct StoredPathCase {
    const char* stored;  // as Source and as Target
    const char* source;  // what each becomes
    const char* target;
};

const std::string kTooLong = "c:\\" + std::string(252, 'a');

const StoredPathCase kStoredPaths[] = {
    {"C:\\FONTS\\NEW", "c:\\fonts\\new", "c:\\fonts\\new"},
    {"srca", "c:\\fonts\\srca", "c:\\fonts\\srca"},  // relative: from the working directory
    {"d:/fonts/", "d:\\fonts", "d:\\fonts"},  // a drive that is not ready is still a whole path
    {"c:\\fonts\\..\\more\\.", "c:\\more", "c:\\more"},
    // Invalid: each key's default, in normal form.
    {"c:\\a*", "c:\\fonts", "c:\\windows\\system"},
    {"c:\\a name", "c:\\fonts", "c:\\windows\\system"},
    {"", "c:\\fonts", "c:\\windows\\system"},
    {kTooLong.c_str(), "c:\\fonts", "c:\\windows\\system"},
};

TEST_F(SettingsTest, StoredPathsAreReadInNormalFormOrFallBackToTheDefault) {
    for (const StoredPathCase& c : kStoredPaths) {
        Store("Source", c.stored);
        Store("Target", c.stored);
        Settings settings = Read();
        EXPECT_STREQ(settings.source, c.source) << c.stored;
        EXPECT_STREQ(settings.target, c.target) << c.stored;
    }
}

}  // namespace
