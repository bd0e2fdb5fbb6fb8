// The exported window procedures: binding a new window to the pending object,
// unbinding at WM_NCDESTROY, the message fields across re-entrant sends, and
// messages that have no object to go to.
#include "framework/QevWindowProcs.h"
#include "framework/QevWindowRegistry.h"

#include "tests/framework/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

using wintest::Recorder;
using wintest::Seen;

class WindowProcs : public wintest::WindowTest {};

TEST_F(WindowProcs, FirstMessageBindsThePendingObjectDuringCreation) {
    Recorder<QevWindow> window;
    HWND h = window.Create();
    ASSERT_NE(h, HWND(0));
    ASSERT_FALSE(window.seen.empty());
    EXPECT_EQ(window.seen.front().message, WM_NCCREATE);
    // Every creation message, the first included, found the handle known.
    for (const Seen& s : window.seen) EXPECT_EQ(s.handle, h) << "message " << s.message;
    EXPECT_EQ(window.CountOf(WM_CREATE), 1u);
    EXPECT_EQ(frameRegistry.map.Find(h), &window);
    // Later messages go to the same object, whatever is pending now.
    Recorder<QevWindow> other;
    frameRegistry.pending = &other;
    SendMessage(h, WM_USER, 1, 2);
    EXPECT_EQ(window.CountOf(WM_USER), 1u);
    EXPECT_TRUE(other.seen.empty());
}

TEST_F(WindowProcs, PendingObjectStaysAfterCreationUntilItDies) {
    auto* window = new Recorder<QevWindow>;
    ASSERT_NE(window->Create(), HWND(0));
    EXPECT_EQ(frameRegistry.pending, window);
    delete window;
    EXPECT_EQ(frameRegistry.pending, nullptr);
}

TEST_F(WindowProcs, NcDestroyUnbindsAfterTheHandlerSawItsHandle) {
    Recorder<QevWindow> window;
    HWND h = window.Create();
    ASSERT_NE(h, HWND(0));
    DestroyWindow(h);  // as the system does it, not through the object
    ASSERT_FALSE(window.seen.empty());
    EXPECT_EQ(window.seen.back().message, WM_NCDESTROY);
    EXPECT_EQ(window.seen.back().handle, h);
    EXPECT_EQ(window.GetHandle(), HWND(0));
    EXPECT_EQ(frameRegistry.map.Find(h), nullptr);
}

TEST_F(WindowProcs, NestedSendRestoresTheOuterMessage) {
    Recorder<QevWindow> window;
    ASSERT_NE(window.Create(), HWND(0));
    window.message = 0x7777;  // what the fields held before the outer call
    window.wParam = 0x6666;
    window.lParam = 0x5555;
    std::vector<Seen> afterNested;
    window.hook = [&](Recorder<QevWindow>& self, LRESULT& result) {
        if (self.message == WM_USER + 1) {
            SendMessage(self.GetHandle(), WM_USER + 2, 9, 99);
            afterNested.push_back({self.message, self.wParam, self.lParam, self.handle});
            result = 0x1234;
            return true;
        }
        if (self.message == WM_USER + 2) {
            result = 0;
            return true;
        }
        return false;
    };
    LRESULT result = SendMessage(window.GetHandle(), WM_USER + 1, 7, -70000);
    EXPECT_EQ(result, 0x1234);
    ASSERT_EQ(afterNested.size(), 1u);
    EXPECT_EQ(afterNested[0].message, WM_USER + 1);
    EXPECT_EQ(afterNested[0].wParam, 7);
    EXPECT_EQ(afterNested[0].lParam, -70000);
    EXPECT_EQ(window.message, 0x7777u);
    EXPECT_EQ(window.wParam, 0x6666);
    EXPECT_EQ(window.lParam, 0x5555);
}

TEST_F(WindowProcs, UnknownWindowWithNothingPendingGetsDefaultProcessing) {
    HWND plain = CreateWindowEx(0, wintest::PlainClass(), "plain", WS_OVERLAPPED, 0, 0, 50, 50,
                                0, 0, GetProgramInstance(), nullptr);
    ASSERT_NE(plain, HWND(0));
    frameRegistry.pending = nullptr;
    EXPECT_EQ(QEVFRAMEPROC(plain, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(frameRegistry.map.Find(plain), nullptr);
    EXPECT_EQ(QEVSUBCLASSPROC(plain, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(subclassRegistry.map.Find(plain), nullptr);
    DestroyWindow(plain);
}

// A control inserted into the subclass registry before its procedure is
// replaced, as keyboard wrappers do it.
TEST_F(WindowProcs, SubclassProcedureDeliversToTheInsertedObject) {
    HWND control = CreateWindowEx(0, wintest::PlainClass(), "", WS_OVERLAPPED, 0, 0, 50, 50, 0,
                                  0, GetProgramInstance(), nullptr);
    ASSERT_NE(control, HWND(0));
    Recorder<QevWindow> wrapper;
    wrapper.handle = control;
    ASSERT_TRUE(subclassRegistry.Insert(control, &wrapper));
    LONG previous = SetWindowLong(control, GWL_WNDPROC, QEVSUBCLASSPROC);
    wrapper.hook = [&](Recorder<QevWindow>& self, LRESULT& result) {
        result = CallWindowProc(previous, self.GetHandle(), self.message, self.wParam,
                                self.lParam);
        return true;
    };
    SendMessage(control, WM_USER + 3, 1, 2);
    EXPECT_EQ(wrapper.CountOf(WM_USER + 3), 1u);
    DestroyWindow(control);
    EXPECT_EQ(wrapper.CountOf(WM_NCDESTROY), 1u);
    EXPECT_EQ(wrapper.GetHandle(), HWND(0));
    EXPECT_EQ(subclassRegistry.map.Find(control), nullptr);
}

}  // namespace
