#include "support/DosEnvironment.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/helpers/TempMachine.h"

namespace {

class DosEnvironmentTest : public testhelp::MachineTest {};

TEST_F(DosEnvironmentTest, LooksUpTempByAnyCase) {
    machine.SetEnv("GLYVANT_TEMP", "C:\\TMP");
    char value[16];
    for (const char* name : {"TEMP", "temp", "Temp"}) {
        EXPECT_TRUE(GetDosEnvironmentValue(name, value, sizeof value)) << name;
        EXPECT_STREQ(value, "C:\\TMP");
    }
    EXPECT_FALSE(GetDosEnvironmentValue("TEM", value, sizeof value));   // no prefix match
    EXPECT_FALSE(GetDosEnvironmentValue("TEMPX", value, sizeof value));
    EXPECT_STREQ(value, "");
}

TEST_F(DosEnvironmentTest, UnsetEmptyOrTooLongIsNoValue) {
    struct Case { const char* temp; unsigned size; };
    const Case cases[] = {{"", 16}, {"C:\\TMP", 6}, {"C:\\TMP", 7}};  // 7 fits C:\TMP and NUL
    for (const Case& c : cases) {
        machine.SetEnv("GLYVANT_TEMP", c.temp);
        char value[16] = "junk";
        bool found = GetDosEnvironmentValue("TEMP", value, c.size);
        EXPECT_EQ(found, c.size == 7) << c.temp << " " << c.size;
        EXPECT_STREQ(value, found ? "C:\\TMP" : "");
    }
    char value[4];
    EXPECT_FALSE(GetDosEnvironmentValue("", value, sizeof value));
}

}  // namespace
