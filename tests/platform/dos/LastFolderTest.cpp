// Paths in the folder of the last path translated or resolved, as a tool
// going through a folder's files asks for them: every answer is the one a
// walk from the drive's root gives, also where the folder cannot answer for
// an entry alone (a folder, a name DOS spells otherwise, a path too long, a
// drive made not ready).
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <string>
#include <vector>

namespace {

using testhelp::WriteHostFile;

class LastFolder : public testhelp::MachineTest {
protected:
    void SetUp() override {
        for (const char* name : {"a.ttf", "b.ttf", "Long Name.ttf", "sub/c.ttf"}) WriteHostFile(Fonts(name), name);
    }
    std::string Fonts(const std::string& name) const { return machine.SystemDrive() + "/fonts/" + name; }
    static std::string Dos(const std::string& host, bool mapDeep = false) {
        std::string dos;
        return platform::HostToDosPath(host, dos, mapDeep) ? dos : "<none>";
    }
    static std::string Read(const std::string& dos) {
        HFILE file = _lopen(dos.c_str(), OF_READ);
        if (file == HFILE_ERROR) return "<none>";
        char text[32] = {};
        UINT got = _lread(file, text, sizeof text - 1);
        _lclose(file);
        return std::string(text, got == UINT(HFILE_ERROR) ? 0 : got);
    }
};

TEST_F(LastFolder, HostPathsInTheSameFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {Fonts("a.ttf"), "C:\\FONTS\\A.TTF"},
        {Fonts("b.ttf"), "C:\\FONTS\\B.TTF"},
        {Fonts("Long Name.ttf"), "C:\\FONTS\\LONGNA~1.TTF"},
        {Fonts("sub"), "C:\\FONTS\\SUB"},              // a folder, not a file
        {Fonts("sub/c.ttf"), "C:\\FONTS\\SUB\\C.TTF"},
        {Fonts("a.ttf"), "C:\\FONTS\\A.TTF"},
        {Fonts("new.ttf"), "C:\\FONTS\\NEW.TTF"},      // a file yet to be made
        {Fonts("New Long.ttf"), "<none>"},             // ... that only an alias could name
        {Fonts("."), "C:\\FONTS"},
        {Fonts(".."), "C:\\"},
    };
    for (const auto& [host, dos] : cases) EXPECT_EQ(Dos(host), dos) << host;
}

TEST_F(LastFolder, DosPathsInTheSameFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\FONTS\\A.TTF", "a.ttf"},
        {"c:\\fonts\\b.ttf", "b.ttf"},
        {"C:/Fonts/LongNa~1.ttf", "Long Name.ttf"},
        {"C:\\FONTS\\A.TTF.", "a.ttf"},               // DOS's trailing dot
        {"C:\\FONTS\\SUB", "<none>"},                 // a folder does not open
        {"C:\\FONTS\\SUB\\C.TTF", "sub/c.ttf"},
        {"C:\\FONTS\\MISSING.TTF", "<none>"},
        {"C:\\FONTS\\A.TTF\\", "<none>"},
        {"C:\\FONTS\\B.TTF", "b.ttf"},
    };
    for (const auto& [dos, content] : cases) EXPECT_EQ(Read(dos), content) << dos;
}

TEST_F(LastFolder, ADriveMadeNotReadyFailsTheNextOpen) {
    SetErrorMode(SEM_FAILCRITICALERRORS);
    EXPECT_EQ(Read("C:\\FONTS\\A.TTF"), "a.ttf");
    platform::SetDriveNotReady('C', true);
    EXPECT_EQ(_lopen("C:\\FONTS\\B.TTF", OF_READ), HFILE_ERROR);
    platform::SetDriveNotReady('C', false);
    EXPECT_EQ(Read("C:\\FONTS\\B.TTF"), "b.ttf");
    SetErrorMode(0);
}

// Six folders of 8 characters and one of 9 make a directory of 65: each
// file there gets the drive mapped at the folder, the same for all.
TEST_F(LastFolder, FilesOfAFolderTooDeepForDosShareItsOwnDrive) {
    std::string deep = machine.SystemDrive();
    for (const char* name : {"AAAAAAAA", "BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE", "FFFFFFFF", "GGGGGGG.IJ"})
        deep += std::string("/") + name;
    WriteHostFile(deep + "/one.ttf", "1");
    WriteHostFile(deep + "/two.ttf", "2");
    EXPECT_EQ(Dos(deep + "/one.ttf"), "<none>") << "too deep without a drive of its own";
    EXPECT_EQ(Dos(deep + "/one.ttf", true), "D:\\ONE.TTF");
    EXPECT_EQ(Dos(deep + "/two.ttf", true), "D:\\TWO.TTF");
    EXPECT_EQ(Dos(deep + "/two.ttf"), "D:\\TWO.TTF");
    EXPECT_EQ(Dos(Fonts("a.ttf")), "C:\\FONTS\\A.TTF");
}

}  // namespace
