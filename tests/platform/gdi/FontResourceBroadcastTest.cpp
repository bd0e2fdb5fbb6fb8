// WM_FONTCHANGE sent to HWND_BROADCAST, as a program does after removing a
// font resource, reaches every top-level window once and no child.
#include "../user/UserFixture.h"

namespace {

class FontChangeBroadcastTest : public usertest::UserTest {};

TEST_F(FontChangeBroadcastTest, ReachesEveryTopLevelWindowOnce) {
    HWND first = Top("First");
    HWND hidden = Top("Hidden", WS_OVERLAPPEDWINDOW);
    HWND child = Child(first, 7);
    platform::TraceStart();
    EXPECT_EQ(SendMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0), 0);
    EXPECT_EQ(usertest::MessagesOf(first, {WM_FONTCHANGE}), std::vector<UINT>{WM_FONTCHANGE});
    EXPECT_EQ(usertest::MessagesOf(hidden, {WM_FONTCHANGE}), std::vector<UINT>{WM_FONTCHANGE});
    EXPECT_TRUE(usertest::MessagesOf(child, {WM_FONTCHANGE}).empty());
}

}  // namespace
