// A drive that is not ready, with and without SEM_FAILCRITICALERRORS.
#include <platform_ext.h>
#include <windows.h>

#include "dos/CriticalError.h"
#include "tests/helpers/TempMachine.h"

#include <string>

namespace {

using testhelp::MachineTest;
using testhelp::MakeDirs;

struct HandlerLog {
    int calls = 0;
    char drive = 0;
    int error = 0;
    bool fixOnRetry = false;
};
// The handler is a plain function with no context argument, so it reports to the tests through
// this global. SetUp clears it before each test.
HandlerLog handlerLog;

// Returning true asks for the drive to be tried again, false lets the call fail. With fixOnRetry
// the first call mends the drive and returns true; a second call returns false, so a drive that
// stayed unready could not loop for ever.
bool RecordingHandler(char drive, int error) {
    ++handlerLog.calls;
    handlerLog.drive = drive;
    handlerLog.error = error;
    if (!handlerLog.fixOnRetry || handlerLog.calls > 1) return false;
    platform::SetDriveNotReady(drive, false);  // the user put the disk in
    return true;
}

class ErrorModeTest : public MachineTest {
protected:
    void SetUp() override {
        handlerLog = HandlerLog{};
        previous = platform::dos::SetCriticalErrorHandler(RecordingHandler);
        platform::SetDriveNotReady('C', true);
    }
    // The handler outlives the fixture unless it is put back, and later tests in this process
    // would then reach the recording one.
    void TearDown() override { platform::dos::SetCriticalErrorHandler(previous); }
    platform::dos::CriticalErrorHandler previous = nullptr;
};

TEST_F(ErrorModeTest, FailCriticalErrorsFailsAtOnce) {
    // SetErrorMode returns the mode it replaces: 0 at first, then the flag set by the line before.
    EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), 0u);
    EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), SEM_FAILCRITICALERRORS) << "the previous mode";
    EXPECT_EQ(_lopen("C:\\WINDOWS\\WIN.INI", OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lcreat("C:\\TEMP\\A.TXT", 0), HFILE_ERROR);
    DOSREGS regs{0x3B00, 0, 0, 0, const_cast<char*>("C:\\TEMP"), nullptr, FALSE};
    DOS3Call(&regs);
    EXPECT_TRUE(regs.carry);
    EXPECT_EQ(regs.ax, DOSERR_NOT_READY);
    EXPECT_EQ(handlerLog.calls, 0);
}

TEST_F(ErrorModeTest, WithoutItTheCriticalErrorBoxComesFirst) {
    std::string host;
    int error = 0;
    // No error mode is set, so the handler is asked first. It answers false, and the path fails
    // with the same error that the handler was given.
    EXPECT_FALSE(platform::DosToHostPath("C:\\TEMP\\A.TXT", host, &error));
    EXPECT_EQ(error, DOSERR_NOT_READY);
    EXPECT_EQ(handlerLog.calls, 1);
    EXPECT_EQ(handlerLog.drive, 'C');
    EXPECT_EQ(handlerLog.error, DOSERR_NOT_READY);
}

TEST_F(ErrorModeTest, RetryAfterTheDriveBecomesReady) {
    handlerLog.fixOnRetry = true;
    // The drive is unready at first, the handler mends it and returns true, and the second try
    // succeeds without asking again, hence one call.
    HFILE file = _lcreat("C:\\TEMP\\A.TXT", 0);
    EXPECT_NE(file, HFILE_ERROR);
    EXPECT_EQ(handlerLog.calls, 1);
    _lclose(file);
}

TEST_F(ErrorModeTest, MissingFolderIsNotReadyToo) {
    // D: is mapped to a host folder that does not exist yet, which counts as a drive without a
    // disk. Creating the folder is enough to make it ready, with no reset between.
    machine.SetEnv("GLYVANT_DRIVE_D", machine.Host("floppy").c_str());
    EXPECT_EQ(_lopen("D:\\A.TXT", OF_READ), HFILE_ERROR);
    EXPECT_EQ(handlerLog.drive, 'D');
    MakeDirs(machine.Host("floppy"));
    int error = 0;
    std::string host;
    EXPECT_TRUE(platform::DosToHostPath("D:\\A.TXT", host, &error));
}

// Uses no fixture, so the platform's default handler answers instead of the recording one.
TEST(DefaultCriticalError, WritesOneLineAndFails) {
    testhelp::TempMachine machine;
    platform::SetDriveNotReady('C', true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(_lopen("C:\\WINDOWS\\WIN.INI", OF_READ), HFILE_ERROR);
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("C:"), std::string::npos) << text;
    // The first newline is also the last character, so the text is exactly one line.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

TEST(ResetMachine, RestoresTheErrorModeAndFaults) {
    testhelp::TempMachine machine;
    SetErrorMode(SEM_FAILCRITICALERRORS);
    platform::SetDriveNotReady('C', true);
    platform::ResetMachine();
    // The returned previous mode shows that the reset cleared the flag; the create below shows
    // that C: is ready again.
    EXPECT_EQ(SetErrorMode(0), 0u);
    HFILE file = _lcreat("C:\\TEMP\\A.TXT", 0);
    EXPECT_NE(file, HFILE_ERROR);
    _lclose(file);
}

}  // namespace
