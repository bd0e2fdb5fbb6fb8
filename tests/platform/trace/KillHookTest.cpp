// The kill hook: the platform's file-changing steps counted and listed, and a
// process killed just before any one of them. A profile write killed at each
// of its steps leaves the old file or the new, never a torn one, and the next
// start sweeps away what the killed write left.
#include <algorithm>
#include <platform_ext.h>
#include <windows.h>

#include "dos/AliasStore.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/StepList.h"
#include "tests/helpers/TempMachine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

namespace {

using testhelp::MachineTest;
using testhelp::ReadHostFile;
using testhelp::WriteHostFile;
namespace fs = std::filesystem;

// Outside the Windows directory: only the record of the folders written to
// brings the start's sweep here.
constexpr const char* kIni = "C:\\FONTS\\FONTS.INI";
const std::string kOld = "[s]\r\nk=old\r\n";

class KillHookTest : public MachineTest {
protected:
    std::string Folder() const { return machine.SystemDrive() + "/fonts"; }
    std::string Ini() const { return Folder() + "/fonts.ini"; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
        return names;
    }
};

int WriteNew() { return WritePrivateProfileString("s", "k", "new", kIni) ? 0 : 1; }

TEST_F(KillHookTest, AProfileWriteKilledAtAnyStepLeavesTheOldFileOrTheNew) {
    // A first write names the folder's files in the store of 8.3 names; the
    // writes that follow all start as the counted one does.
    WriteHostFile(Ini(), kOld);
    ASSERT_EQ(testhelp::RunChild(WriteNew).exitCode, 0);
    platform::RemoveStaleTempFiles();
    WriteHostFile(Ini(), kOld);
    // The steps of one write, counted in a child as each killed one starts.
    testhelp::ChildEnd counted = testhelp::RunChild([] {
        platform::KillAtStep(0);
        return WriteNew() == 0 ? platform::FileStepsSoFar() : 255;
    });
    ASSERT_GT(counted.exitCode, 3) << "create, write, fsync, rename at the least";
    ASSERT_LT(counted.exitCode, 255);
    const int steps = counted.exitCode;
    const std::string written = ReadHostFile(Ini());
    ASSERT_NE(written, kOld);
    platform::RemoveStaleTempFiles();

    for (int k = 1; k <= steps + 1; ++k) {
        WriteHostFile(Ini(), kOld);
        testhelp::ChildEnd end = testhelp::RunChild([k] {
            platform::KillAtStep(k);
            return WriteNew();
        });
        ASSERT_FALSE(end.hung) << "step " << k;
        if (k <= steps)
            EXPECT_EQ(end.signal, SIGKILL) << "step " << k;
        else
            EXPECT_EQ(end.exitCode, 0) << "no step " << k;
        std::string now = ReadHostFile(Ini());
        EXPECT_TRUE(now == kOld || now == written) << "step " << k << ": " << now;
        platform::RemoveStaleTempFiles();
        EXPECT_EQ(Entries(), std::vector<std::string>{"fonts.ini"}) << "left after step " << k;
    }
}

// GLYVANT_KILL_STEPS lists each step as "N what host-path"; GLYVANT_KILL_AT
// kills before the one named.
TEST_F(KillHookTest, TheEnvironmentListsTheStepsAndKillsAtOne) {
    struct Run {
        const char* killAt;
        bool killed;
    };
    for (Run run : {Run{nullptr, false}, Run{"2", true}}) {
        WriteHostFile(Ini(), kOld);  // a write of the value already there writes nothing
        std::string list = machine.Host(std::string("steps-") + (run.killAt ? run.killAt : "all"));
        testhelp::ChildEnd end = testhelp::RunChild([&] {
            setenv("GLYVANT_KILL_STEPS", list.c_str(), 1);
            if (run.killAt) setenv("GLYVANT_KILL_AT", run.killAt, 1);
            platform::ResetMachine();  // the environment is read again
            return WriteNew();
        });
        ASSERT_FALSE(end.hung);
        EXPECT_EQ(end.signal, run.killed ? SIGKILL : 0);
        std::istringstream lines(ReadHostFile(list));
        std::vector<std::string> what, path;
        int number = 0;
        for (std::string n, w, p; lines >> n >> w >> p;) {
            EXPECT_EQ(n, std::to_string(++number));
            what.push_back(w);
            path.push_back(p);
        }
        if (run.killed) {
            EXPECT_EQ(number, 2) << "the last line is the step the process was killed before";
            continue;
        }
        ASSERT_GE(what.size(), 4u);
        EXPECT_EQ(what.back(), "fsync") << "the folder, after the rename";
        EXPECT_EQ(path.back(), Folder());
        EXPECT_EQ(what[what.size() - 2], "rename");
        EXPECT_EQ(path[path.size() - 2], Ini());
        EXPECT_EQ(what[what.size() - 3], "fsync") << "the temporary, before the rename";
    }
}

// Steps on paths GLYVANT_KILL_SKIP names are neither listed nor counted:
// killing at 1 then kills before the first step elsewhere.
TEST_F(KillHookTest, SkippedPathsAreNeitherListedNorCounted) {
    WriteHostFile(Ini(), kOld);
    std::string list = machine.Host("steps-skipped");
    testhelp::ChildEnd end = testhelp::RunChild([&] {
        setenv("GLYVANT_KILL_STEPS", list.c_str(), 1);
        setenv("GLYVANT_KILL_SKIP", (":" + Folder() + ":").c_str(), 1);
        platform::ResetMachine();
        return WriteNew() == 0 ? platform::FileStepsSoFar() : 255;
    });
    ASSERT_FALSE(end.hung);
    EXPECT_EQ(ReadHostFile(Ini()), "[s]\r\nk=new\r\n") << "the write itself is done";
    std::string listed = ReadHostFile(list);
    EXPECT_EQ(listed.find(Folder()), std::string::npos) << listed;
    EXPECT_EQ(end.exitCode, int(std::count(listed.begin(), listed.end(), '\n')));
}

int DosCall(WORD ax, const char* dsdx, const char* esdi = nullptr) {
    DOSREGS regs{};
    regs.ax = ax;
    regs.dsdx = const_cast<char*>(dsdx);
    regs.esdi = const_cast<char*>(esdi);
    DOS3Call(&regs);
    return regs.carry ? regs.ax : 0;
}

// A change of a folder's entries is flushed, and a file's bytes before they
// get their name: the last steps of each change, as the list shows them
// (the store of 8.3 names may write and commit first: its steps are left out).
// A removal from the TEMP directory is not.
TEST_F(KillHookTest, EachChangeIsOnTheDiskBeforeTheNextAndItsFolderAfter) {
    const std::string fonts = Folder(), temp = machine.SystemDrive() + "/temp";
    struct Change {
        const char* what;
        int (*action)();
        std::vector<std::string> steps;
    };
    const Change changes[] = {
        {"a rename in one folder", [] { return DosCall(0x5600, "C:\\FONTS\\A.TMP", "C:\\FONTS\\A.TTF"); },
         {"link " + fonts + "/a.ttf", "unlink " + fonts + "/a.tmp", "fsync " + fonts}},
        {"a rename into another folder", [] { return DosCall(0x5600, "C:\\TEMP\\B.TMP", "C:\\FONTS\\B.TTF"); },
         {"link " + fonts + "/b.ttf", "unlink " + temp + "/b.tmp", "fsync " + fonts, "fsync " + temp}},
        {"a delete", [] { return DosCall(0x4100, "C:\\FONTS\\OLD.FOT"); },
         {"unlink " + fonts + "/old.fot", "fsync " + fonts}},
        // The TEMP directory's files are scratch: nothing there outlasts a start.
        {"a delete in the TEMP directory", [] { return DosCall(0x4100, "C:\\TEMP\\OLD.FOT"); },
         {"unlink " + temp + "/old.fot"}},
        {"a copy committed", [] {
             HFILE copy = _lcreat("C:\\FONTS\\COPY.TTF", 0);
             bool ok = _lwrite(copy, "font", 4) == 4;
             DOSREGS regs{};
             regs.ax = 0x6800;
             regs.bx = static_cast<WORD>(copy);
             DOS3Call(&regs);
             return ok && !regs.carry && _lclose(copy) == 0 ? 0 : 1;
         },
         {"create " + fonts + "/copy.ttf", "write " + fonts + "/copy.ttf", "fsync " + fonts + "/copy.ttf"}},
    };
    for (const Change& change : changes) {
        WriteHostFile(fonts + "/a.tmp", "a");
        WriteHostFile(temp + "/b.tmp", "b");
        WriteHostFile(fonts + "/old.fot", "old");
        WriteHostFile(temp + "/old.fot", "old");
        std::vector<std::string> listed = testhelp::StepsOf(change.action, machine.Host("steps"));
        const std::string store = machine.Host("glyvant/dosnames");
        listed.erase(std::remove_if(listed.begin(), listed.end(),
                                    [&](const std::string& step) {
                                        return step.find(" " + store) != std::string::npos;
                                    }),
                     listed.end());
        if (listed.size() > change.steps.size()) listed.erase(listed.begin(), listed.end() - change.steps.size());
        EXPECT_EQ(listed, change.steps) << change.what;
        for (const char* made : {"a.ttf", "b.ttf", "copy.ttf"}) fs::remove(fonts + "/" + made);
    }
}

// The alias files a process wrote, or named entries from (read, or through a
// listing snapshot, another process having written them), are committed
// before any file of the platform's own: a durable profile naming a file by
// its alias never outlives the alias. A store that replaces one is flushed
// before its rename: a crash leaves the old list or the new, never a torn one.
class DosNameStores : public KillHookTest {
protected:
    std::string Store() const { return machine.Host("glyvant/dosnames"); }
    // The alias file of C:\FONTS: the store's file that names fontname1.ttf.
    std::string AliasFileOfFonts() const {
        for (const auto& entry : fs::directory_iterator(Store())) {
            std::string name = entry.path().filename().string();
            if (name[0] != 'L' && ReadHostFile(entry.path().string()).find("fontname1.ttf") != std::string::npos)
                return entry.path().string();
        }
        return "";
    }
    bool HasSnapshot() const {
        for (const auto& entry : fs::directory_iterator(Store()))
            if (entry.path().filename().string()[0] == 'L') return true;
        return false;
    }
    // Names C:\FONTS's entries in a child, which then ends.
    void NameInAnotherProcess(const std::string& host) {
        testhelp::ChildEnd end = testhelp::RunChild([&] {
            platform::ResetMachine();
            std::string dos;
            return platform::HostToDosPath(host, dos, false) ? 0 : 1;
        });
        ASSERT_EQ(end.exitCode, 0);
    }
    // Names the file in a child that then commits a file of the platform's:
    // a profile value naming the file by its alias, or a rename (which
    // commits only the folder). The steps it lists.
    std::vector<std::string> StepsOfNamingThenCommitting(const std::string& host, bool byRename) {
        return testhelp::StepsOf([host, byRename] {
            std::string dos;
            if (!platform::HostToDosPath(host, dos, false)) return 1;
            if (byRename) return DosCall(0x5600, "C:\\FONTS\\A.TMP", "C:\\FONTS\\A.TTF");
            return WritePrivateProfileString("s", "font", dos.c_str(), kIni) ? 0 : 1;
        }, machine.Host("steps"));
    }
};

TEST_F(DosNameStores, AreOnTheDiskBeforeAnyFileOfThePlatform) {
    enum class Before { Nothing, NamedElsewhere, Snapshot };
    struct Case {
        const char* what;
        Before before;
        bool byRename;
    };
    const Case cases[] = {
        {"stored by this process", Before::Nothing, false},
        {"read from another process's store", Before::NamedElsewhere, false},
        {"taken from a listing snapshot", Before::Snapshot, false},
        {"stored by this process, a rename committed", Before::Nothing, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(Store());
        fs::remove_all(Folder());
        WriteHostFile(Ini(), kOld);
        WriteHostFile(Folder() + "/a.tmp", "a");
        const std::string font = Folder() + "/fontname1.ttf";
        WriteHostFile(font, "1");
        if (c.before != Before::Nothing) NameInAnotherProcess(font);
        if (c.before == Before::Snapshot) {
            std::this_thread::sleep_for(std::chrono::milliseconds(80));  // kept only when read well after a change
            NameInAnotherProcess(font);
            ASSERT_TRUE(HasSnapshot()) << c.what;
        }
        std::vector<std::string> steps = StepsOfNamingThenCommitting(font, c.byRename);
        const std::string aliases = AliasFileOfFonts();
        ASSERT_FALSE(aliases.empty()) << c.what;
        std::vector<std::string> fsyncs;
        for (const std::string& step : steps)
            if (step.compare(0, 6, "fsync ") == 0) fsyncs.push_back(step.substr(6));
        // Other folders' alias files may be committed beside it.
        auto own = std::find_if(fsyncs.begin(), fsyncs.end(), [&](const std::string& path) {
            return path != Store() && path.compare(0, Store().size() + 1, Store() + "/") != 0;
        });
        ASSERT_NE(own, fsyncs.begin()) << c.what << ": nothing committed before the platform's file";
        EXPECT_NE(std::find(fsyncs.begin(), own, aliases), own) << c.what << ": the alias file first";
        EXPECT_EQ(*std::prev(own), Store()) << c.what << ": then its folder";
        ASSERT_NE(own, fsyncs.end()) << c.what << ": no file of the platform committed";
        if (!c.byRename) {
            EXPECT_NE(ReadHostFile(Ini()).find("FONTNA~1.TTF"), std::string::npos) << c.what;
        }
    }
}

TEST_F(DosNameStores, AStoreReplacingOneIsFlushedBeforeItsRename) {
    const std::string first = Folder() + "/fontname1.ttf", second = Folder() + "/fontname2.ttf";
    WriteHostFile(first, "1");
    NameInAnotherProcess(first);
    const std::string aliases = AliasFileOfFonts();
    ASSERT_FALSE(aliases.empty());
    WriteHostFile(second, "2");
    std::vector<std::string> steps = testhelp::StepsOf([second] {
        std::string dos;
        return platform::HostToDosPath(second, dos, false) ? 0 : 1;
    }, machine.Host("steps"));
    auto rename = std::find(steps.begin(), steps.end(), "rename " + aliases);
    ASSERT_NE(rename, steps.end());
    ASSERT_NE(rename, steps.begin());
    EXPECT_EQ(std::prev(rename)->compare(0, 6, "fsync "), 0) << "the new list, before it takes the name";
}


// A process killed while it writes a store leaves none that is read as
// whole. A new store (the aliases and the listing on a first naming, a
// listing snapshot on a later one) is made in place: killed before its write, it stands empty,
// is ignored, and the next run names the folder as before and writes it
// whole. A store that replaces one leaves its temporary, which the next
// start's sweep removes, and the old store stands.
TEST_F(DosNameStores, AKilledWriterLeavesNoStoreReadAsWhole) {
    const std::string font = Folder() + "/fontname1.ttf", second = Folder() + "/fontname2.ttf";
    const std::string plain = Folder() + "/plain.ttf";
    const std::string aliases = platform::dos::AliasFile(Store(), Folder());
    // A snapshot is kept beside the alias file, under its name with an L first.
    std::string snapshot = aliases;
    snapshot[Store().size() + 1] = 'L';
    auto files = [&] {
        std::vector<std::string> names;
        if (fs::exists(Store()))
            for (const auto& entry : fs::directory_iterator(Store())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    auto name = [font, second] {
        std::string dos, other;
        bool named = platform::HostToDosPath(font, dos, false) && dos.substr(dos.rfind('\\') + 1) == "FONTNA~1.TTF";
        return named && (!fs::exists(second) || platform::HostToDosPath(second, other, false)) ? 0 : 1;
    };
    struct Case {
        const char* what;
        bool snapshot;
        bool replacing;  // a second file added: the aliases stored are replaced
    };
    const Case cases[] = {
        {"new aliases", false, false}, {"new snapshot", true, false}, {"aliases replaced", false, true}};
    for (const Case& c : cases) {
        // Every folder named and kept, then what the run below writes taken
        // away: both runs take the same steps.
        auto prepare = [&] {
            fs::remove_all(Store());
            fs::remove(second);
            fs::remove(plain);
            WriteHostFile(font, "1");
            NameInAnotherProcess(font);
            std::this_thread::sleep_for(std::chrono::milliseconds(80));  // kept only when read well after a change
            NameInAnotherProcess(font);
            fs::remove(snapshot);
            if (c.replacing) WriteHostFile(second, "2");
            if (!c.snapshot && !c.replacing) fs::remove(aliases);
            if (c.snapshot) {
                // The listing kept with the aliases made stale by a file of
                // its own 8.3 name: the aliases stand, the listing goes to a
                // snapshot.
                WriteHostFile(plain, "p");
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
            }
        };
        prepare();
        const std::string target = c.snapshot ? snapshot : aliases;
        const std::string stored = c.replacing ? ReadHostFile(aliases) : "";
        const std::vector<std::string> before = files();
        std::vector<std::string> steps = testhelp::StepsOf(name, machine.Host("steps"));
        // Killed before the new store's write, or the replacement's rename.
        auto step = std::find(steps.begin(), steps.end(), (c.replacing ? "rename " : "write ") + target);
        ASSERT_NE(step, steps.end()) << c.what;
        prepare();
        const int at = static_cast<int>(step - steps.begin()) + 1;
        testhelp::ChildEnd end = testhelp::RunChild([&] {
            platform::ResetMachine();
            platform::KillAtStep(at);
            return name();
        });
        ASSERT_EQ(end.signal, SIGKILL) << c.what;
        if (c.replacing) {
            EXPECT_EQ(ReadHostFile(aliases), stored) << c.what << ": the old store stands";
            const std::vector<std::string> left = files();
            platform::RemoveStaleTempFiles();
            std::vector<std::string> swept = files(), gone;
            std::set_difference(left.begin(), left.end(), swept.begin(), swept.end(), std::back_inserter(gone));
            EXPECT_EQ(gone.size(), 1u) << c.what << ": its temporary, and only it, swept";
            for (const std::string& kept : before)
                EXPECT_NE(std::find(swept.begin(), swept.end(), kept), swept.end()) << c.what << ": " << kept << " kept";
        } else {
            EXPECT_EQ(ReadHostFile(target), "") << c.what << ": made, not yet written";
        }
        // The next run names the folder as before and keeps what it names.
        testhelp::ChildEnd next = testhelp::RunChild([&] {
            platform::ResetMachine();
            return name();
        });
        EXPECT_EQ(next.exitCode, 0) << c.what;
        EXPECT_FALSE(ReadHostFile(aliases).empty()) << c.what;
        if (c.snapshot) {
            EXPECT_FALSE(ReadHostFile(snapshot).empty()) << c.what << ": written whole again";
        }
    }
}

}  // namespace
