// A fresh machine with real TrueType files on drive C: and a private white
// surface to draw on, for the font-resource tests:
//   C:\FONTS\SERIF.TTF  DejaVu Serif Bold (family "DejaVu Serif")
//   C:\FONTS\SANS.TTF   DejaVu Sans
//   C:\FONTS\NOTFONT.TTF  text, no font
//   C:\WINDOWS\SYSTEM and C:\TMP exist and are empty.
#ifndef GLYVANT_TESTS_PLATFORM_GDI_FONT_RESOURCE_FIXTURE_H
#define GLYVANT_TESTS_PLATFORM_GDI_FONT_RESOURCE_FIXTURE_H

#include <platform_ext.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "GdiFixture.h"
#include "tests/helpers/TempMachine.h"
#include "tests/helpers/MissingTool.h"
#include "tests/helpers/HostFonts.h"

namespace gditest {

constexpr const char* kSerifFile = hostfonts::DejaVuSerifBold;
constexpr const char* kSansFile = hostfonts::DejaVuSans;
constexpr char kSerifFull[] = "DejaVu Serif Bold";
constexpr char kSerifFamily[] = "DejaVu Serif";

class FontResourceTest : public SurfaceTest {
protected:
    testhelp::TempMachine machine;

    void SetUp() override {
        std::string serif = testhelp::ReadHostFile(kSerifFile);
        std::string sans = testhelp::ReadHostFile(kSansFile);
        if (serif.empty() || sans.empty()) GLYVANT_MISSING("fonts-dejavu-core");
        testhelp::WriteHostFile(C("fonts/serif.ttf"), serif);
        testhelp::WriteHostFile(C("fonts/sans.ttf"), sans);
        testhelp::WriteHostFile(C("fonts/notfont.ttf"), "This is a text file, not a font.\r\n");
        testhelp::MakeDirs(C("windows/system"));
        testhelp::MakeDirs(C("tmp"));
        platform::ResetMachine();  // the DOS view sees the files just made
        SurfaceTest::SetUp();
    }
    void TearDown() override { platform::TraceStop(); SurfaceTest::TearDown(); }

    // Host path of a file on drive C: ("fonts/serif.ttf").
    std::string C(const std::string& path) const { return machine.SystemDrive() + "/" + path; }

    // The face GDI draws a font of this name with.
    std::string FaceFor(const char* name) {
        HFONT font = Use(name, -16);
        char face[LF_FACESIZE] = {};
        GetTextFace(dc, sizeof face, face);
        Drop(font);
        return face;
    }

    // The names in a host folder, hidden ones included (no stray temporary files).
    static std::vector<std::string> Names(const std::string& dir) {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
};

}  // namespace gditest

#endif
