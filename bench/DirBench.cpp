// The listing benchmark: a folder of symbolic links to the corpus' files
// against a folder of hard links to the same files, listed through the DOS
// view as the program's file list lists them (LB_RESETCONTENT, then LB_DIR
// with "*.ttf" into a list box on the offscreen host). Two drives: Z:, the
// host's root, where every link's target is inside the drive, and D:, mapped
// at the scratch folder, whose links lead to files inside it and so must be
// checked against the drive's folder. Each folder is listed afresh (a change
// in it makes the DOS view read it again) and again (its listing kept);
// medians of interleaved runs, links as a ratio to hard links.
//
//   dir_bench LIST SCRATCH   LIST: one host path of a .ttf per line;
//                            SCRATCH: a folder to make, on the corpus' file system
#include <offscreen_driver.h>
#include <platform_ext.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Runs = 15;
constexpr double Target = 2.0;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The folders: files/ and hard/ hold hard links to the corpus files, links/
// symbolic links to them where they lie, inside/ symbolic links to files/.
struct Scratch {
    std::string root, hard, links, inside;
    size_t count = 0;
};

bool MakeFolders(const std::vector<std::string>& corpus, const std::string& root, Scratch& s) {
    s.root = root;
    s.hard = root + "/hard";
    s.links = root + "/links";
    s.inside = root + "/inside";
    std::string files = root + "/files";
    for (const std::string& dir : {root, files, s.hard, s.links, s.inside})
        if (mkdir(dir.c_str(), 0755) != 0) {
            std::perror(dir.c_str());
            return false;
        }
    std::set<std::string> names;
    for (const std::string& file : corpus) {
        std::string name = BaseName(file);
        if (!names.insert(name).second) continue;  // the same name in two packages
        if (link(file.c_str(), (files + "/" + name).c_str()) != 0 ||
            link(file.c_str(), (s.hard + "/" + name).c_str()) != 0 ||
            symlink(file.c_str(), (s.links + "/" + name).c_str()) != 0 ||
            symlink((files + "/" + name).c_str(), (s.inside + "/" + name).c_str()) != 0) {
            std::perror(name.c_str());
            return false;
        }
    }
    s.count = names.size();
    return true;
}

// A change in the folder: the DOS view reads it again on its next listing.
void Touch(const std::string& folder) {
    std::string probe = folder + "/.probe";
    close(open(probe.c_str(), O_WRONLY | O_CREAT, 0644));
    unlink(probe.c_str());
}

struct Lister {
    HWND list = 0;

    // Milliseconds for one listing, as the file list makes it; the entries in count.
    double List(const std::string& dosFolder, LRESULT& count) {
        std::string pattern = dosFolder + "\\*.ttf";
        auto start = Clock::now();
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>(pattern.c_str()));
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        count = SendMessage(list, LB_GETCOUNT, 0, 0);
        return ms;
    }
};

struct Figures {
    double hard = 0, links = 0;
    LRESULT hardCount = 0, linksCount = 0;
};

// Interleaved runs of both folders; fresh: each listing after a change in its folder.
Figures Measure(Lister& lister, const std::string& hardHost, const std::string& hardDos,
                const std::string& linksHost, const std::string& linksDos, bool fresh) {
    std::vector<double> hard, links;
    Figures f;
    lister.List(hardDos, f.hardCount);  // warm: both listings read once
    lister.List(linksDos, f.linksCount);
    for (int run = 0; run < Runs; ++run) {
        if (fresh) Touch(hardHost);
        hard.push_back(lister.List(hardDos, f.hardCount));
        if (fresh) Touch(linksHost);
        links.push_back(lister.List(linksDos, f.linksCount));
    }
    f.hard = Median(hard);
    f.links = Median(links);
    return f;
}

void Row(const char* what, const Figures& f) {
    double ratio = f.links / f.hard;
    std::printf("  %-34s %8.2f ms %8.2f ms %7.2fx  %s", what, f.hard, f.links, ratio,
                ratio <= Target ? "<= 2x: met" : "<= 2x: MISSED");
    if (f.hardCount != f.linksCount) std::printf("  (listed %ld and %ld entries)", long(f.hardCount), long(f.linksCount));
    std::printf("\n");
}

std::string DosOf(const std::string& host) {
    std::string dos;
    if (!platform::HostToDosPath(host, dos, false)) std::fprintf(stderr, "no DOS path: %s\n", host.c_str());
    return dos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dir_bench LIST SCRATCH\n");
        return 2;
    }
    std::vector<std::string> corpus;
    std::ifstream in(argv[1]);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) corpus.push_back(line);
    Scratch s;
    if (!MakeFolders(corpus, argv[2], s)) return 1;

    platform::offscreen::Use();
    SetErrorMode(SEM_FAILCRITICALERRORS);
    Lister lister;
    lister.list = CreateWindow("LISTBOX", "", WS_POPUP | WS_VSCROLL | LBS_NOTIFY, 0, 0, 200, 300, 0, 0, 0, nullptr);
    if (!lister.list) return 1;

    std::printf("listing %zu files through LB_DIR, median of %d runs: hard links, symbolic links\n", s.count, Runs);
    // Z:, the host's root: the folders' DOS paths before D: is mapped over them.
    std::string hardZ = DosOf(s.hard), linksZ = DosOf(s.links);
    Row("Z: (host root), read afresh", Measure(lister, s.hard, hardZ, s.links, linksZ, true));
    Row("Z: (host root), listing kept", Measure(lister, s.hard, hardZ, s.links, linksZ, false));

    // D: at the scratch folder: links to its own files/, checked against it.
    setenv("GLYVANT_DRIVE_D", s.root.c_str(), 1);
    platform::ResetMachine();
    std::string hardD = DosOf(s.hard), insideD = DosOf(s.inside);
    Row("D: (links inside it), read afresh", Measure(lister, s.hard, hardD, s.inside, insideD, true));
    Row("D: (links inside it), listing kept", Measure(lister, s.hard, hardD, s.inside, insideD, false));
    DestroyWindow(lister.list);
    return 0;
}
