// Shared by the list box, combo box, scroll bar and directory-list tests: a
// parent window on the offscreen host that records the notifications its
// controls send, and helpers to click at a control's client points.
#ifndef GLYVANT_TESTS_PLATFORM_CONTROLS_LIST_BOX_FIXTURE_H
#define GLYVANT_TESTS_PLATFORM_CONTROLS_LIST_BOX_FIXTURE_H

#include <string>
#include <utility>
#include <vector>

#include "../user/UserFixture.h"

namespace listtest {

struct Note {
    int id;
    int code;
    bool operator==(const Note& o) const { return id == o.id && code == o.code; }
};

inline std::ostream& operator<<(std::ostream& os, const Note& n) {
    return os << "{" << n.id << ", " << n.code << "}";
}

class ListControlTest : public usertest::UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        usertest::CurrentHook() = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
            if (message == WM_COMMAND && hwnd == parent) notes.push_back(Note{wParam, HIWORD(lParam)});
            return false;
        };
        parent = Top("Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
        usertest::Drain();
    }

    // A control of the class as a child of the parent, given the focus.
    HWND Control(const char* cls, DWORD style, int id, int x, int y, int cx, int cy, bool focus = true) {
        HWND w = CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                              static_cast<HMENU>(id), 0, nullptr);
        if (w && focus) SetFocus(w);
        usertest::Drain();
        notes.clear();
        return w;
    }

    static void Add(HWND list, std::initializer_list<const char*> items, UINT message = LB_ADDSTRING) {
        for (const char* item : items) SendMessage(list, message, 0, reinterpret_cast<LPARAM>(item));
    }

    static std::vector<std::string> Items(HWND list, bool combo = false) {
        std::vector<std::string> out;
        int n = static_cast<int>(SendMessage(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char buffer[300] = {0};
            SendMessage(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer));
            out.push_back(buffer);
        }
        return out;
    }

    // A client point of a window on the screen.
    static POINT At(HWND w, int x, int y) {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(w, &p);
        return p;
    }

    static void ClickAt(HWND w, int x, int y) {
        POINT p = At(w, x, y);
        platform::offscreen::Click(p.x, p.y);
        usertest::Drain();
    }

    // The part of the notes with one code or all.
    std::vector<Note> Notes(int code = -100) const {
        std::vector<Note> out;
        for (const Note& n : notes)
            if (code == -100 || n.code == code) out.push_back(n);
        return out;
    }

    HWND parent = 0;
    std::vector<Note> notes;
};

}  // namespace listtest

#endif
