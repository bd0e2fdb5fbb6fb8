// The application benchmark: the real WinMain on the offscreen host, started
// in a folder of TrueType files and driven by steps inside its own loop.
//   start   main() entry to the end of the main window's first paint;
//   select  each file chosen in the list (LB_SETCURSEL and the LBN_SELCHANGE
//           the list would send) to the end of the sample pane's next paint:
//           the whole ShowFont path, median per font;
//   memory  VmHWM and VmRSS after 10, 100 and 1,000 selections (the folder is
//           gone through again when it holds fewer), and the slope per font;
//   direct  the same sample, word-wrapped and centred, drawn with FreeType
//           straight into a buffer per font; the ratio per font, median.
//
//   install with a second argument "install", each selected font is then
//           installed (the Install button's command), so memory is measured
//           over installs; the folder must hold fonts of as many names.
//
//   app_bench [SELECTIONS [install]]    run in the folder of fonts; default 1000
// With GLYVANT_BENCH_PICTURES=DIR the screen after each selection of the
// first pass is written to DIR/NNNN.png, to compare the pictures of two
// builds (those selections are then not timed against anything). With
// GLYVANT_BENCH_LIST=FILE the list's files are written to FILE, one host
// path a line, in the list's order.
#include <offscreen_driver.h>
#include <platform_ext.h>
#include <windows.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandIds.h"
#include "bench/DirectSample.h"
#include "graphics/SamplePane.h"
#include "app/Settings.h"
#include "graphics/PointSizeToHeight.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

using Clock = std::chrono::steady_clock;
using platform::offscreen::Step;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Text(HWND window) {
    char text[300] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

HWND MainWindow() {
    HWND w = GetActiveWindow();
    while (w != 0 && Text(w) != "Glyvant") w = GetWindow(w, GW_OWNER);
    return w;
}

// The child after the "Sample text:" label.
HWND SamplePaneWindow(HWND main) {
    for (HWND c = GetWindow(main, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT))
        if (Text(c) == "Sample text:") return GetWindow(c, GW_HWNDNEXT);
    return 0;
}

bool Painted(HWND window) {
    RECT update;
    return window != 0 && !GetUpdateRect(window, &update, FALSE);
}

struct Memory {
    size_t selections;
    long hwmKb, rssKb;
};

Memory ReadMemory(size_t selections) {
    Memory m{selections, 0, 0};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) m.hwmKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmRSS:", 0) == 0) m.rssKb = std::atol(line.c_str() + 6);
    }
    return m;
}

// What the run collected.
struct Run {
    Clock::time_point mainEntry;
    double startMs = -1;
    std::vector<std::string> hostPaths;  // the list's files, in list order
    std::vector<double> selectMs;        // per selection
    std::vector<double> directMs;        // per selection: the same font drawn directly
    std::vector<Memory> memory;
    int failures = 0;                    // message boxes closed
    int pixelHeight = 0;                 // the sample font's character height
    bool installing = false;             // each selected font installed too
};

Run run;

// Waits for the main window's first paint, then takes the list's files.
Step FirstPaint() {
    return [] {
        HWND main = MainWindow();
        if (main == 0 || !Painted(main) || !Painted(SamplePaneWindow(main))) return false;
        run.startMs = Ms(Clock::now() - run.mainEntry);
        run.memory.push_back(ReadMemory(0));
        HWND list = GetDlgItem(main, IdFileList);
        std::string source = Text(GetDlgItem(main, IdSourceEdit));
        if (!source.empty() && source.back() != '\\') source += '\\';
        LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char entry[300] = "";
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
            std::string host;
            run.hostPaths.push_back(platform::DosToHostPath(source + entry, host) ? host : "");
        }
        if (const char* listFile = std::getenv("GLYVANT_BENCH_LIST")) {
            std::ofstream out(listFile);
            for (const std::string& path : run.hostPaths) out << path << '\n';
        }
        // The default sample size: the benchmark's machine starts without settings.
        run.pixelHeight = -PointSizeToHeight(16, SamplePaneWindow(main));
        return true;
    };
}

// The sample of a selection's font drawn directly, timed; the FreeType
// library is the benchmark's own.
void TimeDirect(size_t selection) {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
    }();
    if (!library) return;
    static std::vector<unsigned char> buffer;
    const int width = SampleRect.right - SampleRect.left, height = SampleRect.bottom - SampleRect.top;
    const std::string& path = run.hostPaths[selection % run.hostPaths.size()];
    auto t0 = Clock::now();
    DrawDirect(library, path, DefaultSampleText, run.pixelHeight, width, height, buffer);
    if (run.directMs.size() <= selection) run.directMs.resize(selection + 1, 0);
    run.directMs[selection] = Ms(Clock::now() - t0);
}

// The screen after a selection of the first pass, when pictures are asked for.
void WritePicture(size_t selection) {
    static const char* folder = std::getenv("GLYVANT_BENCH_PICTURES");
    if (!folder || selection >= run.hostPaths.size()) return;
    char name[32];
    std::snprintf(name, sizeof name, "/%04zu.png", selection);
    platform::offscreen::WritePng(folder + std::string(name));
}

// Selects file after file and times each to the end of the pane's paint.
Step SelectEach(size_t selections, bool install) {
    struct State {
        size_t done = 0;
        bool waiting = false;
        bool installing = false;  // the install of the font shown is posted
        Clock::time_point t0;
    };
    auto state = std::make_shared<State>();
    return [state, selections, install] {
        HWND main = MainWindow();
        if (run.hostPaths.empty() || main == 0) return true;
        HWND active = GetActiveWindow();
        if (active != main) {  // "Could not display font": close it, count it
            ++run.failures;
            platform::offscreen::PressKey(VK_RETURN);
            return false;
        }
        HWND pane = SamplePaneWindow(main);
        // The install, posted like the selection so that its message box, if
        // any, runs its modal loop from the program's loop and is closed above.
        if (state->installing) {
            if (!Painted(pane)) return false;
            state->installing = false;
            size_t n = state->done;
            if (n == 10 || n == 100 || n == 1000 || n == selections) run.memory.push_back(ReadMemory(n));
            if (n == selections) return true;
        } else if (state->waiting) {
            if (!Painted(pane)) return false;
            run.selectMs.push_back(Ms(Clock::now() - state->t0));
            state->waiting = false;
            WritePicture(state->done);
            // Interleaved: the direct drawing of the same font follows the
            // even selections and precedes the odd ones, so that neither
            // side always finds the file the other has just read.
            if (state->done % 2 == 0) TimeDirect(state->done);
            size_t n = ++state->done;
            if (install) {
                PostMessage(main, WM_COMMAND, IdInstall, 0);
                state->installing = true;
                return false;
            }
            if (n == 10 || n == 100 || n == 1000 || n == selections) run.memory.push_back(ReadMemory(n));
            if (n == selections) return true;
        }
        HWND list = GetDlgItem(main, IdFileList);
        WPARAM index = state->done % run.hostPaths.size();
        if (state->done % 2 == 1) TimeDirect(state->done);
        state->t0 = Clock::now();
        SendMessage(list, LB_SETCURSEL, index, 0);
        // Posted, as the list's notification reaches the program from its
        // loop: a "Could not display font" box then runs its modal loop
        // there, and this step, run again inside it, closes the box.
        PostMessage(main, WM_COMMAND, IdFileList, WindowAndWordParam(list, LBN_SELCHANGE));
        state->waiting = true;
        return false;
    };
}

Step QuitProgram() {
    return [] {
        PostMessage(MainWindow(), WM_COMMAND, IdQuit, 0);
        return true;
    };
}

void Report(size_t selections) {
    size_t files = run.hostPaths.size();
    std::printf("fonts in the folder: %zu, selections: %zu, message boxes: %d\n", files,
                run.selectMs.size(), run.failures);
    std::printf("start: main() to the first painted main window: %.1f ms\n", run.startMs);

    const int width = SampleRect.right - SampleRect.left, height = SampleRect.bottom - SampleRect.top;
    std::vector<double> direct, ratios;
    size_t firstPass = std::min({files, run.selectMs.size(), run.directMs.size()});
    for (size_t i = 0; i < firstPass; ++i) {
        direct.push_back(run.directMs[i]);
        if (run.directMs[i] > 0) ratios.push_back(run.selectMs[i] / run.directMs[i]);
    }
    std::printf("select to painted sample, median per font: %.3f ms (all %zu selections: %.3f ms)\n",
                Median(std::vector<double>(run.selectMs.begin(), run.selectMs.begin() + firstPass)),
                run.selectMs.size(), Median(run.selectMs));
    if (!run.selectMs.empty()) std::printf("the first selection to its painted sample: %.3f ms\n", run.selectMs.front());
    std::printf("FreeType directly (%d px, %d x %d), median per font: %.3f ms\n", run.pixelHeight,
                width, height, Median(direct));
    std::printf("ratio ShowFont path / FreeType directly, median of per-font ratios: %.2f\n",
                Median(ratios));

    std::printf("memory:%10s %10s %10s\n", run.installing ? "installs" : "selections", "VmHWM kB", "VmRSS kB");
    for (const Memory& m : run.memory)
        std::printf("       %10zu %10ld %10ld\n", m.selections, m.hwmKb, m.rssKb);
    if (run.memory.size() >= 2) {
        const Memory& a = run.memory[run.memory.size() - 2];
        const Memory& b = run.memory.back();
        double per = double(b.rssKb - a.rssKb) * 1024 / double(b.selections - a.selections);
        std::printf("slope VmRSS %zu..%zu: %.1f bytes per font; VmRSS %zu / %zu: %.3f\n",
                    a.selections, b.selections, per, b.selections, run.memory.front().selections,
                    double(b.rssKb) / double(run.memory.front().rssKb));
    }
    // The figure: what the resident size still grows once the first 100
    // fonts have filled the caches.
    auto at = [](size_t n) {
        for (const Memory& m : run.memory)
            if (m.selections == n) return m.rssKb;
        return -1L;
    };
    if (at(100) > 0 && at(1000) > 0)
        std::printf("VmRSS growth from 100 to 1000 %s: %ld kB\n", run.installing ? "installs" : "selections",
                    at(1000) - at(100));
    (void)selections;
}

}  // namespace

int main(int argc, char** argv) {
    run.mainEntry = Clock::now();
    size_t selections = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000;
    if (selections == 0) selections = 1000;
    run.installing = argc > 2 && std::string(argv[2]) == "install";
    platform::offscreen::Use();
    platform::offscreen::Install({FirstPaint(), SelectEach(selections, run.installing), QuitProgram()}, 600000);
    static char commandLine[] = "";
    int result = WinMain(GetProgramInstance(), 0, commandLine, 1);
    if (!platform::offscreen::StepsDone() || platform::offscreen::TimedOut()) {
        std::fprintf(stderr, "app_bench: the steps did not finish\n");
        return 1;
    }
    Report(selections);
    return result;
}
