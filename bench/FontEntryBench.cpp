// The font entry benchmark: a Select + Release cycle of a font that is not
// installed (read the names, look up WIN.INI, make and add the preview
// resource, remove it and its file) against ReadFontNames alone, as a ratio;
// and the memory the platform holds per font added with AddFontResource.
//
//   fontentry_bench LIST [N]   LIST: one host path of a .ttf per line;
//                              N: fonts added for the memory figure (default 200)
#include "fonts/FontEntry.h"
#include "fonts/ReadFontNames.h"
#include "support/DosServices.h"

#include <platform_ext.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Passes = 5;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// DOS paths of the listed files that have a full name.
std::vector<std::string> LoadCorpus(const char* list) {
    std::vector<std::string> corpus;
    std::ifstream in(list);
    char name[256];
    for (std::string line; std::getline(in, line);) {
        std::string dos;
        if (line.empty() || !platform::HostToDosPath(line, dos, true)) continue;
        if (ReadFontNames(dos.c_str(), name, nullptr) != 0) corpus.push_back(dos);
    }
    return corpus;
}

// The fastest of Passes runs of one sweep over the corpus.
template <typename Sweep>
double Best(Sweep sweep) {
    double best = 1e30;
    for (int pass = 0; pass < Passes; ++pass) {
        auto start = Clock::now();
        sweep();
        best = std::min(best, Seconds(Clock::now() - start));
    }
    return best;
}

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void TimeCycle(const std::vector<std::string>& corpus) {
    char name[256];
    double namesOnly = Best([&] {
        for (const std::string& dos : corpus) ReadFontNames(dos.c_str(), name, nullptr);
    });
    FontEntry entry;
    size_t previews = 0;
    double cycle = Best([&] {
        previews = 0;
        for (const std::string& dos : corpus) {
            if (entry.Select(dos.c_str()) != nullptr && entry.PreviewLoaded()) ++previews;
            entry.Release();
        }
    });
    size_t n = corpus.size();
    std::printf("%-34s %12s %10s\n", "per file (best of 5 sweeps)", "microseconds", "ratio");
    std::printf("%-34s %12.1f %10s\n", "ReadFontNames", namesOnly / n * 1e6, "1.00");
    std::printf("%-34s %12.1f %10.2f\n", "FontEntry Select + Release", cycle / n * 1e6,
                cycle / namesOnly);
    std::printf("previews made and removed per sweep: %zu of %zu files\n\n", previews, n);
}

// Resources for the first count files, each under its own name in C:\TEMP
// (many corpus files share a base name).
std::vector<std::string> MakeResources(const std::vector<std::string>& corpus, size_t count) {
    std::vector<std::string> made;
    for (size_t i = 0; i < corpus.size() && made.size() < count; ++i) {
        char fot[48];
        std::snprintf(fot, sizeof fot, "C:\\TEMP\\B%05zu.FOT", made.size());
        DosDeleteFile(fot);
        if (CreateScalableFontResource(0, fot, corpus[i].c_str(), "")) made.push_back(fot);
    }
    return made;
}

void MeasureMemory(const std::vector<std::string>& corpus, size_t count) {
    std::vector<std::string> resources = MakeResources(corpus, count);
    AddFontResource("C:\\TEMP\\NONE.FOT");  // the font table starts before the baseline
    long before = ResidentBytes();
    size_t added = 0;
    for (const std::string& fot : resources) added += AddFontResource(fot.c_str()) > 0;
    long after = ResidentBytes();
    for (const std::string& fot : resources) {
        RemoveFontResource(fot.c_str());
        DosDeleteFile(fot.c_str());
    }
    std::printf("memory held per added font: %.0f bytes (RSS %ld -> %ld over %zu fonts)\n",
                added ? double(after - before) / added : 0.0, before, after, added);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fontentry_bench LIST [N]\n");
        return 2;
    }
    size_t count = argc > 2 ? size_t(std::strtoul(argv[2], nullptr, 10)) : 200;
    std::vector<std::string> corpus = LoadCorpus(argv[1]);
    if (corpus.empty()) {
        std::fprintf(stderr, "no readable fonts in %s\n", argv[1]);
        return 1;
    }
    std::printf("corpus: %zu fonts with a full name\n\n", corpus.size());
    TimeCycle(corpus);
    MeasureMemory(corpus, count);
    return 0;
}
