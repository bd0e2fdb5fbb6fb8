// QevSubclass: installing and giving back the control's procedure through
// SetWindowLong and the subclass registry, the replaced procedure as the
// default processing, and the ways a wrapper and its control part.
#include "framework/QevSubclass.h"
#include "framework/QevWindowProcs.h"
#include "framework/QevWindowRegistry.h"

#include "tests/framework/SubclassProbe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using wintest::Calls;

// A wrapper that records what reaches its handler.
class Watched : public QevSubclass {
public:
    std::vector<UINT> seen;
    LRESULT HandleMessage() override {
        seen.push_back(message);
        return QevSubclass::HandleMessage();
    }
    size_t CountOf(UINT m) const {
        size_t n = 0;
        for (UINT s : seen) n += s == m;
        return n;
    }
};

class Subclass : public probe::ProbeTest {
protected:
    void SetUp() override {
        probe::ProbeTest::SetUp();
        parent = CreateWindowEx(0, wintest::PlainClass(), "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200,
                                0, 0, GetProgramInstance(), nullptr);
        ASSERT_NE(parent, HWND(0));
        control = probe::Control(parent, 7);
        ASSERT_NE(control, HWND(0));
        original = GetWindowLong(control, GWL_WNDPROC);
    }
    void TearDown() override {
        DestroyWindow(parent);
        probe::ProbeTest::TearDown();
    }
    HWND parent = 0;
    HWND control = 0;
    LONG original = 0;
};

TEST_F(Subclass, AttachRegistersThenInstallsTheProcedure) {
    Watched wrapper;
    platform::TraceStart();
    EXPECT_EQ(wrapper.Attach(control, GWL_WNDPROC), 1);
    std::vector<platform::TraceEntry> sets = Calls("SetWindowLong");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].args.at(0), HandleValue(control));
    EXPECT_EQ(sets[0].args.at(1), GWL_WNDPROC);
    EXPECT_EQ(sets[0].result, original);
    EXPECT_EQ(wrapper.previousProc, original);
    EXPECT_EQ(wrapper.longIndex, GWL_WNDPROC);
    EXPECT_EQ(wrapper.GetHandle(), control);
    EXPECT_EQ(wrapper.parent, parent);
    EXPECT_EQ(subclassRegistry.map.Find(control), &wrapper);
    EXPECT_EQ(frameRegistry.map.Find(control), nullptr);
    wrapper.Detach();
}

TEST_F(Subclass, MessagesReachTheObjectThenTheReplacedProcedure) {
    Watched wrapper;
    ASSERT_EQ(wrapper.Attach(control, GWL_WNDPROC), 1);
    // The control's own result comes back through DefaultProc.
    EXPECT_EQ(SendMessage(control, WM_USER, 21, 0), 42);
    EXPECT_EQ(wrapper.CountOf(WM_USER), 1u);
    EXPECT_EQ(probe::Count(control, WM_USER, 21), 1u);
    EXPECT_EQ(SendMessage(control, WM_CHAR, 'q', 0), probe::kCharResult);
    wrapper.Detach();
}

TEST_F(Subclass, DetachGivesTheProcedureBackOnce) {
    Watched wrapper;
    ASSERT_EQ(wrapper.Attach(control, GWL_WNDPROC), 1);
    platform::TraceStart();
    wrapper.Detach();
    EXPECT_EQ(GetWindowLong(control, GWL_WNDPROC), original);
    EXPECT_EQ(wrapper.GetHandle(), HWND(0));
    EXPECT_EQ(subclassRegistry.map.Find(control), nullptr);
    SendMessage(control, WM_USER, 1, 0);
    EXPECT_EQ(wrapper.CountOf(WM_USER), 0u);
    wrapper.Detach();  // not attached: nothing
    EXPECT_EQ(Calls("SetWindowLong").size(), 1u);
    EXPECT_TRUE(IsWindow(control));
}

TEST_F(Subclass, AttachingElsewhereGivesTheFirstControlBack) {
    HWND second = probe::Control(parent, 8);
    ASSERT_NE(second, HWND(0));
    Watched wrapper;
    ASSERT_EQ(wrapper.Attach(control, GWL_WNDPROC), 1);
    ASSERT_EQ(wrapper.Attach(second, GWL_WNDPROC), 1);
    EXPECT_EQ(GetWindowLong(control, GWL_WNDPROC), original);
    EXPECT_EQ(subclassRegistry.map.Find(control), nullptr);
    EXPECT_EQ(subclassRegistry.map.Find(second), &wrapper);
    EXPECT_EQ(wrapper.GetHandle(), second);
    wrapper.Detach();
}

TEST_F(Subclass, ASecondWrapperForTheSameControlIsRefused) {
    Watched first, second;
    ASSERT_EQ(first.Attach(control, GWL_WNDPROC), 1);
    const LONG installed = GetWindowLong(control, GWL_WNDPROC);
    EXPECT_EQ(second.Attach(control, GWL_WNDPROC), 0);
    EXPECT_EQ(second.GetHandle(), HWND(0));
    EXPECT_EQ(GetWindowLong(control, GWL_WNDPROC), installed);
    // Each message still passes once through the wrapper to the control.
    EXPECT_EQ(SendMessage(control, WM_USER, 4, 0), 8);
    EXPECT_EQ(first.CountOf(WM_USER), 1u);
    EXPECT_EQ(probe::Count(control, WM_USER), 1u);
    first.Detach();
    EXPECT_EQ(GetWindowLong(control, GWL_WNDPROC), original);
}

TEST_F(Subclass, SystemDestructionUnbindsAfterTheControlSawIt) {
    Watched wrapper;
    ASSERT_EQ(wrapper.Attach(control, GWL_WNDPROC), 1);
    DestroyWindow(parent);  // the control goes with its parent
    parent = 0;
    EXPECT_EQ(wrapper.CountOf(WM_NCDESTROY), 1u);
    EXPECT_EQ(probe::Count(control, WM_NCDESTROY), 1u);
    EXPECT_EQ(wrapper.GetHandle(), HWND(0));
    EXPECT_EQ(subclassRegistry.map.Find(control), nullptr);
}

TEST_F(Subclass, DeletingAnAttachedWrapperDestroysTheControlThroughItsOwnProcedure) {
    auto* wrapper = new Watched;
    ASSERT_EQ(wrapper->Attach(control, GWL_WNDPROC), 1);
    delete wrapper;
    EXPECT_FALSE(IsWindow(control));
    EXPECT_EQ(probe::Count(control, WM_DESTROY), 1u);
    EXPECT_EQ(probe::Count(control, WM_NCDESTROY), 1u);
    EXPECT_EQ(subclassRegistry.map.Find(control), nullptr);
}

TEST_F(Subclass, FullRegistryLeavesTheControlAlone) {
    wintest::RegistryFiller filler(subclassRegistry);
    ASSERT_TRUE(filler.Full());
    Watched wrapper;
    platform::TraceStart();
    EXPECT_EQ(wrapper.Attach(control, GWL_WNDPROC), 0);
    EXPECT_EQ(wrapper.GetHandle(), HWND(0));
    EXPECT_TRUE(Calls("SetWindowLong").empty());
    EXPECT_EQ(GetWindowLong(control, GWL_WNDPROC), original);
}

}  // namespace
