#include "support/QevStream.h"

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

constexpr const char* kData = "C:\\TEMP\\DATA.BIN";
constexpr WORD kReadWrite = QevFileStream::OpenRead | QevFileStream::OpenWrite;

std::string ReadText(QevStream& stream, UINT count) {
    std::string bytes(count, '\0');
    stream.Read(&bytes[0], count);
    return bytes;
}

// A stream scenario: a file of fileSize pattern bytes opened with the flags
// and buffer size; the device calls of run (traced after the open) and the
// status and read position it leaves.
struct Scenario {
    const char* what;
    size_t fileSize;
    WORD flags;
    UINT bufferSize;
    std::function<void(QevFileStream&, const std::string& file)> run;
    Calls calls;
    WORD status;
    LONG readPos;
};

class StreamScenarios : public supporttest::StreamTest {};

TEST_F(StreamScenarios, DeviceCallsAndResults) {
    const Scenario scenarios[] = {
        {"two small reads from the start cost one 1024-byte fill and no seek between",
         4000, QevFileStream::OpenRead, 1024,
         [](QevFileStream& s, const std::string& file) {
             EXPECT_EQ(ReadText(s, 12), file.substr(0, 12));
             EXPECT_EQ(ReadText(s, 16), file.substr(12, 16));
         },
         {"_llseek 0 0", "_lread 1024"}, QevStatus::ErrNone, 28},
        {"a seek inside the loaded data is served without device access",
         4000, QevFileStream::OpenRead, 1024,
         [](QevFileStream& s, const std::string& file) {
             ReadText(s, 8);
             s.SeekRead(500, QevStream::SeekStart);
             EXPECT_EQ(ReadText(s, 100), file.substr(500, 100));
             s.SeekRead(-550, QevStream::SeekCurrent);
             EXPECT_EQ(ReadText(s, 4), file.substr(50, 4));
         },
         {"_llseek 0 0", "_lread 1024"}, QevStatus::ErrNone, 54},
        {"a read reaching past the loaded data refills from the read position",
         4000, QevFileStream::OpenRead, 1024,
         [](QevFileStream& s, const std::string& file) {
             s.SeekRead(1000, QevStream::SeekStart);
             ReadText(s, 10);
             s.SeekRead(1020, QevStream::SeekStart);
             EXPECT_EQ(ReadText(s, 10), file.substr(1020, 10));
         },
         {"_llseek 1000 0", "_lread 1024"}, QevStatus::ErrNone, 1030},
        {"SeekWrite with pending changes writes exactly the changed range first",
         4000, kReadWrite, 1024,
         [](QevFileStream& s, const std::string&) {
             s.SeekWrite(100, QevStream::SeekStart);
             s.Write("0123456789", 10);
             s.SeekWrite(500, QevStream::SeekStart);
         },
         {"_llseek 100 0", "_lwrite 10"}, QevStatus::ErrNone, 0},
        {"a short final fill that covers the request is no error; the next one past the end is",
         100, QevFileStream::OpenRead, 1024,
         [](QevFileStream& s, const std::string& file) {
             EXPECT_EQ(ReadText(s, 50), file.substr(0, 50));
             EXPECT_TRUE(s.IsOk());
             ReadText(s, 60);
         },
         {"_llseek 0 0", "_lread 1024", "_llseek 50 0", "_lread 1024"}, QevStatus::ErrEndOfFile,
         110},
        {"a read of 0 bytes flushes, empties the buffer, seeks and reads nothing",
         4000, kReadWrite, 1024,
         [](QevFileStream& s, const std::string&) {
             ReadText(s, 10);
             s.Write("abcde", 5);
             ReadText(s, 0);
         },
         {"_llseek 0 0", "_lread 1024", "_llseek 0 0", "_lwrite 5", "_llseek 10 0", "_lread 0"},
         QevStatus::ErrNone, 10},
        {"a read larger than the buffer flushes first and advances by the bytes read",
         60, kReadWrite, 16,
         [](QevFileStream& s, const std::string&) {
             s.Write("WXYZ", 4);
             ReadText(s, 100);
         },
         {"_llseek 0 0", "_lwrite 4", "_llseek 0 0", "_lread 100"}, QevStatus::ErrEndOfFile, 60},
        {"an unbuffered stream seeks and reads for every request",
         100, QevFileStream::OpenRead, 0,
         [](QevFileStream& s, const std::string& file) {
             EXPECT_EQ(ReadText(s, 3), file.substr(0, 3));
             EXPECT_EQ(ReadText(s, 3), file.substr(3, 3));
         },
         {"_llseek 0 0", "_lread 3", "_llseek 3 0", "_lread 3"}, QevStatus::ErrNone, 6},
        {"once in error the device is left alone and the buffer stands for the data",
         10, QevFileStream::OpenRead, 16,
         [](QevFileStream& s, const std::string&) {
             ReadText(s, 12);
             s.SeekRead(0, QevStream::SeekStart);
             ReadText(s, 16);
             s.SeekRead(20, QevStream::SeekStart);
             ReadText(s, 4);
             ReadText(s, 100);
             EXPECT_FALSE(s.IsOk());
         },
         {"_llseek 0 0", "_lread 16"}, QevStatus::ErrEndOfFile, 24},
        {"small writes fill the buffer and go out in one write per buffer",
         0, kReadWrite | QevFileStream::OpenCreate, 16,
         [](QevFileStream& s, const std::string&) {
             s.Write("0123456789", 10);
             s.Write("abcdef", 6);
             s.Write("ABCDEFGHIJ", 10);
             s.Close();
         },
         {"_llseek 0 0", "_lwrite 16", "_llseek 16 0", "_lwrite 10", "_lclose"},
         QevStatus::ErrNone, 0},
        {"Remaining seeks to the end, tells, and leaves the read position",
         777, QevFileStream::OpenRead, 64,
         [](QevFileStream& s, const std::string& file) {
             EXPECT_EQ(s.Remaining(), 777);
             EXPECT_EQ(ReadText(s, 40), file.substr(0, 40));
             EXPECT_EQ(ReadText(s, 60), file.substr(40, 60));
             EXPECT_EQ(s.Remaining(), 677);
         },
         {"_llseek 0 2", "_llseek 0 1", "_llseek 0 0", "_lread 64", "_llseek 40 0", "_lread 64",
          "_llseek 0 2", "_llseek 0 1"},
         QevStatus::ErrNone, 100},
        {"SeekEnd counts from the device's end",
         300, QevFileStream::OpenRead, 64,
         [](QevFileStream& s, const std::string& file) {
             s.SeekRead(-10, QevStream::SeekEnd);
             EXPECT_EQ(ReadText(s, 10), file.substr(290, 10));
         },
         {"_llseek 0 2", "_llseek 0 1", "_llseek 290 0", "_lread 64"}, QevStatus::ErrNone, 300},
        {"an unknown origin leaves the position",
         300, QevFileStream::OpenRead, 64,
         [](QevFileStream& s, const std::string&) {
             s.SeekRead(7, QevStream::SeekStart);
             s.SeekRead(100, 5);
         },
         {}, QevStatus::ErrNone, 7},
        {"ReadUpTo near the end reads what there is, and the end is no error",
         100, QevFileStream::OpenRead, 0,
         [](QevFileStream& s, const std::string& file) {
             char bytes[20];
             s.SeekRead(90, QevStream::SeekStart);
             EXPECT_EQ(s.ReadUpTo(bytes, sizeof bytes), 10u);
             EXPECT_EQ(std::string(bytes, 10), file.substr(90, 10));
             EXPECT_EQ(s.ReadUpTo(bytes, sizeof bytes), 0u);
         },
         {"_llseek 90 0", "_lread 20", "_llseek 100 0", "_lread 20"}, QevStatus::ErrNone, 100},
        {"ReadUpTo goes past the buffer, writing pending changes first",
         100, kReadWrite, 64,
         [](QevFileStream& s, const std::string& file) {
             char bytes[8];
             s.Write("WXYZ", 4);
             s.SeekRead(2, QevStream::SeekStart);
             EXPECT_EQ(s.ReadUpTo(bytes, sizeof bytes), 8u);
             EXPECT_EQ(std::string(bytes, 8), "YZ" + file.substr(4, 6));
         },
         {"_llseek 0 0", "_lwrite 4", "_llseek 2 0", "_lread 8"}, QevStatus::ErrNone, 10},
        {"ReadUpTo on a stream in error reads nothing",
         100, QevFileStream::OpenRead, 0,
         [](QevFileStream& s, const std::string&) {
             char bytes[8];
             ReadText(s, 200);  // the end: an error that stays
             EXPECT_EQ(s.ReadUpTo(bytes, sizeof bytes), 0u);
             EXPECT_EQ(s.ReadUpTo(bytes, 0), 0u);
         },
         {"_llseek 0 0", "_lread 200"}, QevStatus::ErrEndOfFile, 100},
    };
    for (const Scenario& c : scenarios) {
        SCOPED_TRACE(c.what);
        std::string file = Pattern(c.fileSize, unsigned(c.fileSize));
        MakeDosFile(kData, file);
        QevFileStream stream(kData, c.flags, c.bufferSize);
        ASSERT_TRUE(stream.IsOk());
        platform::TraceStart();
        c.run(stream, file);
        EXPECT_EQ(DeviceCalls(), c.calls);
        EXPECT_EQ(stream.Status(), c.status);
        EXPECT_EQ(stream.TellRead(), c.readPos);
        platform::TraceStop();
    }
}

class StreamContent : public supporttest::StreamTest {};

TEST_F(StreamContent, ChangesReachTheFileInPlace) {
    std::string file = Pattern(3000);
    MakeDosFile(kData, file);
    {
        QevFileStream stream(kData, kReadWrite, 256);
        stream.SeekWrite(1000, QevStream::SeekStart).Write("HELLO", 5);
        stream.SeekWrite(2998, QevStream::SeekStart).Write("END!", 4);  // extends the file
        EXPECT_TRUE(stream.IsOk());
    }  // the destructor writes out pending changes
    file.replace(1000, 5, "HELLO");
    file.replace(2998, 2, "END!");
    EXPECT_EQ(ReadDosFile(kData), file);
}

TEST_F(StreamContent, DeletingThroughTheRootWritesOutPendingChanges) {
    MakeDosFile(kData, "");
    QevFileStream* stream = new QevFileStream(kData, kReadWrite, 64);
    stream->Write("kept", 4);
    QevObject* object = stream;
    platform::TraceStart();
    delete object;
    EXPECT_EQ(DeviceCalls(), (Calls{"_llseek 0 0", "_lwrite 4", "_lclose"}));
    platform::TraceStop();
    EXPECT_EQ(ReadDosFile(kData), "kept");
}

TEST_F(StreamContent, ReadOfAReadWriteGapSeesTheFileNotStaleBuffer) {
    // The buffer's tail holds bytes of an earlier fill when a short fill
    // loads less; a write beyond the loaded data must not make that tail
    // look like data.
    std::string file = Pattern(100);
    MakeDosFile(kData, file);
    std::string gap;
    {
        QevFileStream stream(kData, kReadWrite, 64);
        ReadText(stream, 1);                           // loads 0..64
        stream.SeekRead(80, QevStream::SeekStart);
        ReadText(stream, 1);                           // loads 80..100 only
        stream.SeekWrite(120, QevStream::SeekStart).Write("WXYZ", 4);
        stream.SeekRead(100, QevStream::SeekStart);
        gap = ReadText(stream, 20);
        EXPECT_TRUE(stream.IsOk());
    }
    std::string onDisk = ReadDosFile(kData);
    ASSERT_EQ(onDisk.size(), 124u);
    EXPECT_EQ(onDisk.substr(120), "WXYZ");
    EXPECT_EQ(gap, onDisk.substr(100, 20));
    EXPECT_NE(gap, file.substr(20, 20));
}

// Interleaved seeks, reads and writes on a small buffer against a plain
// model of the file: every read sees the model, the file ends as the model.
TEST_F(StreamContent, MixedTransfersAgreeWithAModel) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string model = Pattern(700, seed);
        MakeDosFile(kData, model);
        QevFileStream stream(kData, kReadWrite, 32);
        unsigned state = seed * 2654435761u;
        auto next = [&state](unsigned range) {
            state = state * 1103515245u + 12345u;
            return (state >> 8) % range;
        };
        LONG readPos = 0, writePos = 0;
        for (int step = 0; step < 400; ++step) {
            UINT count = 1 + next(70);
            switch (next(5)) {
            case 0:
                readPos = LONG(next(unsigned(model.size()) + 1));
                stream.SeekRead(readPos, QevStream::SeekStart);
                break;
            case 1:
                writePos = LONG(next(unsigned(model.size()) + 1));
                stream.SeekWrite(writePos, QevStream::SeekStart);
                break;
            case 2:
                if (size_t(readPos) + count <= model.size()) {
                    ASSERT_EQ(ReadText(stream, count), model.substr(size_t(readPos), count))
                        << "step " << step;
                    readPos += LONG(count);
                }
                break;
            case 3: {
                std::string bytes = Pattern(count, seed * 1000 + unsigned(step));
                stream.Write(bytes.data(), count);
                if (size_t(writePos) + count > model.size()) model.resize(size_t(writePos) + count);
                model.replace(size_t(writePos), count, bytes);
                writePos += LONG(count);
                break;
            }
            default:
                if (next(4) == 0) stream.Flush();
                break;
            }
            ASSERT_TRUE(stream.IsOk()) << "step " << step;
            ASSERT_EQ(stream.TellRead(), readPos);
        }
        stream.Close();
        EXPECT_EQ(ReadDosFile(kData), model);
    }
}

// A stream without a device: every transfer reports ErrUnsupported.
TEST(BareStream, DeviceOperationsAreUnsupported) {
    QevStream stream;
    EXPECT_TRUE(stream.IsOk());
    EXPECT_EQ(stream.Remaining(), 0);
    char bytes[8];
    stream.Read(bytes, 8);
    EXPECT_EQ(stream.Status(), QevStatus::ErrUnsupported);
    EXPECT_FALSE(stream.IsOk());
    EXPECT_TRUE(stream.SetBufferSize(0));  // clears the status
    EXPECT_TRUE(stream.IsOk());
    stream.Write(bytes, 8);
    EXPECT_EQ(stream.Status(), QevStatus::ErrUnsupported);
}

}  // namespace
