#include "support/PathSplit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct SplitCase {
    const char* path;
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
    UINT flags;
};

constexpr UINT D = PathDrive, R = PathDirectory, N = PathName, E = PathExtension,
               W = PathWildcards;

const SplitCase kSplitCases[] = {
    {"C:\\FONTS\\SERIF.TTF", "C:", "\\FONTS\\", "SERIF", ".TTF", D | R | N | E},
    {"*.ttf", "", "", "*", ".ttf", W | N | E},
    {"C:\\FONTS\\..", "C:", "\\FONTS\\..", "", "", D | R},
    {"C:\\FONTS\\.", "C:", "\\FONTS\\.", "", "", D | R},
    {"..", "", "..", "", "", R},
    {"C:..", "C:", "..", "", "", D | R},
    {"C:", "C:", "", "", "", D},
    {"C:\\", "C:", "\\", "", "", D | R},
    {"\\", "", "\\", "", "", R},
    {"", "", "", "", "", 0},
    {"C:NAME.TXT", "C:", "", "NAME", ".TXT", D | N | E},
    {"a/b/c.d", "", "a/b/", "c", ".d", R | N | E},
    {"\\DIR.X\\FILE", "", "\\DIR.X\\", "FILE", "", R | N},  // a dot behind a separator
    {"A.B.C", "", "", "A.B", ".C", N | E},                  // the last dot starts the extension
    {".TTF", "", "", "", ".TTF", E},
    {"NAME.", "", "", "NAME", ".", N | E},
    {"C:\\W?N\\X.TTF", "C:", "\\W?N\\", "X", ".TTF", D | R | N | E},  // wildcards only in name/ext
    {"C:\\F\\X.T?F", "C:", "\\F\\", "X", ".T?F", D | R | N | E | W},
    {"   C:\\A.B", "C:", "\\", "A", ".B", D | R | N | E},  // leading blanks skipped
    {"\tA.B", "", "", "\tA", ".B", N | E},                 // only spaces are blanks
    // Parts longer than their limits are cut.
    {"LONGFILENAME.TEXT", "", "", "LONGFILE", ".TEX", N | E},
    {"ABC:X", "", "", "ABC:X", "", N},  // a colon elsewhere is no drive
};

TEST(SplitPath, Cases) {
    for (const SplitCase& c : kSplitCases) {
        char drive[8], directory[80], name[16], extension[8];
        std::memset(drive, '#', sizeof drive);
        UINT flags = SplitPath(c.path, drive, directory, name, extension);
        EXPECT_EQ(flags, c.flags) << c.path;
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(directory, c.directory) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(extension, c.extension) << c.path;
    }
}

TEST(SplitPath, DirectoryCutTo65AndPathTo80Characters) {
    std::string longDirectory = "\\" + std::string(70, 'D') + "\\";
    char directory[80];
    char name[16];
    EXPECT_EQ(SplitPath((longDirectory + "F.X").c_str(), nullptr, directory, name, nullptr),
              UINT(R | N | E));
    EXPECT_EQ(std::string(directory), longDirectory.substr(0, 65));
    EXPECT_STREQ(name, "F");

    // Beyond the first 80 characters nothing counts: the extension is gone.
    std::string path = "  " + std::string(79, 'A') + "B.TTF";
    char extension[8];
    EXPECT_EQ(SplitPath(path.c_str(), nullptr, nullptr, name, extension), UINT(N));
    EXPECT_STREQ(name, "AAAAAAAA");
    EXPECT_STREQ(extension, "");
}

TEST(SplitPath, BuffersAreOptionalAndFlagsStillCount) {
    EXPECT_EQ(SplitPath("C:\\X\\Y.Z", nullptr, nullptr, nullptr, nullptr), UINT(D | R | N | E));
    char name[16] = "stale";
    EXPECT_EQ(SplitPath("C:\\", nullptr, nullptr, name, nullptr), UINT(D | R));
    EXPECT_STREQ(name, "");  // a given buffer is emptied first
}

struct MergeCase {
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
    const char* expected;
};

const MergeCase kMergeCases[] = {
    {"C:", "\\FONTS\\", "SERIF", ".TTF", "C:\\FONTS\\SERIF.TTF"},
    {"C:", "\\FONTS", "SERIF", "TTF", "C:\\FONTS\\SERIF.TTF"},   // separator and dot added
    {"c", "/a/", "b", ".x", "c:/a/b.x"},                         // only the drive's letter
    {"CD:", "X", "Y", "", "C:X\\Y"},
    {nullptr, nullptr, "SAMPLE", ".INI", "SAMPLE.INI"},
    {"", "", "", "", ""},
    {nullptr, nullptr, nullptr, nullptr, ""},
    {"A:", "\\", nullptr, nullptr, "A:\\"},
    {nullptr, "..", "*", ".*", "..\\*.*"},
};

TEST(MergePath, Cases) {
    for (const MergeCase& c : kMergeCases) {
        char destination[128] = "stale";
        MergePath(destination, c.drive, c.directory, c.name, c.extension);
        EXPECT_STREQ(destination, c.expected);
    }
}

TEST(MergePath, JoinsWhatSplitPathTakesApart) {
    for (const char* path : {"C:\\FONTS\\SERIF.TTF", "A:X.Y", "\\A\\B\\", "*.TTF", "C:\\F\\..\\"}) {
        char drive[4], directory[80], name[16], extension[8], joined[128];
        SplitPath(path, drive, directory, name, extension);
        MergePath(joined, drive, directory, name, extension);
        EXPECT_STREQ(joined, path);
    }
}

}  // namespace
