// The fontnames tool, run as a process on small built fonts and a real one.
#include "tests/fonts/FontFixture.h"
#include "tests/helpers/TempMachine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/helpers/HostFonts.h"

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out, err;
};

// The tool is built into the same folder as this test program.
std::string ToolPath() {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "fontnames";
    std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + "fontnames";
}

std::string Drain(int fd) {
    std::string text;
    char chunk[4096];
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
    return text;
}

// Runs the tool with the arguments, killing it after 20 seconds.
ToolRun RunTool(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    std::string tool = ToolPath();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]); close(err[0]); close(out[1]); close(err[1]);
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    ToolRun run;
    // Read both pipes concurrently so a full stderr pipe cannot stall the tool.
    std::thread errReader([&] { run.err = Drain(err[0]); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pollfd p{out[0], POLLIN, 0};
    char chunk[4096];
    for (;;) {
        int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                           deadline - std::chrono::steady_clock::now()).count());
        if (left <= 0) {
            kill(pid, SIGKILL);
            ADD_FAILURE() << "fontnames timed out";
            break;
        }
        if (poll(&p, 1, left) <= 0) continue;
        ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n <= 0) break;
        run.out.append(chunk, static_cast<size_t>(n));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    errReader.join();
    close(out[0]);
    close(err[0]);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class FontnamesTool : public testhelp::MachineTest {
protected:
    void SetUp() override {
        if (access(ToolPath().c_str(), X_OK) != 0)
            FAIL() << ToolPath() << " is not built (build the fontnames target)";
    }
    // On the machine's drive C: (see the reader's tests for why not in /tmp).
    std::string Host(const std::string& name) const { return machine.SystemDrive() + "/" + name; }
    std::string Place(const std::string& name, const fontfix::Bytes& bytes) {
        std::string host = Host(name);
        testhelp::WriteHostFile(host, fontfix::AsString(bytes));
        return host;
    }
};

TEST_F(FontnamesTool, PrintsOneLinePerFile) {
    std::string named = Place("small.ttf", fontfix::SmallFont());
    std::string nameless = Place("nameless.ttf", fontfix::Truncated(fontfix::SmallFont(), 100));
    std::string dejavu = hostfonts::DejaVuSans;

    ToolRun plain = RunTool({named, nameless, dejavu});
    EXPECT_EQ(0, plain.exitCode) << plain.err;
    EXPECT_EQ(named + "\tSans\n" + nameless + "\t\n" + dejavu + "\tDejaVu Sans\n", plain.out);
    EXPECT_EQ("", plain.err);

    ToolRun withCopyright = RunTool({"--copyright", named, nameless});
    EXPECT_EQ(0, withCopyright.exitCode) << withCopyright.err;
    EXPECT_EQ(named + "\tSans\t(c)\n" + nameless + "\t\t\n", withCopyright.out);
}

TEST_F(FontnamesTool, FilesNotExaminedAreReportedAndFailTheRun) {
    std::string named = Place("small.ttf", fontfix::SmallFont());
    std::string missing = Host("missing.ttf");
    std::string folder = Host("folder.ttf");
    testhelp::MakeDirs(folder);

    ToolRun run = RunTool({missing, named, folder});
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(missing + "\t\n" + named + "\tSans\n" + folder + "\t\n", run.out);
    EXPECT_NE(std::string::npos, run.err.find(missing)) << run.err;
    EXPECT_NE(std::string::npos, run.err.find(folder)) << run.err;
    EXPECT_EQ(std::string::npos, run.err.find(named + ":")) << run.err;
}

TEST_F(FontnamesTool, BadUsage) {
    std::string named = Place("small.ttf", fontfix::SmallFont());
    const std::vector<std::string> cases[] = {{}, {"--copyright"}, {"--bogus", named}, {named, "-x"}};
    for (const auto& args : cases) {
        ToolRun run = RunTool(args);
        EXPECT_EQ(2, run.exitCode) << args.size();
        EXPECT_EQ("", run.out);
        EXPECT_NE(std::string::npos, run.err.find("usage: fontnames")) << run.err;
    }
}

// DEL and the C1 bytes too: 0x9B is a terminal's CSI, which a name must not carry.
TEST_F(FontnamesTool, EscapesControlBytesAndBackslashes) {
    using fontfix::Units;
    fontfix::Bytes font = fontfix::BuildFont({{}, true,
        {{3, 1, 0x0409, fontfix::FullName, Units({'A', 0x09, '\\', 0xE9, 0x7F, 0x9B, 0x85, 0x9F, 0xA0, 0x2019})}}});
    std::string host = Place("we\\ird\x01.ttf", font);
    ToolRun run = RunTool({host});
    std::string dir = machine.SystemDrive();  // a temporary folder: no bytes to escape
    EXPECT_EQ(dir + "/we\\x5Cird\\x01.ttf\tA\\x09\\x5C\xE9\\x7F\\x9B\\x85\\x9F\xA0\\x19\n", run.out)
        << run.err;
    EXPECT_EQ(0, run.exitCode) << run.err;
}

// The tool looks at plain text eight bytes at a time: each kind of byte to
// escape at every place in a word, after plain runs of every length, with
// Latin-1 (written as it is) between them.
TEST_F(FontnamesTool, EscapesAtEveryPlaceInLongRuns) {
    const uint8_t escaped[] = {0x01, '\\', 0x7F, 0x80, 0x9F};
    fontfix::Bytes units;
    std::string expected;
    for (size_t i = 0; i < 14; ++i) {  // 71 characters in all
        std::string plain(i % 8, 'a');
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", escaped[i % 5]);
        expected += plain + hex + "\xE9";
        for (char c : plain) units.insert(units.end(), {0x00, static_cast<uint8_t>(c)});
        units.insert(units.end(), {0x00, escaped[i % 5], 0x00, 0xE9});
    }
    std::string host = Place("a-long-plain-file-name-for-eight-byte-words.ttf",
                             fontfix::BuildFont({{}, true, {{3, 1, 0x0409, fontfix::FullName, units}}}));
    ToolRun run = RunTool({host});
    EXPECT_EQ(host + "\t" + expected + "\n", run.out) << run.err;
    EXPECT_EQ(0, run.exitCode) << run.err;
}

}  // namespace

namespace {

TEST_F(FontnamesTool, HelpAndVersionAnswerAlone) {
    const struct {
        std::vector<std::string> args;
        const char* start;
    } cases[] = {
        {{"--help"}, "Usage: fontnames"},
        {{"--version"}, "fontnames "},
        {{"--copyright", "--help", "missing.ttf"}, "Usage: fontnames"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunTool(c.args);
        EXPECT_EQ(0, run.exitCode) << c.args[0];
        EXPECT_EQ(0u, run.out.find(c.start)) << run.out;
        EXPECT_EQ("", run.err);
    }
}

// Reading a font outside Glyvant's folders leaves the data folder without
// its system drive and the user's font folder.
TEST_F(FontnamesTool, ReadingMakesNoFolder) {
    std::string host = machine.Root() + "/elsewhere/font.ttf";
    testhelp::WriteHostFile(host, fontfix::AsString(fontfix::BuildFont({})));
    ToolRun run = RunTool({host});
    EXPECT_EQ(0, run.exitCode) << run.err;
    EXPECT_FALSE(testhelp::HostExists(machine.SystemDrive())) << "C: was made";
    EXPECT_FALSE(testhelp::HostExists(machine.Root() + "/fonts")) << "the user's font folder was made";
}

}  // namespace

// A first run, with the data folder lacking its system drive and the user's
// font folder: the long names of one folder, alike up to their tails, each
// still open their own file, given in any order and again, as on a later run
// with those folders made.
TEST_F(FontnamesTool, AFirstRunOpensEachLongNameItsOwnFile) {
    const char* const names[] = {"fontname-regular.ttf", "fontname-bold.ttf", "fontname-italic.ttf",
                                 "fontname-bold-italic.ttf", "FONTNAME.TTF"};
    std::string folder = machine.Root() + "/elsewhere/";
    std::vector<std::string> args;
    std::string expected;
    for (const char* name : names) {
        fontfix::FontSpec layout;
        layout.names = {fontfix::MsName(fontfix::FullName, std::string("Face of ") + name)};
        testhelp::WriteHostFile(folder + name, fontfix::AsString(fontfix::BuildFont(layout)));
    }
    for (int i : {3, 0, 4, 1, 2, 0}) {
        args.push_back(folder + names[i]);
        expected += folder + names[i] + "\tFace of " + names[i] + "\n";
    }
    ToolRun first = RunTool(args);
    EXPECT_EQ(0, first.exitCode) << first.err;
    EXPECT_EQ(expected, first.out);
    ASSERT_FALSE(testhelp::HostExists(machine.SystemDrive())) << "C: was made";

    testhelp::MakeDirs(machine.SystemDrive());
    testhelp::MakeDirs(machine.Root() + "/fonts");
    ToolRun later = RunTool(args);
    EXPECT_EQ(0, later.exitCode) << later.err;
    EXPECT_EQ(expected, later.out);
}
