// How a TrueType full name's code units become the name a resource records
// and the font is drawn by: the same table of record strings the program's
// reader is held to, so that the name the program shows and registers is the
// one the platform knows the font by.
#include <string>

#include "FixtureFontMachine.h"
#include "gdi/FotFile.h"
#include "tests/helpers/NameTextCases.h"

using gditest::FixtureFontTest;

namespace {

constexpr char kFamily[] = "Fixture Names";

class FullNameTextTest : public FixtureFontTest {};

TEST_F(FullNameTextTest, TheResourceRecordsTheNameByTheSharedRuleAndDrawsByIt) {
    int i = 0;
    for (const nametext::Case& c : nametext::Cases()) {
        SCOPED_TRACE(c.what);
        const std::string n = std::to_string(i++);
        gditest::DrawableFontDesign design = gditest::Named("unused", kFamily, 600);
        design.fullNameString = c.string;
        WriteFont("fonts/font" + n + ".ttf", design);
        const std::string ttf = "C:\\FONTS\\FONT" + n + ".TTF", fot = "C:\\TMP\\FONT" + n + ".FOT";
        const bool made = CreateScalableFontResource(0, fot.c_str(), ttf.c_str(), "");
        if (c.text.empty()) {
            // No full name: no resource, and no file left behind.
            EXPECT_FALSE(made);
            EXPECT_FALSE(testhelp::HostExists(C("tmp/font" + n + ".fot")));
            continue;
        }
        ASSERT_TRUE(made);
        platform::gdi::FotContents recorded;
        ASSERT_EQ(platform::gdi::DecodeFot(testhelp::ReadHostFile(C("tmp/font" + n + ".fot")), recorded),
                  platform::gdi::FotCheck::Ok);
        EXPECT_EQ(recorded.fullName, c.text);
        ASSERT_EQ(AddFontResource(fot.c_str()), 1);
        EXPECT_EQ(FaceFor(c.text), kFamily) << "the font is drawn by the name the program reads";
        EXPECT_TRUE(RemoveFontResource(fot.c_str()));
    }
}

}  // namespace
