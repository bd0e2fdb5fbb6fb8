// The Fonts panel run through its entry: the list and what it shows of the
// selected font, the Remove Font box and what each answer removes, the
// messages of a removal that leaves something, the keys and the help.
#include "tests/panel/PanelFixture.h"

#include <sys/stat.h>

#include "fonts/InstallJournal.h"
#include "panel/PanelIds.h"
#include "tests/helpers/HostFonts.h"

namespace paneltest {
namespace {

const std::vector<std::string> AllThree = {"DejaVu Sans", "Ghost Font (missing)", "Liberation Serif"};

bool Started() { return PanelWindow() != 0 && !ListEntries().empty(); }
bool ShowsSample() { return InkInSample() > 50; }

TEST_F(PanelTest, ListsTheFontsSortedAndShowsTheSelectedOne) {
    RunPanel({
        WaitFor(Started),
        WaitFor(ShowsSample),
        Check([] {
            EXPECT_EQ(ListEntries(), AllThree);
            EXPECT_EQ(ListSelection(), 0);
            EXPECT_EQ(GetFocus(), Control(PANEL_FONT_LIST)) << "the focus is on the list at start";
            EXPECT_EQ(LineAfter("Resource:"), SansResource);
            EXPECT_EQ(LineAfter("Font file:"), SansFile);
        }),
        Keys({{VK_DOWN}}),
        WaitFor([] { return LineAfter("Resource:") == "C:\\WINDOWS\\SYSTEM\\GHOST.FOT"; }),
        WaitFor([] { return InkInSample() == 0; }),
        Check([] { EXPECT_EQ(LineAfter("Font file:"), "(not known)"); }),
        Keys({{VK_DOWN}}),
        WaitFor(ShowsSample),
        Check([] { EXPECT_EQ(LineAfter("Font file:"), SerifFile); }),
        Close(),
    });
    EXPECT_TRUE(boxes.empty());
}

// A font of a style other than regular is drawn too: its name is a full
// name, not the face the system reports for it.
TEST_F(PanelTest, ShowsASampleOfABoldFont) {
    Install(hostfonts::DejaVuSerifBold, "DejaVu Serif Bold", OnC("fonts/dejavuse.ttf").c_str(), "C:\\FONTS", false);
    platform::ResetMachine();
    RunPanel({
        WaitFor(Started),
        Keys({{VK_DOWN}}),
        WaitFor([] { return ListSelection() == 1; }),
        Check([] { EXPECT_EQ(ListEntries()[1], "DejaVu Serif Bold"); }),
        WaitFor(ShowsSample),
        Close(),
    });
}

// What each answer of the box removes: the other entries and files stay.
TEST_F(PanelTest, RemovesAsTheBoxIsAnswered) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> boxKeys;
        bool removed, fileDeleted;
    };
    const Case cases[] = {
        {"No", {{'N'}}, false, false},
        {"Esc", {{VK_ESCAPE}}, false, false},
        {"Enter: Yes", {{VK_RETURN}}, true, false},
        {"Alt+D, then Yes", {{VK_MENU, 'D'}, {VK_RETURN}}, true, true},
        {"D twice is off again", {{'D'}, {'D'}, {VK_RETURN}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        std::vector<Step> steps = {WaitFor(Started)};
        for (const Step& step : RemoveWith(c.boxKeys)) steps.push_back(step);
        steps.push_back(Check([&] {
            EXPECT_EQ(ListEntries().size(), c.removed ? 2u : 3u);
            EXPECT_EQ(ListSelection(), 0) << "the entry in its place is selected";
        }));
        steps.push_back(Close());
        RunPanel(steps);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Value(SansKey).empty(), c.removed);
        EXPECT_EQ(DosExists(SansResource), !c.removed);
        EXPECT_EQ(DosExists(SansFile), !c.fileDeleted);
        EXPECT_EQ(Value(SerifKey), SerifResource);
        EXPECT_TRUE(DosExists(SerifFile));
        EXPECT_EQ(Value(GhostKey), "GHOST.FOT");
    }
}

TEST_F(PanelTest, AMissingEntryIsRemovedAndItsUnknownFileSaidSo) {
    RunPanel({
        WaitFor(Started),
        Keys({{VK_DOWN}}),
        WaitFor([] { return LineAfter("Font file:") == "(not known)"; }),
        Keys({{VK_MENU, 'R'}}),
        WaitFor([] { return RemoveBox() != 0; }),
        Check([] { EXPECT_EQ(Text(GetDlgItem(RemoveBox(), REMOVE_QUESTION)), "Remove the font Ghost Font?"); }),
        Keys({{VK_MENU, 'D'}, {VK_RETURN}}),
        WaitFor([] { return ListEntries().size() == 2; }),
        Close(),
    });
    EXPECT_EQ(Value(GhostKey), "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Fonts");
    EXPECT_EQ(boxes[0].text, "The font file was not deleted: the font's resource is missing, so its file is not known.");
}

// The messages of a removal that could not do everything, each on its own.
TEST_F(PanelTest, SaysWhatItCouldNotDo) {
    struct Case {
        const char* name;
        void (*arrange)(PanelTest& test);
        const char* message;
        bool removed;
    };
    const Case cases[] = {
        {"a read-only font file",
         [](PanelTest& t) { chmod(t.OnC("windows/system/dejavusa.ttf").c_str(), 0444); },
         "Could not delete C:\\WINDOWS\\SYSTEM\\DEJAVUSA.TTF: the file or its folder is read-only.", true},
        {"another entry uses the font file",
         [](PanelTest&) {
             // A resource of its own that names the copy by its bare name.
             ASSERT_TRUE(CreateScalableFontResource(0, "C:\\FONTS\\AGAIN.FOT", "DEJAVUSA.TTF", "C:\\WINDOWS\\SYSTEM"));
             WriteProfileString("fonts", "Sans Again (TrueType)", "C:\\FONTS\\AGAIN.FOT");
         },
         "C:\\WINDOWS\\SYSTEM\\DEJAVUSA.TTF was not deleted: another installed font uses it.", true},
        {"the entry went meanwhile", [](PanelTest&) {}, "DejaVu Sans is no longer installed.", false},
        {"another program installs", [](PanelTest&) {},
         "Another program is installing or removing a font. Try again in a moment.", false},
        {"a read-only WIN.INI",
         [](PanelTest& t) { chmod(t.OnC("windows/win.ini").c_str(), 0444); },
         "Could not remove DejaVu Sans: WIN.INI could not be written. Nothing was changed.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        c.arrange(*this);
        const bool gone = std::string(c.name) == "the entry went meanwhile";
        const bool busy = std::string(c.name) == "another program installs";
        std::unique_ptr<InstallJournal> other;
        RunPanel({
            WaitFor(Started),
            Check([&] {
                if (gone) WriteProfileString("fonts", SansKey, nullptr);  // as another program would
                if (busy) other = std::make_unique<InstallJournal>();
            }),
            Keys({{VK_MENU, 'R'}}),
            WaitFor([] { return RemoveBox() != 0; }),
            Keys({{VK_MENU, 'D'}, {VK_RETURN}}),
            WaitFor([&] { return !boxes.empty(); }),
            Close(),
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(Value(SansKey).empty(), c.removed || gone);
        other.reset();
        chmod(OnC("windows/win.ini").c_str(), 0644);
        chmod(OnC("windows/system/dejavusa.ttf").c_str(), 0644);
    }
}

TEST_F(PanelTest, KeysCloseItAndOpenItsHelp) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> keys;
    };
    const Case closers[] = {
        {"Esc", {{VK_ESCAPE}}},
        {"Alt+F4", {{VK_MENU, VK_F4}}},
        {"Tab to Close, then Space", {{VK_TAB}, {VK_TAB}, {VK_TAB}, {' '}}},
    };
    for (const Case& c : closers) {
        SCOPED_TRACE(c.name);
        RunPanel({WaitFor(Started), Keys(c.keys)});
    }
    for (int key : {VK_F1, 0}) {
        SCOPED_TRACE(key ? "F1" : "Alt+H");
        platform::TraceStart();
        RunPanel({WaitFor(Started), key ? Keys({{key}}) : Keys({{VK_MENU, 'H'}}),
                  WaitFor([] { return GetActiveWindow() != 0 && PanelWindow() == 0; }),
                  Keys({{VK_MENU, VK_F4}}), WaitFor([] { return PanelWindow() != 0; }), Close()});
        bool opened = false;
        for (const auto& entry : platform::Trace())
            if (entry.call == "WinHelp" && entry.args.size() == 3 && entry.args[1] == HELP_CONTEXT &&
                entry.args[2] == PANEL_HELP_CONTEXT && entry.result == 1)
                opened = true;
        EXPECT_TRUE(opened) << "the panel's topic is opened";
    }
}

}  // namespace
}  // namespace paneltest
