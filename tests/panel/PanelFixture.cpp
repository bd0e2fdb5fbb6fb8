#include "tests/panel/PanelFixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "controls/Button.h"
#include "controls/ListBox.h"
#include "controls/Static.h"
#include "fonts/FontRegistration.h"
#include "fonts/MakeFontResource.h"
#include "panel/PanelIds.h"
#include "tests/helpers/HostFonts.h"
#include "tests/helpers/MissingTool.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace paneltest {
namespace {

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return children;
}

// The text of a message box: the last word-wrapped DrawText of the trace
// that is none of the panel's own lines.
std::string MessageText() {
    std::vector<std::string> own;
    for (HWND child : Children(PanelWindow())) own.push_back(Text(child));
    const auto& trace = platform::Trace();
    for (auto e = trace.rbegin(); e != trace.rend(); ++e)
        if (e->call == "DrawText" && e->args.size() == 6 && (e->args[5] & DT_WORDBREAK) && !e->text.empty() &&
            std::find(own.begin(), own.end(), e->text) == own.end())
            return e->text;
    return "";
}

// A message box of the panel's that is active now.
HWND MessageBoxUp() {
    HWND active = GetActiveWindow();
    if (active == 0 || active == PanelWindow() || Text(active) != "Fonts") return 0;
    return active;
}


}  // namespace

void Install(const char* hostFont, const char* name, const char* host, const char* dir, bool copy) {
    const std::string bytes = testhelp::ReadHostFile(hostFont);
    if (bytes.empty()) GLYVANT_MISSING(hostFont);
    testhelp::WriteHostFile(host, bytes);
    platform::ResetMachine();
    char resource[FontResourcePathBytes];
    char source[FontResourcePathBytes];
    std::strcpy(resource, dir);
    std::string hostName = host;
    std::snprintf(source, sizeof source, "C:\\FONTS\\%s", hostName.substr(hostName.rfind('/') + 1).c_str());
    ASSERT_TRUE(MakeFontResource(source, resource, copy)) << source;
    ASSERT_TRUE(RegisterFont(name, resource));
}

void PanelTest::SetUp() {
    char windows[256];
    ASSERT_GT(GetWindowsDirectory(windows, sizeof windows), 0u);  // the drive is made
    testhelp::MakeDirs(OnC("windows/system"));
    Install(hostfonts::DejaVuSans, "DejaVu Sans", OnC("fonts/dejavusa.ttf").c_str(), "C:\\WINDOWS\\SYSTEM", true);
    std::remove(OnC("fonts/dejavusa.ttf").c_str());
    Install(hostfonts::LiberationSerif, "Liberation Serif", OnC("fonts/liberati.ttf").c_str(), "C:\\FONTS", false);
    WriteProfileString("fonts", GhostKey, "GHOST.FOT");
    platform::controls::RegisterButtonClass();
    platform::controls::RegisterListBoxClass();
    platform::controls::RegisterStaticClass();
    platform::ResetMachine();  // a new start: the font table is read from WIN.INI
    platform::offscreen::Use();
    platform::offscreen::ResetWindows();
    platform::TraceStart();
}

void PanelTest::Again() {
    TearDown();
    boxes.clear();
    std::filesystem::remove_all(OnC("windows"));
    for (const auto& entry : std::filesystem::directory_iterator(OnC("fonts"))) std::filesystem::remove(entry.path());
    platform::ResetMachine();
    SetUp();
}

void PanelTest::TearDown() {
    platform::TraceStop();
    platform::offscreen::ResetWindows();
}

void PanelTest::RunPanel(const std::vector<Step>& steps, int timeoutMs) {
    std::vector<Step> guarded;
    for (const Step& step : steps)
        guarded.push_back([this, step] {
            if (HWND box = MessageBoxUp()) {
                RECT update;
                if (GetUpdateRect(box, &update, FALSE)) return false;  // read once painted
                boxes.push_back({Text(box), MessageText()});
                platform::offscreen::PressKey(VK_RETURN);
                return false;
            }
            return step();
        });
    platform::offscreen::Install(guarded, timeoutMs);
    static char commandLine[] = "";
    EXPECT_EQ(WinMain(GetProgramInstance(), 0, commandLine, 1), 0);
    EXPECT_TRUE(platform::offscreen::StepsDone()) << "the panel's steps did not finish";
    EXPECT_FALSE(platform::offscreen::TimedOut());
    EXPECT_EQ(PanelWindow(), HWND(0)) << "the panel ended with its window open";
}

std::string PanelTest::Value(const char* key) {
    char value[256] = "";
    GetProfileString("fonts", key, "", value, sizeof value);
    return value;
}

bool PanelTest::DosExists(const char* path) {
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    return true;
}

HWND PanelWindow() {
    HWND w = GetActiveWindow();
    while (w != 0 && Text(w) != "Fonts") w = GetWindow(w, GW_OWNER);
    while (w != 0 && GetWindow(w, GW_OWNER) != 0) w = GetWindow(w, GW_OWNER);  // a box captioned so
    return w;
}

HWND RemoveBox() {
    HWND active = GetActiveWindow();
    return active != 0 && Text(active) == "Remove Font" ? active : 0;
}

HWND Control(int id) { return GetDlgItem(PanelWindow(), id); }

std::string Text(HWND window) {
    char text[300] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

std::vector<std::string> ListEntries() {
    std::vector<std::string> entries;
    HWND list = Control(PANEL_FONT_LIST);
    const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[300] = "";
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

int ListSelection() { return static_cast<int>(SendMessage(Control(PANEL_FONT_LIST), LB_GETCURSEL, 0, 0)); }

std::string LineAfter(const std::string& label) {
    auto children = Children(PanelWindow());
    for (size_t i = 0; i + 1 < children.size(); ++i)
        if (Text(children[i]) == label) return Text(children[i + 1]);
    return "<none>";
}

int InkInSample() {
    auto children = Children(PanelWindow());
    HWND pane = 0;
    for (size_t i = 0; i + 1 < children.size(); ++i)
        if (Text(children[i]) == "Sample:") pane = children[i + 1];
    RECT rect;
    GetWindowRect(pane, &rect);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const uint32_t background = (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
    int ink = 0;
    for (int y = rect.top + 2; y < rect.bottom - 2; y += 2)
        for (int x = rect.left + 2; x < rect.right - 2; x += 2)
            if (platform::offscreen::ScreenPixel(x, y) != background) ++ink;
    return ink;
}

Step Close() { return Keys({{VK_ESCAPE}}); }

std::vector<Step> RemoveWith(std::vector<std::vector<int>> boxKeys) {
    return {Keys({{VK_MENU, 'R'}}), WaitFor([] { return RemoveBox() != 0; }), Keys(boxKeys),
            WaitFor([] { return RemoveBox() == 0 && GetActiveWindow() == PanelWindow(); })};
}

}  // namespace paneltest
