// The name benchmark: ReadFontNames against the pread floor and against
// FreeType over a corpus of real TrueType files, the whole fontnames process
// against the floor process (the median of interleaved runs, outputs
// compared byte for byte), and the agreement of the names with FreeType's.
//
//   name_bench LIST [TOOL FLOOR_TOOL]   LIST: one host path of a .ttf per line
//   name_bench --once FILE WARM         one call of each reader on FILE, after a
//                                       warm-up on WARM, between marker calls
//                                       that bench/run.sh finds in an strace log
#include "bench/FloorReader.h"
#include "fonts/ReadFontNames.h"

#include "dos/AliasStore.h"

#include <platform_ext.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Passes = 5;
constexpr int ProcessRuns = 21;
constexpr int AfreshRuns = 7;

struct Corpus {
    std::vector<std::string> host, dos;
};

std::string ViaReadFontNames(const std::string& dos) {
    char name[256];
    ReadFontNames(dos.c_str(), name, nullptr);
    return name;
}

// The name the reader should give, from FreeType: the last record for
// platform 3, language 0x0409, name ID 4, each code unit's low byte, cut at
// 128 units (the reader's working buffer) and at the first NUL.
struct FreeTypeName {
    bool found = false;
    bool cut = false;
    std::string name;
};

FreeTypeName ViaFreeType(FT_Library lib, const std::string& host) {
    FreeTypeName out;
    FT_Face face;
    if (FT_New_Face(lib, host.c_str(), 0, &face) != 0) return out;
    FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName n;
        if (FT_Get_Sfnt_Name(face, i, &n) != 0) continue;
        if (n.platform_id != 3 || n.language_id != 0x0409 || n.name_id != 4) continue;
        out.found = true;
        out.cut = n.string_len > 256;
        out.name.clear();
        for (FT_UInt k = 0; k + 1 < std::min<FT_UInt>(n.string_len, 256); k += 2) {
            if (n.string[k + 1] == 0) break;
            out.name += char(n.string[k + 1]);
        }
    }
    FT_Done_Face(face);
    return out;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The fastest of several passes over the corpus, in seconds.
double BestPass(size_t files, const std::function<void(size_t)>& readOne) {
    double best = 1e9;
    for (int pass = 0; pass < Passes; ++pass) {
        auto start = Clock::now();
        for (size_t i = 0; i < files; ++i) readOne(i);
        best = std::min(best, Seconds(Clock::now() - start));
    }
    return best;
}

// One run of a program over the corpus, its output to `outPath`: wall time
// from spawn to exit, and the processor time it used (user and system).
struct ProcessRun {
    double wall = 0, cpu = 0;
};

ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& files, const std::string& outPath) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& f : files) argv.push_back(const_cast<char*>(f.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    auto start = Clock::now();
    pid_t pid;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        wait4(pid, &status, 0, &usage);
    run.wall = Seconds(Clock::now() - start);
    auto time = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    run.cpu = time(usage.ru_utime) + time(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// What the DOS view keeps of each folder's listing, as if every folder had
// changed since: the snapshots beside the stored aliases removed, and the
// stores that hold a folder's listing with its aliases ("GVDOSNM3") written
// again with the aliases alone.
void RemoveSnapshots(const std::string& store) {
    DIR* dir = opendir(store.c_str());
    if (!dir) return;
    std::vector<std::string> withListing;
    while (const dirent* entry = readdir(dir)) {
        std::string file = store + "/" + entry->d_name;
        if (entry->d_name[0] == 'L') {
            unlink(file.c_str());
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::string head(9, '\0');
        if (in.read(&head[0], 9) && head == std::string("GVDOSNM3", 9)) withListing.push_back(file);
    }
    closedir(dir);
    for (const std::string& file : withListing) {
        std::ifstream in(file, std::ios::binary);
        std::string folder;
        std::getline(in, folder, '\0');  // the magic
        std::getline(in, folder, '\0');
        platform::dos::StoredAliases stored;
        platform::dos::LoadAliases(store, folder, stored);
        unlink(file.c_str());
        platform::dos::SaveAliases(store, folder, stored.aliases);
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Row(const char* what, double seconds, size_t files, double floorSeconds, const char* target) {
    std::printf("%-34s %10.2f us/file %8.2fx  %s\n", what, seconds / files * 1e6,
                seconds / floorSeconds, target);
}

int Once(const char* file, const char* warm) {
    FT_Library lib;
    FT_Init_FreeType(&lib);
    std::string dos, warmDos;
    platform::HostToDosPath(warm, warmDos, true);
    platform::HostToDosPath(file, dos, true);
    ViaReadFontNames(warmDos);
    floorreader::ReadFullName(warm);
    ViaFreeType(lib, warm);
    // Markers: run.sh counts the system calls between each begin and end.
    access("/@bench-begin-floor", F_OK);
    floorreader::ReadFullName(file);
    access("/@bench-end", F_OK);
    access("/@bench-begin-ReadFontNames", F_OK);
    platform::TraceStart();
    ViaReadFontNames(dos);
    platform::TraceStop();
    access("/@bench-end", F_OK);
    access("/@bench-begin-FreeType", F_OK);
    ViaFreeType(lib, file);
    access("/@bench-end", F_OK);
    // As fontnames reads: folder listings kept, nothing watched.
    platform::ResetMachine();
    platform::KeepFolderListings();
    platform::HostToDosPath(warm, warmDos, true);
    platform::HostToDosPath(file, dos, true);
    ViaReadFontNames(warmDos);
    access("/@bench-begin-ReadFontNames-kept", F_OK);
    ViaReadFontNames(dos);
    access("/@bench-end", F_OK);
    std::map<std::string, int> calls;
    for (const platform::TraceEntry& e : platform::Trace()) ++calls[e.call];
    std::printf("platform calls of ReadFontNames on %s:", file);
    for (const auto& [name, count] : calls) std::printf(" %s %d", name.c_str(), count);
    std::printf("\n");
    FT_Done_FreeType(lib);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0) return Once(argv[2], argv[3]);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: name_bench LIST [TOOL FLOOR_TOOL] | --once FILE WARM\n");
        return 2;
    }
    Corpus corpus;
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);) {
        if (line.empty()) continue;
        std::string dos;
        if (!platform::HostToDosPath(line, dos, true)) {
            std::printf("no DOS path: %s\n", line.c_str());
            continue;
        }
        corpus.host.push_back(line);
        corpus.dos.push_back(dos);
    }
    const size_t n = corpus.host.size();
    if (n == 0) return 1;
    FT_Library lib;
    FT_Init_FreeType(&lib);

    // Warm the page cache and the DOS view's folders once for every reader.
    for (size_t i = 0; i < n; ++i) {
        floorreader::ReadFullName(corpus.host[i].c_str());
        ViaReadFontNames(corpus.dos[i]);
        ViaFreeType(lib, corpus.host[i]);
    }
    double floorTime = BestPass(n, [&](size_t i) { floorreader::ReadFullName(corpus.host[i].c_str()); });
    double readerTime = BestPass(n, [&](size_t i) { ViaReadFontNames(corpus.dos[i]); });
    double freeTypeTime = BestPass(n, [&](size_t i) { ViaFreeType(lib, corpus.host[i]); });
    double pathTime = BestPass(n, [&](size_t i) {
        std::string dos;
        platform::HostToDosPath(corpus.host[i], dos, true);
    });

    std::printf("corpus: %zu files, best of %d passes\n\n", n, Passes);
    std::printf("%-34s %18s %9s  %s\n", "reader", "time", "vs floor", "target");
    Row("floor (open, pread, close)", floorTime, n, floorTime, "");
    Row("ReadFontNames", readerTime, n, floorTime, readerTime <= 1.5 * floorTime ? "<= 1.5x: met" : "<= 1.5x: MISSED");
    Row("FreeType New_Face + Get_Sfnt_Name", freeTypeTime, n, floorTime,
        readerTime < freeTypeTime ? "ReadFontNames faster: met" : "ReadFontNames faster: MISSED");
    Row("HostToDosPath (tool's share)", pathTime, n, floorTime, "");

    if (argc == 4) {
        // Whole processes, the floor and the tool in turn so that both meet
        // the same machine; the median of the runs.
        std::string toolOut = std::string(argv[1]) + ".tool.out", floorOut = std::string(argv[1]) + ".floor.out";
        std::vector<double> floorWall, toolWall, floorCpu, toolCpu;
        // Warm-up: the tool's stores made afresh, as this build makes them
        // on a first run, so that the runs below find them as a second run does.
        const char* home = std::getenv("XDG_DATA_HOME");
        if (home) std::system(("rm -rf '" + std::string(home) + "/glyvant/dosnames'").c_str());
        RunProcess(argv[3], corpus.host, floorOut);
        RunProcess(argv[2], corpus.host, toolOut);
        for (int run = 0; run < ProcessRuns; ++run) {
            ProcessRun f = RunProcess(argv[3], corpus.host, floorOut);
            ProcessRun t = RunProcess(argv[2], corpus.host, toolOut);
            floorWall.push_back(f.wall);
            floorCpu.push_back(f.cpu);
            toolWall.push_back(t.wall);
            toolCpu.push_back(t.cpu);
        }
        // After the folders changed: their snapshots gone, each run reads
        // and names them again (and keeps them anew).
        // Each beside a run of the floor; and a user's first run: the whole
        // data folder gone (no drive, no aliases, no snapshots).
        std::vector<double> afreshWall, afreshCpu, afreshFloor, firstWall, firstFloor;
        const char* data = std::getenv("XDG_DATA_HOME");
        std::string store = std::string(data ? data : "") + "/glyvant/dosnames";
        for (int run = 0; data && run < AfreshRuns; ++run) {
            afreshFloor.push_back(RunProcess(argv[3], corpus.host, floorOut).wall);
            RemoveSnapshots(store);
            ProcessRun t = RunProcess(argv[2], corpus.host, toolOut);
            afreshWall.push_back(t.wall);
            afreshCpu.push_back(t.cpu);
        }
        std::string first = std::string(data ? data : "") + "/first-run";
        for (int run = 0; data && run < AfreshRuns; ++run) {
            std::system(("rm -rf '" + first + "'").c_str());
            firstFloor.push_back(RunProcess(argv[3], corpus.host, floorOut).wall);
            setenv("XDG_DATA_HOME", first.c_str(), 1);
            firstWall.push_back(RunProcess(argv[2], corpus.host, toolOut).wall);
            setenv("XDG_DATA_HOME", data, 1);
        }
        double fw = Median(floorWall), tw = Median(toolWall), fc = Median(floorCpu), tc = Median(toolCpu);
        std::printf("\nwhole processes over the corpus, median of %d interleaved runs:\n", ProcessRuns);
        std::printf("%-34s %10s %10s\n", "", "wall", "processor");
        std::printf("%-34s %7.2f ms %7.2f ms\n", "fontnames_floor (open, 2 preads)", fw * 1e3, fc * 1e3);
        std::printf("%-34s %7.2f ms %7.2f ms\n", "fontnames", tw * 1e3, tc * 1e3);
        std::printf("%-34s %9.2fx %9.2fx  %s\n", "fontnames vs floor", tw / fw, tc / fc,
                    tw <= 1.2 * fw ? "<= 1.2x: met" : "<= 1.2x: MISSED");
        if (!afreshWall.empty()) {
            double aw = Median(afreshWall), ac = Median(afreshCpu), af = Median(afreshFloor);
            std::printf("%-34s %7.2f ms %7.2f ms  %.2fx  (median of %d beside the floor; no target)\n",
                        "fontnames, folders read afresh", aw * 1e3, ac * 1e3, aw / af, AfreshRuns);
            double rw = Median(firstWall), rf = Median(firstFloor);
            std::printf("%-34s %7.2f ms %7.2f ms  %.2fx  %s\n", "fontnames, first run", rw * 1e3, rf * 1e3,
                        rw / rf, rw <= 1.3 * rf ? "<= 1.3x: met" : "<= 1.3x: MISSED");
        }
        std::printf("%-34s %s\n", "outputs identical", Slurp(toolOut) == Slurp(floorOut) ? "yes" : "NO");
    }

    size_t agree = 0;
    std::printf("\nagreement with FreeType (platform 3, language 0x0409, name ID 4, low bytes):\n");
    for (size_t i = 0; i < n; ++i) {
        std::string ours = ViaReadFontNames(corpus.dos[i]);
        FreeTypeName theirs = ViaFreeType(lib, corpus.host[i]);
        if (ours == theirs.name) {
            ++agree;
            continue;
        }
        const char* why = !theirs.found ? "FreeType has no such record"
                          : theirs.cut  ? "name longer than 128 characters"
                                        : "different record or string";
        std::printf("  DIFFERS %s: ours \"%s\", FreeType \"%s\" (%s)\n", corpus.host[i].c_str(),
                    ours.c_str(), theirs.name.c_str(), why);
    }
    std::printf("  %zu of %zu files agree\n", agree, n);
    FT_Done_FreeType(lib);
    return 0;
}
