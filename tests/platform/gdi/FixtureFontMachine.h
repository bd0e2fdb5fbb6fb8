// A fresh machine whose drive C: holds the fonts a test builds (see
// DrawableFontFixture.h) and a white surface to draw on, for the tests of
// installed fonts: which font a name draws, and how wide.
//   C:\FONTS, C:\TMP and C:\WINDOWS\SYSTEM exist and are empty at the start.
#ifndef GLYVANT_TESTS_PLATFORM_GDI_FIXTURE_FONT_MACHINE_H
#define GLYVANT_TESTS_PLATFORM_GDI_FIXTURE_FONT_MACHINE_H

#include <platform_ext.h>

#include <string>

#include "DrawableFontFixture.h"
#include "GdiFixture.h"
#include "tests/helpers/TempMachine.h"

namespace gditest {

inline DrawableFontDesign Named(const std::string& fullName, const std::string& familyName, int boxAdvance) {
    DrawableFontDesign design;
    design.fullName = fullName;
    design.familyName = familyName;
    design.boxAdvance = boxAdvance;
    return design;
}
// Two fonts told apart by the width of their box glyph.
inline DrawableFontDesign Alpha() { return Named("Fixture Alpha", "Fixture Alpha", 600); }
inline DrawableFontDesign Beta() { return Named("Fixture Beta", "Fixture Beta", 900); }

class FixtureFontTest : public SurfaceTest {
protected:
    testhelp::TempMachine machine;

    void SetUp() override {
        for (const char* dir : {"fonts", "tmp", "windows/system"}) testhelp::MakeDirs(C(dir));
        platform::ResetMachine();
        SurfaceTest::SetUp();
    }

    // Host path of a file on drive C: ("fonts/alpha.ttf").
    std::string C(const std::string& path) const { return machine.SystemDrive() + "/" + path; }

    // Writes a font built from `design` on drive C: (then ResetMachine, so the
    // DOS view sees a new file).
    void WriteFont(const std::string& path, const DrawableFontDesign& design) {
        testhelp::WriteHostFile(C(path), BuildDrawableFont(design).AsString());
        platform::ResetMachine();
    }

    // The face GDI realizes for a font of this name.
    std::string FaceFor(const std::string& name) {
        HFONT font = Use(name.c_str(), -20);
        char face[LF_FACESIZE] = {};
        GetTextFace(dc, sizeof face, face);
        Drop(font);
        return face;
    }
    // The width of four box glyphs in a font of this name, 20 pixels high: 48
    // in Alpha, 72 in Beta.
    int BoxesWidth(const std::string& name) {
        HFONT font = Use(name.c_str(), -20);
        int width = Width("AAAA");
        Drop(font);
        return width;
    }
};

constexpr int kAlphaBoxes = 48, kBetaBoxes = 72;

}  // namespace gditest

#endif
