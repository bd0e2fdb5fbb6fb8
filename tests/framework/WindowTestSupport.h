// Shared by the window tests: the offscreen host, a watchdog for message
// loops, an object that records the messages it is given, a plain window
// class that keeps the system's procedure (as standard controls do), and
// readers of the platform's call trace.
#ifndef GLYVANT_TESTS_FRAMEWORK_WINDOW_TEST_SUPPORT_H
#define GLYVANT_TESTS_FRAMEWORK_WINDOW_TEST_SUPPORT_H

#include "framework/QevFrame.h"
#include "framework/QevWindow.h"
#include "framework/QevWindowRegistry.h"
#include "tests/helpers/TracedCalls.h"

#include <platform_ext.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wintest {

// Windows are shown on the in-memory screen. Set before main, before any
// window can be shown.
inline const bool offscreenHost = (setenv("GLYVANT_HOST", "offscreen", 1), true);

// Ends the process when a loop runs longer than its time; a hang fails.
class Watchdog {
public:
    explicit Watchdog(int seconds) : thread_([this, seconds] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
            std::fprintf(stderr, "message loop did not end within %d s\n", seconds);
            std::_Exit(2);
        }
    }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// What a window object saw of one message.
struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    HWND handle;  // the object's handle while it handled the message
};

// Records every message, then lets an optional hook act on it before the
// base class handles it. Base is QevWindow or QevFrame.
template <typename Base>
class Recorder : public Base {
public:
    std::vector<Seen> seen;
    // Returns true when it handled the message and set result.
    std::function<bool(Recorder&, LRESULT& result)> hook;

    Recorder() {
        if (!this->className) this->className = "QevFrameClass";
    }
    ~Recorder() override { this->Destroy(); }

    LRESULT HandleMessage() override {
        seen.push_back({this->message, this->wParam, this->lParam, this->handle});
        LRESULT result = 0;
        if (hook && hook(*this, result)) return result;
        return Base::HandleMessage();
    }

    size_t CountOf(UINT message) const {
        size_t n = 0;
        for (const Seen& s : seen) n += s.message == message;
        return n;
    }
};

// A class of the test's own that keeps DefWindowProc, so no library
// procedure sees its messages.
inline LPCSTR PlainClass() {
    static const bool registered = [] {
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProc;
        wc.hInstance = GetProgramInstance();
        wc.lpszClassName = "TestPlain";
        return RegisterClass(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    return "TestPlain";
}

// A window of className under parent with the given id that the system gave
// the handle value `wanted`: windows are made and destroyed until the 16-bit
// handle space wraps round to it. 0 when the value never came.
inline HWND CreateWindowWithHandle(HWND wanted, LPCSTR className, HWND parent, UINT id) {
    DWORD style = parent != 0 ? WS_CHILD : WS_OVERLAPPED;
    for (long tries = 0; tries <= 0x10000; ++tries) {
        HWND w = CreateWindowEx(0, className, "", style, 0, 0, 10, 10, parent, static_cast<HMENU>(id),
                                GetProgramInstance(), nullptr);
        if (w == wanted || w == 0) return w;
        DestroyWindow(w);
    }
    return 0;
}

// Fills every free slot of a registry with handles no window has, so that
// the next window cannot be bound; Remove() gives the slots back.
class RegistryFiller {
public:
    explicit RegistryFiller(QevWindowRegistry& registry) : registry_(registry) {
        for (WORD fake = 0xF000; fake < 0xF100 && registry_.Insert(HWND(fake), nullptr); ++fake)
            fillers_.push_back(HWND(fake));
    }
    ~RegistryFiller() { Remove(); }
    bool Full() const { return fillers_.size() < 0x100; }
    void Remove() {
        for (HWND fake : fillers_) registry_.Remove(fake);
        fillers_.clear();
    }

private:
    QevWindowRegistry& registry_;
    std::vector<HWND> fillers_;
};

// Removes every waiting message, WM_QUIT included. A window waiting to be
// painted is validated, as WM_PAINT comes for as long as it waits.
inline void DrainQueue() {
    MSG msg;
    for (int i = 0; PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
        if (i == 10000) {
            ADD_FAILURE() << "the queue does not empty";
            return;
        }
    }
}

// The recorded calls of one name.
inline std::vector<platform::TraceEntry> Calls(const std::string& name) { return testhelp::TracedCalls(name); }

// How many recorded messages ("msg" entries) carry this message number.
inline size_t MessagesTraced(UINT message) {
    size_t n = 0;
    for (const platform::TraceEntry& e : Calls("msg")) n += e.args.size() > 1 && e.args[1] == message;
    return n;
}

// The show commands of the recorded ShowWindow calls for one window.
inline std::vector<long> ShowCommands(HWND window) {
    std::vector<long> out;
    for (const platform::TraceEntry& e : Calls("ShowWindow"))
        if (!e.args.empty() && e.args[0] == HandleValue(window)) out.push_back(e.args.at(1));
    return out;
}

// Every test starts and ends with an empty queue and no frame left over.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        DrainQueue();
        ASSERT_EQ(QevFrame::LiveFrames(), 0u) << "a frame survived an earlier test";
    }
    void TearDown() override {
        platform::TraceStop();
        platform::ClearFaults();
        DrainQueue();
    }
};

}  // namespace wintest

#endif
