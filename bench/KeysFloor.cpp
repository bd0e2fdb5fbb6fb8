// The floor of a Down in run_keys.sh: the processor time a bare FreeType
// program takes to draw the sample of each font the run walked (DirectSample.h).
//   keys_floor [--pause MS] PIXELS WIDTH HEIGHT FILE...
// With --pause, the program sleeps MS milliseconds before each font, as a
// program waiting for the next key does (its caches and the processor's
// clock then start each font as a key's work starts). Prints "floor N.NNN ms per font (median of N)", then each font's time.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "bench/DirectSample.h"

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void Pause(int ms) {
    if (ms <= 0) return;
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    int pause = 0;
    if (argc > 2 && std::strcmp(argv[1], "--pause") == 0) {
        pause = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: keys_floor [--pause MS] PIXELS WIDTH HEIGHT FILE...\n");
        return 2;
    }
    const int pixels = std::atoi(argv[1]), width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return 1;
    std::vector<unsigned char> buffer;
    std::vector<double> ms;
    for (int i = 4; i < argc; ++i) {
        Pause(pause);
        double t0 = CpuMs();
        DrawDirect(library, argv[i], DefaultSampleText, pixels, width, height, buffer);
        ms.push_back(CpuMs() - t0);
    }
    FT_Done_FreeType(library);
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    size_t n = sorted.size();
    double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("floor %.3f ms per font (median of %zu)\n", median, n);
    for (size_t i = 0; i < ms.size(); ++i) std::printf("%.6f %s\n", ms[i], argv[i + 4]);
    return 0;
}
