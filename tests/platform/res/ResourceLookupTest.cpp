// Resource lookup as LoadAccelerators, LoadIcon and DialogBox use it: names
// without regard to case, integer ids, unknown and null names, the test
// override, the icon mask, and the empty set of a program linked without resources.
#include "res/ResourceLookup.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace platform::res;

const AcceleratorEntry kKeys[] = {{kAccelAlt, 's', 102}};
const AcceleratorTable kTables[] = {{"ACCEL", kKeys, 1}, {"#7", kKeys, 1}};
const DialogControl kControls[] = {{"BUTTON", "OK", 1, 0x50010001, 1, 2, 3, 4}};
const DialogTemplate kDialogs[] = {{"DIALOGDIR", 0x80C800C0, 1, 2, 3, 4, "Dir", 8, "Helv", kControls, 1}};
const Icon kIcons[] = {{"FRAMEICON", {}, {}}, {"#12", {}, {}}};
const ExportEntry kExports[] = {{"QEVFRAMEPROC", 1}, {"QEVSUBCLASSPROC", 2}};
const ResourceSet kFixture{"APP", kTables, 2, kDialogs, 1, kIcons, 2, kExports, 2};

const char* IntegerName(uintptr_t id) { return reinterpret_cast<const char*>(id); }

TEST(ResourceLookup, NamesIgnoreCase) {
    const char* const spellings[] = {"ACCEL", "accel", "Accel"};
    for (const char* name : spellings) EXPECT_EQ(FindAccelerators(kFixture, name), &kTables[0]) << name;
    EXPECT_EQ(FindDialog(kFixture, "DialogDir"), &kDialogs[0]);
    EXPECT_EQ(FindIcon(kFixture, "frameIcon"), &kIcons[0]);
    EXPECT_EQ(ExportOrdinal(kFixture, "QevSubclassProc"), 2);
}

TEST(ResourceLookup, MissingNamesFindNothing) {
    const char* const names[] = {"ACCE", "ACCELS", "", "DIALOGDIR ", nullptr};
    for (const char* name : names) {
        EXPECT_EQ(FindAccelerators(kFixture, name), nullptr) << (name ? name : "null");
        EXPECT_EQ(FindIcon(kFixture, name), nullptr) << (name ? name : "null");
        EXPECT_EQ(ExportOrdinal(kFixture, name), 0) << (name ? name : "null");
    }
    // A name is looked for among its own kind only.
    EXPECT_EQ(FindDialog(kFixture, "ACCEL"), nullptr);
    EXPECT_EQ(FindIcon(kFixture, "DIALOGDIR"), nullptr);
}

TEST(ResourceLookup, IntegerIdsMatchNumericNames) {
    EXPECT_EQ(FindAccelerators(kFixture, IntegerName(7)), &kTables[1]);
    EXPECT_EQ(FindIcon(kFixture, IntegerName(12)), &kIcons[1]);
    EXPECT_EQ(FindIcon(kFixture, "#12"), &kIcons[1]);
    // The system's own icons (IDI_APPLICATION and the like) are no program resource.
    EXPECT_EQ(FindIcon(kFixture, IntegerName(32512)), nullptr);
    EXPECT_EQ(FindIcon(kFixture, IntegerName(0xFFFF)), nullptr);
}

TEST(ResourceLookup, ProgramWithoutResourcesHasTheEmptySet) {
    const ResourceSet& program = ProgramResources();
    EXPECT_EQ(program.acceleratorCount + program.dialogCount + program.iconCount + program.exportCount, 0u);
    EXPECT_EQ(&ActiveResources(), &program);
    EXPECT_EQ(FindIcon("FRAMEICON"), nullptr);
    EXPECT_EQ(FindAccelerators("ACCEL"), nullptr);
    EXPECT_FALSE(HasExport("QEVFRAMEPROC"));
}

TEST(ResourceLookup, ScopedResourcesNestAndRestore) {
    const ResourceSet other{"", nullptr, 0, nullptr, 0, &kIcons[1], 1, nullptr, 0};
    {
        ScopedResources outer(kFixture);
        EXPECT_EQ(FindDialog("dialogdir"), &kDialogs[0]);
        EXPECT_TRUE(HasExport("qevframeproc"));
        EXPECT_EQ(ExportOrdinal("QEVSUBCLASSPROC"), 2);
        {
            ScopedResources inner(other);
            EXPECT_EQ(FindIcon("FRAMEICON"), nullptr);
            EXPECT_EQ(FindIcon(IntegerName(12)), &kIcons[1]);
        }
        EXPECT_EQ(FindIcon("FRAMEICON"), &kIcons[0]);
    }
    EXPECT_EQ(&ActiveResources(), &ProgramResources());
}

TEST(ResourceLookup, IconMaskBitsRunFromTheLeft) {
    Icon icon{"X", {}, {}};
    icon.mask[3] = 0x80000001u;  // leftmost and rightmost pixel of row 3
    icon.pixels[3 * kIconSize + 1] = 9;
    EXPECT_TRUE(icon.IsTransparent(0, 3));
    EXPECT_TRUE(icon.IsTransparent(31, 3));
    EXPECT_FALSE(icon.IsTransparent(1, 3));
    EXPECT_FALSE(icon.IsTransparent(0, 2));
    EXPECT_EQ(icon.ColorIndex(1, 3), 9);
}

}  // namespace
