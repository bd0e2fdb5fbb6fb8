#include "support/QevFileStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/StreamFixture.h"
#include "tests/helpers/TracedCalls.h"

namespace {

using supporttest::Calls;
using supporttest::DeviceCalls;
using supporttest::MakeDosFile;
using supporttest::Pattern;
using supporttest::ReadDosFile;
using F = QevFileStream;

constexpr const char* kData = "C:\\TEMP\\DATA.BIN";

class FileStreamTest : public supporttest::StreamTest {};

struct OpenCase {
    WORD flags;
    Calls calls;
    bool truncates;
};

TEST_F(FileStreamTest, OpenFlagCombinations) {
    const OpenCase cases[] = {
        {F::OpenRead, {"_lopen 0"}, false},
        {F::OpenWrite, {"_lopen 1"}, false},
        {F::OpenRead | F::OpenWrite, {"_lopen 2"}, false},
        {F::OpenRead | F::OpenExclusive, {"_lopen 16"}, false},
        {F::OpenRead | F::OpenDenyNone, {"_lopen 64"}, false},
        {F::OpenWrite | F::OpenExclusive | F::OpenDenyNone, {"_lopen 17"}, false},
        // Create alone opens read-write and keeps the handle of _lcreat.
        {F::OpenCreate, {"_lcreat"}, true},
        {F::OpenCreate | F::OpenRead | F::OpenWrite, {"_lcreat"}, true},
        // Any other mode closes the new file and opens it again.
        {F::OpenCreate | F::OpenWrite, {"_lcreat", "_lclose", "_lopen 1"}, true},
        {F::OpenCreate | F::OpenRead, {"_lcreat", "_lclose", "_lopen 0"}, true},
        {F::OpenCreate | F::OpenDenyNone, {"_lcreat", "_lclose", "_lopen 66"}, true},
        {F::OpenCreate | F::OpenExclusive, {"_lcreat", "_lclose", "_lopen 18"}, true},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.flags));
        MakeDosFile(kData, "content");
        platform::TraceStart();
        {
            QevFileStream stream(kData, c.flags, 64);
            EXPECT_TRUE(stream.IsOk());
            EXPECT_EQ(DeviceCalls(), c.calls);
            EXPECT_EQ(platform::TraceCount("SetErrorMode"), 1u);
        }
        platform::TraceStop();
        EXPECT_EQ(ReadDosFile(kData), c.truncates ? "" : "content");
    }
}

TEST_F(FileStreamTest, ConstructorsSetTheCriticalErrorMode) {
    platform::TraceStart();
    QevFileStream stream;
    platform::TraceStop();
    ASSERT_EQ(platform::TraceCount("SetErrorMode"), 1u);
    for (const platform::TraceEntry& entry : testhelp::TracedCalls("SetErrorMode"))
        EXPECT_EQ(entry.args.at(0), SEM_FAILCRITICALERRORS);
    EXPECT_FALSE(stream.IsOk());  // no file yet
    EXPECT_EQ(stream.Status(), QevStatus::ErrNone);
    EXPECT_EQ(stream.BufferSize(), 512u);
}

TEST_F(FileStreamTest, BufferSizeRulesOfOpen) {
    MakeDosFile(kData, Pattern(2000));
    char bytes[16];
    struct BufferCase {
        const char* what;
        std::function<void(QevFileStream&)> open;
        UINT bufferSize;
        const char* firstRead;
    };
    const BufferCase cases[] = {
        {"Open with 0 keeps the 512-byte buffer",
         [](QevFileStream& s) { s.Open(kData, F::OpenRead, 0); }, 512, "_lread 512"},
        {"Open with a new size replaces the buffer",
         [](QevFileStream& s) { s.Open(kData, F::OpenRead, 100); }, 100, "_lread 100"},
        {"Open with 0 after an unbuffered setting stays unbuffered",
         [](QevFileStream& s) {
             s.SetBufferSize(0);
             s.Open(kData, F::OpenRead, 0);
         },
         0, "_lread 10"},
        {"Open with the old size after an unbuffered setting buffers again",
         [](QevFileStream& s) {
             s.SetBufferSize(0);
             s.Open(kData, F::OpenRead, 512);
         },
         512, "_lread 512"},
    };
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.what);
        QevFileStream stream;
        c.open(stream);
        EXPECT_EQ(stream.BufferSize(), c.bufferSize);
        platform::TraceStart();
        stream.Read(bytes, 10);
        Calls calls = DeviceCalls();
        platform::TraceStop();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1], c.firstRead);
        EXPECT_TRUE(stream.IsOk());
    }
    QevFileStream unbuffered(kData, F::OpenRead, 0);
    EXPECT_EQ(unbuffered.BufferSize(), 0u);
}

// Failures, each with the status it leaves and the device calls that
// follow it (none once a stream is in error).
struct FailureCase {
    const char* what;
    std::function<void(QevFileStream&)> run;
    WORD status;
    Calls callsAfter;
};

TEST_F(FileStreamTest, FailuresStickAndStopDeviceAccess) {
    const FailureCase cases[] = {
        {"a missing file fails to open",
         [](QevFileStream& s) { s.Open("C:\\TEMP\\MISSING.BIN", F::OpenRead, 0); },
         QevStatus::ErrOpenFailed, {}},
        {"no name fails to open",
         [](QevFileStream& s) { s.Open(nullptr, F::OpenCreate, 0); }, QevStatus::ErrOpenFailed, {}},
        {"creating in a missing directory fails",
         [](QevFileStream& s) { s.Open("C:\\NODIR\\NEW.BIN", F::OpenCreate, 0); },
         QevStatus::ErrOpenFailed, {}},
        {"a drive that is not ready fails without a prompt",
         [](QevFileStream& s) {
             platform::SetDriveNotReady('C', true);
             s.Open(kData, F::OpenRead, 0);
             platform::SetDriveNotReady('C', false);
         },
         QevStatus::ErrOpenFailed, {}},
        {"a buffer that cannot be allocated opens nothing",
         [](QevFileStream& s) {
             platform::TraceStart();
             platform::InjectFault(platform::Fault::NextAllocation);
             s.Open(kData, F::OpenRead, 4096);
             EXPECT_EQ(platform::TraceCount("_lopen"), 0u);
             EXPECT_EQ(s.BufferSize(), 0u);
         },
         QevStatus::ErrNoMemory, {}},
        {"a failed system write",
         [](QevFileStream& s) {
             s.Open(kData, F::OpenWrite, 64);
             platform::InjectFault(platform::Fault::NextWrite);
             s.Write("abc", 3).Flush();
         },
         QevStatus::ErrWriteFailed, {}},
        {"a full disk gives a short write",
         [](QevFileStream& s) {
             s.Open(kData, F::OpenWrite, 0);
             platform::InjectFault(platform::Fault::DiskFull);
             s.Write("abc", 3).Flush();
         },
         QevStatus::ErrShortWrite, {}},
        {"reading a file opened for writing only",
         [](QevFileStream& s) {
             char bytes[4];
             s.Open(kData, F::OpenWrite, 0);
             s.Read(bytes, 4);
         },
         QevStatus::ErrReadFailed, {}},
        {"a read past the end",
         [](QevFileStream& s) {
             char bytes[64];
             s.Open(kData, F::OpenRead, 0);
             s.Read(bytes, 64);
         },
         QevStatus::ErrEndOfFile, {}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDosFile(kData, "0123456789");
        QevFileStream stream;
        c.run(stream);
        platform::ClearFaults();
        EXPECT_EQ(stream.Status(), c.status);
        EXPECT_FALSE(stream.IsOk());

        platform::TraceStart();
        char bytes[8] = "";
        stream.Read(bytes, 8).Write(bytes, 8).Flush();
        stream.SeekRead(-2, QevStream::SeekEnd);
        EXPECT_EQ(DeviceCalls(), c.callsAfter);
        stream.Close();
        EXPECT_EQ(stream.Status(), c.status);  // Close keeps the status

        // Open starts afresh.
        stream.Open(kData, F::OpenRead, 0);
        EXPECT_TRUE(stream.IsOk());
        platform::TraceStop();
    }
}

TEST_F(FileStreamTest, ClosedHandlesBalanceOpens) {
    MakeDosFile(kData, "x");
    platform::TraceStart();
    {
        QevFileStream stream(kData, F::OpenRead, 0);
        stream.Open(kData, F::OpenCreate | F::OpenWrite, 16);
        stream.Write("abc", 3);
        stream.Close().Close();
        stream.Open(kData, F::OpenRead, 0);
    }
    platform::TraceStop();
    EXPECT_EQ(platform::TraceCount("_lopen") + platform::TraceCount("_lcreat"),
              platform::TraceCount("_lclose"));
    EXPECT_EQ(ReadDosFile(kData), "abc");
}

}  // namespace
