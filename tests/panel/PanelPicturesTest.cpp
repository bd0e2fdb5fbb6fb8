// What the Fonts panel looks like, run through its entry on the offscreen
// host: at start with the first font's sample, and with the Remove Font box
// up. Each screen is compared, byte for byte, with a reference picture a
// person has looked at (tests/panel/reference/); see
// tests/helpers/ReferencePicture.h. They are made again with
//     GLYVANT_UPDATE_PICTURES=1 build/bin/test_panel --gtest_filter='PanelScreens/*'
#include "tests/panel/PanelFixture.h"

#include <string>
#include <vector>

#include "tests/helpers/ReferencePicture.h"
#include "tests/helpers/ScreenPainted.h"

namespace paneltest {
namespace {

bool Started() { return PanelWindow() != 0 && !ListEntries().empty() && InkInSample() > 50; }

struct ScreenCase {
    const char* name;  // of the picture, without ".png"
    std::vector<Step> reach;
    std::vector<Step> leave;  // back to the panel
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

const ScreenCase Screens[] = {
    {"fonts-panel", {WaitFor(Started)}, {}},
    {"remove-font", {WaitFor(Started), Keys({{VK_MENU, 'R'}}), WaitFor([] { return RemoveBox() != 0; })},
     {Keys({{VK_ESCAPE}}), WaitFor([] { return RemoveBox() == 0; })}},
};

class PanelPicturesTest : public PanelTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PanelPicturesTest, LooksLikeItsReference) {
    const ScreenCase& c = GetParam();
    const std::string fileName = std::string(c.name) + ".png";  // in the working directory
    bool pictured = false;
    std::vector<Step> steps = c.reach;
    steps.push_back(WaitFor(ScreenPainted));
    steps.push_back(Check([&] { pictured = platform::offscreen::WritePng(fileName); }));
    steps.insert(steps.end(), c.leave.begin(), c.leave.end());
    steps.push_back(Close());
    RunPanel(steps);
    ASSERT_TRUE(pictured) << "the screen was not written";
    testhelp::ExpectLikeReference(fileName, testhelp::ReferenceDirBeside(__FILE__) + fileName);
}

INSTANTIATE_TEST_SUITE_P(PanelScreens, PanelPicturesTest, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name) == "fonts-panel" ? "FontsPanel" : "RemoveFont";
                         });

}  // namespace
}  // namespace paneltest
