// The sample shows the selected file's own face or nothing: a font named like
// one of the screen's own faces gives "Could not display font", and an
// installed font that the system draws from another file, or not at all, is
// drawn from the selected file and still shown as installed.
#include "tests/app/BrowserFixture.h"

#include <functional>
#include <string>

#include "tests/platform/gdi/DrawableFontFixture.h"

namespace apptest {
namespace {

using gditest::BuildDrawableFont;
using gditest::DrawableFontDesign;

DrawableFontDesign NamedFixture(const std::string& fullName) {
    DrawableFontDesign design;
    design.fullName = fullName;
    design.familyName = fullName;
    return design;
}

// What one run showed once the selection had settled.
struct Shown {
    std::vector<Box> boxes;
    std::string name, installed;
    int ink = -1;
    std::vector<uint32_t> pane;
};

class SampleFaceTest : public BrowserTest {
protected:
    std::string System(const std::string& name) const { return machine.SystemDrive() + "/windows/system/" + name; }
    std::string Temp() const { return machine.SystemDrive() + "/temp"; }

    // Selects the first file of C:\FONTS (aaa.ttf sorts first) and quits.
    Shown SelectFirst() {
        platform::ResetMachine();
        platform::TraceStart();
        boxes.clear();
        Shown shown;
        RunProgram({
            Keys({{VK_MENU, 'F'}, {VK_HOME}}),
            WaitFor([&] { return !boxes.empty() || !Text(NameLine()).empty(); }),
            Check([&] {
                shown.name = Text(NameLine());
                shown.installed = Text(InstalledLine());
                shown.ink = InkInSamplePane();
                shown.pane = SamplePanePixels();
            }),
            Quit(),
        });
        shown.boxes = boxes;
        return shown;
    }
    void Register(const char* fullName, const char* value) {
        WriteProfileString("fonts", (std::string(fullName) + " (TrueType)").c_str(), value);
    }
};

TEST_F(SampleFaceTest, AFontNamedLikeAStockFaceCannotBeDisplayed) {
    struct Case {
        const char* name;
        bool installed;
    };
    const Case cases[] = {
        {"Helv", false},          {"System", false},   {"Courier", false},
        {"Tms Rmn", false},       {"MS Sans Serif", false}, {"MS Serif", false},
        {"helv", false},  // the mapper ignores case
        {"Helv", true},   // registered: the preview made from the file is no better
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.installed ? ", installed" : ""));
        testhelp::WriteHostFile(FontsDir() + "/aaa.ttf", BuildDrawableFont(NamedFixture(c.name)).AsString());
        Register(c.name, c.installed ? "HELV.FOT" : nullptr);
        Shown shown = SelectFirst();
        ASSERT_EQ(shown.boxes.size(), 1u);
        EXPECT_EQ(shown.boxes[0].text, "Could not display font");
        EXPECT_EQ(shown.name, "");
        EXPECT_EQ(shown.installed, "");
        EXPECT_EQ(shown.ink, 0);
        EXPECT_TRUE(FotFiles(Temp()).empty()) << "the preview is removed";
        Register(c.name, nullptr);
    }
}

// The selected file C:\FONTS\AAA.TTF is "Fixture Box"; WIN.INI registers
// "Fixture Box" as C:\WINDOWS\SYSTEM\BOX.FOT, which the test damages.
struct Registration {
    const char* what;
    std::function<void()> make;
};

TEST_F(SampleFaceTest, AnInstalledFontTheSystemCannotDrawIsDrawnFromTheFile) {
    const std::string box = BuildDrawableFont().AsString();
    testhelp::WriteHostFile(FontsDir() + "/aaa.ttf", box);
    const Shown preview = SelectFirst();
    ASSERT_TRUE(preview.boxes.empty());
    ASSERT_EQ(preview.name, " Fixture Box");
    ASSERT_EQ(preview.installed, "");
    ASSERT_GT(preview.ink, 0);

    // The resource of C:\WINDOWS\SYSTEM\BOX.TTF holding `font`.
    auto resourceOf = [this](const std::string& font) {
        testhelp::WriteHostFile(System("box.ttf"), font);
        platform::ResetMachine();
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\WINDOWS\\SYSTEM\\BOX.FOT", "C:\\WINDOWS\\SYSTEM\\BOX.TTF", ""));
    };
    DrawableFontDesign wider;
    wider.boxAdvance = 900;
    gditest::DrawableFont later = BuildDrawableFont(wider);
    later.bytes[later.table.at("head") + 20 + 7] = 1;  // modified a second later
    const Registration cases[] = {
        {"the resource is missing", [] {}},
        {"the resource is damaged", [&] { testhelp::WriteHostFile(System("box.fot"), "not a font resource"); }},
        {"the resource's file now holds another font",
         [&] {
             resourceOf(box);
             testhelp::WriteHostFile(System("box.ttf"), BuildDrawableFont(NamedFixture("Fixture Other")).AsString());
         }},
        {"the resource's file is another version of the font", [&] { resourceOf(later.AsString()); }},
    };
    for (const Registration& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(System("box.fot").c_str());
        std::remove(System("box.ttf").c_str());
        c.make();
        Register("Fixture Box", "BOX.FOT");
        Shown shown = SelectFirst();
        EXPECT_TRUE(shown.boxes.empty()) << shown.boxes[0].text;
        EXPECT_EQ(shown.name, " Fixture Box");
        EXPECT_EQ(shown.installed, "installed");
        EXPECT_TRUE(shown.pane == preview.pane) << "not the sample of the file's own preview";
        EXPECT_EQ(platform::TraceCount("CreateScalableFontResource"), 1u) << "a preview was made";
        EXPECT_TRUE(FotFiles(Temp()).empty()) << "the preview is removed";
    }
}

// A font the system draws from a copy of the selected file: no preview.
TEST_F(SampleFaceTest, AnInstalledFontDrawnFromItsFileNeedsNoPreview) {
    const std::string box = BuildDrawableFont().AsString();
    testhelp::WriteHostFile(FontsDir() + "/aaa.ttf", box);
    const Shown preview = SelectFirst();
    testhelp::WriteHostFile(System("box.ttf"), box);
    platform::ResetMachine();
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\WINDOWS\\SYSTEM\\BOX.FOT", "C:\\WINDOWS\\SYSTEM\\BOX.TTF", ""));
    Register("Fixture Box", "BOX.FOT");
    Shown shown = SelectFirst();
    EXPECT_TRUE(shown.boxes.empty());
    EXPECT_EQ(shown.installed, "installed");
    EXPECT_TRUE(shown.pane == preview.pane);
    EXPECT_EQ(platform::TraceCount("CreateScalableFontResource"), 0u);
}

}  // namespace
}  // namespace apptest
