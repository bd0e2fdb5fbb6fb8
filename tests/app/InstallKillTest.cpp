// An install killed before each of its file steps in turn, then the next
// start: the target folder and WIN.INI hold just what they held before, or
// the whole install, and no temporary or preview file is left anywhere.
#include "tests/app/BrowserFixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>
#include <string>

#include <sys/resource.h>

#include "tests/fonts/FolderSnapshot.h"
#include "tests/helpers/ChildProcess.h"

namespace apptest {
namespace {

using testhelp::HostFiles;

constexpr char Key[] = "DejaVu Sans (TrueType)";
constexpr std::chrono::milliseconds Minute = std::chrono::seconds(60);

std::string FontsValue() {
    char value[256] = "";
    GetProfileString("fonts", Key, "", value, sizeof value);
    return value;
}

// The steps to kill before, from the platform's list of an install's file
// steps ("N what host-path" a line): every step, but of a run of writes to
// one file only the first, the second and the last, the ones between being
// alike.
std::vector<int> KillPoints(const std::string& list) {
    std::vector<int> points;
    std::vector<int> run;
    std::string runKey;
    auto flush = [&] {
        for (size_t i = 0; i < run.size(); ++i)
            if (i < 2 || i + 1 == run.size()) points.push_back(run[i]);
        run.clear();
    };
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int n = 0;
        std::string what, path;
        fields >> n >> what;
        std::getline(fields, path);
        std::string key = what + path;
        if (what != "write" || key != runKey) flush();
        runKey = key;
        run.push_back(n);
    }
    flush();
    return points;
}

struct State {
    std::map<std::string, std::string> target;  // every file of the target folder
    std::string value;                          // the WIN.INI entry
    bool operator==(const State& o) const { return target == o.target && value == o.value; }
};

class InstallKillTest : public BrowserTest {
protected:
    std::string Folder(const char* name) const { return machine.SystemDrive() + "/" + name; }
    State Now(const char* folder) const { return {HostFiles(Folder(folder)), FontsValue()}; }

    // The program started with DejaVu Sans selected; the platform kills the
    // process before the step-th file step from Alt+I on (0: never). With a
    // list, the file steps from Alt+I on are written there.
    int InstallInChild(int step, const std::string& list = "") {
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        if (!list.empty()) setenv("GLYVANT_KILL_STEPS", list.c_str(), 1);
        platform::ResetMachine();
        RunProgram({
            Keys({{VK_MENU, 'F'}, {VK_HOME}}),
            WaitFor([] { return Text(NameLine()) == " DejaVu Sans"; }),
            Check([step, list] {
                if (!list.empty()) testhelp::WriteHostFile(list, "");
                platform::KillAtStep(step);
            }),
            Keys({{VK_MENU, 'I'}}),
            WaitFor([&] { return !boxes.empty() || Text(InstalledLine()) == "installed"; }),
            Check([list] {  // the install's steps: those of the settings at the end are not its own
                if (!list.empty()) testhelp::WriteHostFile(list + ".install", testhelp::ReadHostFile(list));
            }),
            Quit(),
        });
        return boxes.empty() ? 0 : 1;
    }
    // The next start: the platform's sweep, then the program, quit at once.
    void StartAgain() {
        platform::ResetMachine();
        platform::RemoveStaleTempFiles();
        RunProgram({Quit()});
    }
    // The whole data folder as it was before the install, and back, so that
    // each run takes the same steps (stored aliases and listings included).
    std::string Saved() const { return machine.Root() + ".before"; }
    void Save() const {
        std::filesystem::remove_all(Saved());
        std::filesystem::copy(machine.Root() + "/glyvant", Saved(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    }
    void Restore() const {
        std::filesystem::remove_all(machine.Root() + "/glyvant");
        std::filesystem::copy(Saved(), machine.Root() + "/glyvant",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
        platform::ResetMachine();
    }
};

TEST_F(InstallKillTest, AKillAtAnyStepLeavesAllOrNothing) {
    struct Case { const char* target; const char* folder; bool copy; };
    const Case cases[] = {
        {"C:\\INSTALL", "install", true},
        {"C:\\INSTALL", "install", false},
        {"C:\\WINDOWS\\SYSTEM", "windows/system", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.copy ? " with copying" : ""));
        testhelp::MakeDirs(Folder(c.folder));
        Store("Source", "C:\\FONTS");
        Store("Target", c.target);
        Store("Copy", c.copy ? "1" : "0");
        platform::ResetMachine();
        Save();
        const State before = Now(c.folder);
        const std::string list = machine.Root() + "/steps.txt";
        testhelp::ChildEnd whole = testhelp::RunChild([&] { return InstallInChild(0, list); }, Minute);
        ASSERT_EQ(whole.exitCode, 0);
        StartAgain();
        const State after = Now(c.folder);
        ASSERT_NE(after.value, "") << "the install completes when nothing kills it";
        Restore();
        const std::string steps = testhelp::ReadHostFile(list + ".install");
        const std::vector<int> points = KillPoints(steps);
        EXPECT_GE(points.size(), c.copy ? 6u : 4u) << steps;

        for (int step : points) {
            SCOPED_TRACE(step);
            testhelp::ChildEnd killed = testhelp::RunChild([&] { return InstallInChild(step); }, Minute);
            EXPECT_EQ(killed.signal, SIGKILL);
            StartAgain();
            const State now = Now(c.folder);
            EXPECT_TRUE(now == before || now == after);
            EXPECT_TRUE(FotFiles(Folder("temp")).empty()) << "no preview stays";
            Restore();
        }
    }
}

}  // namespace
}  // namespace apptest
