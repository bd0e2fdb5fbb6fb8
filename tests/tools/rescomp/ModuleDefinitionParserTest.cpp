// The module definition parser: the module name, exports with and without
// ordinals, the statements it passes over, and the faults it refuses.
#include "tools/rescomp/ModuleDefinitionParser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using rescomp::ModuleDefinition;
using rescomp::ParseModuleDefinition;
using rescomp::ScriptError;

using Exports = std::vector<std::pair<std::string, int>>;

Exports ExportsOf(const ModuleDefinition& definition) {
    Exports out;
    for (const auto& e : definition.exports) out.emplace_back(e.name, e.ordinal);
    return out;
}

struct GoodCase {
    const char* text;
    const char* moduleName;
    Exports exports;
};

const GoodCase kGoodCases[] = {
    {"EXPORTS QEVFRAMEPROC @1 QEVSUBCLASSPROC @2", "", {{"QEVFRAMEPROC", 1}, {"QEVSUBCLASSPROC", 2}}},
    {"; Glyvant\nNAME Glyvant WINDOWAPI\nDESCRIPTION 'Fonts; and \"names\"'\nEXETYPE WINDOWS 3.10\n"
     "STUB 'WINSTUB.EXE'\nCODE PRELOAD MOVEABLE DISCARDABLE\nDATA PRELOAD MOVEABLE MULTIPLE\n"
     "HEAPSIZE 1024\nSTACKSIZE 8192\nexports\n  QevFrameProc @1 RESIDENTNAME ; the frames\n"
     "  QevSubclassProc @2 NODATA\n",
     "GLYVANT",
     {{"QEVFRAMEPROC", 1}, {"QEVSUBCLASSPROC", 2}}},
    // Unnumbered exports take the lowest ordinals that are free.
    {"EXPORTS A B @1 C D @3", "", {{"A", 2}, {"B", 1}, {"C", 4}, {"D", 3}}},
    {"NAME\nEXPORTS\n", "", {}},
    {"", "", {}},
};

TEST(ModuleDefinitionParser, ReadsNameAndExports) {
    for (const GoodCase& c : kGoodCases) {
        ModuleDefinition definition;
        ScriptError error;
        ASSERT_TRUE(ParseModuleDefinition(c.text, "t.def", definition, error)) << c.text << "\n" << error.Format();
        EXPECT_EQ(definition.moduleName, c.moduleName) << c.text;
        EXPECT_EQ(ExportsOf(definition), c.exports) << c.text;
    }
}

struct BadCase {
    const char* text;
    int line;
    const char* message;
};

const BadCase kBadCases[] = {
    {"EXPORTS\n  ONE @1\n  one @2\n", 3, "duplicate export \"ONE\" (first at line 2)"},
    {"EXPORTS\n  ONE @1\n  TWO @1\n", 3, "ordinal @1 already used by ONE"},
    {"EXPORTS ONE @0", 1, "ordinal 0 out of range (1..65535)"},
    {"EXPORTS ONE @65536", 1, "ordinal 65536 out of range (1..65535)"},
    {"EXPORTS ONE @", 1, "expected an ordinal after '@'"},
    {"EXPORTS ONE @1.5", 1, "expected an ordinal after '@'"},
    {"EXPORTS\n @1", 2, "expected an export name"},
    {"NAME X\nVERSION 3\n", 2, "unknown module definition statement \"VERSION\""},
    {"IMPORTS KERNEL.1", 1, "statement IMPORTS is not supported"},
    {"LIBRARY X", 1, "statement LIBRARY is not supported"},
    {"DESCRIPTION 'never closed\nEXPORTS A", 1, "unterminated string"},
    {"EXPORTS A, B", 1, "expected an export name"},
};

TEST(ModuleDefinitionParser, RefusesFaultyDefinitions) {
    for (const BadCase& c : kBadCases) {
        ModuleDefinition definition;
        definition.moduleName = "KEPT";
        ScriptError error;
        EXPECT_FALSE(ParseModuleDefinition(c.text, "bad.def", definition, error)) << c.text;
        EXPECT_EQ(error.file, "bad.def") << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
        EXPECT_EQ(definition.moduleName, "KEPT") << c.text;
    }
}

}  // namespace
