// Start: from exec of the frame program to its first frame on the screen,
// taken as the moment its first WM_PAINT has been handled (the program
// prints the steady clock then; the sdl host presents at the next idle
// moment). The program is started through the shell, so the time includes
// a shell start, measured alone (/bin/true) for comparison. One warm-up
// run, then median, best and worst of the runs.
//   start_bench FRAME_PROGRAM SCRATCH_FILE [RUNS]
// The host comes from the environment (GLYVANT_HOST, DISPLAY).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A run that has not painted by then has hung; timeout(1) ends it.
const char kTimeout[] = "timeout 30 ";

long long NowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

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

struct Summary {
    double median, best, worst;
};

Summary Summarize(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fputs("usage: start_bench FRAME_PROGRAM SCRATCH_FILE [RUNS]\n", stderr);
        return 2;
    }
    const std::string program = argv[1], scratch = argv[2];
    const int runs = argc == 4 ? std::atoi(argv[3]) : 10;
    if (runs < 1 || runs > 1000) {
        std::fputs("start_bench: RUNS must be 1 to 1000\n", stderr);
        return 2;
    }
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
