// GetNextDlgTabItem and GetNextDlgGroupItem in an ordinary parent window.
#include "UserFixture.h"

using namespace usertest;

namespace {

TEST_F(UserTest, TabOrderSkipsControlsThatCannotTakeTheFocus) {
    HWND top = Top("Tabs");
    HWND a = Child(top, 1);
    HWND noStop = Child(top, 2, WS_CHILD | WS_VISIBLE);
    HWND b = Child(top, 3);
    HWND hidden = Child(top, 4, WS_CHILD | WS_TABSTOP);
    HWND disabled = Child(top, 5, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED);
    HWND c = Child(top, 6);
    struct Case {
        HWND from;
        BOOL previous;
        HWND expected;
    };
    const Case cases[] = {
        {a, FALSE, b}, {b, FALSE, c}, {c, FALSE, a}, {a, TRUE, c},
        {c, TRUE, b},  {noStop, FALSE, b}, {0, FALSE, a},
    };
    for (const Case& k : cases)
        EXPECT_EQ(GetNextDlgTabItem(top, k.from, k.previous), k.expected)
            << k.from << " " << k.previous;
    (void)hidden;
    (void)disabled;
    EXPECT_EQ(GetNextDlgTabItem(HWND(0x7777), a, FALSE), HWND(0));
}

TEST_F(UserTest, GroupsRunFromOneGroupStyleToTheNext) {
    HWND top = Top("Groups");
    HWND g1 = Child(top, 1, WS_CHILD | WS_VISIBLE | WS_GROUP);
    HWND g2 = Child(top, 2, WS_CHILD | WS_VISIBLE);
    HWND g3 = Child(top, 3, WS_CHILD | WS_VISIBLE);
    HWND h1 = Child(top, 4, WS_CHILD | WS_VISIBLE | WS_GROUP);
    EXPECT_EQ(GetNextDlgGroupItem(top, g1, FALSE), g2);
    EXPECT_EQ(GetNextDlgGroupItem(top, g3, FALSE), g1);
    EXPECT_EQ(GetNextDlgGroupItem(top, g1, TRUE), g3);
    EXPECT_EQ(GetNextDlgGroupItem(top, h1, FALSE), h1);
}

}  // namespace
