// Font objects: the CreateFont arguments for each style, and the old font
// deleted before a new one is asked for.
#include "graphics/QevFont.h"
#include "tests/helpers/TracedCalls.h"

#include <platform_ext.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FontCase {
    const char* name;
    UINT style;
    long weight, italic, underline, strikeOut;
};

const FontCase fontCases[] = {
    {"Plain", 0, 0, 0, 0, 0},
    {"Bold", QevFont::FontBold, 700, 0, 0, 0},
    {"Italic", QevFont::FontItalic, 0, 2, 0, 0},
    {"Underline", QevFont::FontUnderline, 0, 0, 4, 0},
    {"StrikeOut", QevFont::FontStrikeOut, 0, 0, 0, 8},
    {"All", 15, 700, 2, 4, 8},
    {"UnknownBitIgnored", 16, 0, 0, 0, 0},
    {"BoldWithUnknownBits", 0xFFF1, 700, 0, 0, 0},
};

// The last CreateFont call of the trace.
platform::TraceEntry LastCreateFont() {
    const platform::TraceEntry* last = nullptr;
    std::vector<platform::TraceEntry> created = testhelp::TracedCalls("CreateFont");
    if (!created.empty()) last = &created.back();
    EXPECT_NE(last, nullptr);
    return last ? *last : platform::TraceEntry{};
}

class FontStyles : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontStyles, CreateFontArguments) {
    const FontCase& c = GetParam();
    QevFont font;
    platform::TraceStart();
    HFONT h = font.Create("Helv", -10, c.style);
    platform::TraceStop();
    EXPECT_NE(h, HFONT(0));
    EXPECT_EQ(font.GetHandle(), h);
    platform::TraceEntry call = LastCreateFont();
    EXPECT_EQ(call.text, "Helv");
    // height, width, escapement, orientation, weight, italic, underline,
    // strike-out, charset, output precision, clip precision, quality, pitch
    const std::vector<long> expected = {-10, 0, 0, 0, c.weight, c.italic, c.underline,
                                        c.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, 0};
    EXPECT_EQ(call.args, expected);
}

INSTANTIATE_TEST_SUITE_P(QevFont, FontStyles, ::testing::ValuesIn(fontCases),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(QevFont, CreateAgainDeletesTheOldFontFirst) {
    QevFont font;
    HFONT first = font.Create("Helv", -10, QevFont::FontBold);
    ASSERT_NE(first, HFONT(0));
    platform::TraceStart();
    HFONT second = font.Create("Tms Rmn", -16, 0);
    platform::TraceStop();
    EXPECT_NE(second, HFONT(0));
    const std::vector<platform::TraceEntry>& trace = platform::Trace();
    size_t deleted = trace.size(), created = trace.size();
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].call == "DeleteObject" && !trace[i].args.empty() && trace[i].args[0] == HandleValue(first))
            deleted = i;
        if (trace[i].call == "CreateFont") created = i;
    }
    ASSERT_LT(deleted, trace.size()) << "the old font was not deleted";
    EXPECT_LT(deleted, created) << "deleted only after the new font was asked for";
}

TEST(QevFont, DeleteAndDestructionDeleteOnce) {
    platform::TraceStart();
    {
        QevFont font;
        font.Delete();  // nothing held: nothing deleted
        font.Create("Helv", -10, 0);
        font.Delete();
        EXPECT_EQ(font.GetHandle(), HFONT(0));
        font.Create("Helv", -13, 0);
    }
    platform::TraceStop();
    EXPECT_EQ(platform::TraceCount("CreateFont"), 2u);
    EXPECT_EQ(platform::TraceCount("DeleteObject"), 2u);
}

}  // namespace
