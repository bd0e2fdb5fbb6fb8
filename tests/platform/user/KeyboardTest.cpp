// Keys to messages: which message, its lParam bits, the characters
// TranslateMessage makes, the key state, and the system keys' defaults.
#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

const std::set<UINT> kKeyMessages = {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP,
                                     WM_SYSCHAR};

struct Seen {
    UINT message;
    WPARAM wParam;
    bool operator==(const Seen& o) const { return message == o.message && wParam == o.wParam; }
};

std::vector<Seen> KeysSeen(HWND w) {
    std::vector<Seen> out;
    for (const Delivery& d : Deliveries(kKeyMessages))
        if (d.hwnd == w) out.push_back(Seen{d.message, d.wParam});
    return out;
}

class KeyboardTest : public UserTest {
protected:
    HWND Focused() {
        HWND w = Top("Keys");
        SetFocus(w);
        Drain();
        platform::TraceStart();
        return w;
    }
};

TEST_F(KeyboardTest, KeysBecomeMessagesAndCharacters) {
    struct Case {
        const char* name;
        std::function<void()> input;
        std::vector<Seen> expected;
    };
    const Case cases[] = {
        {"letter", [] { drv::PressKey('A'); },
         {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'}}},
        {"shifted letter", [] { drv::Chord({VK_SHIFT, 'A'}); },
         {{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'}, {WM_KEYUP, 'A'},
          {WM_KEYUP, VK_SHIFT}}},
        {"control letter", [] { drv::Chord({VK_CONTROL, 'C'}); },
         {{WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'C'}, {WM_CHAR, 3}, {WM_KEYUP, 'C'},
          {WM_KEYUP, VK_CONTROL}}},
        {"alt letter", [] { drv::Chord({VK_MENU, 'S'}); },
         {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'S'}, {WM_SYSCHAR, 's'}, {WM_SYSKEYUP, 'S'},
          {WM_SYSKEYUP, VK_MENU}}},
        {"ctrl+alt is not a system key", [] { drv::Chord({VK_CONTROL, VK_MENU, 'X'}); },
         {{WM_KEYDOWN, VK_CONTROL}, {WM_SYSKEYDOWN, VK_MENU}, {WM_KEYDOWN, 'X'},
          {WM_CHAR, 0x18}, {WM_KEYUP, 'X'}, {WM_SYSKEYUP, VK_MENU}, {WM_KEYUP, VK_CONTROL}}},
        {"F10 alone", [] { drv::PressKey(VK_F10); }, {{WM_SYSKEYDOWN, VK_F10}, {WM_SYSKEYUP, VK_F10}}},
        {"enter and tab", [] { drv::PressKey(VK_RETURN); drv::PressKey(VK_TAB); },
         {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}, {WM_KEYUP, VK_RETURN},
          {WM_KEYDOWN, VK_TAB}, {WM_CHAR, '\t'}, {WM_KEYUP, VK_TAB}}},
        {"arrow has no character", [] { drv::PressKey(VK_LEFT); },
         {{WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT}}},
        {"typed punctuation", [] { drv::Type("a:"); },
         {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'}, {WM_KEYDOWN, VK_SHIFT},
          {WM_KEYDOWN, 0xBA}, {WM_CHAR, ':'}, {WM_KEYUP, 0xBA}, {WM_KEYUP, VK_SHIFT}}},
        {"latin-1 text", [] { drv::Char(0xE9); }, {{WM_CHAR, 0xE9}}},
    };
    for (const Case& c : cases) {
        HWND w = Focused();
        c.input();
        Drain();
        EXPECT_EQ(KeysSeen(w), c.expected) << c.name;
        DestroyWindow(w);
    }
}

TEST_F(KeyboardTest, KeyParametersCarryScanCodeAltAndTransitionBits) {
    HWND w = Focused();
    drv::Chord({VK_MENU, VK_HOME});
    Drain();
    std::vector<Delivery> d = Deliveries({WM_SYSKEYDOWN, WM_SYSKEYUP});
    ASSERT_EQ(d.size(), 4u);
    auto bits = [](LPARAM l) { return static_cast<uint32_t>(l); };
    EXPECT_EQ(bits(d[0].lParam), 0x20380001u);  // Alt down: scan 38, context bit
    EXPECT_EQ(bits(d[1].lParam), 0x21470001u);  // Home: extended, scan 47, Alt held
    EXPECT_EQ(bits(d[2].lParam), 0xE1470001u);  // Home up: previous state and transition
    EXPECT_EQ(bits(d[3].lParam), 0xC0380001u);  // Alt up: no longer held
    (void)w;
}

TEST_F(KeyboardTest, KeyStateFollowsRetrievedMessages) {
    HWND w = Focused();
    int shiftInKeyDown = 0;
    CurrentHook() = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_KEYDOWN && wp == 'Q') shiftInKeyDown = GetKeyState(VK_SHIFT);
        return false;
    };
    drv::KeyDown(VK_SHIFT);
    drv::PressKey('Q');
    Drain();
    EXPECT_LT(shiftInKeyDown, 0);
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    drv::KeyUp(VK_SHIFT);
    Drain();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    drv::PressKey(VK_CAPITAL);
    Drain();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);  // toggled
    drv::PressKey('B');
    Drain();
    EXPECT_EQ(KeysSeen(w).back().message, WM_KEYUP);
    std::vector<Delivery> chars = Deliveries({WM_CHAR});
    ASSERT_FALSE(chars.empty());
    EXPECT_EQ(chars.back().wParam, 'B');  // Caps Lock
    drv::PressKey(VK_CAPITAL);
    Drain();
}

TEST_F(KeyboardTest, AltF4ClosesTheTopLevelWindowFromAChild) {
    HWND top = Top("Closing");
    HWND kid = Child(top, 1);
    SetFocus(kid);
    Drain();
    platform::TraceStart();
    drv::Chord({VK_MENU, VK_F4});
    Drain();
    EXPECT_FALSE(IsWindow(top));
    std::vector<Delivery> d = Deliveries({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0].hwnd, top);
    EXPECT_EQ(d[0].message, WM_SYSCOMMAND);
    EXPECT_EQ(d[0].wParam, SC_CLOSE);
    EXPECT_EQ(d[1].message, WM_CLOSE);
    EXPECT_EQ(d[2].message, WM_DESTROY);
}

TEST_F(KeyboardTest, KeysGoToTheActiveWindowAsSystemKeysWithoutFocus) {
    HWND top = Top("Iconic", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE);
    Drain();
    ASSERT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), HWND(0));
    platform::TraceStart();
    drv::PressKey('K');
    Drain();
    EXPECT_EQ(KeysSeen(top),
              (std::vector<Seen>{{WM_SYSKEYDOWN, 'K'}, {WM_SYSCHAR, 'k'}, {WM_SYSKEYUP, 'K'}}));
}

}  // namespace
