// A font whose glyphs cannot be drawn is named and added like any other; the
// program then says "Could not display font" instead of showing a blank
// sample, and will not install it.
#include "tests/app/BrowserFixture.h"

#include <functional>
#include <string>

#include "tests/platform/gdi/DrawableFontFixture.h"

namespace apptest {
namespace {

using gditest::BuildDrawableFont;
using gditest::EndlessLoop;
using gditest::Patched;
namespace field = gditest::field;

struct UndrawableCase {
    const char* what;
    std::function<gditest::DrawableFont()> font;
};

const UndrawableCase kUndrawable[] = {
    {"maxp numGlyphs 0", [] { return Patched(BuildDrawableFont(), "maxp", field::MaxpNumGlyphs, 0); }},
    {"loca past the end of glyf: empty glyphs",
     [] { return Patched(BuildDrawableFont(), "loca", field::LocaBox, 0x400); }},
    {"a contour ending beyond the points",
     [] { return Patched(BuildDrawableFont(), "glyf", field::GlyfBoxEndPoint, 200); }},
    {"a font program that never ends", [] {
         gditest::DrawableFontDesign design;
         design.fontProgram = EndlessLoop();
         return BuildDrawableFont(design);
     }},
};

TEST_F(BrowserTest, AFontThatDrawsNothingIsNeitherShownNorInstalled) {
    for (const UndrawableCase& c : kUndrawable) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        testhelp::WriteHostFile(FontsDir() + "/aaa.ttf", c.font().AsString());  // sorts first
        platform::ResetMachine();
        std::string name = "unread";
        int ink = -1;
        RunProgram({
            Keys({{VK_MENU, 'F'}, {VK_HOME}}),
            WaitFor([&] { return !boxes.empty(); }),
            Check([&] {
                name = Text(NameLine());
                ink = InkInSamplePane();
            }),
            Keys({{VK_MENU, 'I'}}),
            WaitFor([&] { return boxes.size() == 2; }),
            Quit(),
        });
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, "Could not display font");
        EXPECT_EQ(boxes[1].text, "Could not install font");
        EXPECT_EQ(name, "");
        EXPECT_EQ(ink, 0);
        char value[64] = "";
        GetProfileString("fonts", "Fixture Box (TrueType)", "", value, sizeof value);
        EXPECT_STREQ(value, "") << "registered";
        EXPECT_TRUE(FotFiles(machine.SystemDrive()).empty());
    }
}

// The same fixture undamaged is shown: the check is of the glyphs, not of the
// fixture's make.
TEST_F(BrowserTest, TheUndamagedFixtureFontIsShown) {
    testhelp::WriteHostFile(FontsDir() + "/aaa.ttf", BuildDrawableFont().AsString());
    platform::ResetMachine();
    std::string name;
    RunProgram({
        Keys({{VK_MENU, 'F'}, {VK_HOME}}),
        WaitFor([&] { return !Text(NameLine()).empty(); }),
        Check([&] { name = Text(NameLine()); }),
        Quit(),
    });
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(name, " Fixture Box");
}

}  // namespace
}  // namespace apptest
