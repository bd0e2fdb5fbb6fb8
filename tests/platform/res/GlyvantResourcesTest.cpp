// Glyvant's own resources as the build compiles them from resources/: what
// its accelerators do, the frame icon (also written as a picture beside the
// test program for a look) and the exports.
#include "res/ResourceLookup.h"

#include "gdi/PngWriter.h"
#include "gdi/Surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include "app/CommandIds.h"
#include "tests/helpers/GlyvantResources.h"
#include "tests/platform/user/UserFixture.h"


namespace {

using namespace platform::res;

const ResourceSet& Glyvant() { return GlyvantScriptResources(); }

// Each key of the main window gives its command. (What the directory
// dialog's template builds is tested with the dialog manager, in
// tests/platform/dialogs/DirectoryTemplateTest.cpp.)
class GlyvantAccelerators : public usertest::UserTest {
protected:
    ScopedResources resources{GlyvantScriptResources()};
};

TEST_F(GlyvantAccelerators, EachKeyGivesItsCommand) {
    namespace drv = platform::offscreen;
    struct Case {
        const char* keys;
        std::vector<int> chord;
        std::vector<WPARAM> commands;
    };
    const Case cases[] = {
        {"Alt+S", {VK_MENU, 'S'}, {CMD_SOURCE_KEY}},   {"Alt+T", {VK_MENU, 'T'}, {CMD_TARGET_KEY}},
        {"Alt+C", {VK_MENU, 'C'}, {CMD_COPY_KEY}},     {"Alt+F", {VK_MENU, 'F'}, {CMD_FILE_KEY}},
        {"Alt+I", {VK_MENU, 'I'}, {CMD_INSTALL_KEY}},  {"Alt+Q", {VK_MENU, 'Q'}, {CMD_QUIT_KEY}},
        {"Alt+H", {VK_MENU, 'H'}, {CMD_HELP_KEY}},     {"F1", {VK_F1}, {CMD_HELP_KEY}},
        {"S alone types", {'S'}, {}},                  {"Alt+X is no key", {VK_MENU, 'X'}, {}},
    };
    for (const Case& c : cases) {
        HWND w = Top("Main");
        SetFocus(w);
        HACCEL table = LoadAccelerators(GetProgramInstance(), "ACCEL");
        ASSERT_NE(table, HACCEL(0));
        usertest::Drain();
        platform::TraceStart();
        for (int vk : c.chord) drv::KeyDown(vk);  // a chord: all down, then up in reverse
        for (auto vk = c.chord.rbegin(); vk != c.chord.rend(); ++vk) drv::KeyUp(*vk);
        usertest::Drain(table, w);
        std::vector<WPARAM> got;
        for (const usertest::Delivery& d : usertest::Deliveries({WM_COMMAND})) got.push_back(d.wParam);
        EXPECT_EQ(got, c.commands) << c.keys;
        DestroyWindow(w);
    }
}

TEST(GlyvantResources, ExportsTheTwoWindowProcedures) {
    EXPECT_STREQ(Glyvant().moduleName, "GLYVANT");
    ASSERT_EQ(Glyvant().exportCount, 2u);
    EXPECT_EQ(ExportOrdinal(Glyvant(), "QEVFRAMEPROC"), 1);
    EXPECT_EQ(ExportOrdinal(Glyvant(), "QevSubclassProc"), 2);
}

// Draws the icon 8 times enlarged on a checked teal ground, so that the
// transparent pixels show, and writes it beside the test program.
platform::gdi::Surface Enlarged(const Icon& icon, int scale) {
    platform::gdi::Surface picture(kIconSize * scale, kIconSize * scale);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            int px = x / scale, py = y / scale;
            uint32_t ground = ((px + py) % 2) ? 0x008080 : 0x00A0A0;
            picture.Set(x, y, icon.IsTransparent(px, py) ? ground : kIconPalette[icon.ColorIndex(px, py)]);
        }
    }
    return picture;
}

TEST(GlyvantResources, FrameIcon) {
    const Icon* icon = FindIcon(Glyvant(), "FrameIcon");
    ASSERT_NE(icon, nullptr);
    std::set<int> colours;
    int opaque = 0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            if (icon->IsTransparent(x, y)) {
                EXPECT_EQ(icon->ColorIndex(x, y), 0) << x << "," << y;
                continue;
            }
            ++opaque;
            colours.insert(icon->ColorIndex(x, y));
        }
    }
    // A page with a drawing on it: mostly opaque, several colours, clear corners.
    EXPECT_GT(opaque, kIconSize * kIconSize / 2);
    EXPECT_GE(colours.size(), 3u);
    EXPECT_TRUE(icon->IsTransparent(0, 0));
    EXPECT_TRUE(icon->IsTransparent(31, 31));

    std::string out = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "frameicon.png").string();
    EXPECT_TRUE(platform::gdi::WritePng(Enlarged(*icon, 8), out)) << out;
}

}  // namespace
