// Start: from exec of a program to its first frame on the screen. One warm-up
// run, then median, best and worst of the runs. Two ways to see the frame:
//
//   start_bench FRAME_PROGRAM SCRATCH_FILE [RUNS]
//     The frame program (idle_bench) prints "painted NS" (steady clock) when
//     its first WM_PAINT has been handled and quits (GLYVANT_BENCH_MARK=quit;
//     the sdl host presents at the next idle moment). It is started through
//     the shell, so the time includes a shell start, measured alone
//     (/bin/true) for comparison.
//
//   start_bench --present PROGRAM SCRATCH_FILE RUNS LABEL FOLDER HOME [LABEL FOLDER HOME]...
//     Any program on the sdl host, unchanged: the host writes "presented NS"
//     to GLYVANT_MARK_PRESENT once its first present has completed. Each
//     configuration runs PROGRAM in FOLDER with XDG_DATA_HOME=HOME; after a
//     warm-up run of each, the configurations take turns, RUNS rounds. The
//     program is spawned directly (no shell) and ended with SIGTERM once the
//     mark is there; a process that only starts and exits (/bin/true) is
//     timed beside it, the floor of any start. A HOME written "fresh:PATH"
//     is removed before each of that configuration's runs, so every run is
//     a user's first start there (no stored aliases, no listing snapshots).
//
// The host comes from the environment (GLYVANT_HOST, DISPLAY).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A run that has not shown its frame by then has hung.
const char kTimeout[] = "timeout 30 ";
constexpr long long kTimeoutNs = 30'000'000'000LL;

long long NowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Summary {
    double median, best, worst;
};

Summary Summarize(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

int RunsFrom(const char* text) {
    const int runs = std::atoi(text);
    if (runs < 1 || runs > 1000) {
        std::fputs("start_bench: RUNS must be 1 to 1000\n", stderr);
        std::exit(2);
    }
    return runs;
}

// ---- The frame program's paint mark, through the shell ----------------------

// Milliseconds from the shell's start to the program's mark; negative when
// the run failed (message printed).
double TimedStart(const std::string& program, const std::string& scratch) {
    std::remove(scratch.c_str());
    const std::string command =
        "GLYVANT_BENCH_MARK=quit exec " + std::string(kTimeout) + Quoted(program) + " >" + Quoted(scratch);
    const long long start = NowNs();
    const int status = std::system(command.c_str());
    std::ifstream in(scratch);
    std::string word;
    long long painted = 0;
    if (status != 0 || !(in >> word >> painted) || word != "painted") {
        std::fprintf(stderr, "start_bench: %s ended with status %d and no paint mark\n",
                     program.c_str(), status);
        return -1;
    }
    return static_cast<double>(painted - start) / 1e6;
}

double ShellAlone() {
    const std::string command = "exec " + std::string(kTimeout) + "/bin/true";
    const long long start = NowNs();
    if (std::system(command.c_str()) != 0) return -1;
    return static_cast<double>(NowNs() - start) / 1e6;
}

int PaintMark(const std::string& program, const std::string& scratch, int runs) {
    if (TimedStart(program, scratch) < 0) return 1;  // warm-up: page cache, fonts
    std::vector<double> starts, shells;
    for (int i = 0; i < runs; ++i) {
        const double ms = TimedStart(program, scratch);
        if (ms < 0) return 1;
        starts.push_back(ms);
        shells.push_back(ShellAlone());
    }
    const Summary s = Summarize(starts), sh = Summarize(shells);
    std::printf("    exec to first paint   %7.1f ms median  (best %.1f, worst %.1f; %d runs)\n",
                s.median, s.best, s.worst, runs);
    std::printf("    of which shell start  %7.1f ms median  (the same start of /bin/true)\n", sh.median);
    std::remove(scratch.c_str());
    return 0;
}

// ---- Any program's present mark, spawned directly ---------------------------

struct Configuration {
    std::string label, folder, home;
    std::vector<double> ms;
    bool fresh = false;  // the home removed before each run
};

Configuration ConfigurationOf(const char* label, const char* folder, const char* home) {
    constexpr std::string_view kFresh = "fresh:";
    Configuration c{label, folder, home, {}};
    if (c.home.compare(0, kFresh.size(), kFresh) == 0) {
        c.home.erase(0, kFresh.size());
        c.fresh = true;
    }
    return c;
}

void Pause(long ns) {
    timespec t{0, ns};
    nanosleep(&t, nullptr);
}

// The environment with the mark's file and the configuration's home set.
std::vector<std::string> EnvironmentFor(const Configuration& c, const std::string& scratch) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0 && std::strncmp(*e, "GLYVANT_MARK_PRESENT=", 21) != 0)
            env.push_back(*e);
    env.push_back("XDG_DATA_HOME=" + c.home);
    env.push_back("GLYVANT_MARK_PRESENT=" + scratch);
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// The time in the mark once its whole line is there; 0 while it is not.
long long ReadMark(const std::string& scratch) {
    std::ifstream in(scratch);
    std::string line;
    if (!std::getline(in, line) || in.eof()) return 0;  // no newline yet
    std::istringstream words(line);
    std::string word;
    long long ns = 0;
    return words >> word >> ns && word == "presented" ? ns : 0;
}

// Ends the program and collects it; SIGKILL when it does not go within 5 s.
void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    const long long until = NowNs() + 5'000'000'000LL;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (NowNs() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        Pause(1'000'000);
    }
}

// Spawns argv in folder with env; -1 with a message when it could not.
pid_t Spawn(char* const* argv, char* const* env, const std::string& folder, bool quiet) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv, env);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "start_bench: cannot start %s: %s\n", argv[0], std::strerror(error));
        return -1;
    }
    return pid;
}

// Milliseconds from the spawn to the present mark; negative when the run
// failed (message printed).
double TimedPresent(const std::string& program, const std::string& scratch, const Configuration& c) {
    std::remove(scratch.c_str());
    if (c.fresh) {
        std::error_code ignored;
        std::filesystem::remove_all(c.home, ignored);
    }
    std::vector<std::string> envStrings = EnvironmentFor(c, scratch);
    std::vector<char*> env = Pointers(envStrings);
    std::string programCopy = program;
    char* argv[] = {programCopy.data(), nullptr};
    const long long start = NowNs();
    const pid_t pid = Spawn(argv, env.data(), c.folder, true);
    if (pid < 0) return -1;
    long long presented = 0;
    while ((presented = ReadMark(scratch)) == 0) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "start_bench: %s (%s) ended with status %d before its first present\n",
                         program.c_str(), c.label.c_str(), status);
            return -1;
        }
        if (NowNs() - start > kTimeoutNs) {
            std::fprintf(stderr, "start_bench: %s (%s) did not present within 30 s\n", program.c_str(),
                         c.label.c_str());
            Stop(pid);
            return -1;
        }
        Pause(500'000);
    }
    Stop(pid);
    return static_cast<double>(presented - start) / 1e6;
}

double TrueAlone() {
    std::string program = "/bin/true";
    char* argv[] = {program.data(), nullptr};
    const long long start = NowNs();
    const pid_t pid = Spawn(argv, environ, "", false);
    if (pid < 0) return -1;
    waitpid(pid, nullptr, 0);
    return static_cast<double>(NowNs() - start) / 1e6;
}

void PrintRuns(const Configuration& c) {
    const Summary s = Summarize(c.ms);
    std::printf("    %-28s median %6.1f ms  (best %.1f, worst %.1f; %zu runs)\n", c.label.c_str(), s.median,
                s.best, s.worst, c.ms.size());
    std::printf("    %-28s", "");
    for (double ms : c.ms) std::printf(" %.1f", ms);
    std::printf("\n");
}

int PresentMarks(const std::string& program, const std::string& scratch, int runs,
                 std::vector<Configuration> configurations) {
    for (const Configuration& c : configurations)  // warm-up: page cache, the DOS view's stores
        if (TimedPresent(program, scratch, c) < 0) return 1;
    std::vector<double> floor;
    for (int i = 0; i < runs; ++i) {
        for (Configuration& c : configurations) {
            const double ms = TimedPresent(program, scratch, c);
            if (ms < 0) return 1;
            c.ms.push_back(ms);
        }
        floor.push_back(TrueAlone());
    }
    std::printf("    exec to the end of the first present:\n");
    for (const Configuration& c : configurations) PrintRuns(c);
    std::printf("    %-28s median %6.1f ms  (spawn to exit of /bin/true)\n", "a process alone",
                Summarize(floor).median);
    std::remove(scratch.c_str());
    return 0;
}

// Makes FOLDER hold COPIES hard links to each file of the list read from
// standard input (one path a line), named STEM-N.ttf: a folder of tens of
// thousands of fonts made in one process, not one ln a link.
int MakeLinks(const std::string& folder, int copies) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int made = 0;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        std::string stem = std::filesystem::path(line).stem().string();
        for (int n = 1; n <= copies; ++n) {
            std::filesystem::path link = std::filesystem::path(folder) / (stem + "-" + std::to_string(n) + ".ttf");
            std::filesystem::remove(link, error);
            std::filesystem::create_hard_link(line, link, error);
            if (!error) ++made;
        }
    }
    std::printf("%d links made\n", made);
    return made > 0 ? 0 : 1;
}

int Usage() {
    std::fputs(
        "usage: start_bench FRAME_PROGRAM SCRATCH_FILE [RUNS]\n"
        "       start_bench --present PROGRAM SCRATCH_FILE RUNS LABEL FOLDER [fresh:]HOME...\n"
        "       start_bench --links FOLDER COPIES <LIST_OF_FILES\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--links") == 0) return MakeLinks(argv[2], std::atoi(argv[3]));
    if (argc >= 2 && std::strcmp(argv[1], "--present") == 0) {
        if (argc < 8 || (argc - 5) % 3 != 0) return Usage();
        std::vector<Configuration> configurations;
        for (int i = 5; i < argc; i += 3) configurations.push_back(ConfigurationOf(argv[i], argv[i + 1], argv[i + 2]));
        // The program runs in other folders: its path must not depend on this one.
        char* program = realpath(argv[2], nullptr);
        if (!program) {
            std::fprintf(stderr, "start_bench: %s: %s\n", argv[2], std::strerror(errno));
            return 1;
        }
        const int status = PresentMarks(program, argv[3], RunsFrom(argv[4]), configurations);
        std::free(program);
        return status;
    }
    if (argc < 3 || argc > 4) return Usage();
    return PaintMark(argv[1], argv[2], argc == 4 ? RunsFrom(argv[3]) : 10);
}
