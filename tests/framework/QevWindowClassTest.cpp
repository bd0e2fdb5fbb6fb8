// Window classes: generated names, shared registrations, names that do not
// fit, and the frame window class registered before main.
#include "framework/QevFrameWindowClass.h"
#include "framework/QevWindowClass.h"
#include "framework/QevWindowProcs.h"

#include "tests/framework/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool Registered(LPCSTR name, WNDCLASS* out = nullptr) {
    WNDCLASS wc;
    BOOL found = GetClassInfo(GetProgramInstance(), name, &wc);
    if (found && out) *out = wc;
    return found != 0;
}

TEST(QevWindowClass, DefaultsAfterConstruction) {
    QevWindowClass wc;
    EXPECT_EQ(wc.classStyle, 0x000Bu);
    EXPECT_EQ(wc.brush, HBRUSH(COLOR_WINDOW + 1));
    EXPECT_EQ(wc.icon, LoadIcon(0, IDI_APPLICATION));
    EXPECT_EQ(wc.cursor, LoadCursor(0, IDC_ARROW));
    EXPECT_EQ(wc.GetName(), nullptr);
}

TEST(QevWindowClass, GeneratedNameFromTheAttributes) {
    std::string name;
    {
        QevWindowClass wc;
        ASSERT_EQ(wc.Register(0x000B, HCURSOR(0x1A2B), HBRUSH(6), HICON(0x00C0), nullptr), 1);
        ASSERT_NE(wc.GetName(), nullptr);
        name = wc.GetName();
        EXPECT_EQ(name, "QEV:000B1A2B000600C0");
        WNDCLASS info;
        ASSERT_TRUE(Registered(name.c_str(), &info));
        EXPECT_EQ(info.lpfnWndProc, QEVFRAMEPROC);
        EXPECT_EQ(info.style, 0x000Bu);
        EXPECT_EQ(info.hCursor, HCURSOR(0x1A2B));
        EXPECT_EQ(info.hbrBackground, HBRUSH(6));
        EXPECT_EQ(info.hIcon, HICON(0x00C0));
    }
    EXPECT_FALSE(Registered(name.c_str()));
}

TEST(QevWindowClass, GeneratedNameWithTheDefaults) {
    QevWindowClass wc;
    ASSERT_EQ(wc.Register(wc.classStyle, wc.cursor, wc.brush, wc.icon, nullptr), 1);
    std::string name = wc.GetName();
    char expected[32];
    std::snprintf(expected, sizeof expected, "QEV:000B%04X0006%04X",
                  unsigned(HandleValue(wc.cursor)), unsigned(HandleValue(wc.icon)));
    EXPECT_EQ(name, expected);
    EXPECT_EQ(name.size(), 20u);
}

TEST(QevWindowClass, SameNameIsSharedAndEitherUnregisters) {
    auto* first = new QevWindowClass;
    auto* second = new QevWindowClass;
    ASSERT_EQ(first->Register(CS_HREDRAW, 0, HBRUSH(1), 0, "TestShared"), 1);
    ASSERT_EQ(second->Register(CS_VREDRAW, 0, HBRUSH(2), 0, "TestShared"), 1);
    EXPECT_STREQ(second->GetName(), "TestShared");
    WNDCLASS info;
    ASSERT_TRUE(Registered("TestShared", &info));
    EXPECT_EQ(info.style, UINT(CS_HREDRAW));  // the first record stays
    delete second;
    EXPECT_FALSE(Registered("TestShared"));
    delete first;  // unregistering a class already gone is harmless
    EXPECT_FALSE(Registered("TestShared"));
}

TEST(QevWindowClass, NamesThatDoNotFitRegisterNothing) {
    const std::string longest(31, 'N');
    const std::string tooLong(32, 'L');
    struct {
        const char* name;
        BOOL result;
    } cases[] = {{longest.c_str(), 1}, {tooLong.c_str(), 0}, {"", 0}};
    for (const auto& c : cases) {
        QevWindowClass wc;
        EXPECT_EQ(wc.Register(0, 0, 0, 0, c.name), c.result) << c.name;
        EXPECT_EQ(wc.GetName() != nullptr, c.result == 1) << c.name;
        EXPECT_EQ(Registered(c.name), c.result == 1) << c.name;
    }
    EXPECT_FALSE(Registered(longest.c_str()));
}

TEST(QevWindowClass, UnregisterWithoutAClassDoesNothing) {
    QevWindowClass wc;
    wc.Unregister();
    EXPECT_EQ(wc.GetName(), nullptr);
    ASSERT_TRUE(Registered("QevFrameClass"));
}

TEST(QevFrameWindowClass, RegisteredBeforeMain) {
    EXPECT_STREQ(frameWindowClass.GetName(), "QevFrameClass");
    WNDCLASS info;
    ASSERT_TRUE(Registered("QevFrameClass", &info));
    EXPECT_EQ(info.lpfnWndProc, QEVFRAMEPROC);
    EXPECT_EQ(info.style, 0x000Bu);
    EXPECT_EQ(info.hbrBackground, HBRUSH(COLOR_WINDOW + 1));
    // The test program has no "FRAMEICON": the standard icon stays.
    EXPECT_EQ(info.hIcon, LoadIcon(0, IDI_APPLICATION));
}

}  // namespace
