// Glyvant's own resources as the build compiles them from resources/: the
// accelerator table, the directory dialog's template, the frame icon (also
// written as a picture beside the test program for a look) and the exports.
#include "res/ResourceLookup.h"

#include "gdi/PngWriter.h"
#include "gdi/Surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include "tests/helpers/GlyvantResources.h"


namespace {

using namespace platform::res;

const ResourceSet& Glyvant() { return GlyvantScriptResources(); }

TEST(GlyvantResources, AcceleratorTable) {
    const AcceleratorTable* table = FindAccelerators(Glyvant(), "ACCEL");
    ASSERT_NE(table, nullptr);
    const uint8_t altLetter = kAccelAlt | kAccelNoInvert;  // an ASCII entry
    const AcceleratorEntry expected[] = {
        {altLetter, 's', 102}, {altLetter, 't', 105}, {altLetter, 'c', 108}, {altLetter, 'f', 110},
        {altLetter, 'i', 112}, {altLetter, 'q', 116}, {altLetter, 'h', 114},
        {kAccelVirtKey | kAccelNoInvert, 0x70, 114},  // VK_F1
    };
    ASSERT_EQ(table->count, 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(table->entries[i].flags, expected[i].flags) << i;
        EXPECT_EQ(table->entries[i].key, expected[i].key) << i;
        EXPECT_EQ(table->entries[i].cmd, expected[i].cmd) << i;
    }
}

struct ExpectedControl {
    const char* className;
    const char* text;
    int id;
    uint32_t style;  // besides WS_CHILD | WS_VISIBLE
    int x, y, cx, cy;
};

// Window styles by their Windows 3.1 values, so that the check does not lean
// on the compiler's own table.
constexpr uint32_t kBorder = 0x00800000, kVScroll = 0x00200000, kGroup = 0x00020000, kTabStop = 0x00010000;

const ExpectedControl kDialogDirControls[] = {
    {"STATIC", "&Directory:", -1, kGroup /* SS_LEFT */, 7, 4, 92, 9},
    {"EDIT", "", 901, kBorder | kTabStop | 0x0080 /* ES_AUTOHSCROLL */ | 0x0400 /* ES_OEMCONVERT */, 7, 15, 92, 12},
    {"STATIC", "", 905, kGroup | 0x0080 /* SS_NOPREFIX */, 7, 32, 92, 9},
    {"LISTBOX", "", 903, kBorder | kVScroll | kTabStop | 0x0001 /* LBS_NOTIFY */, 7, 47, 92, 69},
    {"STATIC", "Dri&ves:", 1091, kGroup, 7, 118, 92, 9},
    {"COMBOBOX", "", 902,
     0x0003 /* CBS_DROPDOWNLIST */ | 0x0100 /* CBS_SORT */ | 0x0040 /* CBS_AUTOHSCROLL */ | kBorder | kVScroll | kTabStop,
     7, 128, 92, 68},
    {"BUTTON", "OK", 1, 0x0001 /* BS_DEFPUSHBUTTON */ | kTabStop | kGroup, 105, 5, 50, 14},
    {"BUTTON", "Cancel", 2, 0x0000 /* BS_PUSHBUTTON */ | kTabStop | kGroup, 105, 23, 50, 14},
};

TEST(GlyvantResources, DirectoryDialogTemplate) {
    const DialogTemplate* dialog = FindDialog(Glyvant(), "DialogDir");
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->name, "DIALOGDIR");
    // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
    EXPECT_EQ(dialog->style, 0x80000000u | 0x00C00000u | 0x00080000u | 0x0080u | 0x0040u);
    EXPECT_EQ(dialog->x, 32);
    EXPECT_EQ(dialog->y, 32);
    EXPECT_EQ(dialog->cx, 161);
    EXPECT_EQ(dialog->cy, 146);
    EXPECT_STREQ(dialog->caption, "Directory");
    EXPECT_EQ(dialog->fontSize, 8);
    EXPECT_STREQ(dialog->fontFace, "Helv");
    ASSERT_EQ(dialog->controlCount, 8u);
    for (size_t i = 0; i < 8; ++i) {
        const DialogControl& got = dialog->controls[i];
        const ExpectedControl& want = kDialogDirControls[i];
        EXPECT_STREQ(got.className, want.className) << i;
        EXPECT_STREQ(got.text, want.text) << i;
        EXPECT_EQ(got.id, want.id) << i;
        EXPECT_EQ(got.style, 0x50000000u | want.style) << std::hex << i;
        EXPECT_EQ(got.x, want.x) << i;
        EXPECT_EQ(got.y, want.y) << i;
        EXPECT_EQ(got.cx, want.cx) << i;
        EXPECT_EQ(got.cy, want.cy) << i;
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
