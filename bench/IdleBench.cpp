// The frame program of the window benchmarks: one frame with a line of text,
// opened and run by the framework's polling loop until it is closed.
// bench/run_window.sh samples its processor time while it idles (the idle
// figure) and start_bench times it from exec to its first paint.
//   GLYVANT_BENCH_MARK=1     prints "painted <ns>" (steady clock) once the
//                            first WM_PAINT has been handled;
//   GLYVANT_BENCH_MARK=quit  prints the same and then closes the frame, so
//                            the program ends with exit code 0;
//   GLYVANT_BENCH_CARET=1    puts a focused edit field in the frame, so the
//                            caret blinks while the frame idles.
#include <windows.h>

#include "framework/QevFrame.h"
#include "graphics/QevPaintDC.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kLine[] = "Idle: nothing happens here until Alt+F4.";

enum class Mark { None, Print, PrintAndQuit };

Mark MarkFromEnvironment() {
    const char* v = std::getenv("GLYVANT_BENCH_MARK");
    if (!v || !*v) return Mark::None;
    return std::strcmp(v, "quit") == 0 ? Mark::PrintAndQuit : Mark::Print;
}

class IdleFrame : public QevFrame {
public:
    LRESULT HandleMessage() override {
        if (message != WM_PAINT) return QevFrame::HandleMessage();
        Paint();
        if (!painted_) FirstPaintDone();
        return 0;
    }

private:
    void Paint() {
        QevPaintDC dc;
        dc.Begin(handle, nullptr);
        TextOut(dc.GetHandle(), 12, 12, kLine, static_cast<int>(std::strlen(kLine)));
    }

    void FirstPaintDone() {
        painted_ = true;
        const Mark mark = MarkFromEnvironment();
        if (mark == Mark::None) return;
        using namespace std::chrono;
        const long long ns =
            duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
        std::printf("painted %lld\n", ns);
        std::fflush(stdout);
        // The ordinary close path: WM_CLOSE, DestroyWindow, the last frame's quit.
        if (mark == Mark::PrintAndQuit) PostMessage(handle, WM_CLOSE, 0, 0);
    }

    bool painted_ = false;
};

bool CaretAsked() {
    const char* v = std::getenv("GLYVANT_BENCH_CARET");
    return v && *v && std::strcmp(v, "0") != 0;
}

// An edit field under the line of text, with the focus: its caret blinks.
void AddFocusedEdit(HWND frame) {
    HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 12, 40, 200, 24,
                             frame, static_cast<HMENU>(100), 0, nullptr);
    if (edit) SetFocus(edit);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    IdleFrame frame;
    frame.text = "Glyvant";
    frame.SetPosition(40, 30);
    frame.SetSize(400, 260);
    if (!frame.Open()) {
        std::fputs("idle_bench: the frame could not be created\n", stderr);
        return 1;
    }
    if (CaretAsked()) AddFocusedEdit(frame.GetHandle());
    return static_cast<int>(frame.Run());
}
