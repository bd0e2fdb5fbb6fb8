// Frames: opening and showing, the live-frame count and the quit rule, the
// polling loop and Close.
#include "framework/QevFrame.h"
#include "framework/QevWindowRegistry.h"

#include "tests/framework/WindowTestSupport.h"

// The platform's facility for tests to supply a program's resources.
#include "res/ResourceLookup.h"

#include <gtest/gtest.h>

namespace {

using wintest::Calls;
using wintest::Recorder;
using wintest::ShowCommands;
using wintest::Watchdog;

typedef Recorder<QevFrame> Frame;

bool QuitWaiting() {
    MSG msg;
    return PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
}

class QevFrameTest : public wintest::WindowTest {};

TEST_F(QevFrameTest, ConstructedForTheFrameClassWithTheWindowDefaults) {
    QevFrame frame;
    EXPECT_STREQ(frame.className, "QevFrameClass");
    EXPECT_EQ(frame.accelerators, HACCEL(0));
    EXPECT_EQ(frame.showFlags, 0u);
    EXPECT_EQ(frame.style, DWORD(WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(frame.parent, HWND(0));
}

TEST_F(QevFrameTest, OpenShowsNormalAndUpdatesAtOnce) {
    Frame frame;
    platform::TraceStart();
    ASSERT_EQ(frame.Open(), 1);
    platform::TraceStop();
    EXPECT_EQ(ShowCommands(frame.GetHandle()), std::vector<long>{SW_SHOWNORMAL});
    EXPECT_TRUE(IsWindowVisible(frame.GetHandle()));
    EXPECT_GE(frame.CountOf(WM_PAINT), 1u);  // painted within Open, by UpdateWindow
}

TEST_F(QevFrameTest, SetShowBeforeOpenIsKeptAfterOpenActsAtOnce) {
    Frame frame;
    frame.SetShow(QevWindow::ShowMaximized);
    EXPECT_EQ(frame.showFlags, UINT(QevWindow::ShowMaximized));
    platform::TraceStart();
    ASSERT_EQ(frame.Open(), 1);
    EXPECT_EQ(ShowCommands(frame.GetHandle()), std::vector<long>{SW_SHOWMAXIMIZED});
    EXPECT_TRUE(IsZoomed(frame.GetHandle()));
    frame.SetShow(QevWindow::ShowHide);
    EXPECT_EQ(ShowCommands(frame.GetHandle()),
              (std::vector<long>{SW_SHOWMAXIMIZED, SW_HIDE}));
    EXPECT_FALSE(IsWindowVisible(frame.GetHandle()));
}

TEST_F(QevFrameTest, FailedOpenShowsNothing) {
    Frame frame;
    platform::InjectFault(platform::Fault::NextWindowCreation);
    platform::TraceStart();
    EXPECT_EQ(frame.Open(), 0);
    EXPECT_EQ(frame.GetHandle(), HWND(0));
    EXPECT_EQ(platform::TraceCount("ShowWindow"), 0u);
    EXPECT_EQ(wintest::MessagesTraced(WM_PAINT), 0u);  // nothing to update
    EXPECT_EQ(QevFrame::LiveFrames(), 0u);
}

// A frame whose window the full registry could not bind would never count,
// so closing it would post no quit: its Open fails instead.
TEST_F(QevFrameTest, OpenWithAFullRegistryFails) {
    wintest::RegistryFiller filler(frameRegistry);
    ASSERT_TRUE(filler.Full());
    Frame frame;
    BOOL opened = frame.Open();
    HWND handle = frame.GetHandle();
    filler.Remove();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(handle, HWND(0));
    EXPECT_EQ(QevFrame::LiveFrames(), 0u);
}

TEST_F(QevFrameTest, ChildFrameCountsAndQuitComesWithTheLastOne) {
    Frame top, child;
    ASSERT_EQ(top.Open(), 1);
    child.parent = top.GetHandle();
    child.style = WS_VISIBLE;
    ASSERT_NE(child.Create(), HWND(0));
    EXPECT_EQ(QevFrame::LiveFrames(), 2u);
    // At each WM_NCDESTROY, after the frame's own handling: count and quit.
    std::vector<std::pair<UINT, bool>> atNcDestroy;
    auto note = [&](Frame& self, LRESULT& result) {
        if (self.message != WM_NCDESTROY) return false;
        result = self.QevFrame::HandleMessage();
        atNcDestroy.push_back({QevFrame::LiveFrames(), QuitWaiting()});
        return true;
    };
    top.hook = note;
    child.hook = note;
    top.Close();
    EXPECT_EQ(child.GetHandle(), HWND(0));  // destroyed with its parent
    ASSERT_EQ(atNcDestroy.size(), 2u);
    EXPECT_EQ(atNcDestroy[0], std::make_pair(UINT(1), false));  // the child first
    EXPECT_EQ(atNcDestroy[1], std::make_pair(UINT(0), true));
    Watchdog watchdog(20);
    EXPECT_EQ(top.Run(), 0u);
}

TEST_F(QevFrameTest, RunReturnsTheQuitCode) {
    Frame frame;
    ASSERT_EQ(frame.Open(), 1);
    PostMessage(frame.GetHandle(), WM_USER, 0, 0);
    PostQuitMessage(7);
    Watchdog watchdog(20);
    EXPECT_EQ(frame.Run(), 7u);
    EXPECT_EQ(frame.CountOf(WM_USER), 1u);  // dispatched before the quit
}

TEST_F(QevFrameTest, ClosingByTheSystemEndsTheLoop) {
    Frame frame;
    ASSERT_EQ(frame.Open(), 1);
    PostMessage(frame.GetHandle(), WM_CLOSE, 0, 0);
    Watchdog watchdog(20);
    EXPECT_EQ(frame.Run(), 0u);
    EXPECT_EQ(frame.GetHandle(), HWND(0));
    EXPECT_EQ(QevFrame::LiveFrames(), 0u);
}

// A table of the test's own: F1 gives command 114.
const platform::res::AcceleratorEntry f1Entry[] = {{platform::res::kAccelVirtKey, VK_F1, 114}};
const platform::res::AcceleratorTable testTables[] = {{"TESTKEYS", f1Entry, 1}};
const platform::res::ResourceSet testResources{"",      testTables, 1, nullptr, 0,
                                               nullptr, 0,          nullptr, 0};

size_t Commands(const Frame& frame, WPARAM id) {
    size_t n = 0;
    for (const wintest::Seen& s : frame.seen) n += s.message == WM_COMMAND && s.wParam == id;
    return n;
}

// F1 pressed in a child of the frame, with and without a table.
TEST_F(QevFrameTest, AcceleratorsOnlyWhenATableIsSetAndForTheLoopsFrame) {
    platform::res::ScopedResources scoped(testResources);
    HACCEL table = LoadAccelerators(GetProgramInstance(), "TestKeys");
    ASSERT_NE(table, HACCEL(0));
    Frame frame;
    ASSERT_EQ(frame.Open(), 1);
    Recorder<QevWindow> child;
    child.parent = frame.GetHandle();
    child.style = WS_VISIBLE;
    ASSERT_NE(child.Create(), HWND(0));
    struct {
        HACCEL table;
        size_t commands, keyDowns;
    } cases[] = {{0, 0, 1}, {table, 1, 0}};
    for (const auto& c : cases) {
        frame.accelerators = c.table;
        size_t commands = Commands(frame, 114), keyDowns = child.CountOf(WM_KEYDOWN);
        PostMessage(child.GetHandle(), WM_KEYDOWN, VK_F1, 0x003B0001);
        PostQuitMessage(0);
        {
            Watchdog watchdog(20);
            frame.Run();
        }
        EXPECT_EQ(Commands(frame, 114) - commands, c.commands) << "table " << c.table;
        EXPECT_EQ(child.CountOf(WM_KEYDOWN) - keyDowns, c.keyDowns) << "table " << c.table;
    }
}

TEST_F(QevFrameTest, CloseClearsTheFrameAndWithoutAWindowDoesNothing) {
    Frame frame;
    frame.accelerators = HACCEL(0x55);
    frame.showFlags = QevWindow::ShowNormal;
    frame.Close();
    EXPECT_EQ(frame.accelerators, HACCEL(0x55));  // no window: nothing happens
    ASSERT_EQ(frame.Open(), 1);
    HWND h = frame.GetHandle();
    frame.Close();
    EXPECT_EQ(frame.GetHandle(), HWND(0));
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(frame.accelerators, HACCEL(0));
    EXPECT_EQ(frame.showFlags, 0u);
}

TEST_F(QevFrameTest, DestructorClosesTheFrame) {
    HWND h;
    {
        QevFrame frame;
        ASSERT_EQ(frame.Open(), 1);
        h = frame.GetHandle();
        EXPECT_EQ(QevFrame::LiveFrames(), 1u);
    }
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(QevFrame::LiveFrames(), 0u);
}

}  // namespace
