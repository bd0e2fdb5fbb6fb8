// The compiler's symbol table against the platform's windows.h: a script's
// WS_POPUP must mean what the window manager means by it. Every name the
// resource scripts use is checked; one the header stops declaring breaks the
// build of this test.
#include "tools/rescomp/SymbolTable.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Expected {
    const char* name;
    unsigned long value;
};

#define SYMBOL(name) {#name, static_cast<unsigned long>(name)}

const Expected kFromHeader[] = {
    SYMBOL(WS_OVERLAPPED), SYMBOL(WS_POPUP), SYMBOL(WS_CHILD), SYMBOL(WS_MINIMIZE),
    SYMBOL(WS_VISIBLE), SYMBOL(WS_DISABLED), SYMBOL(WS_CLIPSIBLINGS), SYMBOL(WS_CLIPCHILDREN),
    SYMBOL(WS_MAXIMIZE), SYMBOL(WS_CAPTION), SYMBOL(WS_BORDER), SYMBOL(WS_DLGFRAME),
    SYMBOL(WS_VSCROLL), SYMBOL(WS_HSCROLL), SYMBOL(WS_SYSMENU), SYMBOL(WS_THICKFRAME),
    SYMBOL(WS_GROUP), SYMBOL(WS_TABSTOP), SYMBOL(WS_MINIMIZEBOX), SYMBOL(WS_MAXIMIZEBOX),
    SYMBOL(WS_OVERLAPPEDWINDOW), SYMBOL(WS_POPUPWINDOW),
    SYMBOL(DS_MODALFRAME), SYMBOL(DS_SETFONT),
    SYMBOL(ES_LEFT), SYMBOL(ES_AUTOHSCROLL), SYMBOL(ES_OEMCONVERT),
    SYMBOL(BS_PUSHBUTTON), SYMBOL(BS_DEFPUSHBUTTON), SYMBOL(BS_AUTOCHECKBOX),
    SYMBOL(LBS_NOTIFY), SYMBOL(LBS_SORT),
    SYMBOL(LBS_DISABLENOSCROLL),
    SYMBOL(CBS_DROPDOWNLIST), SYMBOL(CBS_SORT), SYMBOL(CBS_AUTOHSCROLL),
    SYMBOL(SS_LEFT), SYMBOL(SS_CENTER), SYMBOL(SS_NOPREFIX),
    SYMBOL(VK_BACK), SYMBOL(VK_TAB), SYMBOL(VK_RETURN), SYMBOL(VK_SHIFT), SYMBOL(VK_CONTROL),
    SYMBOL(VK_MENU), SYMBOL(VK_ESCAPE), SYMBOL(VK_SPACE), SYMBOL(VK_PRIOR), SYMBOL(VK_NEXT),
    SYMBOL(VK_END), SYMBOL(VK_HOME), SYMBOL(VK_LEFT), SYMBOL(VK_UP), SYMBOL(VK_RIGHT),
    SYMBOL(VK_DOWN), SYMBOL(VK_INSERT), SYMBOL(VK_DELETE), SYMBOL(VK_F1), SYMBOL(VK_F4),
    SYMBOL(VK_F10),
    SYMBOL(IDOK), SYMBOL(IDCANCEL),
    {nullptr, 0},
};

TEST(SymbolTable, AgreesWithThePlatformHeader) {
    for (const Expected* e = kFromHeader; e->name; ++e) {
        auto value = rescomp::LookupSymbol(e->name);
        ASSERT_TRUE(value.has_value()) << e->name;
        EXPECT_EQ(*value, e->value) << e->name;
    }
}

TEST(SymbolTable, NamesAreUniqueAndExact) {
    std::set<std::string> seen;
    for (const rescomp::Symbol* s = rescomp::SymbolTableBegin(); s != rescomp::SymbolTableEnd(); ++s) {
        EXPECT_TRUE(seen.insert(s->name).second) << "listed twice: " << s->name;
    }
    EXPECT_FALSE(rescomp::LookupSymbol("ws_popup").has_value());
    EXPECT_FALSE(rescomp::LookupSymbol("WS_POPUP ").has_value());
}

}  // namespace
