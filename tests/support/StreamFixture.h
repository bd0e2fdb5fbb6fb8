// A fresh machine with DOS files made and read through the file calls, and
// the device calls of the trace rendered as short texts ("_lread 1024",
// "_llseek 0 0") so that a test states the calls a stream made.
#ifndef GLYVANT_TESTS_SUPPORT_STREAM_FIXTURE_H
#define GLYVANT_TESTS_SUPPORT_STREAM_FIXTURE_H

#include <windows.h>
#include <platform_ext.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/helpers/TempMachine.h"

namespace supporttest {

using Calls = std::vector<std::string>;

// count bytes of a pattern whose every 256-byte block differs, so that a
// byte out of place shows.
std::string Pattern(size_t count, unsigned seed = 0);

// Creates (or replaces) the DOS file with the bytes, outside the trace.
void MakeDosFile(const char* path, const std::string& bytes);
// The DOS file's bytes, read outside the trace; "<missing>" when it cannot be opened.
std::string ReadDosFile(const char* path);

// The traced file calls in order: "_lopen MODE", "_lcreat", "_lclose",
// "_lread COUNT", "_lwrite COUNT", "_llseek OFFSET ORIGIN".
Calls DeviceCalls();

class StreamTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ClearFaults(); }
    void TearDown() override {
        platform::TraceStop();
        platform::ClearFaults();
    }
    testhelp::TempMachine machine;
};

}  // namespace supporttest

#endif
