#include "ButtonEditStaticFixture.h"

#include <algorithm>

#include "controls/Button.h"
#include "controls/Edit.h"
#include "controls/Static.h"

namespace controltest {

void ControlTest::SetUp() {
    usertest::UserTest::SetUp();
    // Links the control classes in; registering again does nothing.
    platform::controls::RegisterButtonClass();
    platform::controls::RegisterEditClass();
    platform::controls::RegisterStaticClass();
    usertest::CurrentHook() = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     LRESULT& result) {
        if (hwnd != parent || message != WM_COMMAND) return false;
        HWND from = static_cast<HWND>(LOWORD(lParam));
        EXPECT_EQ(GetDlgCtrlID(from), wParam) << "the id travels in wParam, the handle in lParam";
        notes.push_back(Note{wParam, HIWORD(lParam)});
        if (onNote) onNote(wParam, HIWORD(lParam));
        result = 0;
        return true;
    };
    parent = Top("Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 420, 300);
    usertest::Drain();
}

HWND ControlTest::Make(const char* cls, const char* text, DWORD style, int x, int y, int cx,
                       int cy, int id) {
    HWND h = CreateWindow(cls, text, style, x, y, cx, cy, parent, static_cast<HMENU>(id), 0,
                          nullptr);
    EXPECT_NE(h, HWND(0)) << cls;
    return h;
}

POINT ControlTest::At(HWND control, int x, int y) {
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(control, &p);
    return p;
}

std::vector<Note> ControlTest::NotesOf(std::vector<WORD> codes) const {
    std::vector<Note> out;
    for (const Note& n : notes)
        if (codes.empty() || std::find(codes.begin(), codes.end(), n.code) != codes.end())
            out.push_back(n);
    return out;
}

}  // namespace controltest
