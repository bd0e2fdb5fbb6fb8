// DOS3Call: drives, current directories, attributes, deletion and DOS's
// error codes.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <string>

namespace {

using testhelp::HostExists;
using testhelp::MachineTest;
using testhelp::MakeDirs;
using testhelp::WriteHostFile;

// The positional values fill ax, bx, cx, dx, DS:DX, DS:SI and carry in that order. The function
// number sits in the high byte of ax, so 0x4700 is call 47h with AL 0. Carry starts FALSE, so a
// set flag afterwards was put there by the call.
DOSREGS Call(WORD ax, WORD dx = 0, const char* dsdx = nullptr, void* dssi = nullptr) {
    DOSREGS regs{ax, 0, 0, dx, const_cast<char*>(dsdx), dssi, FALSE};
    DOS3Call(&regs);
    return regs;
}

// Call 47h counts drives from 1, with 0 for the current one: 3 is C: and 4 is D:. Calls 0Eh and
// 19h count from 0 instead, where C: is 2. A failure comes back as the error code in angle
// brackets, so it cannot pass for the empty string that means the root.
std::string CurDir(int drive) {
    char buffer[64];
    DOSREGS regs = Call(0x4700, static_cast<WORD>(drive), nullptr, buffer);
    return regs.carry ? "<" + std::to_string(regs.ax) + ">" : buffer;
}

class Dos3CallTest : public MachineTest {
protected:
    void SetUp() override {
        MakeDirs(machine.Host("d/fonts/new"));
        machine.SetEnv("GLYVANT_DRIVE_D", machine.Host("d").c_str());
        ASSERT_FALSE(Call(0x0E00, 2).carry);  // C: current
    }
};

TEST_F(Dos3CallTest, SelectAndGetDrive) {
    // The drive number comes back in AL, so the mask drops AH.
    EXPECT_EQ(Call(0x1900).ax & 0xFF, 2);
    DOSREGS regs = Call(0x0E00, 3);
    EXPECT_FALSE(regs.carry);
    EXPECT_EQ(regs.ax & 0xFF, 26) << "drives up to Z:";
    EXPECT_EQ(Call(0x1900).ax & 0xFF, 3);
    Call(0x0E00, 16);  // Q: is not mapped: nothing changes
    EXPECT_EQ(Call(0x1900).ax & 0xFF, 3);
}

TEST_F(Dos3CallTest, EachDriveKeepsItsOwnDirectory) {
    EXPECT_EQ(CurDir(0), "");
    // The drive letter in the path picks whose directory changes; C: stays current, which the
    // CurDir(0) below shows.
    EXPECT_FALSE(Call(0x3B00, 0, "d:\\fonts\\new").carry);
    EXPECT_EQ(CurDir(4), "FONTS\\NEW");
    EXPECT_EQ(CurDir(0), "") << "changing D:'s directory does not select D:";
    // Without a drive letter the path is taken from the current drive, still C: at its root, so
    // this sets C: to WINDOWS for the checks at the end.
    EXPECT_FALSE(Call(0x3B00, 0, "WINDOWS").carry);
    Call(0x0E00, 3);
    EXPECT_EQ(CurDir(0), "FONTS\\NEW");
    EXPECT_FALSE(Call(0x3B00, 0, "..").carry);
    EXPECT_EQ(CurDir(0), "FONTS");
    // Climbing above the root stops at the root and is no error.
    EXPECT_FALSE(Call(0x3B00, 0, "\\..\\..").carry);
    EXPECT_EQ(CurDir(0), "");
    EXPECT_EQ(CurDir(3), "WINDOWS");
    std::string host;
    // A drive letter without a backslash starts from that drive's own directory. D: is current
    // here, yet C: still stands in WINDOWS, so the result is its SYSTEM folder.
    ASSERT_TRUE(platform::DosToHostPath("C:SYSTEM", host)) << "relative to C:'s own directory";
    EXPECT_EQ(host, machine.SystemDrive() + "/windows/system");
}

struct CallError {
    WORD ax;
    WORD dx;
    const char* path;
    WORD error;
};

// In the 47h rows the drive counts from 1: 17 is Q:, which is not mapped, and 27 lies past Z:. For
// 41h and 43h a missing last part gives file not found, while a missing folder before it gives
// path not found.
const CallError kCallErrors[] = {
    {0x3B00, 0, "C:\\NOWHERE", DOSERR_PATH_NOT_FOUND},
    {0x3B00, 0, "C:\\WINDOWS\\NOWHERE\\DEEPER", DOSERR_PATH_NOT_FOUND},
    {0x3B00, 0, "Q:\\", DOSERR_PATH_NOT_FOUND},
    {0x4100, 0, "C:\\TEMP\\NOFILE.TXT", DOSERR_FILE_NOT_FOUND},
    {0x4100, 0, "C:\\NOWHERE\\NOFILE.TXT", DOSERR_PATH_NOT_FOUND},
    {0x4100, 0, "C:\\TEMP", DOSERR_ACCESS_DENIED},
    {0x4700, 17, nullptr, DOSERR_INVALID_DRIVE},
    {0x4700, 27, nullptr, DOSERR_INVALID_DRIVE},
    {0x3000, 0, nullptr, DOSERR_INVALID_FUNCTION},
    {0x4300, 0, "C:\\NOFILE.TXT", DOSERR_FILE_NOT_FOUND},
    {0x4300, 0, "C:\\NOWHERE\\NOFILE.TXT", DOSERR_PATH_NOT_FOUND},
    {0x4300, 0, "Q:\\", DOSERR_PATH_NOT_FOUND},
    {0x4301, 0, "C:\\TEMP", DOSERR_INVALID_FUNCTION},  // setting attributes is not served
};

TEST_F(Dos3CallTest, FailuresSetCarryAndDosErrors) {
    for (const CallError& test : kCallErrors) {
        char buffer[64];
        DOSREGS regs = Call(test.ax, test.dx, test.path, buffer);
        EXPECT_TRUE(regs.carry) << std::hex << test.ax << " " << (test.path ? test.path : "");
        EXPECT_EQ(regs.ax, test.error) << std::hex << test.ax << " " << (test.path ? test.path : "");
    }
    EXPECT_EQ(CurDir(0), "") << "failed changes leave the directory";
}

TEST_F(Dos3CallTest, DeleteFile) {
    // The alias drops the space and upper-cases the name: "Old Font" becomes OLDFONT, cut to six
    // characters plus ~1, giving OLDFON~1.TTF.
    WriteHostFile(machine.Host("d/fonts/Old Font.ttf"), "x");
    EXPECT_FALSE(Call(0x4100, 0, "D:\\FONTS\\OLDFON~1.TTF").carry);
    EXPECT_FALSE(HostExists(machine.Host("d/fonts/Old Font.ttf")));
    DOSREGS again = Call(0x4100, 0, "D:\\FONTS\\OLDFON~1.TTF");
    EXPECT_TRUE(again.carry);
    EXPECT_EQ(again.ax, DOSERR_FILE_NOT_FOUND) << "the listing saw the deletion";

    WriteHostFile(machine.Host("d/busy.txt"), "x");
    // The handle denies other openers nothing, so the refusal below comes from the file being open
    // and not from a sharing mode. After the close the same call succeeds.
    HFILE open = _lopen("D:\\BUSY.TXT", OF_READ | OF_SHARE_DENY_NONE);
    DOSREGS busy = Call(0x4100, 0, "D:\\BUSY.TXT");
    EXPECT_TRUE(busy.carry);
    EXPECT_EQ(busy.ax, DOSERR_ACCESS_DENIED) << "an open file is not deleted";
    _lclose(open);
    EXPECT_FALSE(Call(0x4100, 0, "D:\\BUSY.TXT").carry);

    // Attribute 1 makes the file read-only. It is closed before the deletion, so the attribute
    // alone causes the refusal.
    HFILE locked = _lcreat("D:\\LOCKED.TXT", 1);
    _lclose(locked);
    DOSREGS readOnly = Call(0x4100, 0, "D:\\LOCKED.TXT");
    EXPECT_TRUE(readOnly.carry);
    EXPECT_EQ(readOnly.ax, DOSERR_ACCESS_DENIED);
    EXPECT_TRUE(HostExists(machine.Host("d/locked.txt")));
}

// 43h: a directory, a drive's root, a file and a read-only file.
TEST_F(Dos3CallTest, GetAttributes) {
    WriteHostFile(machine.Host("d/plain.txt"), "x");
    HFILE locked = _lcreat("D:\\LOCKED.TXT", 1);
    _lclose(locked);
    struct Case {
        const char* path;
        WORD attributes;
    } cases[] = {{"D:\\FONTS", 0x10}, {"D:\\", 0x10}, {"d:/fonts/new/", 0x10}, {"D:\\PLAIN.TXT", 0x20},
                 {"D:\\LOCKED.TXT", 0x21}};
    for (const Case& c : cases) {
        // cx starts as 0xFFFF, a value no case expects, so a call that left it alone would fail. A
        // read-only file expects 0x21, which is 0x20 for archive plus 0x01 for read-only.
        DOSREGS regs{0x4300, 0, 0xFFFF, 0, const_cast<char*>(c.path), nullptr, FALSE};
        DOS3Call(&regs);
        EXPECT_FALSE(regs.carry) << c.path;
        EXPECT_EQ(regs.cx, c.attributes) << c.path;
    }
}

TEST_F(Dos3CallTest, CallsAreTraced) {
    platform::TraceStart();
    Call(0x3B00, 0, "C:\\NOWHERE");
    Call(0x1900);
    platform::TraceStop();
    ASSERT_EQ(platform::Trace().size(), 2u);
    EXPECT_EQ(platform::Trace()[0].call, "DOS3Call");
    EXPECT_EQ(platform::Trace()[0].args, (std::vector<long>{0x3B00}));
    EXPECT_EQ(platform::Trace()[0].text, "C:\\NOWHERE");
    EXPECT_EQ(platform::Trace()[0].result, DOSERR_PATH_NOT_FOUND);
    // The traced result is the error code, or 0 on success, and not what the call leaves in ax:
    // 19h answers drive 2 here.
    EXPECT_EQ(platform::Trace()[1].result, 0);
}

}  // namespace
