// The rescomp command line: what it writes, what it refuses, and that a
// refused run leaves the previous output untouched.
#include "tools/rescomp/CompilerDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rescomp::RunCompiler;

class CompilerDriver : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("rescomp-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Write("app.rc", "K ACCELERATORS\nBEGIN\n  \"q\", 116, ASCII, ALT\nEND\n");
        Write("app.def", "NAME APP\nEXPORTS WNDPROC @1\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Run(const std::vector<std::string>& args) {
        err_.str("");
        return RunCompiler(args, err_);
    }

    fs::path dir_;
    std::ostringstream err_;
};

TEST_F(CompilerDriver, WritesTheResourceSet) {
    ASSERT_EQ(Run({Path("app.rc"), Path("app.def"), "-o", Path("out.cpp")}), 0) << err_.str();
    std::string out = Read("out.cpp");
    EXPECT_NE(out.find("from app.rc and app.def"), std::string::npos);
    EXPECT_NE(out.find("{16, 113, 116}"), std::string::npos);  // FALT, "q", the command
    EXPECT_NE(out.find("{\"WNDPROC\", 1}"), std::string::npos);
    EXPECT_NE(out.find("const ResourceSet& ProgramResources()"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("out.cpp.tmp")));
    EXPECT_EQ(err_.str(), "");
}

TEST_F(CompilerDriver, SymbolOptionNamesTheFunction) {
    ASSERT_EQ(Run({"--symbol", "FixtureSet", Path("app.rc"), "-o", Path("out.cpp")}), 0) << err_.str();
    std::string out = Read("out.cpp");
    EXPECT_NE(out.find("const ResourceSet& FixtureSet()"), std::string::npos);
    EXPECT_EQ(out.find("ProgramResources"), std::string::npos);
}

TEST_F(CompilerDriver, FaultyInputKeepsThePreviousOutput) {
    Write("out.cpp", "previous");
    Write("bad.rc", "D DIALOG 0, 0, 1, 1\nSTYLE WS_POPOP\nBEGIN\nEND\n");
    Write("bad.def", "EXPORTS A @1 B @1\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{Path("bad.rc"), "-o", Path("out.cpp")}, Path("bad.rc") + ":2: error: unknown style name \"WS_POPOP\"\n"},
        {{Path("app.rc"), Path("bad.def"), "-o", Path("out.cpp")},
         Path("bad.def") + ":1: error: ordinal @1 already used by A\n"},
        {{Path("missing.rc"), "-o", Path("out.cpp")},
         "rescomp: cannot read " + Path("missing.rc") + ": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 1) << c.message;
        EXPECT_EQ(err_.str(), c.message);
        EXPECT_EQ(Read("out.cpp"), "previous") << c.message;
    }
}

// Ids come from the program's headers: the script beside them, or through -I.
TEST_F(CompilerDriver, IncludedHeadersNameTheIds) {
    fs::create_directories(dir_ / "inc/app");
    Write("inc/app/Ids.h",
          "// C++ beside the defines is skipped\n#ifndef IDS_H\n#define IDS_H\n#define ID_QUIT 116\n"
          "#define ID_HEX 0x72u  // a comment\n#define ID_EXPR (ID_QUIT + 1)\nenum { X = 3 };\n#endif\n");
    Write("ids.rc", "#include \"app/Ids.h\"\nK ACCELERATORS\nBEGIN\n  \"q\", ID_QUIT, ASCII, ALT\n"
                    "  \"r\", ID_HEX, ASCII, ALT\nEND\n");
    ASSERT_EQ(Run({Path("ids.rc"), "-o", Path("out.cpp"), "-I", Path("inc")}), 0) << err_.str();
    std::string out = Read("out.cpp");
    EXPECT_NE(out.find("{16, 113, 116}"), std::string::npos) << out;
    EXPECT_NE(out.find("{16, 114, 114}"), std::string::npos) << out;

    Write("expr.rc", "#include \"app/Ids.h\"\nK ACCELERATORS\nBEGIN\n  \"q\", ID_EXPR, ASCII\nEND\n");
    Write("missing.rc", "K ACCELERATORS\nBEGIN\nEND\n#include \"nowhere.h\"\n");
    Write("unquoted.rc", "#include <app/Ids.h>\n");
    struct Case {
        const char* script;
        std::string message;
    };
    const Case cases[] = {
        {"expr.rc", Path("expr.rc") + ":4: error: unknown symbol \"ID_EXPR\"\n"},  // only plain numbers
        {"missing.rc", Path("missing.rc") + ":4: cannot find \"nowhere.h\"\n"},
        {"unquoted.rc", Path("unquoted.rc") + ":1: #include needs a file name in quotes\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run({Path(c.script), "-o", Path("out2.cpp"), "-I", Path("inc")}), 1) << c.script;
        EXPECT_EQ(err_.str(), c.message);
    }
}

TEST_F(CompilerDriver, UnwritableOutputFails) {
    EXPECT_EQ(Run({Path("app.rc"), "-o", Path("no/such/dir/out.cpp")}), 1);
    EXPECT_NE(err_.str().find("rescomp: cannot write " + Path("no/such/dir/out.cpp.tmp")), std::string::npos)
        << err_.str();
}

TEST_F(CompilerDriver, BadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        const char* complaint;
    };
    const Case cases[] = {
        {{}, "no resource script given"},
        {{Path("app.rc")}, "no output file given (-o)"},
        {{Path("app.rc"), "-o"}, "-o needs a value"},
        {{Path("app.rc"), "-o", "x", "-I"}, "-I needs a value"},
        {{Path("app.rc"), Path("app.rc"), "-o", "x"}, "more than one script"},
        {{Path("app.rc"), "a.def", "B.DEF", "-o", "x"}, "more than one module definition"},
        {{Path("app.rc"), "-o", "x", "--verbose"}, "unknown option --verbose"},
        {{Path("app.rc"), "-o", "x", "--symbol", "2bad"}, "--symbol needs a C++ identifier"},
        {{Path("app.rc"), "-o", "x", "--symbol", "a::b"}, "--symbol needs a C++ identifier"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.complaint;
        EXPECT_EQ(err_.str().rfind(std::string("rescomp: ") + c.complaint + "\nusage: rescomp", 0), 0u)
            << err_.str();
    }
}

}  // namespace
