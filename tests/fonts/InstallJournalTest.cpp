// The install journal: what the next start does with the record an install
// left, and one install at a time across processes.
#include "fonts/InstallJournal.h"
#include "fonts/InstallRecord.h"
#include "support/DosServices.h"

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/fonts/FontInstallFixture.h"

namespace fontinstall {
namespace {

constexpr char Copy[] = "C:\\FONTS\\SERIF.TTF";
constexpr char Resource[] = "C:\\FONTS\\SERIF.FOT";
constexpr char Key[] = "DejaVu Serif (TrueType)";

class InstallJournalTest : public FontInstallTest {
protected:
    std::string Host(const char* name) const { return machine.SystemDrive() + "/" + name; }
    std::string JournalText() const { return testhelp::ReadHostFile(Host("windows/glyvant.jnl")); }
    void WriteJournal(const InstallRecord& record) const {
        std::string text;
        ASSERT_TRUE(EncodeInstallRecord(record, text));
        testhelp::WriteHostFile(Host("windows/glyvant.jnl"), text);
    }
    // The files an install into C:\FONTS made before it was stopped.
    void LeaveInstallFiles() const {
        testhelp::WriteHostFile(Host("fonts/serif.ttf"), testhelp::ReadHostFile(DejaVuSerif));
        testhelp::WriteHostFile(Host("fonts/serif.fot"), "resource");
    }
};

TEST_F(InstallJournalTest, TheNextStartUndoesOnlyWhatAnUnfinishedInstallMade) {
    struct Case {
        const char* name;
        InstallRecord record;
        const char* registration;  // WIN.INI [fonts]: key=value, or null
        bool filesStay;
    };
    const InstallRecord serif{Key, Resource, {Copy, Resource}};
    const Case cases[] = {
        {"unfinished: both files go", serif, nullptr, false},
        {"complete: WIN.INI holds its entry", serif, "DejaVu Serif (TrueType)=C:\\FONTS\\SERIF.FOT", true},
        {"another font registers the resource", serif, "Other (TrueType)=c:\\fonts\\serif.fot", true},
        {"its key registers another resource", serif, "DejaVu Serif (TrueType)=C:\\OTHER.FOT", false},
        {"files of other kinds are never touched",
         {Key, Resource, {"C:\\FONTS\\SERIF.TXT", "C:\\FONTS\\SERIF"}}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeaveInstallFiles();
        testhelp::WriteHostFile(Host("fonts/serif.txt"), "a note");
        testhelp::WriteHostFile(Host("fonts/serif"), "a file");
        testhelp::WriteHostFile(Host("windows/win.ini"),
                                std::string("[fonts]\r\n") + (c.registration ? c.registration : "") + "\r\n");
        WriteJournal(c.record);
        platform::ResetMachine();

        InstallJournal::RecoverAtStart();
        auto files = testhelp::HostFiles(Host("fonts"));
        EXPECT_EQ(files.count("serif.ttf") + files.count("serif.fot"), c.filesStay ? 2u : 0u);
        EXPECT_EQ(files.count("serif.txt") + files.count("serif"), 2u);
        EXPECT_EQ(JournalText(), "") << "the record is cleared";
        EXPECT_EQ(DosFile(Source), testhelp::ReadHostFile(DejaVuSerif)) << "the source is never named";
        std::remove(Host("fonts/serif.ttf").c_str());
        std::remove(Host("fonts/serif.fot").c_str());
    }
}

// A removal's record: the removal is complete once WIN.INI no longer holds
// its entry, and then the files it was yet to delete go.
TEST_F(InstallJournalTest, TheNextStartFinishesOnlyARemovalPastItsCommitPoint) {
    struct Case {
        const char* name;
        const char* registration;  // WIN.INI [fonts]: key=value, or null
        bool fotStays, ttfStays;
    };
    const Case cases[] = {
        {"the entry is still there: nothing was deleted", "DejaVu Serif (TrueType)=C:\\FONTS\\SERIF.FOT", true, true},
        {"the entry is gone: the deletes are finished", nullptr, false, false},
        {"another entry registers the resource", "Other (TrueType)=c:\\fonts\\serif.fot", true, false},
    };
    InstallRecord removal{Key, Resource, {Resource, Copy}, InstallRecord::Kind::Remove};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeaveInstallFiles();
        testhelp::WriteHostFile(Host("windows/win.ini"),
                                std::string("[fonts]\r\n") + (c.registration ? c.registration : "") + "\r\n");
        WriteJournal(removal);
        platform::ResetMachine();

        InstallJournal::RecoverAtStart();
        auto files = testhelp::HostFiles(Host("fonts"));
        EXPECT_EQ(files.count("serif.fot"), c.fotStays ? 1u : 0u);
        EXPECT_EQ(files.count("serif.ttf"), c.ttfStays ? 1u : 0u);
        EXPECT_EQ(JournalText(), "");
        std::remove(Host("fonts/serif.ttf").c_str());
        std::remove(Host("fonts/serif.fot").c_str());
    }
}

// A record cut short by a kill, or damaged, names nothing to remove.
TEST_F(InstallJournalTest, ADamagedRecordRemovesNothing) {
    std::string text;
    ASSERT_TRUE(EncodeInstallRecord({Key, Resource, {Copy, Resource}}, text));
    for (const std::string& damaged : {text.substr(0, text.size() - 3), text.substr(0, text.find("file=") + 14),
                                       std::string(100000, 'x')}) {
        LeaveInstallFiles();
        testhelp::WriteHostFile(Host("windows/glyvant.jnl"), damaged);
        platform::ResetMachine();
        InstallJournal::RecoverAtStart();
        EXPECT_EQ(testhelp::HostFiles(Host("fonts")).size(), 2u);
        EXPECT_EQ(JournalText(), "");
    }
}

// The journal of a running install is held: another process neither undoes
// it at its start nor installs meanwhile; once the install's process is
// gone, its record is undone.
TEST_F(InstallJournalTest, ARunningInstallIsNeverUndoneByAnotherProcess) {
    LeaveInstallFiles();
    int ready[2], stop[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(stop), 0);
    pid_t child = fork();
    if (child == 0) {
        alarm(60);  // never outlives a failed test
        platform::ResetMachine();
        InstallJournal journal;
        journal.Expect(Key, Resource);
        bool begun = journal.Held() && journal.Begin({Copy, Resource});
        char go = begun ? 'y' : 'n';
        (void)!write(ready[1], &go, 1);
        (void)!read(stop[0], &go, 1);  // until the parent ends it
        _exit(0);
    }
    char begun = 0;
    ASSERT_EQ(read(ready[0], &begun, 1), 1);
    ASSERT_EQ(begun, 'y');
    InstallJournal::RecoverAtStart();
    EXPECT_EQ(testhelp::HostFiles(Host("fonts")).size(), 2u) << "the running install's files stay";
    EXPECT_NE(JournalText(), "");
    {
        InstallJournal second;
        EXPECT_FALSE(second.Held()) << "one install at a time";
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    InstallJournal::RecoverAtStart();
    EXPECT_TRUE(testhelp::HostFiles(Host("fonts")).empty()) << "the dead install is undone";
    EXPECT_EQ(JournalText(), "");
    for (int fd : {ready[0], ready[1], stop[0], stop[1]}) close(fd);
}

}  // namespace
}  // namespace fontinstall
