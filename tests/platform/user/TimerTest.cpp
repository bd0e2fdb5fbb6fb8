// SetTimer, KillTimer and WM_TIMER on the test clock: where WM_TIMER stands
// in the queue's order, one message however many periods passed, replacing
// and killing, window-less timers, callbacks, and timers that go with their
// window.
#include "TestClock.h"
#include "UserFixture.h"

using namespace usertest;

namespace {

constexpr UINT kPing = WM_USER + 1;

std::vector<MSG> Timers(HWND filter = 0) {
    std::vector<MSG> got;
    for (const MSG& m : Retrieve(WM_TIMER))
        if (filter == 0 || m.hwnd == filter) got.push_back(m);
    return got;
}

std::vector<UINT> IdsOf(const std::vector<MSG>& messages) {
    std::vector<UINT> ids;
    for (const MSG& m : messages) ids.push_back(m.wParam);
    return ids;
}

struct CallbackCall {
    HWND hwnd;
    UINT message, id;
    DWORD time;
};
std::vector<CallbackCall> callbackCalls;

void CALLBACK RecordCallback(HWND hwnd, UINT message, UINT id, DWORD time) {
    callbackCalls.push_back(CallbackCall{hwnd, message, id, time});
}

class TimerTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        callbackCalls.clear();
        w = Top("Timers");
        Drain();
    }
    HWND w = 0;
};

TEST_F(TimerTest, TimerComesAfterPostedMessagesInputAndPainting) {
    SetFocus(w);
    ASSERT_EQ(SetTimer(w, 1, 100, nullptr), 1);
    Drain();
    platform::AdvanceTestClock(100);
    InvalidateRect(w, nullptr, TRUE);
    platform::offscreen::PressKey('A');
    PostMessage(w, kPing, 0, 0);
    std::vector<UINT> order;
    for (const MSG& m : Retrieve())
        if (m.message == kPing || m.message == WM_KEYDOWN || m.message == WM_KEYUP ||
            m.message == WM_PAINT || m.message == WM_TIMER)
            order.push_back(m.message);
    EXPECT_EQ(order, (std::vector<UINT>{kPing, WM_KEYDOWN, WM_KEYUP, WM_PAINT, WM_TIMER}));
}

TEST_F(TimerTest, OneMessageHoweverManyPeriodsPassedAndTheBeatIsKept) {
    SetTimer(w, 7, 100, nullptr);
    platform::AdvanceTestClock(99);
    EXPECT_TRUE(Timers().empty()) << "not due before its period";
    platform::AdvanceTestClock(901);  // ten periods in all
    std::vector<MSG> got = Timers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].hwnd, w);
    EXPECT_EQ(got[0].wParam, 7);
    EXPECT_EQ(got[0].lParam, 0);
    EXPECT_EQ(got[0].time, GetTickCount());
    platform::AdvanceTestClock(99);
    EXPECT_TRUE(Timers().empty());
    platform::AdvanceTestClock(1);  // eleven periods from the start
    EXPECT_EQ(Timers().size(), 1u);
}

TEST_F(TimerTest, PeekingWithoutRemovingLeavesTheTimerDue) {
    SetTimer(w, 2, 50, nullptr);
    platform::AdvanceTestClock(50);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2);
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(TimerTest, ReplacingAndKilling) {
    EXPECT_EQ(SetTimer(w, 5, 100, nullptr), 5);
    EXPECT_EQ(SetTimer(w, 5, 300, nullptr), 5) << "the same window and id: replaced";
    platform::AdvanceTestClock(200);
    EXPECT_TRUE(Timers().empty()) << "the new period counts";
    platform::AdvanceTestClock(100);
    EXPECT_EQ(IdsOf(Timers()), (std::vector<UINT>{5}));

    SetTimer(w, 6, 100, nullptr);
    platform::AdvanceTestClock(300);  // both due
    EXPECT_TRUE(KillTimer(w, 5));
    EXPECT_FALSE(KillTimer(w, 5)) << "already gone";
    EXPECT_FALSE(KillTimer(w, 99));
    EXPECT_EQ(IdsOf(Timers()), (std::vector<UINT>{6})) << "a killed timer's due message is gone too";
    EXPECT_EQ(SetTimer(HWND(0x7777), 1, 100, nullptr), 0) << "no such window";
}

TEST_F(TimerTest, TimersWithoutAWindowGetIdsOfTheirOwn) {
    const UINT a = SetTimer(0, 0, 100, nullptr);
    const UINT b = SetTimer(0, a, 100, nullptr);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b) << "each call makes a new timer";
    platform::AdvanceTestClock(100);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, w, WM_TIMER, WM_TIMER, PM_REMOVE)) << "not the window's";
    std::vector<MSG> got = Timers();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].hwnd, HWND(0));
    EXPECT_EQ(IdsOf(got), (std::vector<UINT>{a, b}));
    EXPECT_TRUE(KillTimer(0, a));
    platform::AdvanceTestClock(100);
    EXPECT_EQ(IdsOf(Timers()), (std::vector<UINT>{b}));
}

TEST_F(TimerTest, DispatchCallsTheCallbackInsteadOfTheWindow) {
    SetTimer(w, 3, 100, RecordCallback);
    const UINT windowless = SetTimer(0, 0, 100, RecordCallback);
    platform::AdvanceTestClock(100);
    platform::TraceStart();
    std::vector<MSG> got = Timers();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].lParam, reinterpret_cast<LPARAM>(&RecordCallback));
    ASSERT_EQ(callbackCalls.size(), 2u);
    EXPECT_EQ(callbackCalls[0].hwnd, w);
    EXPECT_EQ(callbackCalls[0].message, WM_TIMER);
    EXPECT_EQ(callbackCalls[0].id, 3);
    EXPECT_EQ(callbackCalls[0].time, GetTickCount());
    EXPECT_EQ(callbackCalls[1].hwnd, HWND(0));
    EXPECT_EQ(callbackCalls[1].id, windowless);
    EXPECT_TRUE(MessagesOf(w, {WM_TIMER}).empty()) << "the window procedure is not called";
}

TEST_F(TimerTest, AWmTimerNamingNoLiveCallbackCallsNothing) {
    SetTimer(w, 3, 100, RecordCallback);
    const struct {
        const char* what;
        UINT id;
        LPARAM callback;
    } cases[] = {
        {"another id", 4, reinterpret_cast<LPARAM>(&RecordCallback)},
        {"no function at all", 3, 0x1234},
    };
    for (const auto& c : cases) {
        platform::TraceStart();
        PostMessage(w, WM_TIMER, c.id, c.callback);
        Retrieve();
        EXPECT_TRUE(callbackCalls.empty()) << c.what;
        EXPECT_TRUE(MessagesOf(w, {WM_TIMER}).empty()) << c.what;
    }
    KillTimer(w, 3);
    PostMessage(w, WM_TIMER, 3, reinterpret_cast<LPARAM>(&RecordCallback));
    Retrieve();
    EXPECT_TRUE(callbackCalls.empty()) << "a killed timer's callback";
}

TEST_F(TimerTest, TimersGoWithTheirWindow) {
    HWND child = Child(w, 1);
    SetTimer(child, 1, 100, nullptr);
    SetTimer(child, 2, 100, RecordCallback);
    SetTimer(w, 3, 100, nullptr);
    DestroyWindow(child);
    platform::AdvanceTestClock(100);
    EXPECT_EQ(IdsOf(Timers()), (std::vector<UINT>{3})) << "the parent's timer stays";
    EXPECT_TRUE(callbackCalls.empty());
    EXPECT_FALSE(KillTimer(child, 1));
}

TEST_F(TimerTest, ThePoolHoldsThirtyTwoTimers) {
    std::vector<UINT> ids;
    for (int i = 0; i < 32; ++i) ids.push_back(SetTimer(0, 0, 100, nullptr));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 0);
    EXPECT_EQ(SetTimer(w, 1, 100, nullptr), 0) << "none left";
    EXPECT_TRUE(KillTimer(0, ids[0]));
    EXPECT_EQ(SetTimer(w, 1, 100, nullptr), 1);
}

TEST_F(TimerTest, TheClockMovesOnlyWithTheTest) {
    const DWORD start = GetTickCount();
    SetTimer(w, 1, 100, nullptr);
    MSG msg;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(GetTickCount(), start) << "waiting moved no time on";
    platform::AdvanceTestClock(250);
    EXPECT_EQ(GetTickCount(), start + 250);
}

}  // namespace
