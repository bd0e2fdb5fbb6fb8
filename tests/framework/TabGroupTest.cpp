// Keyboard navigation by QevTabSubclass wrappers in a window that is not a
// dialog: Tab and Shift+Tab through the parent's tab stops, Enter posted as a
// command with the code 0xFFFF, other characters left to the control, and
// QevTabGroup destroying its wrappers last added first.
#include "framework/QevEdit.h"
#include "framework/QevTabGroup.h"
#include "framework/QevTabSubclass.h"
#include "framework/QevWindowRegistry.h"

#include "tests/framework/SubclassProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace drv = platform::offscreen;
using wintest::Calls;
using wintest::Recorder;

// A shown frame with four probe controls: a, b and c are tab stops, label
// between a and b is not, and the group wraps a, b and c.
class TabGroup : public probe::ProbeTest {
protected:
    void SetUp() override {
        probe::ProbeTest::SetUp();
        frame.SetSize(300, 200);
        ASSERT_EQ(frame.Open(), 1);
        a = probe::Control(frame.GetHandle(), 11);
        label = probe::Control(frame.GetHandle(), 12, WS_CHILD | WS_VISIBLE);
        b = probe::Control(frame.GetHandle(), 13);
        c = probe::Control(frame.GetHandle(), 14);
        ASSERT_TRUE(a && label && b && c);
        for (HWND control : {a, b, c}) group.Add(control);
        ASSERT_EQ(group.list.count, 3u);
        probe::Log().clear();
    }
    void TearDown() override {
        frame.Destroy();
        probe::Pump();
        probe::ProbeTest::TearDown();
    }
    std::vector<wintest::Seen> Commands() const {
        std::vector<wintest::Seen> out;
        for (const wintest::Seen& s : frame.seen)
            if (s.message == WM_COMMAND) out.push_back(s);
        return out;
    }

    wintest::Watchdog watchdog{20};
    Recorder<QevFrame> frame;
    QevTabGroup group;
    HWND a = 0, label = 0, b = 0, c = 0;
};

TEST_F(TabGroup, TabAndShiftTabMoveThroughTheTabStops) {
    struct Case {
        const char* name;
        HWND from;
        bool shift;
        HWND to;
    };
    const Case cases[] = {
        {"next, skipping the label", a, false, b},
        {"next", b, false, c},
        {"round from the last", c, false, a},
        {"previous, skipping the label", b, true, a},
        {"round from the first", a, true, c},
        {"previous", c, true, b},
    };
    for (const Case& k : cases) {
        SetFocus(k.from);
        probe::Log().clear();
        if (k.shift)
            drv::Chord({VK_SHIFT, VK_TAB});
        else
            drv::PressKey(VK_TAB);
        probe::Pump();
        EXPECT_EQ(GetFocus(), k.to) << k.name;
        // Only the character is kept from the control; its keys still arrive.
        EXPECT_EQ(probe::Count(k.from, WM_CHAR, '\t'), 0u) << k.name;
        EXPECT_EQ(probe::Count(k.from, WM_KEYDOWN, VK_TAB), 1u) << k.name;
    }
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TabGroup, EnterIsPostedToTheParentWithTheEnterCode) {
    SetFocus(b);
    probe::Log().clear();
    platform::TraceStart();
    drv::PressKey(VK_RETURN);
    probe::Pump();
    std::vector<wintest::Seen> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 13);
    EXPECT_EQ(LowWordWindow(commands[0].lParam), b);
    EXPECT_EQ(HIWORD(commands[0].lParam), 0xFFFF);
    // Posted, not sent, and the control never saw the carriage return.
    bool posted = false;
    for (const platform::TraceEntry& e : Calls("PostMessage"))
        posted |= e.args.at(0) == HandleValue(frame.GetHandle()) && e.args.at(1) == WM_COMMAND;
    EXPECT_TRUE(posted);
    EXPECT_EQ(probe::Count(b, WM_CHAR, '\r'), 0u);
    EXPECT_EQ(probe::Count(b, WM_KEYDOWN, VK_RETURN), 1u);
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(TabGroup, EnterReportWaitsUntilTheCharacterIsHandled) {
    // Sent by hand: the command arrives only once the queue is served.
    EXPECT_EQ(SendMessage(c, WM_CHAR, '\r', 0), 0);
    EXPECT_TRUE(Commands().empty());
    probe::Pump();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].wParam, 14);
}

TEST_F(TabGroup, OtherCharactersReachTheControlWithTheirResultDropped) {
    SetFocus(a);
    probe::Log().clear();
    drv::Type("x");
    probe::Pump();
    EXPECT_EQ(probe::Count(a, WM_CHAR, 'x'), 1u);
    EXPECT_EQ(SendMessage(a, WM_CHAR, 'y', 0), 0);  // the probe answered kCharResult
    EXPECT_EQ(probe::Count(a, WM_CHAR, 'y'), 1u);
    // Anything but a character is the control's business, result and all.
    EXPECT_EQ(SendMessage(a, WM_USER, 50, 0), 100);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TabGroup, WrappedEditKeepsTypedTextButNeitherTabNorEnter) {
    QevEdit edit;
    edit.parent = frame.GetHandle();
    edit.id = 101;
    edit.SetSize(120, 20);
    ASSERT_NE(edit.Create(), HWND(0));
    group.Add(edit.GetHandle());
    SetFocus(edit.GetHandle());
    drv::Type("ab\r");
    probe::Pump();
    EXPECT_EQ(drv::WindowText(edit.GetHandle()), "ab");
    // The edit's own notifications come too; one command is the Enter report.
    std::vector<wintest::Seen> enters;
    for (const wintest::Seen& command : Commands())
        if (((command.lParam >> 16) & 0xFFFF) == 0xFFFF) enters.push_back(command);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].wParam, 101);
    EXPECT_EQ(LowWordWindow(enters[0].lParam), edit.GetHandle());
    drv::PressKey(VK_TAB);
    probe::Pump();
    EXPECT_EQ(drv::WindowText(edit.GetHandle()), "ab");
    EXPECT_EQ(GetFocus(), a);  // round from the last tab stop
}

TEST_F(TabGroup, DestroyAllDeletesTheLastAddedFirst) {
    group.DestroyAll();
    EXPECT_EQ(probe::NcDestroyed(), (std::vector<HWND>{c, b, a}));
    EXPECT_EQ(group.list.count, 0u);
    EXPECT_TRUE(IsWindow(label));
    for (HWND control : {a, b, c}) EXPECT_EQ(subclassRegistry.map.Find(control), nullptr);
}

TEST_F(TabGroup, GroupOutlivingItsControlsDestroysNoWindow) {
    HWND d = probe::Control(frame.GetHandle(), 15);
    auto* late = new QevTabGroup;
    late->Add(d);
    ASSERT_EQ(late->list.count, 1u);
    frame.Destroy();
    probe::Pump();
    probe::Log().clear();
    platform::TraceStart();
    delete late;
    EXPECT_TRUE(probe::Log().empty());
    EXPECT_TRUE(Calls("SetWindowLong").empty());
}

}  // namespace
