// The program started with a path, as the desktop starts it: a font file
// opens its folder with the file selected and previewed, a folder opens on
// that folder, whatever the settings remember; the folder is saved as any
// source path is.
#include "tests/app/BrowserFixture.h"

#include <string>

namespace apptest {
namespace {

constexpr int kSource = 101;

struct StartCase {
    const char* what;
    const char* path;         // host path below the fonts folder C:\FONTS
    const char* source;       // the source field and the saved Source
    bool listed;              // the file is selected in the list
    const char* name;         // the name line without its leading blank
    const char* box;          // a message, or null
};

// The stored source is c:\fonts\other, an empty folder, in every case.
const StartCase kStarts[] = {
    {"a font file", "DejaVuSans.ttf", "c:\\fonts", true, "DejaVu Sans", nullptr},
    {"a folder", "more", "c:\\fonts\\more", false, "", nullptr},
    {"a folder's font file", "more/Serif.ttf", "c:\\fonts\\more", true, "Liberation Serif", nullptr},
    {"a font file not named *.ttf", "sans.fon", "c:\\fonts", false, "DejaVu Sans", nullptr},
    {"a file that is no font", "broken.ttf", "c:\\fonts", true, "", "Could not display font"},
};

TEST_F(BrowserTest, AStartPathOpensItsFolderWithItsFileShown) {
    testhelp::MakeDirs(FontsDir() + "/other");
    testhelp::WriteHostFile(FontsDir() + "/more/Serif.ttf",
                            testhelp::ReadHostFile(FontsDir() + "/LiberationSerif-Regular.ttf"));
    testhelp::WriteHostFile(FontsDir() + "/sans.fon", testhelp::ReadHostFile(FontsDir() + "/DejaVuSans.ttf"));
    testhelp::WriteHostFile(FontsDir() + "/broken.ttf", "not a font at all");
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        Store("Source", "c:\\fonts\\other");
        std::string dos;
        ASSERT_TRUE(platform::HostToDosPath(FontsDir() + "/" + c.path, dos, false));
        std::string name = dos.substr(dos.rfind('\\') + 1);
        std::string source, selected, shownName;
        RunProgram({WaitFor([] { return MainWindow() != 0 && IsWindowVisible(MainWindow()); }),
                    WaitFor([&] { return c.box == nullptr || !boxes.empty(); }),
                    Check([&] {
                        source = Text(Control(kSource));
                        int index = ListSelection();
                        selected = index >= 0 ? ListEntries()[index] : "";
                        shownName = Text(NameLine());
                    }),
                    Quit()},
                   15000, dos);
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(Lower(selected), c.listed ? Lower(name) : "");
        EXPECT_EQ(shownName, c.name[0] ? std::string(" ") + c.name : "");
        ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes[0].text, c.box);
        }
        EXPECT_EQ(Stored("Source"), c.source);
    }
}

}  // namespace
}  // namespace apptest
