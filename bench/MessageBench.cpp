// Message cost: SendMessage to a frame, through the platform's dispatch and
// QEVFRAMEPROC's registry lookup to the object's HandleMessage, against the
// same HandleMessage called directly as a virtual function (its message
// fields set first, as a direct caller must). Prints both costs per call and
// their ratio. Runs on the offscreen host; the window is never shown.
#include <offscreen_driver.h>

#include "framework/QevFrame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr UINT kProbe = WM_USER + 7;
constexpr int kRounds = 7;
constexpr long kCallsPerRound = 2000000;

// Answers the probe with a value that depends on the call, so that no call
// can be left out.
class EchoFrame : public QevFrame {
public:
    LRESULT HandleMessage() override {
        if (message == kProbe) return lParam + wParam;
        return QevFrame::HandleMessage();
    }
};

// Read through a volatile pointer, so the compiler cannot see which
// HandleMessage the direct loop calls and must make a real virtual call.
QevWindow* volatile directTarget = nullptr;
volatile LRESULT sink = 0;

double NsPerCall(void (*loop)(HWND, long), HWND window) {
    using namespace std::chrono;
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = steady_clock::now();
        loop(window, kCallsPerRound);
        const double ns = duration<double, std::nano>(steady_clock::now() - start).count();
        best = std::min(best, ns / kCallsPerRound);
    }
    return best;
}

void DirectCalls(HWND, long calls) {
    LRESULT sum = 0;
    for (long i = 0; i < calls; ++i) {
        QevWindow* w = directTarget;
        w->message = kProbe;
        w->wParam = 1;
        w->lParam = i;
        sum += w->HandleMessage();
    }
    sink = sum;
}

void SentMessages(HWND window, long calls) {
    LRESULT sum = 0;
    for (long i = 0; i < calls; ++i) sum += SendMessage(window, kProbe, 1, i);
    sink = sum;
}

}  // namespace

int main() {
    platform::offscreen::Use();
    EchoFrame frame;
    frame.text = "Glyvant";
    if (!frame.Create()) {
        std::fputs("message_bench: the frame could not be created\n", stderr);
        return 1;
    }
    directTarget = &frame;
    // Both paths must give the handler's answer.
    if (SendMessage(frame.GetHandle(), kProbe, 1, 41) != 42) {
        std::fputs("message_bench: the probe did not reach HandleMessage\n", stderr);
        return 1;
    }
    const double direct = NsPerCall(DirectCalls, frame.GetHandle());
    const double sent = NsPerCall(SentMessages, frame.GetHandle());
    std::printf("best of %d rounds of %ld calls:\n", kRounds, kCallsPerRound);
    std::printf("  direct virtual HandleMessage     %8.2f ns/call\n", direct);
    std::printf("  SendMessage through QEVFRAMEPROC %8.2f ns/call\n", sent);
    std::printf("  ratio                            %8.1fx\n", sent / direct);
    frame.Destroy();
    return 0;
}
