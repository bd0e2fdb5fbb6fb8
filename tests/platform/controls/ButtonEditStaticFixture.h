// The fixture of the BUTTON, EDIT and STATIC tests: a fresh offscreen window
// manager with one visible parent window that records the notifications its
// controls send (WM_COMMAND) and checks their packing.
#ifndef GLYVANT_TESTS_PLATFORM_CONTROLS_BUTTON_EDIT_STATIC_FIXTURE_H
#define GLYVANT_TESTS_PLATFORM_CONTROLS_BUTTON_EDIT_STATIC_FIXTURE_H

#include <vector>

#include "../user/UserFixture.h"

namespace controltest {

struct Note {
    int id;
    WORD code;
    bool operator==(const Note& o) const { return id == o.id && code == o.code; }
};

class ControlTest : public usertest::UserTest {
protected:
    void SetUp() override;

    // A control of a built-in class in the parent, at client coordinates.
    HWND Make(const char* cls, const char* text, DWORD style, int x, int y, int cx, int cy,
              int id);
    // The screen point of a control's client point.
    POINT At(HWND control, int x, int y);
    // The notifications with one of these codes (all when empty), in order.
    std::vector<Note> NotesOf(std::vector<WORD> codes = {}) const;

    HWND parent = 0;
    std::vector<Note> notes;
    // Called inside the parent's WM_COMMAND handling, when set.
    std::function<void(int id, WORD code)> onNote;
};

}  // namespace controltest

#endif
