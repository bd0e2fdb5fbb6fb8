#include "support/CopyStream.h"

#include "support/QevFileStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/StreamFixture.h"

namespace {

using supporttest::Calls;
using supporttest::DeviceCalls;
using supporttest::MakeDosFile;
using supporttest::Pattern;
using supporttest::ReadDosFile;
using F = QevFileStream;

constexpr const char* kSource = "C:\\TEMP\\SOURCE.TTF";
constexpr const char* kCopy = "C:\\TEMP\\COPY.TTF";

class CopyTest : public supporttest::StreamTest {};

// The sizes of the reads and writes, in order, of the traced device calls.
Calls Transfers() {
    Calls transfers;
    for (const std::string& call : DeviceCalls())
        if (call.rfind("_lread", 0) == 0 || call.rfind("_lwrite", 0) == 0) transfers.push_back(call);
    return transfers;
}

struct ChunkCase {
    size_t size;
    DWORD count;
    UINT chunkSize;
    Calls transfers;
};

TEST_F(CopyTest, OddPieceFirstThenWholeChunks) {
    const ChunkCase cases[] = {
        {2 * 8192 + 100, 2 * 8192 + 100, 0,
         {"_lread 100", "_lwrite 100", "_lread 8192", "_lwrite 8192", "_lread 8192",
          "_lwrite 8192"}},
        {2500, 2500, 1000,
         {"_lread 500", "_lwrite 500", "_lread 1000", "_lwrite 1000", "_lread 1000",
          "_lwrite 1000"}},
        {3000, 2000, 1000, {"_lread 1000", "_lwrite 1000", "_lread 1000", "_lwrite 1000"}},
        {100, 0, 0, {}},
    };
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        std::string bytes = Pattern(c.size);
        MakeDosFile(kSource, bytes);
        {
            QevFileStream source(kSource, F::OpenRead, 0);
            QevFileStream copy(kCopy, F::OpenCreate, 0);
            platform::TraceStart();
            CopyStream(copy, source, c.count, c.chunkSize);
            EXPECT_EQ(Transfers(), c.transfers);
            platform::TraceStop();
            EXPECT_TRUE(copy.IsOk());
        }
        EXPECT_EQ(ReadDosFile(kCopy), bytes.substr(0, c.count));
    }
}

TEST_F(CopyTest, CopyRestMovesFromTheReadPositionToTheEnd) {
    std::string bytes = Pattern(20000);
    MakeDosFile(kSource, bytes);
    {
        QevFileStream source(kSource, F::OpenRead, 1024);
        QevFileStream copy(kCopy, F::OpenCreate, 0);
        char head[300];
        source.Read(head, 300);
        EXPECT_TRUE(CopyRest(copy, source).IsOk());
        EXPECT_EQ(source.TellRead(), 20000);
    }
    EXPECT_EQ(ReadDosFile(kCopy), bytes.substr(300));
}

TEST_F(CopyTest, CopyRestPastTheEndMovesNothing) {
    MakeDosFile(kSource, Pattern(10));
    QevFileStream source(kSource, F::OpenRead, 0);
    QevFileStream copy(kCopy, F::OpenCreate, 0);
    source.SeekRead(50, QevStream::SeekStart);
    platform::TraceStart();
    CopyRest(copy, source);
    EXPECT_EQ(Transfers(), Calls{});
    platform::TraceStop();
    EXPECT_TRUE(copy.IsOk());
}

struct FailedCopyCase {
    const char* what;
    std::function<void()> before;
    const char* sourcePath;
    WORD copyStatus;
    size_t writes;
    size_t sourceSize = 3 * 8192 + 5;  // the copy asks for 3 * 8192 + 5 bytes
};

TEST_F(CopyTest, FailuresLeaveTheDestinationNotOk) {
    const FailedCopyCase cases[] = {
        {"a source that failed to open writes nothing", [] {}, "C:\\TEMP\\NONE.TTF",
         QevStatus::ErrReadFailed, 0},
        {"a source that shrank under the copy: the short chunk is not written", [] {}, kSource,
         QevStatus::ErrReadFailed, 3, 2 * 8192 + 100},
        {"a chunk block that cannot be allocated",
         [] { platform::InjectFault(platform::Fault::NextAllocation); }, kSource,
         QevStatus::ErrNoMemory, 0},
        {"a failed write stops the copy",
         [] { platform::InjectFault(platform::Fault::NextWrite); }, kSource,
         QevStatus::ErrWriteFailed, 1},
        {"a full disk stops the copy", [] { platform::InjectFault(platform::Fault::DiskFull); },
         kSource, QevStatus::ErrShortWrite, 1},
    };
    for (const FailedCopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDosFile(kSource, Pattern(c.sourceSize));
        QevFileStream source(c.sourcePath, F::OpenRead, 0);
        QevFileStream copy(kCopy, F::OpenCreate, 0);
        platform::TraceStart();
        c.before();
        CopyStream(copy, source, 3 * 8192 + 5, 0);
        platform::ClearFaults();
        EXPECT_EQ(platform::TraceCount("_lwrite"), c.writes);
        EXPECT_EQ(copy.Status(), c.copyStatus);
        if (c.copyStatus != QevStatus::ErrNone) {
            EXPECT_FALSE(copy.IsOk());
        }
        EXPECT_LE(platform::TraceCount("_lread"), c.writes + 1);
        platform::TraceStop();
    }
}

}  // namespace

namespace {

// CopyRest asks the source how much remains, which a stream in error answers
// with 0: the destination must still record the failure.
TEST_F(CopyTest, CopyRestFromASourceThatFailedToOpen) {
    QevFileStream source("C:\\TEMP\\NONE.TTF", F::OpenRead, 0);
    QevFileStream copy(kCopy, F::OpenCreate, 0);
    ASSERT_FALSE(source.IsOk());
    EXPECT_FALSE(CopyRest(copy, source).IsOk());
    EXPECT_EQ(copy.Status(), QevStatus::ErrReadFailed);
}

}  // namespace
