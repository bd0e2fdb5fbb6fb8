// One call's look at the host (dos::CallView): a change another process
// finished before the call is seen by it, one made while it runs by the next
// call, and what the platform itself changes during the call is seen at once.
#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"
#include "tests/helpers/TempMachine.h"

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::dos::CallView;
using platform::dos::Need;
using platform::dos::Resolve;
using platform::dos::StatInView;

bool Exists(const char* dos) { return Resolve(dos, Need::Existing).error == 0; }

class CallViewTest : public testhelp::MachineTest {
protected:
    std::string Temp(const char* name) const { return machine.SystemDrive() + "/temp/" + name; }
    void SetUp() override { ASSERT_TRUE(Exists("C:\\TEMP")); }
};

TEST_F(CallViewTest, NewsBeforeTheCallAreSeenAndNewsDuringItByTheNextCall) {
    testhelp::WriteHostFile(Temp("early.txt"), "e");
    {
        CallView view;
        EXPECT_TRUE(Exists("C:\\TEMP\\EARLY.TXT"));
        testhelp::WriteHostFile(Temp("late.txt"), "l");
        ASSERT_EQ(unlink(Temp("early.txt").c_str()), 0);
        EXPECT_TRUE(Exists("C:\\TEMP\\EARLY.TXT"));  // the call's own look
        EXPECT_FALSE(Exists("C:\\TEMP\\LATE.TXT"));
    }
    EXPECT_FALSE(Exists("C:\\TEMP\\EARLY.TXT"));
    EXPECT_TRUE(Exists("C:\\TEMP\\LATE.TXT"));
}

// A status taken in a call does not outlive the platform's own change of
// the file during it, nor the call.
TEST_F(CallViewTest, AStatusTakenInACallGoesWithTheFilesChange) {
    const std::string file = Temp("old.fot");
    testhelp::WriteHostFile(file, "old");
    struct stat info;
    {
        CallView view;
        ASSERT_TRUE(StatInView(file, info));
        DOSREGS regs{};
        regs.ax = 0x4100;
        regs.dsdx = const_cast<char*>("C:\\TEMP\\OLD.FOT");
        DOS3Call(&regs);
        ASSERT_FALSE(regs.carry);
        EXPECT_FALSE(StatInView(file, info));
        testhelp::WriteHostFile(file, "another process's");
    }
    ASSERT_TRUE(StatInView(file, info));
    EXPECT_EQ(info.st_size, 17);
}

}  // namespace
