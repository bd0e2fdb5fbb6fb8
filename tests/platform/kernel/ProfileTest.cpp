// The profile functions through the API on a fresh machine: where the files
// live, what reads give, what writes keep, and failed writes that leave the
// old file exactly as it was.
#include "tests/helpers/TempMachine.h"
#include "tests/helpers/TracedCalls.h"

#include <platform_ext.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The name has no directory and is upper case, while the host file that HostIni reads back is
// lower case under the windows directory, so passing it to the API tests both mappings at once.
const char kIni[] = "GLYVANT.INI";

// Nearly every line here carries one parsing case: blanks around 42, quotes around 7, a number
// above 65535, an empty value, digits followed by text. The tests compare whole files and whole
// section lists with it, so a changed line must also be changed in the expected texts of
// WritesKeepEveryOtherLine and in the read cases.
const char kFixture[] =
    "; kept by hand\r\n"
    "[Glyvant Settings]\r\n"
    "X=12abc\r\n"
    "Y=-12\r\n"
    "Size= 42 \r\n"
    "Copy=\"7\"\r\n"
    "Big=70000\r\n"
    "Word=abc\r\n"
    "Empty=\r\n"
    "Text=The quick brown fox\r\n"
    "\r\n"
    "[Other]\r\n"
    "k=v\r\n";

// The path helpers are public because the arrange functions of FailedWriteCase are free lambdas
// that take a ProfileTest and call HostIni on it from outside the class.
class ProfileTest : public testhelp::MachineTest {
protected:
    // With this mode a critical error such as a drive that is not ready comes back to the caller
    // as a failed call instead of raising a system prompt.
    void SetUp() override { SetErrorMode(SEM_FAILCRITICALERRORS); }
    // An assertion can end a test before an armed fault is used up. Clearing here keeps such a
    // fault from striking the next test in the same process.
    void TearDown() override { platform::ClearFaults(); }

public:

    std::string WinDir() const { return machine.SystemDrive() + "/windows"; }
    std::string HostIni() const { return WinDir() + "/glyvant.ini"; }
    void WriteIni(const std::string& bytes) const { testhelp::WriteHostFile(HostIni(), bytes); }
    std::string ReadIni() const { return testhelp::ReadHostFile(HostIni()); }

    // The names are sorted because a directory iterator gives them in no fixed order, and callers
    // compare two of these lists for equality.
    std::vector<std::string> WinDirEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(WinDir()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Cuts the result by the returned count and not at the first NUL, so a list of names keeps its
    // inner NULs. The buffer has one '#' more than the size passed to the call.
    std::string Read(LPCSTR section, LPCSTR key, LPCSTR def = "default", int size = 256) {
        std::vector<char> buffer(static_cast<size_t>(size) + 1, '#');
        int count = GetPrivateProfileString(section, key, def, buffer.data(), size, kIni);
        return std::string(buffer.data(), static_cast<size_t>(count));
    }
};

TEST_F(ProfileTest, BareNameLivesInTheWindowsDirectory) {
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "v", kIni));
    // The file did not exist before the write, so this also pins what a new file looks like: a
    // header, one line, CRLF ends and no leading blank line.
    EXPECT_EQ(ReadIni(), "[S]\r\nK=v\r\n");

    char buffer[16];
    // The full DOS path and the bare name must reach the same file, and section and key match
    // without regard to case.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer, sizeof buffer, "C:\\WINDOWS\\glyvant.ini"), 1);
    EXPECT_STREQ(buffer, "v");

    ASSERT_TRUE(WriteProfileString("fonts", "Serif (TrueType)", "SERIF.FOT"));
    EXPECT_EQ(testhelp::ReadHostFile(WinDir() + "/win.ini"), "[fonts]\r\nSerif (TrueType)=SERIF.FOT\r\n");
    // The result counts characters without the closing NUL: SERIF.FOT has 9. The parentheses and
    // the blank are ordinary parts of the key.
    EXPECT_EQ(GetProfileString("FONTS", "serif (truetype)", "", buffer, sizeof buffer), 9);
    EXPECT_STREQ(buffer, "SERIF.FOT");
    EXPECT_EQ(GetProfileInt("fonts", "absent", 5), 5u);

    // A path with a directory is used as it is.
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "t", "C:\\TEMP\\OWN.INI"));
    EXPECT_EQ(testhelp::ReadHostFile(machine.SystemDrive() + "/temp/own.ini"), "[S]\r\nK=t\r\n");
}

struct StringCase {
    const char* what;
    const char* section;
    const char* key;
    const char* def;
    int size;
    // A std::string and not a char pointer, since lists contain NULs. The count includes the NUL
    // after each name but not the extra one that ends the list, so the single key k gives two
    // characters.
    std::string expected;  // the buffer's contents up to the returned count
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << c.what; }

class ProfileStringRead : public ProfileTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(ProfileStringRead, GivesValuesDefaultsAndCuts) {
    const StringCase& c = GetParam();
    WriteIni(kFixture);
    // Four '#' bytes follow the size the call is told about, so a write past the end changes a
    // byte the test owns and can check.
    std::vector<char> buffer(static_cast<size_t>(c.size) + 4, '#');
    int count = GetPrivateProfileString(c.section, c.key, c.def, buffer.data(), c.size, kIni);
    ASSERT_GE(count, 0);
    EXPECT_EQ(std::string(buffer.data(), static_cast<size_t>(count)), c.expected);
    // Single strings end in one NUL, lists in two; nothing beyond the size.
    bool list = !c.section || !c.key;
    EXPECT_EQ(buffer[static_cast<size_t>(count)], '\0');
    // A list in a size of 1 has room for one NUL only, so the second is looked for only from size
    // 2 upwards.
    if (list && c.size >= 2) {
        EXPECT_EQ(buffer[static_cast<size_t>(count) + 1], '\0');
    }
    // The last byte the call may touch is at size - 1, so the byte at index size must still be the
    // filler.
    EXPECT_EQ(buffer[static_cast<size_t>(c.size)], '#');
}

using namespace std::string_literals;

// The s suffix keeps the NULs inside the expected lists, which a plain literal would lose at the
// first one. The cuts differ by kind: a string in size 4 keeps 3 characters, "The", while a list
// in size 10 keeps 8, "Glyvant " with its blank, because two NULs must fit behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStringRead,
    ::testing::Values(
        StringCase{"value", "Glyvant Settings", "Text", "d", 256, "The quick brown fox"},
        StringCase{"case-blind names", "GLYVANT SETTINGS", "text", "d", 256, "The quick brown fox"},
        StringCase{"trimmed", "Glyvant Settings", "Size", "d", 256, "42"},
        StringCase{"quotes dropped", "Glyvant Settings", "Copy", "d", 256, "7"},
        StringCase{"empty value is no default", "Glyvant Settings", "Empty", "d", 256, ""},
        StringCase{"absent key", "Glyvant Settings", "Source", "c:\\windows", 256, "c:\\windows"},
        StringCase{"absent section", "Nowhere", "Text", "d", 256, "d"},
        StringCase{"null default", "Nowhere", "Text", nullptr, 256, ""},
        StringCase{"cut to size - 1", "Glyvant Settings", "Text", "d", 4, "The"},
        StringCase{"default cut too", "Nowhere", "Text", "default", 4, "def"},
        StringCase{"size 1 holds the NUL only", "Glyvant Settings", "Text", "d", 1, ""},
        StringCase{"keys of a section", "other", nullptr, "d", 256, "k\0"s},
        StringCase{"keys of an absent section", "Nowhere", nullptr, "d", 256, ""},
        StringCase{"sections", nullptr, "ignored", "d", 256, "Glyvant Settings\0Other\0"s},
        StringCase{"list cut to size - 2", nullptr, nullptr, "d", 10, "Glyvant "s},
        StringCase{"list in a size of 2", nullptr, nullptr, "d", 2, ""},
        StringCase{"list in a size of 1", nullptr, nullptr, "d", 1, ""}));

// Results are the low 16 bits as an unsigned number: 70000 - 65536 = 4464, and a default of -1
// comes back as 65535. The default serves only for an absent key. A key that is there but has no
// leading digit gives 0.
TEST_F(ProfileTest, IntegersAreTheLeadingDigits) {
    WriteIni(kFixture);
    struct Case {
        const char* key;
        int def;
        UINT expected;
    } cases[] = {
        {"X", 1, 12},         // digits, then text
        {"Y", 1, 0},          // a sign is no digit
        {"Size", 1, 42},      // trimmed
        {"Copy", 1, 7},       // unquoted
        {"Big", 1, 4464},     // 70000 wraps like the 16-bit result
        {"Word", 1, 0},       // no digits
        {"Empty", 1, 0},      // present but empty
        {"Absent", 32, 32},   // the default
        {"Absent", -1, 65535},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileInt("glyvant settings", c.key, c.def, kIni), c.expected) << c.key;
}

TEST_F(ProfileTest, NoFileGivesDefaults) {
    EXPECT_EQ(Read("Glyvant Settings", "Text"), "default");
    EXPECT_EQ(GetPrivateProfileInt("Glyvant Settings", "X", 32, kIni), 32u);
    EXPECT_EQ(Read(nullptr, nullptr), "");
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(testhelp::HostExists(HostIni()));
}

// Both texts have the same length, so a change in size cannot be what gives the second one away.
TEST_F(ProfileTest, EveryCallReadsTheFileAfresh) {
    WriteIni("[S]\r\nK=one\r\n");
    EXPECT_EQ(Read("S", "K"), "one");
    // Another process changes the file between two calls.
    WriteIni("[S]\r\nK=two\r\n");
    EXPECT_EQ(Read("S", "K"), "two");
    ASSERT_TRUE(WritePrivateProfileString("S", "L", "three", kIni));
    // K=two must survive the added key, which shows that the write edited the current file and not
    // the text of the first read.
    EXPECT_EQ(ReadIni(), "[S]\r\nK=two\r\nL=three\r\n");
}

TEST_F(ProfileTest, WritesKeepEveryOtherLine) {
    WriteIni(kFixture);
    // The key is found without regard to case but keeps the spelling it has in the file, so the
    // line becomes X=-12 and not x=-12.
    ASSERT_TRUE(WritePrivateProfileString("Glyvant Settings", "x", "-12", kIni));
    // A new key goes behind the last line of its section that has text, before the blank line that
    // separates it from the next one.
    ASSERT_TRUE(WritePrivateProfileString("Glyvant Settings", "Source", "c:\\fonts", kIni));
    // A null value deletes the key's line alone. The header of the now empty section stays.
    ASSERT_TRUE(WritePrivateProfileString("Other", "k", nullptr, kIni));
    // A new section is appended at the end with a blank line before it.
    ASSERT_TRUE(WritePrivateProfileString("New", "n", "1", kIni));
    EXPECT_EQ(ReadIni(),
              "; kept by hand\r\n"
              "[Glyvant Settings]\r\n"
              "X=-12\r\n"
              "Y=-12\r\n"
              "Size= 42 \r\n"
              "Copy=\"7\"\r\n"
              "Big=70000\r\n"
              "Word=abc\r\n"
              "Empty=\r\n"
              "Text=The quick brown fox\r\n"
              "Source=c:\\fonts\r\n"
              "\r\n"
              "[Other]\r\n"
              "\r\n"
              "[New]\r\n"
              "n=1\r\n");
    // A null key deletes the whole section, from its header through its trailing blank line. The
    // comment line above the header belongs to no section and stays.
    ASSERT_TRUE(WritePrivateProfileString("glyvant settings", nullptr, nullptr, kIni));
    EXPECT_EQ(ReadIni(), "; kept by hand\r\n[Other]\r\n\r\n[New]\r\nn=1\r\n");
}

// Deleting what is not there counts as success, and it must not leave an empty file behind.
TEST_F(ProfileTest, DeletingFromNoFileCreatesNone) {
    EXPECT_TRUE(WritePrivateProfileString("S", "K", nullptr, kIni));
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, kIni));
    EXPECT_FALSE(testhelp::HostExists(HostIni()));
    // All three null is the cache flush of Windows: nothing to do.
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kIni));
}

// A write is a rewrite of the whole file (a temporary, its fsync, a rename),
// so one that leaves the bytes as they are must take no step at all; one
// that changes a byte must still be made. Each case runs through both
// WritePrivateProfileString and WriteProfileString, on the same text.
struct RewriteCase {
    const char* what;
    const char* section;
    const char* key;
    const char* value;
    // True when the stored bytes must differ afterwards. The call itself returns TRUE in both
    // kinds of case.
    bool rewritten;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.what; }

class ProfileRewrite : public ProfileTest, public ::testing::WithParamInterface<RewriteCase> {};

// What the host shows of a file: the same inode and times mean no rename.
struct HostStamp {
    ino_t inode = 0;
    struct timespec modified {};
};

// Uses EXPECT because the ASSERT macros return without a value, which a function with a result
// cannot do.
HostStamp StampOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return HostStamp{info.st_ino, info.st_mtim};
}

// Both parts are needed: a file renamed into place has another inode, while one written in place
// keeps its inode and shows only a newer time. Nanoseconds count because both writes can fall
// within one second.
bool SameStamp(const HostStamp& a, const HostStamp& b) {
    return a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

TEST_P(ProfileRewrite, OnlyWhenTheBytesChange) {
    const RewriteCase& c = GetParam();
    // The lambdas hold c by reference and are called only inside this test body, where it is still
    // alive.
    struct Writer {
        const char* name;
        std::string host;
        std::function<BOOL()> write;
    } writers[] = {
        {"WritePrivateProfileString", HostIni(),
         [&] { return WritePrivateProfileString(c.section, c.key, c.value, kIni); }},
        {"WriteProfileString", WinDir() + "/win.ini", [&] { return WriteProfileString(c.section, c.key, c.value); }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        testhelp::WriteHostFile(w.host, kFixture);
        Read("S", "K");  // the machine sets up drive C: and reads the file once
        // Taken anew for each writer, after the fixture is in place, because the second pass adds
        // win.ini to the directory.
        std::vector<std::string> entries = WinDirEntries();
        // The stamp must be taken after the fixture was written and before the call under test, or
        // the comparison would see the test's own write.
        HostStamp before = StampOf(w.host);
        platform::KillAtStep(0);  // counts the steps from here

        EXPECT_TRUE(w.write());
        if (c.rewritten) {
            EXPECT_GT(platform::FileStepsSoFar(), 0);
            EXPECT_NE(testhelp::ReadHostFile(w.host), kFixture);
            EXPECT_FALSE(SameStamp(StampOf(w.host), before));
        } else {
            EXPECT_EQ(platform::FileStepsSoFar(), 0) << "no temporary, no fsync, no rename";
            EXPECT_EQ(testhelp::ReadHostFile(w.host), kFixture);
            EXPECT_TRUE(SameStamp(StampOf(w.host), before));
        }
        EXPECT_EQ(WinDirEntries(), entries);  // no temporary left either way
    }
}

// What decides is the stored line, not the value a read would give. Copy="7" reads as 7, yet
// writing 7 drops the quotes and so changes the file. Names are compared trimmed and without
// regard to case, but values byte for byte, so V or "v " in place of v is a change.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRewrite,
    ::testing::Values(
        // The bytes stay as they are.
        RewriteCase{"the value already stored", "Other", "k", "v", false},
        RewriteCase{"names in other case", "OTHER", "K", "v", false},
        RewriteCase{"names with blanks around", " Other ", " k ", "v", false},
        RewriteCase{"the empty value already stored", "Glyvant Settings", "Empty", "", false},
        RewriteCase{"deleting a missing key", "Other", "absent", nullptr, false},
        RewriteCase{"deleting a key of a missing section", "Nowhere", "k", nullptr, false},
        RewriteCase{"deleting a missing section", "Nowhere", nullptr, nullptr, false},
        RewriteCase{"all three null", nullptr, nullptr, nullptr, false},
        // A byte changes.
        RewriteCase{"a new value", "Other", "k", "w", true},
        RewriteCase{"a value differing only in case", "Other", "k", "V", true},
        RewriteCase{"a value with a blank more", "Other", "k", "v ", true},
        RewriteCase{"the value read, stored in quotes", "Glyvant Settings", "Copy", "7", true},
        RewriteCase{"the value read, stored with blanks", "Glyvant Settings", "Size", "42", true},
        RewriteCase{"a new key", "Other", "k2", "v", true},
        RewriteCase{"an empty value for an absent key", "Other", "k2", "", true},
        RewriteCase{"a new section", "New", "k", "v", true},
        RewriteCase{"deleting a key", "Other", "k", nullptr, true},
        RewriteCase{"deleting a section", "other", nullptr, nullptr, true}));

// A write that must fail: the result is FALSE, the old file is byte for byte
// the same and no temporary file is left beside it.
struct FailedWriteCase {
    const char* what;
    // Runs after the file and the directory list are set up, just before the write, and brings
    // about the condition that makes it fail.
    std::function<void(ProfileTest&)> arrange;
    const char* section;
    const char* key;
    const char* value;
};

void PrintTo(const FailedWriteCase& c, std::ostream* os) { *os << c.what; }

class ProfileFailedWrite : public ProfileTest, public ::testing::WithParamInterface<FailedWriteCase> {};

// The first read comes before the directory is listed, so that anything the machine's setup
// creates is not taken for a leftover temporary. The fault, the drive state and the file mode are
// all put back before the file is checked, so the check does not itself meet the condition under
// test.
TEST_P(ProfileFailedWrite, LeavesTheOldFile) {
    const FailedWriteCase& c = GetParam();
    WriteIni(kFixture);
    Read("S", "K");  // the machine sets up drive C: on first use
    std::vector<std::string> before = WinDirEntries();
    c.arrange(*this);
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, kIni));
    platform::ClearFaults();
    platform::SetDriveNotReady('C', false);
    chmod(HostIni().c_str(), 0644);
    EXPECT_EQ(ReadIni(), kFixture);
    EXPECT_EQ(WinDirEntries(), before);
}

// For the cases whose arguments alone must make the write fail, with disk and file in order.
void Nothing(ProfileTest&) {}

// The last four cases are texts that would not read back as what was written. A line break in a
// value would start a line of its own, here a new section header, and key a=b with value v would
// give a=b=v, where the key could be taken to be a.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFailedWrite,
    ::testing::Values(
        FailedWriteCase{"next write fails", [](ProfileTest&) { platform::InjectFault(platform::Fault::NextWrite); },
                        "Other", "k", "new"},
        FailedWriteCase{"disk full", [](ProfileTest&) { platform::InjectFault(platform::Fault::DiskFull); },
                        "Other", "k", "new"},
        FailedWriteCase{"drive not ready", [](ProfileTest&) { platform::SetDriveNotReady('C', true); },
                        "Other", "k", "new"},
        FailedWriteCase{"read-only file",
                        [](ProfileTest& t) { chmod(t.HostIni().c_str(), 0444); }, "Other", "k", "new"},
        FailedWriteCase{"deleting a section of a read-only file",
                        [](ProfileTest& t) { chmod(t.HostIni().c_str(), 0444); }, "Other", nullptr, nullptr},
        FailedWriteCase{"value with a line break", Nothing, "Other", "k", "a\r\n[Injected]"},
        FailedWriteCase{"key with '='", Nothing, "Other", "a=b", "v"},
        FailedWriteCase{"empty key", Nothing, "Other", "", "v"},
        FailedWriteCase{"section with ']'", Nothing, "a]b", "k", "v"}));

TEST_F(ProfileTest, TooLargeFilesReadAsDefaultsAndAreNotRewritten) {
    // The file is 10 bytes of profile and 71680 semicolons, 71690 in all. K=v stands at the very
    // front, so getting the default shows that a file that is too large is refused whole and not
    // read up to a limit.
    std::string huge = "[S]\r\nK=v\r\n" + std::string(70 * 1024, ';');
    WriteIni(huge);
    EXPECT_EQ(Read("S", "K"), "default");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "w", kIni));
    EXPECT_EQ(ReadIni(), huge);

    WriteIni("[S]\r\n");
    // Here the old file is tiny and the result is too large: the value alone has 65536 characters.
    // The size must therefore be checked on the new text too, before the old file is replaced.
    std::string value(64 * 1024, 'x');
    EXPECT_FALSE(WritePrivateProfileString("S", "K", value.c_str(), kIni));
    EXPECT_EQ(ReadIni(), "[S]\r\n");
}

// The failing write uses the fault up, so the same call succeeds next without ClearFaults in
// between.
TEST_F(ProfileTest, AFaultFailsOneWriteOnly) {
    WriteIni(kFixture);
    platform::InjectFault(platform::Fault::NextWrite);
    EXPECT_FALSE(WritePrivateProfileString("Other", "k", "new", kIni));
    EXPECT_TRUE(WritePrivateProfileString("Other", "k", "new", kIni));
    EXPECT_EQ(Read("Other", "k"), "new");
}

TEST_F(ProfileTest, AFifoNamedLikeAProfileDoesNotHang) {
    alarm(20);  // a blocking open would hang the test; fail it instead
    // Nothing has written a file yet, and mkfifo does not create missing parent directories.
    testhelp::MakeDirs(WinDir());
    ASSERT_EQ(mkfifo(HostIni().c_str(), 0644), 0);
    EXPECT_EQ(Read("S", "K"), "default");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", kIni));
    // Cancels the pending alarm, whose signal would otherwise end the process during a later test.
    alarm(0);
}

// A write puts a new file in place of the old one, so the old mode has to be carried over. 0640 is
// used because it differs from the usual 0644 of a new file.
TEST_F(ProfileTest, ReplacingKeepsThePermissions) {
    WriteIni(kFixture);
    chmod(HostIni().c_str(), 0640);
    ASSERT_TRUE(WritePrivateProfileString("Other", "k", "new", kIni));
    struct stat info;
    ASSERT_EQ(stat(HostIni().c_str(), &info), 0);
    // The mask removes the file type bits, which st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(ProfileTest, ALinkedProfileIsWrittenWhereItPoints) {
    std::string real = machine.SystemDrive() + "/shared.ini";
    testhelp::WriteHostFile(real, kFixture);
    testhelp::MakeDirs(WinDir());
    // The target is relative to the link's own directory, so ../shared.ini leads from windows to
    // the root of the drive.
    ASSERT_EQ(symlink("../shared.ini", HostIni().c_str()), 0);
    ASSERT_TRUE(WritePrivateProfileString("Other", "k", "linked", kIni));
    struct stat info;
    // lstat looks at the link itself, where stat would follow it. A rename over the link's own
    // name would have left a regular file here and the shared file unchanged.
    ASSERT_EQ(lstat(HostIni().c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(Read("Other", "k"), "linked");
    EXPECT_NE(testhelp::ReadHostFile(real).find("k=linked\r\n"), std::string::npos);
}

// Two processes writing the same file at once lose none of each other's keys.
TEST_F(ProfileTest, ConcurrentWritersLoseNothing) {
    constexpr int kWriters = 2;
    constexpr int kKeys = 40;
    // The section exists from the start, so both writers edit the same one.
    WriteIni("[S]\r\n");
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int k = 0; k < kKeys; ++k) {
                // Names such as w0k0 and w1k39 never clash between writers. A key can thus go
                // missing only if one process replaces the file from a text read before the
                // other's write.
                std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
                // The call stands before && ok, so the remaining keys are still written after one
                // write has failed.
                ok = WritePrivateProfileString("S", key.c_str(), "1", kIni) && ok;
            }
            // _exit skips destructors and exit handlers, so the child neither goes on with the
            // test run nor takes down the fixture the parent still uses.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    // One deadline covers both children together. WNOHANG makes waitpid return 0 while a child
    // runs, which lets the loop look at the clock.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (pid_t pid : children) {
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                // A killed child must still be waited for, or it stays behind as a zombie.
                waitpid(pid, &status, 0);
                FAIL() << "a writer hung";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The default of 0 marks a lost key; all 80 keys must read 1.
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kKeys; ++k) {
            std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
            EXPECT_EQ(GetPrivateProfileInt("S", key.c_str(), 0, kIni), 1u) << key;
        }
}

TEST_F(ProfileTest, CallsAreTraced) {
    platform::TraceStart();
    char buffer[8];
    GetPrivateProfileString("S", "K", "dflt", buffer, sizeof buffer, kIni);
    WriteProfileString("fonts", "F", "F.FOT");
    GetProfileInt("fonts", "G", 3);
    platform::TraceStop();
    // Only calls with Profile in their name are compared. The arguments are joined by bars, and
    // the two functions that take no file name are traced with WIN.INI. The first result is 4, the
    // length of the default dflt, as the file does not exist.
    testhelp::ExpectTracedCalls(testhelp::TracedCallsHolding("Profile"), {
        {"GetPrivateProfileString", "S|K|GLYVANT.INI", 4},
        {"WriteProfileString", "fonts|F|WIN.INI", TRUE},
        {"GetProfileInt", "fonts|G|WIN.INI", 3},
    });
}

}  // namespace
