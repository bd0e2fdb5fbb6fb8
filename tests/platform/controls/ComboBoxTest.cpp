// The drop-down list combo box: the closed field's keys, the extended
// interface, dropping and closing by keys and mouse with their
// notifications, the CB_ messages, and a picture of the dropped list.
#include "ListBoxFixture.h"

using namespace listtest;
using usertest::Drain;
namespace drv = platform::offscreen;

namespace {

constexpr int kId = 902;

class ComboBoxTest : public ListControlTest {
protected:
    HWND Drives(bool extended = false) {
        HWND combo = Control("COMBOBOX", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, kId, 20, 20,
                             120, 90);
        Add(combo, {"[-c-]", "[-a-]", "[-z-]", "[-d-]", "[-b-]", "[-e-]", "[-f-]", "[-g-]"}, CB_ADDSTRING);
        SendMessage(combo, CB_SETCURSEL, 2, 0);  // [-c-]
        if (extended) SendMessage(combo, CB_SETEXTENDEDUI, 1, 0);
        Drain();
        notes.clear();
        return combo;
    }
    static LRESULT Dropped(HWND combo) { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0); }
    static LRESULT Sel(HWND combo) { return SendMessage(combo, CB_GETCURSEL, 0, 0); }
};

TEST_F(ComboBoxTest, MessagesWorkTheItems) {
    HWND combo = Drives();
    EXPECT_EQ(Items(combo, true), (std::vector<std::string>{"[-a-]", "[-b-]", "[-c-]", "[-d-]", "[-e-]",
                                                            "[-f-]", "[-g-]", "[-z-]"}));
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("[-z")), 7);
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("[-a")), 0);  // wraps round
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("[-q")), CB_ERR);
    EXPECT_EQ(Sel(combo), 0);
    char text[16];
    EXPECT_EQ(GetWindowText(combo, text, sizeof text), 5);
    EXPECT_STREQ(text, "[-a-]");
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 7, 0), 5);
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(text)), CB_ERR);
    EXPECT_TRUE(notes.empty()) << "programmatic changes are not reported";
    EXPECT_EQ(SendMessage(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Sel(combo), CB_ERR);
    EXPECT_EQ(GetWindowTextLength(combo), 0);
    // The field is one line high; the rest of the height is the dropped list's.
    RECT field, drop;
    GetWindowRect(combo, &field);
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&drop));
    EXPECT_LT(field.bottom - field.top, 30);
    EXPECT_EQ(drop.top, field.bottom);
    EXPECT_EQ((field.bottom - field.top) + (drop.bottom - drop.top), 90);
    // A smaller font makes the field smaller and gives the list the difference.
    HFONT small = CreateFont(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    SendMessage(combo, WM_SETFONT, HandleParam(small), TRUE);
    RECT smaller;
    GetWindowRect(combo, &smaller);
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&drop));
    EXPECT_LE(smaller.bottom - smaller.top, field.bottom - field.top);
    EXPECT_EQ((smaller.bottom - smaller.top) + (drop.bottom - drop.top), 90);
    DestroyWindow(combo);
    DeleteObject(small);
}

TEST_F(ComboBoxTest, KeysOnTheClosedAndTheDroppedList) {
    struct Case {
        bool extended;
        std::vector<std::pair<int, bool>> keys;  // virtual key, with Alt
        LRESULT dropped;
        LRESULT selection;
        std::vector<int> codes;  // the notifications, in order
    };
    const Case cases[] = {
        {false, {{VK_DOWN, false}}, 0, 3, {CBN_SELCHANGE}},
        {false, {{VK_UP, false}}, 0, 1, {CBN_SELCHANGE}},
        {false, {{VK_HOME, false}, {VK_HOME, false}}, 0, 0, {CBN_SELCHANGE}},
        {false, {{VK_END, false}}, 0, 7, {CBN_SELCHANGE}},
        {false, {{VK_F4, false}}, 1, 2, {CBN_DROPDOWN}},
        {false, {{VK_F4, false}, {VK_F4, false}}, 0, 2, {CBN_DROPDOWN, CBN_CLOSEUP}},
        {true, {{VK_DOWN, false}}, 1, 2, {CBN_DROPDOWN}},  // extended: Down opens
        {true, {{VK_F4, false}}, 0, 2, {}},                // and F4 does nothing
        {true, {{VK_UP, false}}, 0, 1, {CBN_SELCHANGE}},
        {false, {{VK_DOWN, true}}, 1, 2, {CBN_DROPDOWN}},  // Alt+Down toggles
        {true, {{VK_DOWN, true}, {VK_UP, true}}, 0, 2, {CBN_DROPDOWN, CBN_CLOSEUP}},
        {true, {{VK_DOWN, false}, {VK_DOWN, false}, {VK_DOWN, false}, {VK_RETURN, false}}, 0, 4,
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE, CBN_CLOSEUP}},
        {true, {{VK_DOWN, false}, {VK_UP, false}, {VK_ESCAPE, false}}, 0, 1,
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const Case& c = cases[i];
        HWND combo = Drives(c.extended);
        for (const auto& k : c.keys) {
            if (k.second) drv::Chord({VK_MENU, k.first});
            else drv::PressKey(k.first);
            Drain();
        }
        EXPECT_EQ(Dropped(combo), c.dropped) << "case " << i;
        EXPECT_EQ(Sel(combo), c.selection) << "case " << i;
        std::vector<int> codes;
        for (const Note& n : notes) codes.push_back(n.code);
        EXPECT_EQ(codes, c.codes) << "case " << i;
        EXPECT_EQ(GetFocus(), combo) << "case " << i;
        DestroyWindow(combo);
    }
}

TEST_F(ComboBoxTest, MouseDropsChoosesAndCloses) {
    HWND combo = Drives();
    SetFocus(parent);
    Drain();
    notes.clear();
    RECT c;
    GetClientRect(combo, &c);
    ClickAt(combo, c.right - 5, c.bottom / 2);  // the button
    EXPECT_EQ(Dropped(combo), 1);
    EXPECT_EQ(GetFocus(), combo);
    RECT drop;
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&drop));
    EXPECT_EQ(GetCapture(), combo);
    // A click on the fourth item of the list chooses it and closes the list.
    const int h = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    drv::Click(drop.left + 20, drop.top + 1 + 3 * h + h / 2);
    Drain();
    EXPECT_EQ(Dropped(combo), 0);
    EXPECT_EQ(Sel(combo), 3);
    std::vector<int> codes;
    for (const Note& n : notes) codes.push_back(n.code);
    EXPECT_EQ(codes, (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}));
    // Opened from the field and closed by a click outside: nothing chosen.
    ClickAt(combo, 10, c.bottom / 2);
    EXPECT_EQ(Dropped(combo), 1);
    drv::Click(350, 250);
    Drain();
    EXPECT_EQ(Dropped(combo), 0);
    EXPECT_EQ(Sel(combo), 3);
    EXPECT_EQ(GetCapture(), HWND(0));
    // A dialog's Escape goes to a dropped list, its Enter never does.
    MSG escape{combo, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}}, enter{combo, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_FALSE(SendMessage(combo, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&escape)) & DLGC_WANTMESSAGE);
    SendMessage(combo, CB_SHOWDROPDOWN, 1, 0);
    EXPECT_TRUE(SendMessage(combo, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&escape)) & DLGC_WANTMESSAGE);
    EXPECT_FALSE(SendMessage(combo, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTMESSAGE);
    SendMessage(combo, CB_SHOWDROPDOWN, 0, 0);
    // Losing the focus closes the list.
    SendMessage(combo, CB_SHOWDROPDOWN, 1, 0);
    SetFocus(parent);
    EXPECT_EQ(Dropped(combo), 0);
}

TEST_F(ComboBoxTest, PictureOfTheDroppedList) {
    HWND combo = Drives();
    SendMessage(combo, CB_SHOWDROPDOWN, 1, 0);
    Drain();
    RECT drop;
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&drop));
    auto rgb = [](COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
    const int h = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    // The selected item ([-c-], the third) is highlighted in the dropped list.
    EXPECT_EQ(drv::ScreenPixel(drop.left + 60, drop.top + 1 + 2 * h + h / 2), rgb(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(drv::WritePng("combobox_dropped.png"));
}

}  // namespace
