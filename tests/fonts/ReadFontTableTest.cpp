// ReadFontTable on the annotated small font and on damaged copies of it: a
// table is given whole or not at all, never from outside the file, never
// past the caller's buffer, and the file is always closed.
#include "fonts/ReadFontTable.h"

#include "tests/fonts/FontFixture.h"
#include "tests/helpers/TempMachine.h"
#include "tests/helpers/TracedCalls.h"

#include <platform_ext.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using fontfix::Bytes;
namespace small = fontfix::small;

constexpr size_t OsTwoAt = 120, OsTwoBytes = 4;  // the stand-in OS/2 table
constexpr size_t NameAt = small::NameTable, NameBytes = 76;
constexpr uint8_t Sentinel = 0x5A;

struct TableCase {
    const char* what;
    Bytes file;
    const char* tag;
    UINT size;          // the caller's buffer
    size_t at, bytes;   // where the table lies in `file`; bytes 0: not read
};

const std::vector<TableCase>& Cases() {
    const Bytes& f = fontfix::SmallFont();
    static const std::vector<TableCase> cases = {
        {"the first table", f, "OS/2", 64, OsTwoAt, OsTwoBytes},
        {"a later table", f, "name", 128, NameAt, NameBytes},
        {"a buffer just the table's size", f, "name", NameBytes, NameAt, NameBytes},
        {"a table longer than the buffer", f, "name", NameBytes - 1, 0, 0},
        {"a tag the file lacks", f, "head", 64, 0, 0},
        {"a tag matched in all four characters", f, "namf", 64, 0, 0},
        {"a table past the file's end", fontfix::Patched32(f, small::NameOffset, 0x1000), "name", 128, 0, 0},
        {"a table reaching past the file's end", fontfix::Patched32(f, small::NameLength, 81), "name", 128, 0, 0},
        {"an offset and length that wrap around", fontfix::Patched32(fontfix::Patched32(f, small::NameOffset, 0xFFFFFFF0),
                                                                     small::NameLength, 0x20),
         "name", 128, 0, 0},
        {"an empty table", fontfix::Patched32(f, small::NameLength, 0), "name", 128, 0, 0},
        {"a count of entries far past the file", fontfix::Patched16(f, small::NumTables, 0xFFFF), "name", 128, NameAt,
         NameBytes},
        {"a directory cut inside the entry", fontfix::Truncated(f, small::NameEntry + 8), "name", 128, 0, 0},
        {"a file shorter than its offset table", fontfix::Truncated(f, 6), "OS/2", 64, 0, 0},
        {"an empty file", {}, "OS/2", 64, 0, 0},
    };
    return cases;
}

class ReadFontTableTest : public testhelp::MachineTest {
protected:
    std::string Place(const Bytes& bytes) {
        std::string host = machine.SystemDrive() + "/case.ttf";
        testhelp::WriteHostFile(host, fontfix::AsString(bytes));
        std::string dos;
        EXPECT_TRUE(platform::HostToDosPath(host, dos, true));
        return dos;
    }
    // Every file opened was closed.
    static void ExpectClosed() {
        size_t opened = 0;
        for (const platform::TraceEntry& e : testhelp::TracedCalls("_lopen")) opened += e.result != HFILE_ERROR;
        EXPECT_EQ(opened, platform::TraceCount("_lclose"));
    }
};

TEST_F(ReadFontTableTest, ATableIsReadWholeFromInsideTheFileOrNotAtAll) {
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        std::string dos = Place(c.file);
        std::vector<uint8_t> buffer(c.size + 16, Sentinel);
        DWORD fileBytes = 0xDEAD;
        platform::TraceStart();
        UINT read = ReadFontTable(dos.c_str(), c.tag, buffer.data(), c.size, &fileBytes);
        platform::TraceStop();
        EXPECT_EQ(read, c.bytes);
        EXPECT_EQ(fileBytes, c.file.size());
        if (c.bytes) {
            EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + c.bytes),
                      Bytes(c.file.begin() + c.at, c.file.begin() + c.at + c.bytes));
        }
        for (size_t i = c.size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], Sentinel) << "written at " << i;
        ExpectClosed();
    }
}

TEST_F(ReadFontTableTest, AMissingFileGivesNothing) {
    BYTE buffer[8];
    DWORD fileBytes = 0xDEAD;
    EXPECT_EQ(ReadFontTable("C:\\NONE.TTF", "OS/2", buffer, sizeof buffer, &fileBytes), 0u);
    EXPECT_EQ(fileBytes, 0u);
    EXPECT_EQ(ReadFontTable("C:\\NONE.TTF", "OS/2", buffer, sizeof buffer, nullptr), 0u);
}

}  // namespace
