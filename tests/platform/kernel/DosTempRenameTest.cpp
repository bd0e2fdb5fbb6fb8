// DOS3Call 5Ah (create a file under a name of its own) and 56h (rename a
// file, never over an existing one): the names made, the handles given, the
// stale files of killed processes swept away, DOS's error codes, and the
// DOS view seeing every change at once.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testhelp::HostExists;
using testhelp::ReadHostFile;
using testhelp::WriteHostFile;

// dsdx is not const because 5Ah writes the finished path back into the caller's buffer. Registers
// not passed in start at zero, carry among them.
DOSREGS Call(WORD ax, char* dsdx, const char* esdi = nullptr, WORD cx = 0) {
    DOSREGS regs{};
    regs.ax = ax;
    regs.cx = cx;
    regs.dsdx = dsdx;
    regs.esdi = const_cast<char*>(esdi);
    DOS3Call(&regs);
    return regs;
}

// The new name is appended to dir in place, so the buffer needs room for 12 more characters and
// the terminator. On success ax holds an open handle that the caller must close.
DOSREGS CreateTemp(char* dir, WORD attributes = 0) { return Call(0x5A00, dir, nullptr, attributes); }
DOSREGS Rename(const char* from, const char* to) { return Call(0x5600, const_cast<char*>(from), to); }

// tolower is undefined for negative values other than EOF, so each char goes through unsigned char
// first.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

// Asks the DOS view through _lopen, whereas HostExists asks the host. Comparing the two shows
// whether the platform's listing of a folder kept up with the disk.
bool DosOpens(const char* path) {
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    return true;
}

// The host name the platform gives a file of this process: "~g", six hex
// digits of the process id, a dot and three of a counter.
std::string OwnPrefix() {
    // The mask keeps the id to six digits: process 4660 is 0x1234 and gives "~g001234.", nine
    // characters.
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "~g%06x.", static_cast<unsigned>(getpid()) & 0xFFFFFF);
    return prefix;
}

// A process id that no process has any more: a child that has exited and
// been waited for.
unsigned GonePid() {
    pid_t child = fork();
    // _exit ends the child without running the exit handlers or flushing the output buffers it
    // copied from the test process.
    if (child == 0) _exit(0);
    // Until it is waited for, an exited child remains as a zombie and its id still counts as
    // existing, so the id would not be gone yet.
    waitpid(child, nullptr, 0);
    return static_cast<unsigned>(child);
}

// The counter must stay within 0xFFF to keep the extension at three digits. Process 0x1234 with
// counter 1 gives "~g001234.001", 12 characters and so a valid 8.3 name.
std::string TempName(unsigned pid, unsigned counter) {
    char name[16];
    std::snprintf(name, sizeof name, "~g%06x.%03x", pid & 0xFFFFFF, counter);
    return name;
}

// Each test starts with a.txt and b.txt in C:\TEMP and an empty folder mapped as D:. The failure
// tests rely on exactly these two files and their contents.
class DosTempRenameTest : public testhelp::MachineTest {
protected:
    void SetUp() override {
        machine.SetEnv("GLYVANT_DRIVE_D", machine.Host("d").c_str());
        testhelp::MakeDirs(machine.Host("d"));
        WriteHostFile(Temp("a.txt"), "first");
        WriteHostFile(Temp("b.txt"), "second");
        platform::ResetMachine();
    }
    std::string Temp(const std::string& name) const { return machine.SystemDrive() + "/temp/" + name; }
};

TEST_F(DosTempRenameTest, CreateTempMakesAnOrdinaryFileUnderANewName) {
    // This failed open makes the platform list the folder before the new file exists. The
    // DosOpens(first) further down then proves that the listing was brought up to date.
    ASSERT_FALSE(DosOpens("C:\\TEMP\\NONE.TXT"));  // the folder is listed now
    char first[80] = "C:\\TEMP\\";
    DOSREGS regs = CreateTemp(first);
    ASSERT_FALSE(regs.carry) << regs.ax;
    // The folder part "C:\TEMP\" is eight characters long, so the rest is the bare name: nine
    // characters of prefix and three of counter.
    std::string name = std::string(first).substr(8);
    ASSERT_EQ(name.size(), 12u) << first;
    EXPECT_EQ(Lower(name.substr(0, 9)), OwnPrefix());

    HFILE file = static_cast<HFILE>(regs.ax);
    EXPECT_EQ(_lwrite(file, "bytes", 5), 5u);
    EXPECT_EQ(_llseek(file, 0, 0), 0);
    char back[8] = {};
    EXPECT_EQ(_lread(file, back, 8), 5u) << "open for reading and writing";
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(ReadHostFile(Temp(Lower(name))), "bytes");
    EXPECT_TRUE(DosOpens(first)) << "the listing sees the new file";

    // Lower case and forward slashes are accepted too. This folder part is also eight characters
    // long, so first + 8 and second + 8 compare only the names.
    char second[80] = "c:/temp/";
    ASSERT_FALSE(CreateTemp(second).carry);
    EXPECT_STRNE(first + 8, second + 8) << "every call a new name";
    _lclose(HFILE(CreateTemp(second).ax));

    char readOnly[80] = "C:\\TEMP\\";
    DOSREGS locked = CreateTemp(readOnly, 1);
    ASSERT_FALSE(locked.carry);
    // The attribute binds later opens, not the handle that created the file, so a program can
    // still fill a read-only file it has just made.
    EXPECT_EQ(_lwrite(HFILE(locked.ax), "x", 1), 1u) << "the new handle may write";
    _lclose(HFILE(locked.ax));
    struct stat info;
    ASSERT_EQ(stat(Temp(Lower(readOnly + 8)).c_str(), &info), 0);
    // 0222 covers the write bits of owner, group and others; read-only means that none of them is
    // set.
    EXPECT_EQ(info.st_mode & 0222, 0u) << "read-only attribute";

    // A bare drive needs no final backslash. The name is appended straight after the colon, hence
    // drive + 2 below.
    char drive[80] = "C:";  // the drive's current directory, its root here
    DOSREGS atRoot = CreateTemp(drive);
    ASSERT_FALSE(atRoot.carry);
    _lclose(HFILE(atRoot.ax));
    EXPECT_TRUE(HostExists(machine.SystemDrive() + "/" + Lower(drive + 2)));
}

// Files of this naming whose process is gone are removed when the next one
// is made in their folder; everything else stays.
TEST_F(DosTempRenameTest, CreateTempSweepsAwayWhatKilledProcessesLeft) {
    unsigned gone = GonePid();
    const std::string stale = TempName(gone, 1);
    // The parent of the test process is still running, so a file under its id must survive.
    const std::string living = TempName(static_cast<unsigned>(getppid()), 2);
    // The highest counter keeps this name clear of the one the call below is about to make.
    const std::string own = TempName(static_cast<unsigned>(getpid()), 0xFFF);
    // "zzzzzz" is not hexadecimal, so this name does not belong to the scheme and must be left
    // alone.
    const std::string other = "~gzzzzzz.001";
    for (const std::string& name : {stale, living, own, other}) WriteHostFile(Temp(name), "partial");
    // A folder under a dead process's name tests that only files are swept.
    testhelp::MakeDirs(Temp(TempName(gone, 4)));
    WriteHostFile(machine.SystemDrive() + "/windows/" + TempName(gone, 5), "elsewhere");
    char dir[80] = "C:\\TEMP\\";
    // Opening the stale file lists the folder with it inside, so the failing open after the sweep
    // shows that the listing was updated.
    ASSERT_TRUE(DosOpens(("C:\\TEMP\\" + stale).c_str()));
    // Creating a file is what triggers the sweep, and only in the folder it is made in.
    DOSREGS regs = CreateTemp(dir);
    ASSERT_FALSE(regs.carry);
    _lclose(HFILE(regs.ax));
    EXPECT_FALSE(HostExists(Temp(stale)));
    EXPECT_FALSE(DosOpens(("C:\\TEMP\\" + stale).c_str())) << "the listing saw the removal";
    for (const std::string& name : {living, own, other, TempName(gone, 4)}) EXPECT_TRUE(HostExists(Temp(name))) << name;
    EXPECT_TRUE(HostExists(machine.SystemDrive() + "/windows/" + TempName(gone, 5))) << "only the folder made in";
}

TEST_F(DosTempRenameTest, RenameMovesWithinItsDrive) {
    ASSERT_TRUE(DosOpens("C:\\TEMP\\A.TXT"));
    DOSREGS renamed = Rename("C:\\TEMP\\A.TXT", "c:\\temp\\new.txt");
    ASSERT_FALSE(renamed.carry) << renamed.ax;
    EXPECT_FALSE(DosOpens("C:\\TEMP\\A.TXT"));
    EXPECT_TRUE(DosOpens("C:\\TEMP\\NEW.TXT"));
    EXPECT_EQ(ReadHostFile(Temp("new.txt")), "first") << "a lower-case host name, as files made here get";

    // A rename may also move the file to another folder, as long as the drive stays the same.
    ASSERT_FALSE(Rename("C:\\TEMP\\NEW.TXT", "C:\\WINDOWS\\MOVED.TXT").carry);
    EXPECT_EQ(ReadHostFile(machine.SystemDrive() + "/windows/moved.txt"), "first");
    EXPECT_FALSE(HostExists(Temp("new.txt")));
}

struct RenameError {
    const char* name;
    const char* from;
    const char* to;
    WORD error;
};

const RenameError kRenameErrors[] = {
    {"no such file", "C:\\TEMP\\NONE.TXT", "C:\\TEMP\\X.TXT", DOSERR_FILE_NOT_FOUND},
    {"no such folder", "C:\\NOWHERE\\A.TXT", "C:\\TEMP\\X.TXT", DOSERR_PATH_NOT_FOUND},
    {"no such drive", "Q:\\A.TXT", "Q:\\X.TXT", DOSERR_PATH_NOT_FOUND},
    {"new name exists", "C:\\TEMP\\A.TXT", "C:\\TEMP\\B.TXT", DOSERR_ACCESS_DENIED},
    {"new name exists in another case", "C:\\TEMP\\A.TXT", "c:\\temp\\a.txt", DOSERR_ACCESS_DENIED},
    {"new name is a folder", "C:\\TEMP\\A.TXT", "C:\\WINDOWS", DOSERR_ACCESS_DENIED},
    {"old name is a folder", "C:\\WINDOWS\\SYSTEM", "C:\\TEMP\\SYS", DOSERR_ACCESS_DENIED},
    {"new folder missing", "C:\\TEMP\\A.TXT", "C:\\NOWHERE\\A.TXT", DOSERR_PATH_NOT_FOUND},
    {"new name no 8.3 name", "C:\\TEMP\\A.TXT", "C:\\TEMP\\LONGERNAME.TXT", DOSERR_PATH_NOT_FOUND},
    {"another drive", "C:\\TEMP\\A.TXT", "D:\\A.TXT", DOSERR_NOT_SAME_DEVICE},
};

TEST_F(DosTempRenameTest, RenameFailuresChangeNothing) {
    for (const RenameError& test : kRenameErrors) {
        SCOPED_TRACE(test.name);
        DOSREGS regs = Rename(test.from, test.to);
        EXPECT_TRUE(regs.carry);
        EXPECT_EQ(regs.ax, test.error);
        // Both files are read back after every row, so a rename that reports failure but still
        // moves or overwrites something is caught at the row that did it.
        EXPECT_EQ(ReadHostFile(Temp("a.txt")), "first");
        EXPECT_EQ(ReadHostFile(Temp("b.txt")), "second");
    }
    EXPECT_FALSE(HostExists(machine.Host("d/a.txt")));
}

// A file that arrives behind the DOS view's back (another process) is never
// replaced either; an open file is not renamed.
TEST_F(DosTempRenameTest, RenameNeverReplacesAndLeavesOpenFiles) {
    // The listing must record the file as missing before it is written on the host. Only then does
    // the rename meet a file that the listing does not know about.
    ASSERT_FALSE(DosOpens("C:\\TEMP\\LATE.TXT"));  // listed as missing
    WriteHostFile(Temp("late.txt"), "theirs");
    DOSREGS late = Rename("C:\\TEMP\\A.TXT", "C:\\TEMP\\LATE.TXT");
    EXPECT_TRUE(late.carry);
    EXPECT_EQ(late.ax, DOSERR_ACCESS_DENIED);
    EXPECT_EQ(ReadHostFile(Temp("late.txt")), "theirs");
    EXPECT_EQ(ReadHostFile(Temp("a.txt")), "first");

    // The handle shares the file fully, so being open is enough for the refusal. The same rename
    // succeeds once the handle is closed.
    HFILE open = _lopen("C:\\TEMP\\A.TXT", OF_READ | OF_SHARE_DENY_NONE);
    DOSREGS busy = Rename("C:\\TEMP\\A.TXT", "C:\\TEMP\\C.TXT");
    EXPECT_TRUE(busy.carry);
    EXPECT_EQ(busy.ax, DOSERR_ACCESS_DENIED);
    _lclose(open);
    EXPECT_FALSE(Rename("C:\\TEMP\\A.TXT", "C:\\TEMP\\C.TXT").carry);
}

struct CreateError {
    const char* name;
    // A string and not a char pointer, because the row with the deep folder builds its path at run
    // time.
    std::string dir;
    WORD error;
};

TEST_F(DosTempRenameTest, CreateTempFailuresMakeNothing) {
    const CreateError cases[] = {
        {"no such folder", "C:\\NOWHERE\\", DOSERR_PATH_NOT_FOUND},
        {"no such drive", "Q:\\", DOSERR_PATH_NOT_FOUND},
        {"no final backslash", "C:\\TEMP", DOSERR_PATH_NOT_FOUND},
        {"a file, not a folder", "C:\\TEMP\\A.TXT\\", DOSERR_PATH_NOT_FOUND},
        {"a folder too deep for DOS", "C:\\" + std::string(70, 'D') + "\\", DOSERR_PATH_NOT_FOUND},
    };
    for (const CreateError& test : cases) {
        SCOPED_TRACE(test.name);
        // Copied afresh for each row, because the call may write to its buffer. The longest path
        // is 3 + 70 + 1 = 74 characters, which leaves room for an appended name.
        char dir[128];
        std::strcpy(dir, test.dir.c_str());
        DOSREGS regs = CreateTemp(dir);
        EXPECT_TRUE(regs.carry);
        EXPECT_EQ(regs.ax, test.error);
        EXPECT_EQ(std::string(dir), test.dir) << "the buffer is left as it was";
    }
    // Counts what is on the host itself, so a file left behind under whatever name would show,
    // even if the DOS view missed it.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(machine.SystemDrive() + "/temp")) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u) << "a.txt and b.txt only";
}

TEST_F(DosTempRenameTest, CallsAreTraced) {
    char dir[80] = "C:\\TEMP\\";
    platform::TraceStart();
    DOSREGS made = CreateTemp(dir);
    // dir now holds the full path of the file just made. B.TXT exists, so the rename is refused
    // and the trace has an error to record.
    Rename(dir, "C:\\TEMP\\B.TXT");
    platform::TraceStop();
    // Closed only after the trace stops, so that the trace holds just the two DOS calls.
    _lclose(HFILE(made.ax));
    ASSERT_EQ(platform::Trace().size(), 2u);
    EXPECT_EQ(platform::Trace()[0].args, (std::vector<long>{0x5A00}));
    // The traced text is the path with the new name in it, so it is recorded after the call has
    // filled the buffer.
    EXPECT_EQ(platform::Trace()[0].text, dir);
    EXPECT_EQ(platform::Trace()[1].text, std::string(dir) + "|C:\\TEMP\\B.TXT");
    EXPECT_EQ(platform::Trace()[1].result, DOSERR_ACCESS_DENIED);
}

}  // namespace
