// Removing an installed font: what goes and what stays on disk, the font
// table and WIN.INI afterwards, and the refusals that change nothing.
#include "fonts/FontRegistration.h"
#include "fonts/InstallJournal.h"
#include "fonts/InstalledFonts.h"
#include "fonts/MakeFontResource.h"
#include "fonts/RemoveFont.h"

#include <sys/stat.h>

#include <csignal>
#include <map>

#include <cstring>
#include <string>

#include "tests/fonts/FontInstallFixture.h"
#include "tests/helpers/ChildProcess.h"

namespace fontinstall {
namespace {

constexpr char Key[] = "DejaVu Serif (TrueType)";

class RemoveFontTest : public FontInstallTest {
public:
    std::string Host(const char* name) const { return machine.SystemDrive() + "/" + name; }
    // Installs C:\SRC\SERIF.TTF into dir as the install command does.
    void Install(const char* dir, bool copy, const char* name = SerifName) {
        char resource[FontResourcePathBytes];
        std::strcpy(resource, dir);
        ASSERT_TRUE(MakeFontResource(Source, resource, copy));
        ASSERT_TRUE(RegisterFont(name, resource));
    }
    InstalledFont Entry(const char* key = Key) const {
        for (const InstalledFont& font : ReadInstalledFonts())
            if (font.key == key) return font;
        ADD_FAILURE() << "no entry " << key;
        return InstalledFont{};
    }
};

TEST_F(RemoveFontTest, RemovesTheEntryTheResourceAndWhenAskedTheFontFile) {
    struct Case {
        const char* name;
        const char* dir;
        bool copy;
        bool deleteFile;
        const char* fontFile;  // the DOS path of the font file the resource names
        bool fontFileStays;
    };
    const Case cases[] = {
        {"copied to the system directory, file kept", "C:\\WINDOWS\\SYSTEM", true, false,
         "C:\\WINDOWS\\SYSTEM\\SERIF.TTF", true},
        {"copied to the system directory, file deleted", "C:\\WINDOWS\\SYSTEM", true, true,
         "C:\\WINDOWS\\SYSTEM\\SERIF.TTF", false},
        {"not copied, the file it names deleted", "C:\\FONTS", false, true, Source, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(c.dir, c.copy);
        const InstalledFont font = Entry();
        EXPECT_FALSE(font.missing);
        EXPECT_EQ(font.fontFile, c.fontFile);
        const std::string resource = font.resource;
        EXPECT_EQ(DrawnFace(SerifName), SerifName);
        const size_t changes = FontChanges();

        const RemoveOutcome outcome = RemoveFont(font, c.deleteFile);
        EXPECT_EQ(outcome.result, RemoveOutcome::Removed);
        EXPECT_TRUE(outcome.kept.empty());
        EXPECT_EQ(WinIniFont(Key), "");
        EXPECT_FALSE(DosExists(resource.c_str()));
        EXPECT_EQ(DosExists(c.fontFile), c.fontFileStays);
        EXPECT_NE(DrawnFace(SerifName), SerifName) << "the font is out of the table";
        EXPECT_EQ(FontChanges(), changes + 1);
        EXPECT_EQ(testhelp::ReadHostFile(Host("windows/glyvant.jnl")), "") << "the record is cleared";
        testhelp::WriteHostFile(Host("src/serif.ttf"), testhelp::ReadHostFile(DejaVuSerif));
        std::remove(Host("windows/system/serif.ttf").c_str());
    }
}

// What stays on disk, and says so: every other entry and file is untouched.
TEST_F(RemoveFontTest, AFileItMayNotDeleteStaysAndIsNamed) {
    struct Case {
        const char* name;
        void (*arrange)(RemoveFontTest& test);
        const char* key;
        KeptFile::Why why;
        const char* kept;  // the DOS path said to stay
    };
    const Case cases[] = {
        {"another entry's resource names the font file",
         [](RemoveFontTest& t) {
             t.Install("C:\\WINDOWS\\SYSTEM", false);
             t.Install("C:\\FONTS", false, "Serif Again");
         },
         Key, KeptFile::InUse, Source},
        {"read-only font file",
         [](RemoveFontTest& t) {
             t.Install("C:\\WINDOWS\\SYSTEM", true);
             chmod(t.Host("windows/system/serif.ttf").c_str(), 0444);
         },
         Key, KeptFile::NotDeleted, "C:\\WINDOWS\\SYSTEM\\SERIF.TTF"},
        {"the resource is missing",
         [](RemoveFontTest&) { WriteProfileString("fonts", "Ghost Font (TrueType)", "GHOST.FOT"); },
         "Ghost Font (TrueType)", KeptFile::NotKnown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testhelp::WriteHostFile(Host("windows/win.ini"), "[fonts]\r\n");
        platform::ResetMachine();
        c.arrange(*this);
        const std::string before = testhelp::ReadHostFile(Host("src/serif.ttf"));
        const InstalledFont font = Entry(c.key);
        const RemoveOutcome outcome = RemoveFont(font, true);
        EXPECT_EQ(outcome.result, RemoveOutcome::Removed);
        ASSERT_EQ(outcome.kept.size(), 1u);
        EXPECT_EQ(outcome.kept[0].why, c.why);
        EXPECT_EQ(outcome.kept[0].path, c.kept);
        EXPECT_EQ(WinIniFont(c.key), "");
        if (std::strcmp(c.key, Key) == 0) {
            EXPECT_FALSE(DosExists(font.resource.c_str()));
        }
        EXPECT_EQ(testhelp::ReadHostFile(Host("src/serif.ttf")), before) << "the source is never touched";
        chmod(Host("windows/system/serif.ttf").c_str(), 0644);
        std::remove(Host("windows/system/serif.ttf").c_str());
    }
}

TEST_F(RemoveFontTest, RemovesNothingWhenItCannotFinish) {
    struct Case {
        const char* name;
        void (*arrange)(RemoveFontTest& test);
        RemoveOutcome::Result result;
    };
    const Case cases[] = {
        {"another process installs", [](RemoveFontTest&) {}, RemoveOutcome::Busy},
        {"the entry went meanwhile",
         [](RemoveFontTest&) { WriteProfileString("fonts", Key, nullptr); }, RemoveOutcome::NotInstalled},
        {"the record cannot be written",
         [](RemoveFontTest&) { platform::InjectFault(platform::Fault::NextWrite); }, RemoveOutcome::Failed},
        {"read-only WIN.INI",
         [](RemoveFontTest& t) { chmod(t.Host("windows/win.ini").c_str(), 0444); }, RemoveOutcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install("C:\\WINDOWS\\SYSTEM", true);
        const InstalledFont font = Entry();
        std::unique_ptr<InstallJournal> other;
        if (c.result == RemoveOutcome::Busy) other = std::make_unique<InstallJournal>();
        c.arrange(*this);
        const std::string value = WinIniFont(Key);
        const size_t changes = FontChanges();

        EXPECT_EQ(RemoveFont(font, true).result, c.result);
        platform::ClearFaults();
        EXPECT_EQ(WinIniFont(Key), value);
        EXPECT_TRUE(DosExists("C:\\WINDOWS\\SYSTEM\\SERIF.FOT"));
        EXPECT_TRUE(DosExists("C:\\WINDOWS\\SYSTEM\\SERIF.TTF"));
        if (!value.empty()) {
            EXPECT_EQ(DrawnFace(SerifName), SerifName) << "the font is still in the table";
        }
        EXPECT_EQ(FontChanges(), changes);
        other.reset();
        chmod(Host("windows/win.ini").c_str(), 0644);
        WriteProfileString("fonts", Key, nullptr);
        RemoveFontResource("C:\\WINDOWS\\SYSTEM\\SERIF.FOT");
        std::remove(Host("windows/system/serif.fot").c_str());
        std::remove(Host("windows/system/serif.ttf").c_str());
    }
}

TEST_F(RemoveFontTest, ListsTrueTypeEntriesSortedWithTheMissingOnesMarked) {
    Install("C:\\WINDOWS\\SYSTEM", true);
    WriteProfileString("fonts", "ghost font (TrueType)", "GHOST.FOT");
    WriteProfileString("fonts", "Alpha (TrueType)", "C:\\FONTS\\ALPHA.FOT");
    WriteProfileString("fonts", "MS Sans Serif 8,10,12 (VGA res)", "SSERIFE.FON");
    WriteProfileString("fonts", "Empty (TrueType)", "");
    testhelp::WriteHostFile(Host("fonts/alpha.fot"), "not a resource");
    std::vector<std::string> shown;
    for (const InstalledFont& font : ReadInstalledFonts()) shown.push_back(font.Shown());
    EXPECT_EQ(shown, (std::vector<std::string>{"Alpha (missing)", "DejaVu Serif", "ghost font (missing)"}));
    EXPECT_EQ(Entry("ghost font (TrueType)").resource, "C:\\WINDOWS\\SYSTEM\\GHOST.FOT");
}

// A removal killed before each of its file steps in turn, then the next
// start: the font is fully installed or fully removed.
TEST_F(RemoveFontTest, AKillAtAnyStepLeavesTheFontInstalledOrRemoved) {
    struct State {
        std::map<std::string, std::string> files;  // the system directory's
        std::string value;                         // the WIN.INI entry
        bool operator==(const State& o) const { return files == o.files && value == o.value; }
    };
    auto now = [this] {
        platform::ResetMachine();
        InstallJournal::RecoverAtStart();  // the next start
        return State{testhelp::HostFiles(Host("windows/system")), WinIniFont(Key)};
    };
    auto reinstall = [this] {
        WriteProfileString("fonts", Key, nullptr);
        std::remove(Host("windows/system/serif.fot").c_str());
        std::remove(Host("windows/system/serif.ttf").c_str());
        std::remove(Host("windows/glyvant.jnl").c_str());
        platform::ResetMachine();
        Install("C:\\WINDOWS\\SYSTEM", true);
    };
    // The child removes the font, killed before its step-th file step (0:
    // never), and exits with the count of its steps.
    auto removeInChild = [this](bool withFile, int step) {
        return testhelp::RunChild([this, withFile, step] {
            const InstalledFont font = Entry();
            platform::KillAtStep(step);
            RemoveFont(font, withFile);
            return platform::FileStepsSoFar();
        });
    };
    for (bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "with the font file" : "without the font file");
        reinstall();
        const State before = now();
        testhelp::ChildEnd whole = removeInChild(withFile, 0);
        const int steps = whole.exitCode;
        ASSERT_GE(steps, withFile ? 4 : 3);
        const State after = now();
        ASSERT_EQ(after.value, "");
        EXPECT_EQ(after.files.count("serif.ttf"), withFile ? 0u : 1u);
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(step);
            reinstall();
            testhelp::ChildEnd killed = removeInChild(withFile, step);
            // A run may take fewer steps than the first (caches the first one filled).
            if (killed.signal != SIGKILL) {
                EXPECT_LT(killed.exitCode, step);
            }
            const State state = now();
            EXPECT_TRUE(state == before || state == after) << state.value;
        }
    }
}

}  // namespace
}  // namespace fontinstall
