// Device-context wrappers: each DC is given back exactly once, the right way,
// and nothing is given back for a DC never taken.
#include "graphics/QevPaintDC.h"
#include "graphics/QevWindowDC.h"

#include "tests/framework/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

// A DC wrapper holds a handle of another kind than a window does.
static_assert(!std::is_same_v<QevHandle<HWND>, QevHandle<HDC>>);
static_assert(!std::is_convertible_v<decltype(std::declval<QevDC&>().GetHandle()), HWND>);

using wintest::Calls;
using wintest::Recorder;

class DeviceContexts : public wintest::WindowTest {
protected:
    void SetUp() override {
        wintest::WindowTest::SetUp();
        window.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        ASSERT_NE(window.Create(), HWND(0));
    }
    Recorder<QevWindow> window;
};

TEST_F(DeviceContexts, PaintDCWithoutBeginEndsNothing) {
    platform::TraceStart();
    {
        QevPaintDC dc;
        EXPECT_EQ(dc.GetHandle(), HDC(0));
    }
    EXPECT_EQ(platform::TraceCount("EndPaint"), 0u);
    EXPECT_EQ(platform::TraceCount("DeleteDC"), 0u);
}

TEST_F(DeviceContexts, PaintDCEndsOnceAtDestruction) {
    InvalidateRect(window.GetHandle(), nullptr, TRUE);
    HDC painted = 0;
    PAINTSTRUCT copy = {};
    window.hook = [&](Recorder<QevWindow>& self, LRESULT& result) {
        if (self.message != WM_PAINT) return false;
        QevPaintDC dc;
        painted = dc.Begin(self.GetHandle(), &copy);
        result = 0;
        return true;
    };
    platform::TraceStart();
    UpdateWindow(window.GetHandle());
    platform::TraceStop();
    ASSERT_NE(painted, HDC(0));
    EXPECT_EQ(copy.hdc, painted);
    EXPECT_EQ(platform::TraceCount("BeginPaint"), 1u);
    EXPECT_EQ(platform::TraceCount("EndPaint"), 1u);
    EXPECT_EQ(platform::TraceCount("DeleteDC"), 0u);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(window.GetHandle(), &update, FALSE));
}

TEST_F(DeviceContexts, PaintDCEndedByHandIsNotEndedAgain) {
    InvalidateRect(window.GetHandle(), nullptr, TRUE);
    window.hook = [&](Recorder<QevWindow>& self, LRESULT& result) {
        if (self.message != WM_PAINT) return false;
        QevPaintDC dc;
        dc.Begin(self.GetHandle(), nullptr);
        dc.End();
        EXPECT_EQ(dc.GetHandle(), HDC(0));
        result = 0;
        return true;
    };
    platform::TraceStart();
    UpdateWindow(window.GetHandle());
    EXPECT_EQ(platform::TraceCount("EndPaint"), 1u);
}

TEST_F(DeviceContexts, WindowDCReleasedOnceEachAndNeverDeleted) {
    platform::TraceStart();
    {
        QevWindowDC dc;
        HDC first = dc.Acquire(window.GetHandle());
        EXPECT_NE(first, HDC(0));
        EXPECT_EQ(dc.GetHandle(), first);
        dc.Acquire(window.GetHandle());  // the first DC goes back here
        EXPECT_EQ(platform::TraceCount("ReleaseDC"), 1u);
    }
    EXPECT_EQ(platform::TraceCount("GetWindowDC"), 2u);
    EXPECT_EQ(platform::TraceCount("ReleaseDC"), 2u);
    EXPECT_EQ(platform::TraceCount("DeleteDC"), 0u);
}

TEST_F(DeviceContexts, WindowDCReleasedByHandIsNotReleasedAgain) {
    platform::TraceStart();
    {
        QevWindowDC dc;
        dc.Acquire(window.GetHandle());
        dc.Release();
        EXPECT_EQ(dc.GetHandle(), HDC(0));
        dc.Release();
    }
    EXPECT_EQ(platform::TraceCount("ReleaseDC"), 1u);
}

// No call makes a memory DC here; a handle value stands for one.
TEST(QevDC, DeletesTheDCItHoldsOnce) {
    platform::TraceStart();
    {
        QevDC dc;
        dc.handle = HDC(0x4321);
        dc.Release();
        EXPECT_EQ(dc.GetHandle(), HDC(0));
    }
    platform::TraceStop();
    std::vector<platform::TraceEntry> deletes = Calls("DeleteDC");
    ASSERT_EQ(deletes.size(), 1u);
    ASSERT_FALSE(deletes[0].args.empty());
    EXPECT_EQ(deletes[0].args[0], 0x4321);
}

}  // namespace
