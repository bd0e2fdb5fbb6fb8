// The standard control objects: the class and style each passes to
// CreateWindowEx, as a child and as a top-level window, and the objects'
// handling of windows the system destroyed with their parent.
#include "framework/QevButton.h"
#include "framework/QevCheckBox.h"
#include "framework/QevEdit.h"
#include "framework/QevListBox.h"
#include "framework/QevStatic.h"

#include "tests/framework/SubclassProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using wintest::Calls;

struct ControlCase {
    const char* name;
    std::function<std::unique_ptr<QevWindow>()> make;
    const char* className;
    DWORD style;  // as passed without a parent
};

const ControlCase kControls[] = {
    {"button", [] { return std::make_unique<QevButton>(); }, "BUTTON", 0x10010000},
    {"check box", [] { return std::make_unique<QevCheckBox>(); }, "BUTTON", 0x10010003},
    {"edit", [] { return std::make_unique<QevEdit>(); }, "EDIT", 0x10810000},
    {"list box", [] { return std::make_unique<QevListBox>(); }, "LISTBOX", 0x10A10101},
    {"static", [] { return std::make_unique<QevStatic>(); }, "STATIC", 0x10000000},
};

class Controls : public probe::ProbeTest {
protected:
    void SetUp() override {
        probe::ProbeTest::SetUp();
        parent = CreateWindowEx(0, wintest::PlainClass(), "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                0, 0, GetProgramInstance(), nullptr);
        ASSERT_NE(parent, HWND(0));
    }
    void TearDown() override {
        if (IsWindow(parent)) DestroyWindow(parent);
        probe::ProbeTest::TearDown();
    }
    // The one CreateWindowEx call that creating the object made.
    static platform::TraceEntry Creation(QevWindow& control) {
        platform::TraceStart();
        control.Create();
        std::vector<platform::TraceEntry> calls = Calls("CreateWindowEx");
        platform::TraceStop();
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? platform::TraceEntry{} : calls[0];
    }
    HWND parent = 0;
};

// Trace arguments: exStyle, style, x, y, width, height, parent, menu.
TEST_F(Controls, ChildCreationPassesTheClassAndStyleWithWsChild) {
    for (const ControlCase& k : kControls) {
        std::unique_ptr<QevWindow> control = k.make();
        control->parent = parent;
        control->id = 42;
        platform::TraceEntry call = Creation(*control);
        EXPECT_EQ(call.text, k.className) << k.name;
        ASSERT_EQ(call.args.size(), 8u) << k.name;
        EXPECT_EQ(call.args[0], 0) << k.name;
        EXPECT_EQ(static_cast<DWORD>(call.args[1]), k.style | WS_CHILD) << k.name;
        for (int i = 2; i < 6; ++i) EXPECT_EQ(call.args[i], CW_USEDEFAULT) << k.name << " " << i;
        EXPECT_EQ(call.args[6], HandleValue(parent)) << k.name;
        EXPECT_EQ(call.args[7], 42) << k.name;
        EXPECT_EQ(control->style, k.style) << k.name;  // the field is not changed
        ASSERT_NE(control->GetHandle(), HWND(0)) << k.name;
        // A list box shows its scroll bar only when its items need it, and the
        // scroll style bits say whether the bar is showing.
        const DWORD managed = WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(control->GetHandle(), GWL_STYLE)) & ~managed,
                  (k.style | WS_CHILD) & ~managed)
            << k.name;
    }
}

TEST_F(Controls, WithoutAParentTheControlIsTopLevelWithTheSameBits) {
    for (const ControlCase& k : kControls) {
        std::unique_ptr<QevWindow> control = k.make();
        platform::TraceEntry call = Creation(*control);
        EXPECT_EQ(call.text, k.className) << k.name;
        ASSERT_EQ(call.args.size(), 8u) << k.name;
        EXPECT_EQ(static_cast<DWORD>(call.args[1]), k.style) << k.name;
        EXPECT_EQ(call.args[6], 0) << k.name;
        ASSERT_NE(control->GetHandle(), HWND(0)) << k.name;
        EXPECT_EQ(GetParent(control->GetHandle()), HWND(0)) << k.name;
    }
}

TEST_F(Controls, TextAndAddedStyleBitsReachTheControl) {
    QevStatic centred;
    centred.parent = parent;
    centred.text = "&Font files:";
    centred.style |= SS_CENTER;
    platform::TraceEntry call = Creation(centred);
    EXPECT_EQ(static_cast<DWORD>(call.args.at(1)), WS_CHILD | WS_VISIBLE | SS_CENTER);
    ASSERT_NE(centred.GetHandle(), HWND(0));
    char text[32] = {};
    GetWindowText(centred.GetHandle(), text, sizeof text);
    EXPECT_STREQ(text, "&Font files:");
}

TEST_F(Controls, ObjectOfAControlDestroyedWithItsParentDestroysNothingLater) {
    auto edit = std::make_unique<QevEdit>();
    edit->parent = parent;
    HWND old = edit->Create();
    ASSERT_NE(old, HWND(0));
    DestroyWindow(parent);  // the system takes the control with it
    ASSERT_FALSE(IsWindow(old));
    // An edit control of another window, with the same id, that the system
    // gave the old handle value once the handles wrapped, stays.
    HWND otherParent = CreateWindowEx(0, wintest::PlainClass(), "", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0,
                                      GetProgramInstance(), nullptr);
    HWND bystander = wintest::CreateWindowWithHandle(old, "EDIT", otherParent, edit->id);
    ASSERT_EQ(bystander, old);
    edit.reset();
    EXPECT_TRUE(IsWindow(bystander));
    DestroyWindow(otherParent);
}

}  // namespace
