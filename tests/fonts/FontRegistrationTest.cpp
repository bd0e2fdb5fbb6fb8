// The check that a font's registration key is one WIN.INI's profile code
// takes: it must agree with the profile writer on every key, since an
// install checks it before it makes any file.
#include "fonts/FontRegistration.h"

#include <windows.h>

#include <string>

#include "tests/helpers/TempMachine.h"

namespace {

struct KeyCase {
    const char* key;
    bool taken;
};

const KeyCase kKeys[] = {
    {"DejaVu Sans (TrueType)", true},
    {"A=B (TrueType)", false},
    {"[Serif (TrueType)", false},
    {";Serif (TrueType)", false},
    {"  [Serif (TrueType)", false},     // blanks are trimmed first
    {"\t;Serif (TrueType)", false},
    {"Serif[1]; Bold (TrueType)", true},  // only the first character counts
    {"Line\rBreak (TrueType)", false},
    {"Line\nBreak (TrueType)", false},
    {"Odd \"quoted\" 'name' (TrueType)", true},
    {"", false},
    {" \t ", false},
};

TEST(FontRegistrationTest, KeyCheckAgreesWithTheProfileWriter) {
    testhelp::TempMachine machine;
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IsProfileKey(c.key), c.taken);
        EXPECT_EQ(WritePrivateProfileString("fonts", c.key, "X.FOT", "KEYS.INI") != FALSE, c.taken);
    }
}

TEST(FontRegistrationTest, AFontIsRegistrableWhenItsKeyIs) {
    EXPECT_TRUE(CanRegisterFont("DejaVu Sans"));
    EXPECT_FALSE(CanRegisterFont("DejaVu=Sans"));
    EXPECT_FALSE(CanRegisterFont("[ejaVu Sans"));
    EXPECT_FALSE(CanRegisterFont(";ejaVu Sans"));
    EXPECT_TRUE(CanRegisterFont(std::string(300, 'n').c_str())) << "cut, its suffix kept";
}

}  // namespace
