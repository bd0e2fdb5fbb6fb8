// The window base: what Create passes to the system, Show's flag groups, and
// Destroy and the destructor with live and dead windows.
#include "framework/QevWindow.h"

#include "tests/framework/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

using wintest::Calls;
using wintest::Recorder;
using wintest::ShowCommands;

class QevWindowTest : public wintest::WindowTest {
protected:
    // The arguments of the last CreateWindowEx call in the trace.
    platform::TraceEntry LastCreate() {
        std::vector<platform::TraceEntry> creates = Calls("CreateWindowEx");
        EXPECT_FALSE(creates.empty());
        return creates.empty() ? platform::TraceEntry{} : creates.back();
    }
};

TEST_F(QevWindowTest, DefaultsGiveAnOverlappedWindowAtTheDefaultPlace) {
    Recorder<QevWindow> window;
    EXPECT_EQ(window.style, DWORD(0x00CF0000));
    platform::TraceStart();
    HWND h = window.Create();
    ASSERT_NE(h, HWND(0));
    EXPECT_EQ(window.GetHandle(), h);
    platform::TraceEntry create = LastCreate();
    EXPECT_EQ(create.text, "QevFrameClass");
    ASSERT_GE(create.args.size(), 8u);
    EXPECT_EQ(create.args[0], 0);                        // extended style
    EXPECT_EQ(DWORD(create.args[1]), DWORD(0x00CF0000));  // style
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(create.args[i], CW_USEDEFAULT) << "argument " << i;
    EXPECT_EQ(create.args[6], 0);  // parent
    EXPECT_EQ(create.args[7], 0);  // id
    EXPECT_EQ(GetWindowTextLength(h), 0);
    EXPECT_EQ(GetParent(h), HWND(0));
}

TEST_F(QevWindowTest, ParentMakesAChildWithoutChangingTheStyleField) {
    Recorder<QevWindow> parent, child;
    ASSERT_NE(parent.Create(), HWND(0));
    child.parent = parent.GetHandle();
    child.style = WS_VISIBLE | WS_BORDER;
    child.text = "child";
    child.id = 42;
    child.SetPosition(3, 4);
    child.SetSize(50, 20);
    platform::TraceStart();
    ASSERT_NE(child.Create(), HWND(0));
    platform::TraceEntry create = LastCreate();
    ASSERT_GE(create.args.size(), 8u);
    EXPECT_EQ(DWORD(create.args[1]), DWORD(WS_CHILD | WS_VISIBLE | WS_BORDER));
    EXPECT_EQ(create.args[2], 3);
    EXPECT_EQ(create.args[3], 4);
    EXPECT_EQ(create.args[4], 50);  // width
    EXPECT_EQ(create.args[5], 20);  // height
    EXPECT_EQ(create.args[6], HandleValue(parent.GetHandle()));
    EXPECT_EQ(create.args[7], 42);
    EXPECT_EQ(child.style, DWORD(WS_VISIBLE | WS_BORDER));
    EXPECT_EQ(GetParent(child.GetHandle()), parent.GetHandle());
    char text[16] = {};
    GetWindowText(child.GetHandle(), text, sizeof text);
    EXPECT_STREQ(text, "child");
}

TEST_F(QevWindowTest, SizeAndPositionFieldsDoNotMoveAWindow) {
    Recorder<QevWindow> window;
    window.SetPosition(10, 10);
    window.SetSize(200, 100);
    ASSERT_NE(window.Create(), HWND(0));
    RECT before;
    GetWindowRect(window.GetHandle(), &before);
    window.SetPosition(50, 60);
    window.SetSize(300, 200);
    EXPECT_EQ(window.x, 50);
    EXPECT_EQ(window.height, 200);
    RECT after;
    GetWindowRect(window.GetHandle(), &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
}

TEST_F(QevWindowTest, CreateAgainReplacesTheWindow) {
    Recorder<QevWindow> window;
    HWND first = window.Create();
    ASSERT_NE(first, HWND(0));
    HWND second = window.Create();
    ASSERT_NE(second, HWND(0));
    EXPECT_NE(first, second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
}

TEST_F(QevWindowTest, RefusedCreationLeavesNoHandle) {
    Recorder<QevWindow> window;
    platform::InjectFault(platform::Fault::NextWindowCreation);
    EXPECT_EQ(window.Create(), HWND(0));
    EXPECT_EQ(window.GetHandle(), HWND(0));
}

TEST_F(QevWindowTest, DestroyTwice) {
    Recorder<QevWindow> window;
    HWND h = window.Create();
    ASSERT_NE(h, HWND(0));
    platform::TraceStart();
    window.Destroy();
    EXPECT_EQ(wintest::MessagesTraced(WM_DESTROY), 1u);
    EXPECT_EQ(window.GetHandle(), HWND(0));
    EXPECT_FALSE(IsWindow(h));
    platform::TraceStart();
    window.Destroy();
    EXPECT_EQ(platform::TraceCount("msg"), 0u);
}

TEST_F(QevWindowTest, DestructorLeavesAWindowDestroyedWithItsParent) {
    Recorder<QevWindow> parent;
    ASSERT_NE(parent.Create(), HWND(0));
    auto* control = new QevWindow;  // keeps the system's procedure, as a control does
    control->className = wintest::PlainClass();
    control->parent = parent.GetHandle();
    HWND stale = control->Create();
    ASSERT_NE(stale, HWND(0));
    parent.Destroy();
    ASSERT_FALSE(IsWindow(stale));
    EXPECT_EQ(control->GetHandle(), stale);  // nothing told the object
    // The stale value given to a window of the same class, top-level now.
    HWND bystander = wintest::CreateWindowWithHandle(stale, wintest::PlainClass(), 0, 0);
    ASSERT_EQ(bystander, stale);
    platform::TraceStart();
    delete control;
    platform::TraceStop();
    EXPECT_EQ(wintest::MessagesTraced(WM_DESTROY), 0u);  // no window was destroyed
    EXPECT_TRUE(IsWindow(bystander));
    DestroyWindow(bystander);
}

struct ShowCase {
    const char* name;
    UINT flags;
    std::vector<long> commands;
    bool focus;
};

const ShowCase showCases[] = {
    {"None", 0, {}, false},
    {"NormalThenNoActivate", QevWindow::ShowNormal | QevWindow::ShowNoActivate,
     {SW_SHOWNORMAL, SW_SHOWNOACTIVATE}, false},
    {"MinNoActiveWinsGroup1", QevWindow::ShowMinNoActive | QevWindow::ShowMaximized,
     {SW_SHOWMINNOACTIVE}, false},
    {"NormalWinsOverMaximized", QevWindow::ShowNormal | QevWindow::ShowMaximized,
     {SW_SHOWNORMAL}, false},
    {"Maximized", QevWindow::ShowMaximized, {SW_SHOWMAXIMIZED}, false},
    {"NoActivateWinsGroup2", QevWindow::ShowNoActivate | QevWindow::ShowHide,
     {SW_SHOWNOACTIVATE}, false},
    {"HideAlone", QevWindow::ShowHide, {SW_HIDE}, false},
    {"FocusAlone", QevWindow::ShowFocus, {}, true},
    {"AllGroups", QevWindow::ShowNormal | QevWindow::ShowHide | QevWindow::ShowFocus,
     {SW_SHOWNORMAL, SW_HIDE}, true},
    {"UnknownBitsIgnored", 0xFFC0, {}, false},
};

class ShowFlags : public wintest::WindowTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowFlags, ShowWindowCallsInOrder) {
    const ShowCase& c = GetParam();
    Recorder<QevWindow> window;
    ASSERT_NE(window.Create(), HWND(0));
    platform::TraceStart();
    window.Show(c.flags);
    platform::TraceStop();
    EXPECT_EQ(ShowCommands(window.GetHandle()), c.commands);
    if (c.focus) {
        EXPECT_EQ(GetFocus(), window.GetHandle());
    }
}

INSTANTIATE_TEST_SUITE_P(QevWindow, ShowFlags, ::testing::ValuesIn(showCases),
                         [](const ::testing::TestParamInfo<ShowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
