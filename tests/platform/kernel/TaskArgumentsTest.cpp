// The task's host arguments turned into the command line a program is
// handed: the options answered without a machine, one file or folder as its
// DOS path (a deep one through a drive of its own), everything else refused
// with status 2 and a message naming it.
#include <gtest/gtest.h>
#include <platform_ext.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/helpers/TempMachine.h"

namespace {

using testhelp::HostExists;
using testhelp::MakeDirs;
using testhelp::TempMachine;
using testhelp::WriteHostFile;

// The arguments after the program's name; "@" stands for the fixture's root.
struct ArgumentCase {
    std::vector<std::string> args;
    int status;               // -1: the program runs
    std::string commandLine;  // when it runs
    std::string out;          // printed on stdout
    std::string err;          // a part of what is printed on stderr
};

const std::string kDeep = "/deep/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh";

const ArgumentCase kCases[] = {
    {{}, -1, "", "", ""},
    {{"--help"}, 0, "", "USAGE", ""},
    {{"--version"}, 0, "", "VERSION", ""},
    {{"@/missing", "--help"}, 0, "", "USAGE", ""},
    {{"@/glyvant/c/fonts/a.ttf"}, -1, "C:\\FONTS\\A.TTF", "", ""},
    {{"@/glyvant/c/fonts"}, -1, "C:\\FONTS", "", ""},
    {{"--", "@/glyvant/c/fonts/-b.ttf"}, -1, "C:\\FONTS\\-B.TTF", "", ""},
    {{"@/glyvant/c" + kDeep}, -1, "D:\\", "", ""},
    {{"@/glyvant/c" + kDeep + "/deep.ttf"}, -1, "D:\\DEEP.TTF", "", ""},
    {{"@/glyvant/c/fonts/a.ttf", "@/glyvant/c/fonts"}, 2, "", "", "glyvant: one font file or folder only"},
    {{"-x"}, 2, "", "", "glyvant: unknown option '-x'"},
    {{"@/glyvant/c/fonts/none.ttf"}, 2, "", "", "none.ttf: no such file or folder"},
    {{""}, 2, "", "", "no such file or folder"},
    {{"@/glyvant/c/fonts/pipe.ttf"}, 2, "", "", "pipe.ttf: not a file or a folder"},
    {{"@/outside/a.ttf"}, 2, "", "", "a.ttf: lies on no DOS drive"},
};

TEST(TaskArguments, OneFileOrFolderBecomesItsDosPath) {
    TempMachine machine;
    // No drive holds the fixture's root but C: (and D:, once a deep folder maps it).
    machine.SetEnv("GLYVANT_DRIVE_Z", "");
    machine.SetEnv("GLYVANT_DRIVE_H", "");
    machine.SetEnv("GLYVANT_DRIVE_F", "");
    WriteHostFile(machine.SystemDrive() + "/fonts/a.ttf", "a");
    WriteHostFile(machine.SystemDrive() + "/fonts/-b.ttf", "b");
    WriteHostFile(machine.SystemDrive() + kDeep + "/deep.ttf", "deep");
    WriteHostFile(machine.Root() + "/outside/a.ttf", "a");
    ASSERT_EQ(mkfifo((machine.SystemDrive() + "/fonts/pipe.ttf").c_str(), 0600), 0);
    for (const ArgumentCase& c : kCases) {
        std::vector<std::string> args{"/usr/bin/glyvant"};
        for (std::string arg : c.args) args.push_back(arg[0] == '@' ? machine.Root() + arg.substr(1) : arg);
        std::vector<const char*> argv;
        for (const std::string& arg : args) argv.push_back(arg.c_str());
        SCOPED_TRACE(args.size() > 1 ? args[1] : "(none)");
        platform::TaskArguments got =
            platform::ReadTaskArguments(static_cast<int>(argv.size()), argv.data(), "USAGE", "VERSION");
        EXPECT_EQ(got.exitStatus, c.status);
        EXPECT_EQ(got.commandLine, c.commandLine);
        EXPECT_EQ(got.out, c.out);
        EXPECT_NE(got.err.find(c.err), std::string::npos) << got.err;
        EXPECT_EQ(got.err.empty(), c.err.empty()) << got.err;
        if (c.status == 2) {
            EXPECT_EQ(got.err.back(), '\n');
        }
        platform::ResetMachine();  // the deep folder's drive goes
    }
}

// A program that takes no file or folder (the Fonts panel) answers its
// options and refuses anything else, even a path that is there.
TEST(TaskArguments, AProgramWithoutAPathRefusesOne) {
    TempMachine machine;
    WriteHostFile(machine.SystemDrive() + "/fonts/a.ttf", "a");
    const std::string font = machine.SystemDrive() + "/fonts/a.ttf";
    const char* none[] = {"/usr/bin/glyvant-fonts"};
    const char* help[] = {"/usr/bin/glyvant-fonts", "--help"};
    const char* file[] = {"/usr/bin/glyvant-fonts", font.c_str()};
    EXPECT_EQ(platform::ReadTaskArguments(1, none, "USAGE", "VERSION", false).exitStatus, -1);
    EXPECT_EQ(platform::ReadTaskArguments(2, help, "USAGE", "VERSION", false).out, "USAGE");
    platform::TaskArguments got = platform::ReadTaskArguments(2, file, "USAGE", "VERSION", false);
    EXPECT_EQ(got.exitStatus, 2);
    EXPECT_EQ(got.err, "glyvant-fonts: takes no file or folder (see glyvant-fonts --help)\n");
    EXPECT_EQ(got.commandLine, "");
}

TEST(TaskArguments, TheOptionsBuildNoMachine) {
    TempMachine machine;
    for (const char* option : {"--help", "--version"}) {
        const char* argv[] = {"glyvant", option};
        EXPECT_EQ(platform::ReadTaskArguments(2, argv, "USAGE", "VERSION").exitStatus, 0);
    }
    EXPECT_FALSE(HostExists(machine.SystemDrive())) << "the system drive was made";
}

}  // namespace
