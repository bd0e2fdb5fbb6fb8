// The DOS file calls: opening, creating, reading, writing, seeking, sharing,
// handles, faults and the trace.
#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"
#include "tests/helpers/TempMachine.h"

#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using testhelp::HostExists;
using testhelp::MachineTest;
using testhelp::ReadHostFile;
using testhelp::WriteHostFile;

// Drives the DOS file calls against a temporary machine and checks each result from both sides:
// what the call returns, and what the host file then holds. Before each test SetUp writes a fresh
// ten-digit data.bin, which the tests open as C:\TEMP\DATA.BIN. Since every byte of it equals its
// offset, a wrong position shows up as a wrong digit. Host() names the same folder as the host
// sees it, so its argument has to be the lower-case file name.
class FileCallsTest : public MachineTest {
protected:
    void SetUp() override { WriteHostFile(Host("data.bin"), "0123456789"); }
    std::string Host(const std::string& name) { return machine.SystemDrive() + "/temp/" + name; }
};

TEST_F(FileCallsTest, ReadsAreShortAtTheEndOfTheFile) {
    HFILE file = _lopen("C:\\TEMP\\DATA.BIN", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // Four of the ten bytes are gone, so a request for 16 gives the 6 that are left; the next
    // gives 0, which means end of file and not an error.
    EXPECT_EQ(_lread(file, buffer, 16), 6u);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(_lread(file, buffer, 16), 0u);
    EXPECT_EQ(_lread(file, buffer, 0), 0u);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(_lclose(file), HFILE_ERROR) << "closed twice";
}

TEST_F(FileCallsTest, SeekOrigins) {
    HFILE file = _lopen("C:\\TEMP\\DATA.BIN", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_llseek(file, 0, 2), 10);
    // The positions build on each other: the end is 10, three back is 7, one on from there is 8,
    // and origin 0 then ignores all that and gives 2.
    EXPECT_EQ(_llseek(file, -3, 2), 7);
    EXPECT_EQ(_llseek(file, 1, 1), 8);
    EXPECT_EQ(_llseek(file, 2, 0), 2);
    EXPECT_EQ(_llseek(file, 20, 0), 20) << "beyond the end is allowed";
    // From position 20 this would land on -1. The position has to stay at 20, which the seek by 0
    // from the current position confirms below.
    EXPECT_EQ(_llseek(file, -21, 1), HFILE_ERROR) << "before the start";
    EXPECT_EQ(_llseek(file, 0, 3), HFILE_ERROR) << "no such origin";
    EXPECT_EQ(_llseek(file, 0, 1), 20) << "failed seeks leave the position";
    char c = 0;
    EXPECT_EQ(_lread(file, &c, 1), 0u);
    _llseek(file, 5, 0);
    EXPECT_EQ(_lread(file, &c, 1), 1u);
    EXPECT_EQ(c, '5');
    _lclose(file);
}

TEST_F(FileCallsTest, CreateTruncatesOrMakesALowerCaseHostFile) {
    HFILE file = _lcreat("C:\\TEMP\\DATA.BIN", 0);
    ASSERT_NE(file, HFILE_ERROR);
    // Read while the handle is still open and before a byte is written: the old ten digits go at
    // the create, not at the first write or the close.
    EXPECT_EQ(ReadHostFile(Host("data.bin")), "");
    EXPECT_EQ(_lwrite(file, "ab", 2), 2u);
    _llseek(file, 0, 0);
    char buffer[4] = {};
    EXPECT_EQ(_lread(file, buffer, 4), 2u) << "_lcreat opens read-write";
    _lclose(file);
    EXPECT_EQ(ReadHostFile(Host("data.bin")), "ab");

    // A mixed-case DOS name becomes new.fot on the host, and the upper-case spelling must then
    // find it.
    file = _lcreat("c:\\temp\\New.Fot", 0);
    ASSERT_NE(file, HFILE_ERROR);
    _lclose(file);
    EXPECT_TRUE(HostExists(Host("new.fot")));
    EXPECT_NE(_lopen("C:\\TEMP\\NEW.FOT", OF_READ), HFILE_ERROR) << "the listing knows the new file";

    EXPECT_EQ(_lcreat("C:\\TEMP", 0), HFILE_ERROR) << "a folder";
    EXPECT_EQ(_lcreat("C:\\NOFOLDER\\A.TXT", 0), HFILE_ERROR);
    EXPECT_EQ(_lopen("C:\\TEMP", OF_READ), HFILE_ERROR);
}

TEST_F(FileCallsTest, ReadOnlyAttribute) {
    // Attribute 1 makes the file read-only. It binds later opens but not the handle that creates
    // it, otherwise a read-only file could never be given its contents.
    HFILE file = _lcreat("C:\\TEMP\\LOCKED.TXT", 1);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "x", 1), 1u) << "the creating handle may write";
    _lclose(file);
    struct stat info;
    ASSERT_EQ(stat(Host("locked.txt").c_str(), &info), 0);
    // 0222 covers the write bits of owner, group and others; none of them may be set.
    EXPECT_EQ(info.st_mode & 0222, 0u);
    EXPECT_EQ(_lopen("C:\\TEMP\\LOCKED.TXT", OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(_lopen("C:\\TEMP\\LOCKED.TXT", OF_READWRITE), HFILE_ERROR);
    EXPECT_EQ(_lcreat("C:\\TEMP\\LOCKED.TXT", 0), HFILE_ERROR);
    // The refused _lcreat must not have truncated the file on its way to failing.
    EXPECT_EQ(ReadHostFile(Host("locked.txt")), "x");
    std::vector<platform::dos::Listed> entries;
    ASSERT_EQ(platform::dos::List("C:\\TEMP", entries), 0);
    // The flag must be true for LOCKED.TXT and false for the other entries, such as the DATA.BIN
    // from SetUp.
    for (const auto& entry : entries) EXPECT_EQ(entry.readOnly, entry.name == "LOCKED.TXT") << entry.name;
    EXPECT_NE(_lopen("C:\\TEMP\\LOCKED.TXT", OF_READ), HFILE_ERROR);
}

TEST_F(FileCallsTest, ZeroByteWriteSetsTheSizeToThePosition) {
    HFILE file = _lopen("C:\\TEMP\\DATA.BIN", OF_READWRITE);
    ASSERT_NE(file, HFILE_ERROR);
    // A write of no bytes moves the end of the file to the position: at 4 it cuts the ten digits
    // to 0123, at 6 it adds two zero bytes. The buffer is not needed, so null will do.
    _llseek(file, 4, 0);
    EXPECT_EQ(_lwrite(file, "", 0), 0u);
    EXPECT_EQ(ReadHostFile(Host("data.bin")), "0123");
    _llseek(file, 6, 0);
    EXPECT_EQ(_lwrite(file, nullptr, 0), 0u);
    // The length is given because the text holds NUL bytes; without it the expected string would
    // stop after 0123.
    EXPECT_EQ(ReadHostFile(Host("data.bin")), std::string("0123\0\0", 6)) << "and extends it";
    _lclose(file);
}

TEST_F(FileCallsTest, AccessModesAndBadArguments) {
    HFILE reader = _lopen("C:\\TEMP\\DATA.BIN", OF_READ);
    // Neither open names a sharing mode, so both are in compatibility mode and may hold the file
    // together.
    HFILE writer = _lopen("C:\\TEMP\\DATA.BIN", OF_WRITE);
    ASSERT_NE(reader, HFILE_ERROR);
    ASSERT_NE(writer, HFILE_ERROR);
    char c;
    // The count comes back unsigned, so the error value is cast to the same type before comparing.
    EXPECT_EQ(_lwrite(reader, "x", 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_lread(writer, &c, 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_lwrite(writer, "AB", 2), 2u);
    EXPECT_EQ(_lread(reader, &c, 1), 1u);
    EXPECT_EQ(c, 'A') << "both handles see the same file";
    EXPECT_EQ(_lread(reader, nullptr, 1), static_cast<UINT>(HFILE_ERROR));
    // Two files are open at this point, and still 0 and 4 must be refused: neither number may be
    // given to a file here.
    for (HFILE bad : {HFILE(0), HFILE(4), HFILE(1000), HFILE(-1)}) {
        EXPECT_EQ(_lread(bad, &c, 1), static_cast<UINT>(HFILE_ERROR));
        EXPECT_EQ(_lwrite(bad, "x", 1), static_cast<UINT>(HFILE_ERROR));
        EXPECT_EQ(_llseek(bad, 0, 0), HFILE_ERROR);
        EXPECT_EQ(_lclose(bad), HFILE_ERROR);
    }
    EXPECT_EQ(_lopen("C:\\TEMP\\DATA.BIN", 3), HFILE_ERROR) << "no such access";
    EXPECT_EQ(_lopen("C:\\TEMP\\DATA.BIN", 0x50), HFILE_ERROR) << "no such sharing";
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lcreat(nullptr, 0), HFILE_ERROR);
}

TEST_F(FileCallsTest, FullCountOf65535Bytes) {
    std::string bytes(65535, '\0');
    // The multiplier is odd, so the bytes run through all 256 values before they repeat; a lost or
    // shifted stretch would show in the comparison.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    HFILE file = _lcreat("C:\\TEMP\\BIG.BIN", 0);
    ASSERT_NE(file, HFILE_ERROR);
    // 65535 is the largest count 16 bits hold, and the same bits read as a signed number are -1. A
    // full transfer must still be reported as a count.
    EXPECT_EQ(_lwrite(file, bytes.data(), 65535), 65535u);
    std::string back(65535, '\0');
    _llseek(file, 0, 0);
    EXPECT_EQ(_lread(file, &back[0], 65535), 65535u);
    EXPECT_EQ(back, bytes);
    _lclose(file);
}

// Two access and sharing modes for one file, opened in this order with the first still open;
// allowed tells whether the second open succeeds.
struct SharingCase {
    int first;
    int second;
    bool allowed;
};

// Compatibility mode goes only with itself. Otherwise each open's denial is held against the
// other's access, whichever came first: a reader that denies writing keeps out a later writer, and
// is itself refused when a read-write handle is already open. Denying reading leaves a second
// writer free to join.
const SharingCase kSharingCases[] = {
    {OF_READ | OF_SHARE_COMPAT, OF_READWRITE | OF_SHARE_COMPAT, true},
    {OF_READ | OF_SHARE_COMPAT, OF_READ | OF_SHARE_DENY_NONE, false},
    {OF_READ | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_COMPAT, false},
    {OF_READ | OF_SHARE_DENY_NONE, OF_READWRITE | OF_SHARE_DENY_NONE, true},
    {OF_READ | OF_SHARE_EXCLUSIVE, OF_READ | OF_SHARE_DENY_NONE, false},
    {OF_READ | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_EXCLUSIVE, false},
    {OF_READ | OF_SHARE_DENY_WRITE, OF_READ | OF_SHARE_DENY_NONE, true},
    {OF_READ | OF_SHARE_DENY_WRITE, OF_WRITE | OF_SHARE_DENY_NONE, false},
    {OF_READ | OF_SHARE_DENY_WRITE, OF_READ | OF_SHARE_DENY_WRITE, true},
    {OF_READWRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_WRITE, false},
    {OF_WRITE | OF_SHARE_DENY_READ, OF_READ | OF_SHARE_DENY_NONE, false},
    {OF_WRITE | OF_SHARE_DENY_READ, OF_WRITE | OF_SHARE_DENY_NONE, true},
    {OF_READ | OF_SHARE_DENY_NONE, OF_WRITE | OF_SHARE_DENY_READ, false},
};

TEST_F(FileCallsTest, SharingIsHonouredWithinTheProcess) {
    for (const SharingCase& test : kSharingCases) {
        HFILE first = _lopen("C:\\TEMP\\DATA.BIN", test.first);
        ASSERT_NE(first, HFILE_ERROR);
        // Another spelling of the same path, so that the sharing check has to recognise the file
        // and not compare the text.
        HFILE second = _lopen("c:/temp/data.bin", test.second);
        EXPECT_EQ(second != HFILE_ERROR, test.allowed) << std::hex << test.first << " then " << test.second;
        // In the refused cases this is HFILE_ERROR, for which _lclose merely returns an error. The
        // first handle must be closed too, or its mode would decide the next case.
        _lclose(second);
        _lclose(first);
    }
    HFILE exclusive = _lopen("C:\\TEMP\\DATA.BIN", OF_READ | OF_SHARE_EXCLUSIVE);
    EXPECT_EQ(_lcreat("C:\\TEMP\\DATA.BIN", 0), HFILE_ERROR) << "no truncation under a denial";
    EXPECT_EQ(ReadHostFile(Host("data.bin")), "0123456789");
    _lclose(exclusive);
    EXPECT_NE(_lopen("C:\\TEMP\\DATA.BIN", OF_READ | OF_SHARE_DENY_NONE), HFILE_ERROR) << "released on close";
}

TEST_F(FileCallsTest, HandlesAreReusedAndRunOutCleanly) {
    HFILE first = _lopen("C:\\TEMP\\DATA.BIN", OF_READ);
    ASSERT_NE(first, HFILE_ERROR);
    _lclose(first);
    EXPECT_EQ(_lopen("C:\\TEMP\\DATA.BIN", OF_READ), first) << "the lowest free handle";
    std::vector<HFILE> handles;
    // The open comes before the size check, and the limit of 1000 ends the loop if handles never
    // run out; the check after it then fails.
    for (HFILE file; (file = _lopen("C:\\TEMP\\DATA.BIN", OF_READ)) != HFILE_ERROR && handles.size() < 1000;)
        handles.push_back(file);
    EXPECT_LT(handles.size(), 1000u) << "handles run out";
    // With no handle free the create has to fail before it touches the host, or an empty
    // noroom.txt would stay behind.
    EXPECT_EQ(_lcreat("C:\\TEMP\\NOROOM.TXT", 0), HFILE_ERROR);
    EXPECT_FALSE(HostExists(Host("noroom.txt"))) << "a failed create leaves nothing";
    _lclose(handles.back());
    EXPECT_NE(_lopen("C:\\TEMP\\DATA.BIN", OF_READ), HFILE_ERROR);
}

TEST_F(FileCallsTest, ResetMachineClosesFiles) {
    HFILE file = _lopen("C:\\TEMP\\DATA.BIN", OF_READ | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(file, HFILE_ERROR);
    platform::ResetMachine();
    char c;
    // The old handle is tried before the file is opened again, because the new open may be given
    // the same number.
    EXPECT_EQ(_lread(file, &c, 1), static_cast<UINT>(HFILE_ERROR));
    // Opening exclusively works only if the reset dropped the old denial along with the handle.
    EXPECT_NE(_lopen("C:\\TEMP\\DATA.BIN", OF_READ | OF_SHARE_EXCLUSIVE), HFILE_ERROR);
}

TEST_F(FileCallsTest, WriteFaults) {
    HFILE file = _lopen("C:\\TEMP\\DATA.BIN", OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    platform::InjectFault(platform::Fault::NextWrite);
    EXPECT_EQ(_lwrite(file, "ab", 2), static_cast<UINT>(HFILE_ERROR));
    // This write lands at offset 0, as the contents below show: the failed one did not move the
    // position.
    EXPECT_EQ(_lwrite(file, "ab", 2), 2u) << "only the next write fails";
    platform::InjectFault(platform::Fault::DiskFull);
    EXPECT_EQ(_lwrite(file, "cd", 2), 0u);
    // At position 2 a write of no bytes would normally cut the file to ab. On a full disk it must
    // leave the length alone.
    EXPECT_EQ(_lwrite(file, "", 0), 0u);
    EXPECT_EQ(ReadHostFile(Host("data.bin")), "ab23456789") << "a full disk stores nothing";
    platform::ClearFaults();
    // DiskFull lasts until it is cleared, unlike NextWrite. The position is still 2, so cd
    // replaces the digits 2 and 3.
    EXPECT_EQ(_lwrite(file, "cd", 2), 2u);
    _lclose(file);
    EXPECT_EQ(ReadHostFile(Host("data.bin")), "abcd456789");
}

TEST_F(FileCallsTest, CallsAreTraced) {
    platform::TraceStart();
    HFILE file = _lopen("c:\\temp\\data.bin", OF_READ | OF_SHARE_DENY_WRITE);
    char buffer[8];
    _lread(file, buffer, 8);
    _llseek(file, -2, 1);
    _lclose(file);
    platform::TraceStop();
    const auto& trace = platform::Trace();
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0].call, "_lopen");
    EXPECT_EQ(trace[0].text, "c:\\temp\\data.bin");
    // The arguments leave out the path, which is in text; later calls likewise list only their
    // numbers and not the handle.
    EXPECT_EQ(trace[0].args, (std::vector<long>{OF_READ | OF_SHARE_DENY_WRITE}));
    EXPECT_EQ(trace[0].result, file);
    EXPECT_EQ(trace[1].call, "_lread");
    EXPECT_EQ(trace[1].text, "C:\\TEMP\\DATA.BIN") << "later calls name the file canonically";
    EXPECT_EQ(trace[1].args, (std::vector<long>{8}));
    EXPECT_EQ(trace[1].result, 8);
    EXPECT_EQ(trace[2].call, "_llseek");
    EXPECT_EQ(trace[2].args, (std::vector<long>{-2, 1}));
    // Eight bytes were read, so two back from there is 6.
    EXPECT_EQ(trace[2].result, 6);
    EXPECT_EQ(trace[3].call, "_lclose");
    EXPECT_EQ(trace[3].text, "C:\\TEMP\\DATA.BIN");
}

}  // namespace
