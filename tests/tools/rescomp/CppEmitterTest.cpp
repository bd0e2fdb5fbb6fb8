// The generated C++: texts survive as literals whatever they hold, and empty
// tables become null pointers rather than zero-length arrays.
#include "tools/rescomp/CppEmitter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace rescomp;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CppEmitter, TextsBecomeExactLiterals) {
    Script script;
    Dialog dialog;
    dialog.name = "D";
    dialog.caption = "Say \"hi\" \\ caf\xE9\t?1";
    dialog.controls.push_back(Control{"BUTTON", "&OK", -1, 0x50010001, 1, 2, 3, 4});
    script.dialogs.push_back(dialog);
    std::string out = EmitCpp(script, ModuleDefinition{}, "ProgramResources", "t.rc");
    // Octal escapes always have three digits, so the "1" after "?" stays a digit.
    EXPECT_TRUE(Contains(out, "\"Say \\\"hi\\\" \\\\ caf\\351\\011\\0771\"")) << out;
    EXPECT_TRUE(Contains(out, "{\"BUTTON\", \"&OK\", -1, 0x50010001, 1, 2, 3, 4}")) << out;
}

TEST(CppEmitter, EmptyTablesAreNull) {
    Script script;
    script.accelerators.push_back(AccelTable{"EMPTY", 1, {}});
    Dialog dialog;
    dialog.name = "BARE";
    script.dialogs.push_back(dialog);
    std::string out = EmitCpp(script, ModuleDefinition{}, "S", "t.rc");
    EXPECT_TRUE(Contains(out, "{\"EMPTY\", nullptr, 0}")) << out;
    EXPECT_TRUE(Contains(out, "\"\", nullptr, 0}")) << out;  // the dialog's controls
    EXPECT_TRUE(Contains(out, "kIcons") == false) << out;
    EXPECT_TRUE(Contains(out, "    nullptr, 0,\n    nullptr, 0,\n};")) << out;  // no icons, no exports
}

}  // namespace
