// The resource script parser: each statement form gives the expected table
// entry, and each kind of faulty script is refused with its line and reason.
#include "tools/rescomp/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rescomp::AccelEntry;
using rescomp::Control;
using rescomp::ParseScript;
using rescomp::Script;
using rescomp::ScriptError;

Script MustParse(const std::string& text) {
    Script script;
    ScriptError error;
    EXPECT_TRUE(ParseScript(text, "t.rc", script, error)) << error.Format();
    return script;
}

// 32 rows of '.', with `row` replacing the row at index `at` when given.
std::string IconRows(int count, int at = -1, const std::string& row = "") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "  \"" + (i == at ? row : std::string(32, '.')) + "\"\n";
    }
    return text;
}

struct AccelCase {
    const char* entry;
    AccelEntry expected;
};

// flags: 1 VIRTKEY, 2 NOINVERT, 4 SHIFT, 8 CONTROL, 16 ALT.
const AccelCase kAccelCases[] = {
    {"\"s\", 102, ASCII, ALT, NOINVERT", {0x12, 's', 102}},
    {"VK_F1, 114, VIRTKEY, NOINVERT", {0x03, 0x70, 114}},
    {"\"^C\", 7", {0x00, 3, 7}},                       // control character, ASCII by default
    {"\"a\", 8, VIRTKEY, SHIFT, CONTROL", {0x0D, 'A', 8}},  // a letter's key is its capital
    {"\"7\", 9, virtkey", {0x01, '7', 9}},            // keywords ignore case
    {"0x2E, 10, VIRTKEY, ALT", {0x11, 0x2E, 10}},
    {"\"\"\"\", 11", {0x00, '"', 11}},                 // a doubled quote is a quote
    {"VK_DELETE, IDCANCEL, VIRTKEY", {0x01, 0x2E, 2}},
};

TEST(ScriptParser, AcceleratorEntries) {
    for (const AccelCase& c : kAccelCases) {
        Script script = MustParse(std::string("T ACCELERATORS\nBEGIN\n  ") + c.entry + "\nEND\n");
        ASSERT_EQ(script.accelerators.size(), 1u) << c.entry;
        ASSERT_EQ(script.accelerators[0].entries.size(), 1u) << c.entry;
        const AccelEntry& got = script.accelerators[0].entries[0];
        EXPECT_EQ(got.flags, c.expected.flags) << c.entry;
        EXPECT_EQ(got.key, c.expected.key) << c.entry;
        EXPECT_EQ(got.cmd, c.expected.cmd) << c.entry;
    }
}

TEST(ScriptParser, AcceleratorTableKeepsOrderAndTakesBraces) {
    Script script = MustParse(
        "// comment\nkeys ACCELERATORS DISCARDABLE {\n \"x\", 1 /* one */\n \"y\", 2\n VK_F2, 3, VIRTKEY\n}\n");
    ASSERT_EQ(script.accelerators.size(), 1u);
    EXPECT_EQ(script.accelerators[0].name, "KEYS");
    EXPECT_EQ(script.accelerators[0].line, 2);
    std::vector<AccelEntry> expected = {{0, 'x', 1}, {0, 'y', 2}, {1, 0x71, 3}};
    EXPECT_EQ(script.accelerators[0].entries, expected);
}

struct ControlCase {
    const char* statement;
    Control expected;
};

constexpr uint32_t kChild = 0x50000000;  // WS_CHILD | WS_VISIBLE

const ControlCase kControlCases[] = {
    {"LTEXT \"&Name:\", -1, 1, 2, 30, 8", {"STATIC", "&Name:", -1, kChild | 0x00020000, 1, 2, 30, 8}},
    {"CTEXT \"c\", 5, 0, 0, 1, 1", {"STATIC", "c", 5, kChild | 0x00020001, 0, 0, 1, 1}},
    {"RTEXT \"r\", 5, 0, 0, 1, 1, SS_NOPREFIX", {"STATIC", "r", 5, kChild | 0x00020082, 0, 0, 1, 1}},
    {"PUSHBUTTON \"Go\", 3, 10, 20, 50, 14", {"BUTTON", "Go", 3, kChild | 0x00010000, 10, 20, 50, 14}},
    {"DEFPUSHBUTTON \"OK\", IDOK, 10, 20, 50, 14", {"BUTTON", "OK", 1, kChild | 0x00010001, 10, 20, 50, 14}},
    {"AUTOCHECKBOX \"&Copy\", 7, 0, 0, 9, 9, NOT WS_TABSTOP | WS_GROUP",
     {"BUTTON", "&Copy", 7, kChild | 0x00020003, 0, 0, 9, 9}},
    {"CHECKBOX \"x\", 7, 0, 0, 9, 9", {"BUTTON", "x", 7, kChild | 0x00010002, 0, 0, 9, 9}},
    {"EDITTEXT 901, 7, 15, 92, 12, ES_AUTOHSCROLL", {"EDIT", "", 901, kChild | 0x00810080, 7, 15, 92, 12}},
    {"LISTBOX 903, 7, 47, 92, 69, WS_VSCROLL | LBS_SORT", {"LISTBOX", "", 903, kChild | 0x00A00003, 7, 47, 92, 69}},
    {"COMBOBOX 902, 7, 128, 92, 68, CBS_DROPDOWNLIST", {"COMBOBOX", "", 902, kChild | 0x00010003, 7, 128, 92, 68}},
    {"CONTROL \"t\", 65535, \"QevPane\", 0x12 | WS_BORDER, -5, 0x10, 3, 4",
     {"QevPane", "t", -1, kChild | 0x00800012, -5, 16, 3, 4}},
    {"control \"\", 4, button, BS_GROUPBOX, 0, 0, 1, 1", {"BUTTON", "", 4, kChild | 0x7, 0, 0, 1, 1}},
    {"CONTROL \"x\", 4, \"STATIC\", NOT WS_VISIBLE, 0, 0, 1, 1", {"STATIC", "x", 4, 0x40000000, 0, 0, 1, 1}},
};

TEST(ScriptParser, ControlStatements) {
    for (const ControlCase& c : kControlCases) {
        Script script = MustParse(std::string("D DIALOG 0, 0, 10, 10\nBEGIN\n  ") + c.statement + "\nEND\n");
        ASSERT_EQ(script.dialogs.size(), 1u) << c.statement;
        ASSERT_EQ(script.dialogs[0].controls.size(), 1u) << c.statement;
        const Control& got = script.dialogs[0].controls[0];
        EXPECT_EQ(got.className, c.expected.className) << c.statement;
        EXPECT_EQ(got.text, c.expected.text) << c.statement;
        EXPECT_EQ(got.id, c.expected.id) << c.statement;
        EXPECT_EQ(got.style, c.expected.style) << std::hex << c.statement;
        EXPECT_EQ(got.x, c.expected.x) << c.statement;
        EXPECT_EQ(got.y, c.expected.y) << c.statement;
        EXPECT_EQ(got.cx, c.expected.cx) << c.statement;
        EXPECT_EQ(got.cy, c.expected.cy) << c.statement;
    }
}

TEST(ScriptParser, DialogHeaderStatements) {
    Script script = MustParse(
        "Plain DIALOG 1, 2, 3, 4\nBEGIN\nEND\n"
        "Fancy DIALOG PRELOAD MOVEABLE 0x10, 20, 161, 146\n"
        "STYLE WS_POPUP | DS_MODALFRAME\nCAPTION \"Say \"\"hi\"\"\"\nFONT 8, \"Helv\"\n"
        "BEGIN\n  PUSHBUTTON \"a\", 1, 0, 0, 1, 1\n  PUSHBUTTON \"b\", 2, 0, 0, 1, 1\nEND\n");
    ASSERT_EQ(script.dialogs.size(), 2u);
    const rescomp::Dialog& plain = script.dialogs[0];
    EXPECT_EQ(plain.name, "PLAIN");
    EXPECT_EQ(plain.style, 0x80880000u);  // WS_POPUP | WS_BORDER | WS_SYSMENU without STYLE
    EXPECT_EQ(plain.fontSize, 0);
    EXPECT_EQ(plain.fontFace, "");
    EXPECT_TRUE(plain.controls.empty());
    const rescomp::Dialog& fancy = script.dialogs[1];
    EXPECT_EQ(fancy.line, 4);
    EXPECT_EQ(fancy.x, 16);
    EXPECT_EQ(fancy.cy, 146);
    // CAPTION adds WS_CAPTION and FONT adds DS_SETFONT.
    EXPECT_EQ(fancy.style, 0x80C000C0u);
    EXPECT_EQ(fancy.caption, "Say \"hi\"");
    EXPECT_EQ(fancy.fontSize, 8);
    EXPECT_EQ(fancy.fontFace, "Helv");
    ASSERT_EQ(fancy.controls.size(), 2u);
    EXPECT_EQ(fancy.controls[0].text, "a");
    EXPECT_EQ(fancy.controls[1].text, "b");
}

TEST(ScriptParser, IconPixelsAndMask) {
    std::string row = "0123456789ABCDEFabcdef.........F";
    Script script = MustParse("Pic ICON\nBEGIN\n" + IconRows(32, 5, row) + "END\n");
    ASSERT_EQ(script.icons.size(), 1u);
    const rescomp::IconImage& icon = script.icons[0];
    EXPECT_EQ(icon.name, "PIC");
    for (int x = 0; x < 16; ++x) EXPECT_EQ(icon.pixels[5 * 32 + x], x);
    for (int x = 16; x < 22; ++x) EXPECT_EQ(icon.pixels[5 * 32 + x], x - 6);  // lower-case hex
    EXPECT_EQ(icon.pixels[5 * 32 + 31], 15);
    EXPECT_EQ(icon.mask[5], 0x000003FEu);  // columns 22..30 transparent
    EXPECT_EQ(icon.mask[0], 0xFFFFFFFFu);
    EXPECT_EQ(icon.pixels[0], 0);
}

TEST(ScriptParser, NamesAreUpperCaseAndNumbersBecomeIds) {
    Script script = MustParse("5 ICON BEGIN\n" + IconRows(32) + "END\nmixedCase ICON BEGIN\n" +
                              IconRows(32) + "END\nmixedcase DIALOG 0,0,1,1 BEGIN END\n");
    ASSERT_EQ(script.icons.size(), 2u);
    EXPECT_EQ(script.icons[0].name, "#5");
    EXPECT_EQ(script.icons[1].name, "MIXEDCASE");
    // The same name in another resource type is no duplicate.
    ASSERT_EQ(script.dialogs.size(), 1u);
    EXPECT_EQ(script.dialogs[0].name, "MIXEDCASE");
}

struct BadCase {
    const char* what;
    std::string script;
    int line;
    const char* message;
};

const BadCase kBadCases[] = {
    {"unknown style", "D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | WS_POPOP\nBEGIN\nEND\n", 2,
     "unknown style name \"WS_POPOP\""},
    {"unknown control style", "D DIALOG 0,0,1,1\nBEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1, SS_LEFTY\nEND\n", 3,
     "unknown style name \"SS_LEFTY\""},
    {"style is a string", "D DIALOG 0,0,1,1\nSTYLE \"WS_POPUP\"\nBEGIN\nEND\n", 2, "expected a style"},
    {"short icon row", "I ICON\nBEGIN\n" + IconRows(32, 3, std::string(31, '0')) + "END\n", 6,
     "icon row has 31 pixels, expected 32"},
    {"long icon row", "I ICON\nBEGIN\n" + IconRows(32, 0, std::string(33, '0')) + "END\n", 3,
     "icon row has 33 pixels, expected 32"},
    {"bad pixel", "I ICON\nBEGIN\n" + IconRows(32, 1, std::string(9, '.') + "G" + std::string(22, '.')) + "END\n",
     4, "bad pixel 'G' in icon row at column 10; use 0-9, A-F or '.'"},
    {"too few rows", "I ICON\nBEGIN\n" + IconRows(31) + "END\n", 34, "icon I has 31 rows, expected 32"},
    {"too many rows", "I ICON\nBEGIN\n" + IconRows(33) + "END\n", 35, "icon I has more than 32 rows"},
    {"unquoted icon row", "I ICON\nBEGIN\n  0000\nEND\n", 3, "expected an icon row in quotes"},
    {"unterminated string", "D DIALOG 0, 0, 1, 1\nCAPTION \"Directory\nBEGIN\nEND\n", 2, "unterminated string"},
    {"string at end of file", "D DIALOG 0, 0, 1, 1\nCAPTION \"Dir", 2, "unterminated string"},
    {"unknown escape", "D DIALOG 0,0,1,1\nCAPTION \"a\\qb\"\nBEGIN\nEND\n", 2, "unknown escape \\q in string"},
    {"duplicate dialog", "Dir DIALOG 0,0,1,1\nBEGIN\nEND\n\nDIR DIALOG 0,0,1,1\nBEGIN\nEND\n", 5,
     "duplicate DIALOG name \"DIR\" (first defined at line 1)"},
    {"duplicate accelerators", "A ACCELERATORS BEGIN END\na ACCELERATORS BEGIN END\n", 2,
     "duplicate ACCELERATORS name \"A\" (first defined at line 1)"},
    {"duplicate icon", "I ICON BEGIN\n" + IconRows(32) + "END\ni ICON BEGIN\n" + IconRows(32) + "END\n", 35,
     "duplicate ICON name \"I\" (first defined at line 1)"},
    {"unknown resource type", "X WIDGET\nBEGIN\nEND\n", 1, "unknown resource type \"WIDGET\""},
    {"unsupported resource type", "M MENU\nBEGIN\nEND\n", 1, "resource type MENU is not supported"},
    {"string table", "STRINGTABLE\nBEGIN\nEND\n", 1, "resource type STRINGTABLE is not supported"},
    {"name without type", "\n\nLONELY", 3, "missing resource type after \"LONELY\""},
    {"stray brace", "}\n", 1, "expected a resource name"},
    {"missing END", "D DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"a\", 1, 0, 0, 1, 1\n", 4, "missing END of DIALOG D"},
    {"missing BEGIN", "D DIALOG 0,0,1,1\nCAPTION \"x\"\n", 3, "missing BEGIN of dialog D"},
    {"accelerators without BEGIN", "A ACCELERATORS\n\"a\", 1\n", 2, "expected BEGIN before \"a\""},
    {"unknown dialog statement", "D DIALOG 0,0,1,1\nTITLE \"x\"\nBEGIN\nEND\n", 2,
     "unknown dialog statement \"TITLE\""},
    {"unsupported dialog statement", "D DIALOG 0,0,1,1\nMENU Main\nBEGIN\nEND\n", 2,
     "dialog statement MENU is not supported"},
    {"unknown control", "D DIALOG 0,0,1,1\nBEGIN\n SCROLLBAR 1, 0, 0, 1, 1\nEND\n", 3,
     "unknown control statement \"SCROLLBAR\""},
    {"missing comma", "D DIALOG 0, 0 1, 1\nBEGIN\nEND\n", 1, "expected ',' before '1'"},
    {"coordinate too large", "D DIALOG 0, 40000, 1, 1\nBEGIN\nEND\n", 1,
     "coordinate 40000 out of range (-32768..32767)"},
    {"id too large", "D DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"a\", 70000, 0, 0, 1, 1\nEND\n", 3,
     "control id 70000 out of range (-32768..65535)"},
    {"unknown id symbol", "D DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"a\", IdGo, 0, 0, 1, 1\nEND\n", 3,
     "unknown symbol \"IdGo\""},
    {"text missing", "D DIALOG 0,0,1,1\nBEGIN\n LTEXT 5, 0, 0, 1, 1\nEND\n", 3, "expected the control text in quotes"},
    {"empty font face", "D DIALOG 0,0,1,1\nFONT 8, \"\"\nBEGIN\nEND\n", 2, "empty font face name"},
    {"zero font size", "D DIALOG 0,0,1,1\nFONT 0, \"Helv\"\nBEGIN\nEND\n", 2, "font size 0 out of range (1..65535)"},
    {"virtual-key name without VIRTKEY", "A ACCELERATORS\nBEGIN\n VK_F1, 114, NOINVERT\nEND\n", 3,
     "virtual-key name VK_F1 needs VIRTKEY"},
    {"style name as key", "A ACCELERATORS\nBEGIN\n WS_POPUP, 1, VIRTKEY\nEND\n", 3, "unknown key name \"WS_POPUP\""},
    {"ASCII and VIRTKEY", "A ACCELERATORS\nBEGIN\n \"a\", 1, ASCII, VIRTKEY\nEND\n", 3,
     "an accelerator is either ASCII or VIRTKEY, not both"},
    {"unknown option", "A ACCELERATORS\nBEGIN\n \"a\", 1, META\nEND\n", 3, "unknown accelerator option \"META\""},
    {"two-letter key", "A ACCELERATORS\nBEGIN\n \"ab\", 1\nEND\n", 3,
     "accelerator key \"ab\" must be one character or ^ and a letter"},
    {"control character with VIRTKEY", "A ACCELERATORS\nBEGIN\n \"^A\", 1, VIRTKEY\nEND\n", 3,
     "a VIRTKEY accelerator cannot be a control character"},
    {"bad control character", "A ACCELERATORS\nBEGIN\n \"^1\", 1\nEND\n", 3, "bad control character \"^1\""},
    {"punctuation as virtual key", "A ACCELERATORS\nBEGIN\n \"+\", 1, VIRTKEY\nEND\n", 3,
     "a VIRTKEY key given as a character must be a letter or digit"},
    {"command id too large", "A ACCELERATORS\nBEGIN\n \"a\", 65536\nEND\n", 3,
     "command id 65536 out of range (0..65535)"},
    {"unterminated comment", "/* never\nclosed\n", 1, "unterminated comment"},
    {"preprocessor", "#include \"ids.h\"\n", 1, "preprocessor directives are not supported"},
    {"bad number", "D DIALOG 12ab, 0, 1, 1\nBEGIN\nEND\n", 1, "bad number \"12ab\""},
    {"number too large", "D DIALOG 0, 0, 1, 1\nSTYLE 0x100000000\nBEGIN\nEND\n", 2, "number too large"},
    {"hex without digits", "D DIALOG 0x, 0, 1, 1\nBEGIN\nEND\n", 1, "hexadecimal number without digits"},
    {"stray character", "D DIALOG 0, 0, 1, 1 ;\n", 1, "unexpected character ';'"},
    {"control byte", std::string("D DIALOG 0, 0, 1, 1\n\x01"), 2, "unexpected character 0x01"},
    {"resource number zero", "0 ICON BEGIN END\n", 1, "resource number 0 out of range (1..65535)"},
};

TEST(ScriptParser, RefusesFaultyScripts) {
    for (const BadCase& c : kBadCases) {
        Script script;
        script.dialogs.resize(1);  // must stay as it was
        ScriptError error;
        EXPECT_FALSE(ParseScript(c.script, "bad.rc", script, error)) << c.what;
        EXPECT_EQ(error.file, "bad.rc") << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.message, c.message) << c.what;
        EXPECT_EQ(script.dialogs.size(), 1u) << c.what;
    }
}

TEST(ScriptParser, ErrorFormatNamesFileAndLine) {
    ScriptError error{"resources/glyvant.rc", 12, "unknown style name \"X\""};
    EXPECT_EQ(error.Format(), "resources/glyvant.rc:12: error: unknown style name \"X\"");
}

}  // namespace
