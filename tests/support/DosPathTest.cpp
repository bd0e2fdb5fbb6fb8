#include "support/DosPath.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "tests/helpers/TempMachine.h"

namespace {

// The working directory is C:\FONTS\NEW on the system drive; Z: is the host's
// root at its root; Y: is not mapped.
class DosPathTest : public ::testing::Test {
protected:
    testhelp::TempMachine machine{"glyvant/c/fonts/new"};
};

struct NormalCase {
    const char* path;
    const char* base;    // null: the current drive and directory
    const char* normal;  // null: refused
};

const std::string kLong = "c:\\" + std::string(8, 'a') + "\\" + std::string(8, 'b') + "\\" +
                          std::string(8, 'c') + "\\" + std::string(8, 'd') + "\\" + std::string(8, 'e') +
                          "\\" + std::string(8, 'f') + "\\" + std::string(8, 'g') + "\\" +
                          std::string(8, 'h');  // 3 + 8 * 9 - 1 = 74 characters
const std::string kAt79 = kLong + "\\1234";
const std::string kAt80 = kLong + "\\12345";

const NormalCase kCases[] = {
    // Already whole: only the case changes.
    {"C:\\FONTS", nullptr, "c:\\fonts"},
    {"c:\\", nullptr, "c:\\"},
    {"c:", nullptr, "c:\\fonts\\new"},  // the drive's current directory
    // "/" separates as "\" does, doubled and final separators go.
    {"c:/more/x", nullptr, "c:\\more\\x"},
    {"C:/TEMP/", nullptr, "c:\\temp"},
    {"c:\\\\a\\\\b\\", nullptr, "c:\\a\\b"},
    // "." and ".." are resolved; ".." at the root stays there.
    {"c:\\fonts\\..", nullptr, "c:\\"},
    {"c:\\.\\", nullptr, "c:\\"},
    {"c:\\fonts\\..\\..\\..\\x", nullptr, "c:\\x"},
    {"c:\\a\\.\\b\\..\\c", nullptr, "c:\\a\\c"},
    // Relative texts continue the current directory, or base.
    {"srca", nullptr, "c:\\fonts\\new\\srca"},
    {"new\\deep", "c:\\fonts", "c:\\fonts\\new\\deep"},
    {"..\\more", "c:\\fonts", "c:\\more"},
    {"..", "c:\\", "c:\\"},
    {"\\top", "c:\\fonts", "c:\\top"},  // the root of base's drive
    {"z:srca", nullptr, "z:\\srca"},    // Z:'s own current directory
    {"z:srca", "c:\\fonts", "z:\\srca"},  // base is on another drive
    {"  c:\\fonts  ", nullptr, "c:\\fonts"},
    // Refused: blank, wildcards, characters DOS refuses, names that are no 8.3 names.
    {"", nullptr, nullptr},
    {"   ", nullptr, nullptr},
    {"c:\\f*\\new", nullptr, nullptr},
    {"c:\\fo?ts\\x", nullptr, nullptr},
    {"c:\\a b", nullptr, nullptr},
    {"c:\\a|b", nullptr, nullptr},
    {"c:\\a\tb", nullptr, nullptr},
    {"c:\\longername", nullptr, nullptr},
    {"c:\\name.text", nullptr, nullptr},
    {"c:\\a.b.c", nullptr, nullptr},
    {"c:\\.ext", nullptr, nullptr},
    {"c:x:y", nullptr, nullptr},
    {"y:fonts", nullptr, nullptr},  // a drive that is not ready has no current directory
    // Lengths: DOS's 79 characters hold, 80 do not.
    {kAt79.c_str(), nullptr, kAt79.c_str()},
    {kAt80.c_str(), nullptr, nullptr},
};

TEST_F(DosPathTest, NormalForms) {
    for (const NormalCase& c : kCases) {
        char out[256];
        std::memset(out, '#', sizeof out);
        bool ok = NormalizeDosPath(c.path, c.base, out, sizeof out);
        EXPECT_EQ(ok, c.normal != nullptr) << c.path;
        EXPECT_STREQ(out, c.normal ? c.normal : "") << c.path;
    }
}

// "c:\" and components of valid names, exactly length characters long.
std::string PathOfLength(size_t length) {
    std::string path = "c:\\";
    while (path.size() < length) {
        if (path.back() != '\\') path += '\\';
        size_t part = std::min<size_t>(8, length - path.size());
        if (length - path.size() - part == 1) --part;  // never end on a separator
        path.append(part, 'd');
    }
    return path;
}

TEST_F(DosPathTest, DirectoriesHoldSixtyFourCharactersAfterTheDrive) {
    const struct {
        size_t length;
        bool directory;
    } cases[] = {{3, true}, {65, true}, {66, true}, {67, false}, {79, false}};
    for (const auto& c : cases) {
        std::string path = PathOfLength(c.length);
        ASSERT_EQ(path.size(), c.length);
        char out[256];
        std::memset(out, '#', sizeof out);
        DosPathFault fault;
        EXPECT_EQ(NormalizeDosDirectory(path.c_str(), nullptr, out, sizeof out, &fault), c.directory)
            << path;
        EXPECT_EQ(fault.kind, c.directory ? DosPathFault::None : DosPathFault::TooLong) << path;
        EXPECT_STREQ(out, c.directory ? path.c_str() : "") << path;
        EXPECT_TRUE(NormalizeDosPath(path.c_str(), nullptr, out, sizeof out)) << "a path still";
    }
    char out[256];
    EXPECT_FALSE(NormalizeDosDirectory("c:\\a*", nullptr, out, sizeof out));
    EXPECT_STREQ(out, "");
}

// Why a text is refused: the first bad component from the left, whatever
// else is wrong with the text, then the drive, then the length.
TEST_F(DosPathTest, RefusalsSayWhy) {
    using K = DosPathFault::Kind;
    const struct {
        std::string path;
        K kind;
        const char* name;
    } cases[] = {
        {"c:\\fonts", K::None, ""},
        {"", K::Blank, ""},
        {"   ", K::Blank, ""},
        {"c:\\toolongname", K::NotADosName, "toolongname"},
        {"c:\\toolongname\\x", K::NotADosName, "toolongname"},
        {"c:\\a b\\x|y", K::NotADosName, "a b"},
        {"c:x:y", K::NotADosName, "x:y"},
        {"c:\\f*\\new", K::Wildcard, "f*"},
        {"c:\\ok\\toolongna*", K::NotADosName, "toolongna*"},  // no pattern of a DOS name either
        {"y:fonts", K::DriveNotReady, ""},
        {"y:toolongname", K::NotADosName, "toolongname"},
        {kAt80, K::TooLong, ""},
        {kAt80 + "\\toolongname", K::NotADosName, "toolongname"},
    };
    for (const auto& c : cases) {
        char out[256];
        DosPathFault fault;
        fault.name = "stale";
        EXPECT_EQ(NormalizeDosPath(c.path.c_str(), nullptr, out, sizeof out, &fault), c.kind == K::None)
            << c.path;
        EXPECT_EQ(fault.kind, c.kind) << c.path;
        EXPECT_EQ(fault.name, c.name) << c.path;
    }
}

// The dialog's check, where * and ? are a pattern's and no fault.
TEST_F(DosPathTest, TheFirstNameThatIsNoDosName) {
    const struct {
        const char* text;
        const char* name;  // null: none
    } cases[] = {
        {"*.ttf", nullptr},
        {"c:\\fo?ts\\x", nullptr},
        {"..\\more\\.", nullptr},
        {"c:", nullptr},
        {"", nullptr},
        {"toolongname*", "toolongname*"},
        {"z:\\usr\\share\\fonts\\truetype\\liberation", "liberation"},
        {"  c:/a|b/c  ", "a|b"},
        {"c:x:y", "x:y"},
        {"abc.defg", "abc.defg"},
        {"...", "..."},
    };
    for (const auto& c : cases) {
        std::string name;
        EXPECT_EQ(FindNonDosName(c.text, name), c.name != nullptr) << c.text;
        if (c.name != nullptr) {
            EXPECT_EQ(name, c.name) << c.text;
        }
    }
}

TEST_F(DosPathTest, AResultLongerThanTheBufferIsRefused) {
    char out[10];
    EXPECT_FALSE(NormalizeDosPath("c:\\fonts\\deeper", nullptr, out, sizeof out));
    EXPECT_STREQ(out, "");
    EXPECT_TRUE(NormalizeDosPath("c:\\fonts", nullptr, out, sizeof out));
    EXPECT_STREQ(out, "c:\\fonts");
}

TEST_F(DosPathTest, Roots) {
    EXPECT_TRUE(IsDosRoot("c:\\"));
    EXPECT_FALSE(IsDosRoot("c:\\fonts"));
    EXPECT_FALSE(IsDosRoot(""));
}

}  // namespace
