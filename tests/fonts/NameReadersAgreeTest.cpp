// The program reads a font's full name (ReadFontNames) and the platform reads
// it again when the font is added for a preview; the program then asks for the
// font by its name. Where the two readers disagree, the preview silently falls
// back to a stock face. Every font the tests use, through both readers.
#include "fonts/ReadFontNames.h"

#include "gdi/FontResources.h"

#include <platform_ext.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/helpers/MissingTool.h"
#include "tests/helpers/TempMachine.h"
#include "tests/platform/gdi/DrawableFontFixture.h"
#include "tests/helpers/HostFonts.h"

namespace {

namespace fs = std::filesystem;

struct NamedFont {
    std::string what;
    std::string bytes;
};

// Fonts FreeType can open, with names that test the readers' rules.
std::vector<NamedFont> FixtureFonts() {
    auto font = [](std::string full, std::string family) {
        gditest::DrawableFontDesign design;
        design.fullName = std::move(full);
        design.familyName = std::move(family);
        return gditest::BuildDrawableFont(design).AsString();
    };
    return {
        {"plain ASCII", font("Fixture Box", "Fixture")},
        {"Latin-1 letters", font("Caf\xE9 Cr\xE8me Bold", "Caf\xE9")},
        {"the longest name the program keeps", font(std::string(128, 'N'), "N")},
        {"a name longer than the program keeps", font(std::string(200, 'L'), "L")},
    };
}

// The TrueType files of the machine's font packages that the tests use.
std::vector<fs::path> CorpusFiles() {
    std::vector<fs::path> files;
    for (const char* dir : {hostfonts::DejaVuDir, hostfonts::LiberationDir, hostfonts::Liberation2Dir}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(dir, error))
            if (entry.path().extension() == ".ttf") files.push_back(entry.path());
    }
    return files;
}

class NameReaders : public testhelp::MachineTest {
protected:
    // Both readers' full names of the bytes, placed on drive C:.
    void ExpectAgreement(const std::string& what, const std::string& bytes) {
        const std::string host = machine.SystemDrive() + "/fonts/font.ttf";
        testhelp::WriteHostFile(host, bytes);
        platform::ResetMachine();
        char program[FontNameMaxBytes] = "";
        ReadFontNames("C:\\FONTS\\FONT.TTF", program, nullptr);
        platform::gdi::TrueTypeNames names;
        ASSERT_TRUE(platform::gdi::ReadTrueTypeNames(host, names)) << what;
        EXPECT_EQ(std::string(program), names.fullName) << what;
    }
};

TEST_F(NameReaders, AgreeOnEveryFixtureFont) {
    for (const NamedFont& font : FixtureFonts()) ExpectAgreement(font.what, font.bytes);
}

TEST_F(NameReaders, AgreeOnEveryCorpusFont) {
    std::vector<fs::path> files = CorpusFiles();
    if (files.size() < 10) GLYVANT_MISSING("fonts-dejavu-core, fonts-liberation and fonts-liberation2");
    for (const fs::path& file : files) ExpectAgreement(file.string(), testhelp::ReadHostFile(file.string()));
}

}  // namespace
