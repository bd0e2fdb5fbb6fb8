// A font removed by another program while Glyvant runs (the Fonts panel, in
// a process of its own): Glyvant's next selection of that file shows it as
// not installed, and it can be installed again.
#include "tests/app/BrowserFixture.h"

#include "fonts/InstalledFonts.h"
#include "fonts/RemoveFont.h"
#include "tests/helpers/ChildProcess.h"

namespace apptest {
namespace {

constexpr char Key[] = "DejaVu Sans (TrueType)";

std::string Value() {
    char value[256] = "";
    GetProfileString("fonts", Key, "", value, sizeof value);
    return value;
}

// Removes the font in a process of its own; 0 when it was removed.
int RemoveElsewhere() {
    testhelp::ChildEnd end = testhelp::RunChild([] {
        for (const InstalledFont& font : ReadInstalledFonts())
            if (font.key == Key) return RemoveFont(font, true).result == RemoveOutcome::Removed ? 0 : 1;
        return 2;
    });
    return end.exitCode;
}

TEST_F(BrowserTest, AFontRemovedByAnotherProgramShowsAsNotInstalledAtTheNextSelection) {
    Store("Target", "C:\\WINDOWS\\SYSTEM");
    Store("Copy", "1");
    int removed = -1;
    RunProgram({
        Keys({{VK_MENU, 'F'}, {VK_HOME}}),
        WaitFor([] { return Text(NameLine()) == " DejaVu Sans"; }),
        Keys({{VK_MENU, 'I'}}),
        WaitFor([] { return Text(InstalledLine()) == "installed"; }),
        Check([&] { removed = RemoveElsewhere(); }),
        Keys({{VK_END}}),
        WaitFor([] { return Text(NameLine()) != " DejaVu Sans" && !Text(NameLine()).empty(); }),
        Keys({{VK_HOME}}),
        WaitFor([] { return Text(NameLine()) == " DejaVu Sans"; }),
        Check([] { EXPECT_EQ(Text(InstalledLine()), ""); }),
        Keys({{VK_MENU, 'I'}}),
        WaitFor([] { return Text(InstalledLine()) == "installed"; }),
        Quit(),
    });
    EXPECT_EQ(removed, 0);
    EXPECT_NE(Value(), "") << "installed again";
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
}

}  // namespace
}  // namespace apptest
