// The sample pane draws the sample text as it stands: "&" is a character of
// the text, not a mark for an underlined letter.
#include "tests/app/BrowserFixture.h"

#include <string>

#include "support/QevProfile.h"
#include "tests/helpers/TracedCalls.h"

namespace apptest {
namespace {

TEST_F(BrowserTest, TheSampleIsDrawnWithoutPrefixCharacters) {
    WritePrivateProfileString("Glyvant Settings", "Text", "Fish && Chips & Peas",
                              Profile().IniPath(false));
    long format = -1;
    RunProgram({
        Keys({{VK_MENU, 'F'}, {VK_HOME}}),
        WaitFor([] { return !Text(NameLine()).empty(); }),
        WaitFor([&] {
            for (const auto& e : testhelp::TracedCalls("DrawText"))
                if (e.text == "Fish && Chips & Peas") format = e.args[5];
            return format != -1;
        }),
        Quit(),
    });
    EXPECT_NE(format & DT_NOPREFIX, 0);
    EXPECT_NE(format & DT_WORDBREAK, 0);
    EXPECT_NE(format & DT_CENTER, 0);
}

}  // namespace
}  // namespace apptest
