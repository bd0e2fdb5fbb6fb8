#include "tests/app/BrowserFixture.h"

#include "support/QevProfile.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "controls/Button.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"
#include "controls/Static.h"
#include "tests/helpers/MissingTool.h"
#include "tests/helpers/HostFonts.h"
#include "tests/helpers/TracedCalls.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace apptest {
namespace {

using Clock = std::chrono::steady_clock;

// Real TrueType files with long host names; the machine shows them as 8.3.
const char* const kFonts[] = {
    hostfonts::DejaVuSans,
    hostfonts::LiberationSerif,
};

// The text of a message box: the last word-wrapped DrawText of the trace that
// is not the repainting of a line of the main window (static controls draw
// word-wrapped too).
std::string MessageText(const std::vector<std::string>& mainTexts) {
    const auto drawn = testhelp::TracedCalls("DrawText");
    for (auto e = drawn.rbegin(); e != drawn.rend(); ++e)
        if (e->args.size() == 6 && (e->args[5] & DT_WORDBREAK) &&
            !e->text.empty() &&
            std::find(mainTexts.begin(), mainTexts.end(), e->text) == mainTexts.end())
            return e->text;
    return "";
}

// A window the main window owns that is active now: a message box.
HWND OwnedBox() {
    HWND main = MainWindow();
    HWND active = GetActiveWindow();
    if (main == 0 || active == 0 || active == main) return 0;
    return GetWindow(active, GW_OWNER) == main ? active : 0;
}

// The children in creation order.
std::vector<HWND> Children() {
    std::vector<HWND> children;
    for (HWND c = GetWindow(MainWindow(), GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT))
        children.push_back(c);
    return children;
}

// The child right after the one with the given text.
HWND After(const std::string& label) {
    auto children = Children();
    for (size_t i = 0; i + 1 < children.size(); ++i)
        if (Text(children[i]) == label) return children[i + 1];
    return 0;
}

}  // namespace

void BrowserTest::SetUp() {
    testhelp::MakeDirs(FontsDir());
    for (const char* font : kFonts) {
        std::string bytes = testhelp::ReadHostFile(font);
        if (bytes.empty()) GLYVANT_MISSING(font);
        testhelp::WriteHostFile(FontsDir() + "/" + std::filesystem::path(font).filename().string(),
                                bytes);
    }
    platform::controls::RegisterButtonClass();
    platform::controls::RegisterEditClass();
    platform::controls::RegisterListBoxClass();
    platform::controls::RegisterStaticClass();
    platform::offscreen::Use();
    platform::offscreen::ResetWindows();
    platform::TraceStart();
}

void BrowserTest::TearDown() {
    platform::TraceStop();
    platform::offscreen::ResetWindows();
}

void BrowserTest::RunProgram(const std::vector<Step>& steps, int timeoutMs, std::string commandLine) {
    std::vector<Step> guarded;
    for (const Step& step : steps)
        guarded.push_back([this, step] {
            if (HWND box = OwnedBox()) {
                // Read it once it has painted its text.
                RECT update;
                if (GetUpdateRect(box, &update, FALSE)) return false;
                std::vector<std::string> mainTexts;
                for (HWND child : Children()) mainTexts.push_back(Text(child));
                mainTexts.push_back("The quick brown fox jumped over the lazy dog.");  // the sample
                boxes.push_back({platform::offscreen::WindowText(box), MessageText(mainTexts)});
                platform::offscreen::PressKey(VK_RETURN);
                return false;
            }
            return step();
        });
    platform::offscreen::Install(guarded, timeoutMs);
    EXPECT_EQ(WinMain(GetProgramInstance(), 0, commandLine.data(), 1), 0);
    EXPECT_TRUE(platform::offscreen::StepsDone()) << "the program's steps did not finish";
    EXPECT_FALSE(platform::offscreen::TimedOut());
    EXPECT_EQ(MainWindow(), HWND(0)) << "the program ended with its window open";
}

std::vector<std::string> BrowserTest::FotFiles(const std::string& hostDir) const {
    std::vector<std::string> found;
    std::error_code error;
    for (auto& e : std::filesystem::recursive_directory_iterator(hostDir, error)) {
        std::string ext = Lower(e.path().extension().string());
        if (ext == ".fot") found.push_back(e.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

HWND MainWindow() {
    HWND w = GetActiveWindow();
    while (w != 0 && Text(w) != "Glyvant") w = GetWindow(w, GW_OWNER);
    return w;
}

HWND Control(int id) { return GetDlgItem(MainWindow(), id); }
HWND InstalledLine() {
    auto children = Children();
    auto pane = std::find(children.begin(), children.end(), SamplePaneWindow());
    return pane != children.end() && pane + 1 != children.end() ? pane[1] : 0;
}
HWND NameLine() { return After("Font name:"); }
HWND SamplePaneWindow() { return After("Sample text:"); }

std::string Text(HWND window) {
    char text[300] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

std::vector<std::string> ListEntries() {
    std::vector<std::string> entries;
    HWND list = Control(109);
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[300] = "";
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

int ListSelection() { return static_cast<int>(SendMessage(Control(109), LB_GETCURSEL, 0, 0)); }

bool CopyChecked() { return SendMessage(Control(107), BM_GETCHECK, 0, 0) == 1; }

int InkInSamplePane() {
    HWND pane = SamplePaneWindow();
    RECT rect;
    GetWindowRect(pane, &rect);
    COLORREF window = GetSysColor(COLOR_WINDOW);
    uint32_t background = (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
    int ink = 0;
    // Every other pixel each way: composing the screen per pixel is slow.
    for (int y = rect.top + 2; y < rect.bottom - 2; y += 2)
        for (int x = rect.left + 2; x < rect.right - 2; x += 2)
            if (platform::offscreen::ScreenPixel(x, y) != background) ++ink;
    return ink;
}

std::vector<uint32_t> SamplePanePixels() {
    RECT rect;
    GetWindowRect(SamplePaneWindow(), &rect);
    std::vector<uint32_t> pixels;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) pixels.push_back(platform::offscreen::ScreenPixel(x, y));
    return pixels;
}

Step Quit() { return Keys({{VK_MENU, 'Q'}}); }

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void Store(const char* key, const std::string& value) {
    WritePrivateProfileString("Glyvant Settings", key, value.c_str(), Profile().IniPath(false));
}

std::string Stored(const char* key) {
    char value[300] = "";
    GetPrivateProfileString("Glyvant Settings", key, "(none)", value, sizeof value, Profile().IniPath(false));
    return value;
}

}  // namespace apptest
