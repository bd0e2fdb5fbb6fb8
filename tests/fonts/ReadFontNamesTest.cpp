// ReadFontNames on small built fonts, on damaged and hostile files, and on
// real fonts from Debian's packages.
#include "fonts/ReadFontNames.h"

#include "tests/fonts/FontFixture.h"
#include "tests/helpers/NameTextCases.h"
#include "tests/helpers/TempMachine.h"

#include <platform_ext.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/helpers/HostFonts.h"
#include "tests/helpers/TracedCalls.h"

namespace {

using fontfix::Bytes;
namespace small = fontfix::small;

constexpr char Sentinel = '\x5A';

struct Outcome {
    UINT result = 0;
    std::string fullName;
    std::string copyright;
};

class ReadFontNamesTest : public testhelp::MachineTest {
protected:
    // Test files live on the machine's own drive C:, whose DOS names do not
    // depend on the neighbours of the temporary folder: aliases of folders in
    // the shared /tmp shift while parallel tests create and remove theirs.
    std::string Fonts(const std::string& name = "") const {
        return machine.SystemDrive() + "/fonts" + (name.empty() ? "" : "/" + name);
    }
    // Writes the bytes as a host file in Fonts(); its DOS path.
    std::string Place(const std::string& name, const Bytes& bytes) {
        std::string host = Fonts(name);
        testhelp::WriteHostFile(host, fontfix::AsString(bytes));
        return Dos(host);
    }
    std::string Dos(const std::string& host) {
        std::string dos;
        EXPECT_TRUE(platform::HostToDosPath(host, dos, true)) << host;
        return dos;
    }

    // Calls the reader with 256-byte caller buffers (or none) and checks what
    // must hold for every file: each output is NUL-terminated within 129
    // bytes, nothing beyond is touched, and every file opened is closed.
    Outcome Read(const std::string& dos, bool wantFull = true, bool wantCopyright = true) {
        char full[256], copy[256];
        std::memset(full, Sentinel, sizeof full);
        std::memset(copy, Sentinel, sizeof copy);
        platform::TraceStart();
        Outcome out;
        out.result = ReadFontNames(dos.c_str(), wantFull ? full : nullptr,
                                   wantCopyright ? copy : nullptr);
        platform::TraceStop();
        if (wantFull) out.fullName = Checked(full, "full name");
        if (wantCopyright) out.copyright = Checked(copy, "copyright");
        size_t opened = 0;
        for (const platform::TraceEntry& e : testhelp::TracedCalls("_lopen")) opened += e.result != HFILE_ERROR;
        EXPECT_EQ(opened, platform::TraceCount("_lclose")) << dos;
        return out;
    }

    static std::string Checked(const char* buffer, const char* what) {
        size_t length = strnlen(buffer, FontNameMaxBytes);
        EXPECT_LT(length, FontNameMaxBytes) << what << " is not terminated within 129 bytes";
        for (size_t i = FontNameMaxBytes; i < 256; ++i)
            if (buffer[i] != Sentinel) {
                ADD_FAILURE() << what << ": byte " << i << " written beyond 129";
                break;
            }
        return std::string(buffer, length);
    }
};

// ---- Names found ----------------------------------------------------------------

struct GoodCase {
    const char* what;
    Bytes font;
    UINT result;
    std::string fullName;
    std::string copyright;
};

std::vector<GoodCase> GoodCases() {
    using fontfix::BuildFont;
    using fontfix::MsName;
    using fontfix::FullName;
    using fontfix::Copyright;
    std::vector<GoodCase> cases;
    cases.push_back({"the annotated font", fontfix::SmallFont(), 4, "Sans", "(c)"});
    cases.push_back({"name as the 40th table",
                     BuildFont({fontfix::StandIns(39), true, {MsName(FullName, "Forty")}}), 5,
                     "Forty", ""});
    cases.push_back({"Symbol then Unicode record: the last wins",
                     BuildFont({{}, true, {MsName(FullName, "Symbol", 0), MsName(FullName, "Unicode", 1)}}),
                     7, "Unicode", ""});
    cases.push_back({"Unicode then Symbol record: the last wins",
                     BuildFont({{}, true, {MsName(FullName, "Unicode", 1), MsName(FullName, "Symbol", 0)}}),
                     6, "Symbol", ""});
    cases.push_back({"full name without copyright",
                     BuildFont({{}, true, {MsName(FullName, "Only")}}), 4, "Only", ""});
    cases.push_back({"copyright without full name",
                     BuildFont({{}, true, {MsName(Copyright, "Notice")}}), 0, "", "Notice"});
    cases.push_back({"an empty later record overwrites",
                     BuildFont({{}, true, {MsName(FullName, "First"), MsName(FullName, "")}}), 0, "", ""});
    cases.push_back({"name table beyond the first kilobyte",
                     BuildFont({fontfix::StandIns(3), true, {MsName(Copyright, "Far (c)"), MsName(FullName, "Far")}, 5000}),
                     3, "Far", "Far (c)"});
    // The reader takes a table a few kilobytes at a time: records and
    // strings beyond the first stretch are read where they lie.
    std::vector<fontfix::NameSpec> many(400, {3, 1, 0x0407, FullName, fontfix::Utf16("De")});
    many.push_back(MsName(FullName, "Late"));
    cases.push_back({"records beyond the table's first 4 KiB, the full name last", BuildFont({{}, true, many}), 4,
                     "Late", ""});
    std::string notice(3000, 'n');
    cases.push_back({"a string beyond the records' stretch, after a long one",
                     BuildFont({{}, true, {MsName(Copyright, notice), MsName(FullName, "After")}}), 5, "After",
                     notice.substr(0, 128)});
    return cases;
}

TEST_F(ReadFontNamesTest, FindsNames) {
    int i = 0;
    for (const GoodCase& c : GoodCases()) {
        SCOPED_TRACE(c.what);
        Outcome out = Read(Place("good" + std::to_string(i++) + ".ttf", c.font));
        EXPECT_EQ(c.result, out.result);
        EXPECT_EQ(c.fullName, out.fullName);
        EXPECT_EQ(c.copyright, out.copyright);
    }
}

// How a record's code units become text, by the rule the platform's reader
// follows too (the same table runs there).
TEST_F(ReadFontNamesTest, NameTextFollowsTheSharedRule) {
    int i = 0;
    for (const nametext::Case& c : nametext::Cases()) {
        SCOPED_TRACE(c.what);
        fontfix::NameSpec full{3, 1, 0x0409, fontfix::FullName, c.string};
        fontfix::NameSpec copyright{3, 1, 0x0409, fontfix::Copyright, c.string};
        Outcome out = Read(Place("text" + std::to_string(i++) + ".ttf", fontfix::BuildFont({{}, true, {full, copyright}})));
        EXPECT_EQ(c.text.size(), out.result);
        EXPECT_EQ(c.text, out.fullName);
        EXPECT_EQ(c.text, out.copyright);
    }
}

TEST_F(ReadFontNamesTest, ResultFollowsTheBuffersGiven) {
    std::string dos = Place("small.ttf", fontfix::SmallFont());
    struct { bool full, copy; UINT result; } cases[] = {
        {true, true, 4}, {true, false, 4}, {false, true, 3}, {false, false, 0}};
    for (const auto& c : cases) {
        Outcome out = Read(dos, c.full, c.copy);
        EXPECT_EQ(c.result, out.result) << c.full << c.copy;
        if (c.full) {
            EXPECT_EQ("Sans", out.fullName);
        }
        if (c.copy) {
            EXPECT_EQ("(c)", out.copyright);
        }
    }
}

// The directory and the name table of a small font come in one device read,
// and seeking inside the loaded kilobyte costs nothing.
TEST_F(ReadFontNamesTest, SmallFontCostsOneDeviceRead) {
    Read(Place("small.ttf", fontfix::SmallFont()));
    EXPECT_EQ(1u, platform::TraceCount("_lread"));
}

TEST_F(ReadFontNamesTest, NoTablesReadsNoDirectoryEntry) {
    // numTables 0 in a file that is only the offset table: reading an entry
    // would fail, so one read that succeeds shows none was attempted.
    Bytes header = fontfix::Patched16(fontfix::Truncated(fontfix::SmallFont(), 12), small::NumTables, 0);
    Outcome out = Read(Place("empty-dir.ttf", header));
    EXPECT_EQ(0u, out.result);
    EXPECT_EQ("", out.fullName);
    EXPECT_EQ(1u, platform::TraceCount("_lread"));
}

// ---- Damaged files --------------------------------------------------------------

struct BadCase {
    const char* what;
    Bytes font;
    UINT result;  // full name length; the copyright is checked only for bounds
    std::string fullName;
};

// 400 German full names, then the US English one: a name table of 4.8 KiB
// of records, right after a directory of one entry.
Bytes ManyRecords() {
    std::vector<fontfix::NameSpec> names(400, {3, 1, 0x0407, fontfix::FullName, fontfix::Utf16("De")});
    names.push_back(fontfix::MsName(fontfix::FullName, "Late"));
    return fontfix::BuildFont({{}, true, names});
}

std::vector<BadCase> BadCases() {
    using namespace fontfix;
    const Bytes& f = SmallFont();
    std::vector<BadCase> cases = {
        {"empty file", {}, 0, ""},
        {"cut inside the offset table", Truncated(f, 7), 0, ""},
        {"cut inside the first directory entry", Truncated(f, 20), 0, ""},
        {"cut inside the name directory entry", Truncated(f, 40), 0, ""},
        {"numTables 0", Patched16(f, small::NumTables, 0), 0, ""},
        {"numTables huge, the directory ends early", Patched16(Truncated(f, 28), small::NumTables, 0xFFFF), 0, ""},
        {"numTables huge, name among the entries present", Patched16(f, small::NumTables, 0xFFFF), 4, "Sans"},
        {"no name table", Patched32(f, small::NameTag, 0x6E616D66 /* "namf" */), 0, ""},
        {"name table past the end", Patched32(f, small::NameOffset, 0x10000), 0, ""},
        {"name table at a negative position", Patched32(f, small::NameOffset, 0xFFFFFFF0), 0, ""},
        {"name table length wraps", Patched32(f, small::NameLength, 0xFFFFFFF0), 0, ""},
        {"name table of length 0", Patched32(f, small::NameLength, 0), 0, ""},
        {"name table too short for its last record", Patched32(f, small::NameLength, 6 + 36 + 8), 0, ""},
        {"strings end past the table", Patched32(f, small::NameLength, 6 + 48 + 21), 0, ""},
        // Only the records inside the table are examined; the strings after them stay valid.
        {"count huge, table as declared", Patched16(f, small::Count, 0xFFFF), 4, "Sans"},
        {"count huge, table length huge too",
         Patched16(Patched32(f, small::NameLength, 0x7FFFFF00), small::Count, 0xFFFF), 0, ""},
        {"count 0", Patched16(f, small::Count, 0), 0, ""},
        {"name as the 41st table", BuildFont({StandIns(40), true, {MsName(FullName, "Late")}}), 0, ""},
        {"only Macintosh and German full names", Patched16(f, small::Record3 + 6, 1 /* unique ID */), 0, ""},
        {"string storage past the table", Patched16(f, small::StringOffset, 0xFFFF), 0, ""},
        {"string storage inside the records", Patched16(f, small::StringOffset, 6), 0, ""},
        {"string offset past the table", Patched16(f, small::FullNameOffset, 0xFFF0), 0, ""},
        {"string length past the table", Patched16(f, small::FullNameLength, 0x0100), 0, ""},
        {"string length 0xFFFF", Patched16(f, small::FullNameLength, 0xFFFF), 0, ""},
        {"odd string length", Patched16(f, small::FullNameLength, 7), 3, "San"},
        {"string length 1", Patched16(f, small::FullNameLength, 1), 0, ""},
        {"record longer than 256 bytes, file ends inside it",
         Patched32(Patched16(f, small::FullNameLength, 300), small::NameLength, 0x1000), 0, ""},
        // 401 records from offset 34 on: the file ends at the 350th, so the
        // full name (the last record) is never reached.
        {"file ends inside records beyond the first 4 KiB", Truncated(ManyRecords(), 28 + 6 + 12 * 350), 0, ""},
    };
    // Truncated at every length: no name until the whole full-name string is there.
    for (size_t size = 0; size < f.size(); ++size)
        cases.push_back({"truncated", Truncated(f, size), UINT(size < small::FullNameEnd ? 0 : 4),
                         size < small::FullNameEnd ? "" : "Sans"});
    return cases;
}

TEST_F(ReadFontNamesTest, DamagedFilesYieldNoNameOrTheirName) {
    int i = 0;
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(std::string(c.what) + " (" + std::to_string(c.font.size()) + " bytes)");
        Outcome out = Read(Place("bad" + std::to_string(i++) + ".ttf", c.font));
        EXPECT_EQ(c.result, out.result);
        EXPECT_EQ(c.fullName, out.fullName);
    }
}

TEST_F(ReadFontNamesTest, FilesThatCannotBeOpened) {
    std::string dir = Fonts("folder.ttf");
    testhelp::MakeDirs(dir);
    std::string held = Place("held.ttf", fontfix::SmallFont());
    std::string missingDrive = Place("offline.ttf", fontfix::SmallFont());

    HFILE exclusive = _lopen(held.c_str(), OF_READ | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(HFILE_ERROR, exclusive);
    struct { const char* what; std::string dos; } cases[] = {
        {"a directory named like a font", Dos(dir)},
        {"a file another handle holds exclusively", held},
        {"a missing file", Dos(Fonts()) + "\\MISSING.TTF"},
    };
    for (const auto& c : cases) {
        Outcome out = Read(c.dos);
        EXPECT_EQ(0u, out.result) << c.what;
        EXPECT_EQ("", out.fullName) << c.what;
        EXPECT_EQ("", out.copyright) << c.what;
    }
    _lclose(exclusive);

    platform::SetDriveNotReady(missingDrive[0], true);
    EXPECT_EQ(0u, Read(missingDrive).result) << "a drive that is not ready";
    platform::ClearFaults();
    EXPECT_EQ(4u, Read(missingDrive).result) << "the drive is ready again";
}

TEST_F(ReadFontNamesTest, UnreadableFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    std::string dos = Place("locked.ttf", fontfix::SmallFont());
    chmod(Fonts("locked.ttf").c_str(), 0);
    EXPECT_EQ(0u, Read(dos).result);
}

// Special files named like fonts must not block the reader: the DOS view
// opens regular files only.
TEST_F(ReadFontNamesTest, SpecialFilesDoNotHang) {
    std::string fifo = Fonts("pipe.ttf");
    testhelp::MakeDirs(Fonts());
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0644));
    std::string device = Fonts("zero.ttf");
    ASSERT_EQ(0, symlink("/dev/zero", device.c_str()));

    for (const std::string& host : {fifo, device}) {
        std::string dos;
        if (!platform::HostToDosPath(host, dos, true)) continue;  // not even nameable: fine
        auto call = std::async(std::launch::async, [&] { return Read(dos); });
        if (call.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << host << " blocked the reader";
            // Give a blocked FIFO open its writer so the thread can finish.
            int unblock = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            call.wait();
            if (unblock >= 0) close(unblock);
            continue;
        }
        EXPECT_EQ(0u, call.get().result) << host;
    }
}

// ---- Real fonts -------------------------------------------------------------------

TEST_F(ReadFontNamesTest, DejaVuFonts) {
    const std::string dir = std::string(hostfonts::DejaVuDir) + "/";
    struct { const char* file; const char* fullName; } cases[] = {
        {"DejaVuSans.ttf", "DejaVu Sans"},
        {"DejaVuSans-Bold.ttf", "DejaVu Sans Bold"},
        {"DejaVuSerif.ttf", "DejaVu Serif"},
        {"DejaVuSansMono.ttf", "DejaVu Sans Mono"},
    };
    for (const auto& c : cases) {
        if (!std::filesystem::exists(dir + c.file)) {
            ADD_FAILURE() << dir << c.file << " missing: install fonts-dejavu-core";
            continue;
        }
        Outcome out = Read(Dos(dir + c.file));
        EXPECT_EQ(c.fullName, out.fullName) << c.file;
        EXPECT_EQ(std::strlen(c.fullName), out.result) << c.file;
        EXPECT_NE(std::string::npos, out.copyright.find("Bitstream")) << out.copyright;
    }
}

}  // namespace
