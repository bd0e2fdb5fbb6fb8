// A fresh machine with real TrueType files under C:\SRC and C:\OTHER (same
// base name, another font), two files posing as fonts, and helpers to look at
// DOS files, WIN.INI, the font resource calls of the trace and the
// WM_FONTCHANGE broadcasts one top-level window receives.
#ifndef GLYVANT_TESTS_FONTS_FONT_INSTALL_FIXTURE_H
#define GLYVANT_TESTS_FONTS_FONT_INSTALL_FIXTURE_H

#include <gtest/gtest.h>
#include <offscreen_driver.h>
#include <platform_ext.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/fonts/FolderSnapshot.h"
#include "tests/fonts/FontFixture.h"
#include "tests/helpers/HostFonts.h"
#include "tests/helpers/TempMachine.h"
#include "tests/helpers/TracedCalls.h"

namespace fontinstall {

constexpr const char* DejaVuSerif = hostfonts::DejaVuSerif;
constexpr const char* LiberationSerif = hostfonts::LiberationSerif;
constexpr char SerifName[] = "DejaVu Serif";
constexpr char OtherSerifName[] = "Liberation Serif";
constexpr char Source[] = "C:\\SRC\\SERIF.TTF";       // DejaVu Serif
constexpr char OtherSource[] = "C:\\OTHER\\SERIF.TTF";  // Liberation Serif
constexpr char NotAFont[] = "C:\\SRC\\NOTE.TTF";  // plain text
constexpr char NoNames[] = "C:\\SRC\\NONAME.TTF";  // an sfnt without a `name` table

inline std::string DosFile(const char* path) {
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return "<missing>";
    std::string bytes;
    char piece[4096];
    for (UINT done; (done = _lread(file, piece, sizeof piece)) != 0 && done != UINT(HFILE_ERROR);)
        bytes.append(piece, done);
    _lclose(file);
    return bytes;
}
inline bool DosExists(const char* path) { return DosFile(path) != "<missing>"; }

inline std::string WinIniFont(const std::string& key) {
    char value[256];
    GetProfileString("fonts", key.c_str(), "", value, sizeof value);
    return value;
}

// The trace texts of one call, in order.
inline std::vector<std::string> Calls(const std::string& call) { return testhelp::TracedTexts(call); }

inline LRESULT CALLBACK ListenerProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProc(w, m, wp, lp);
}

class FontInstallTest : public testhelp::MachineTest {
protected:
    void SetUp() override {
        char windows[256];
        ASSERT_GT(GetWindowsDirectory(windows, sizeof windows), 0u);  // the drive is made
        std::string c = machine.SystemDrive();
        testhelp::WriteHostFile(c + "/src/serif.ttf", testhelp::ReadHostFile(DejaVuSerif));
        testhelp::WriteHostFile(c + "/other/serif.ttf", testhelp::ReadHostFile(LiberationSerif));
        testhelp::WriteHostFile(c + "/src/note.ttf", "plain text, not a font\n");
        fontfix::FontSpec noName;
        noName.tablesBefore = {"OS/2"};
        noName.withName = false;
        const fontfix::Bytes noNameBytes = fontfix::BuildFont(noName);
        testhelp::WriteHostFile(c + "/src/noname.ttf", std::string(noNameBytes.begin(), noNameBytes.end()));
        testhelp::MakeDirs(c + "/fonts");
        platform::ResetMachine();  // the listings see the new files
        platform::offscreen::Use();
        platform::offscreen::ResetWindows();
        WNDCLASS wc{};
        wc.lpfnWndProc = ListenerProc;
        wc.lpszClassName = "FontListener";
        RegisterClass(&wc);
        listener = CreateWindow("FontListener", "Listener", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0, nullptr);
        platform::TraceStart();
    }
    void TearDown() override {
        platform::TraceStop();
        platform::ClearFaults();
        platform::offscreen::ResetWindows();
        UnregisterClass("FontListener", 0);
    }
    // WM_FONTCHANGE deliveries to the listener since the trace started.
    size_t FontChanges() const {
        size_t n = 0;
        for (const auto& entry : platform::Trace())
            if (entry.call == "msg" && entry.args.size() >= 2 &&
                entry.args[0] == HandleValue(listener) && entry.args[1] == WM_FONTCHANGE)
                ++n;
        return n;
    }
    // The face a font created by this name is drawn with.
    std::string DrawnFace(const char* face) const {
        HFONT font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
        HDC dc = GetDC(listener);
        HGDIOBJ old = SelectObject(dc, font);
        char drawn[64] = "";
        GetTextFace(dc, sizeof drawn, drawn);
        SelectObject(dc, old);
        ReleaseDC(listener, dc);
        DeleteObject(font);
        return drawn;
    }
    HWND listener = 0;
};

}  // namespace fontinstall

#endif
