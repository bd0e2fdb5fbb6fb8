// A fresh window manager on the offscreen host for each test: no windows,
// an empty queue, the trace on, and one test class whose procedure a test
// can hook per message.
#ifndef GLYVANT_TESTS_PLATFORM_USER_USER_FIXTURE_H
#define GLYVANT_TESTS_PLATFORM_USER_USER_FIXTURE_H

#include <gtest/gtest.h>
#include <offscreen_driver.h>
#include <platform_ext.h>
#include <windows.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace usertest {

constexpr char kTestClass[] = "UserTestClass";
constexpr char kDblClass[] = "UserTestDblClass";

// Returns true with a result to answer the message itself; false passes it to DefWindowProc.
using Hook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
Hook& CurrentHook();

LRESULT CALLBACK TestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

struct Delivery {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Delivery& o) const {
        return hwnd == o.hwnd && message == o.message;
    }
};

// The "msg" entries of the trace, keeping only the listed messages (all when empty).
std::vector<Delivery> Deliveries(const std::set<UINT>& only = {});
std::vector<UINT> MessagesOf(HWND hwnd, const std::set<UINT>& only = {});

// Retrieves and dispatches until the queue is empty (bounded, so a fault
// that keeps the queue full fails instead of hanging).
void Drain(HACCEL accel = 0, HWND accelWindow = 0);

class UserTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Top(const char* title = "Top", DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
             int x = 10, int y = 10, int cx = 300, int cy = 200, const char* cls = kTestClass);
    HWND Child(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
               int x = 0, int y = 0, int cx = 50, int cy = 20);
};

}  // namespace usertest

#endif
