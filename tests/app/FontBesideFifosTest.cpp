// Selecting a font whose first four bytes are no sfnt tag (its names still
// read), with FIFOs under the names a reader of resource forks would look for
// beside it, says "Could not display font" and leaves the program answering:
// nothing opens those FIFOs.
#include "tests/app/BrowserFixture.h"

#include "tests/helpers/ForkBait.h"
#include "tests/helpers/HostFonts.h"

namespace apptest {
namespace {

TEST_F(BrowserTest, AFileThatIsNoFontBesideFifosIsRefusedWithoutBlocking) {
    std::string bad = FontsDir() + "/aaa.ttf";  // sorts first
    std::string font = testhelp::ReadHostFile(hostfonts::DejaVuSans);
    ASSERT_FALSE(font.empty());
    testhelp::WriteHostFile(bad, "NOT1" + font.substr(4));
    std::vector<std::string> forks = testhelp::ForkPathsBeside(bad);
    testhelp::MakeFifos(forks);
    platform::ResetMachine();
    testhelp::OpenWatch watch(forks);
    bool unblocked = testhelp::ReturnsUnblocked(forks, [&] {
        RunProgram({
            Keys({{VK_MENU, 'F'}, {VK_HOME}}),
            WaitFor([&] { return !boxes.empty(); }),
            Quit(),
        });
    });
    EXPECT_TRUE(unblocked) << "the program blocked";
    EXPECT_EQ(watch.Opened(), std::vector<std::string>{});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Could not display font");
}

}  // namespace
}  // namespace apptest
