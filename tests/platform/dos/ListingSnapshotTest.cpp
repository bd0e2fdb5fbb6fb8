// Listing snapshots: a folder named in one run is named the same in the next
// from what was kept, and any change since (to its entries, even one that
// leaves its modification time as it was, or to its stored aliases) makes
// the next run read it again; a damaged snapshot is ignored.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testhelp::WriteHostFile;

class ListingSnapshots : public testhelp::MachineTest {
protected:
    std::string folder = machine.SystemDrive() + "/fonts";
    std::string File(const std::string& name) const { return folder + "/" + name; }
    std::string Store() const { return machine.Host("glyvant/dosnames"); }

    // The DOS names of the host files, in order ("" for one without).
    std::vector<std::string> Names(const std::vector<std::string>& files) {
        std::vector<std::string> names;
        for (const std::string& f : files) {
            std::string dos;
            names.push_back(platform::HostToDosPath(File(f), dos, false) ? dos.substr(dos.rfind('\\') + 1) : "");
        }
        return names;
    }
    // A new run: the machine built again, what is kept on disk kept.
    static void Restart() { platform::ResetMachine(); }
    // Folders are kept only when read well after their last change.
    static void LetTheFolderSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(80)); }
    std::vector<std::string> Snapshots() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(Store()))
            if (entry.path().filename().string()[0] == 'L') found.push_back(entry.path().string());
        return found;
    }
};

TEST_F(ListingSnapshots, ANamedFolderIsNamedTheSameNextRunAndChangesAreSeen) {
    WriteHostFile(File("fontname2.ttf"), "2");
    EXPECT_EQ(Names({"fontname2.ttf"}), std::vector<std::string>{"FONTNA~1.TTF"});
    WriteHostFile(File("fontname1.ttf"), "1");
    WriteHostFile(File("serif.ttf"), "s");
    const std::vector<std::string> files = {"fontname1.ttf", "fontname2.ttf", "serif.ttf"};
    const std::vector<std::string> names = {"FONTNA~2.TTF", "FONTNA~1.TTF", "SERIF.TTF"};
    EXPECT_EQ(Names(files), names);
    LetTheFolderSettle();
    for (int run = 0; run < 2; ++run) {  // the first keeps the folder, the second takes it
        Restart();
        EXPECT_EQ(Names(files), names) << "run " << run;
    }
    ASSERT_FALSE(Snapshots().empty());
    // Entries added and removed since: the next run reads the folder.
    WriteHostFile(File("fontname3.ttf"), "3");
    ASSERT_EQ(unlink(File("serif.ttf").c_str()), 0);
    Restart();
    EXPECT_EQ(Names({"fontname1.ttf", "fontname2.ttf", "fontname3.ttf"}),
              (std::vector<std::string>{"FONTNA~2.TTF", "FONTNA~1.TTF", "FONTNA~3.TTF"}));
    EXPECT_EQ(_lopen("C:\\FONTS\\SERIF.TTF", OF_READ), HFILE_ERROR);
}

// Set back to the time it had, the folder's modification time says nothing
// changed; its change time, which no program sets, says otherwise.
TEST_F(ListingSnapshots, AnEntryAddedWithTheFoldersTimeSetBackIsSeen) {
    WriteHostFile(File("serif.ttf"), "s");
    LetTheFolderSettle();
    EXPECT_EQ(Names({"serif.ttf"}), std::vector<std::string>{"SERIF.TTF"});
    struct stat before;
    ASSERT_EQ(stat(folder.c_str(), &before), 0);
    WriteHostFile(File("monospace.ttf"), "m");  // a name the folder's listing alone can give
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    Restart();
    EXPECT_EQ(Names({"monospace.ttf", "serif.ttf"}), (std::vector<std::string>{"MONOSP~1.TTF", "SERIF.TTF"}));
}

// A lost alias store loses the aliases, as it always did: the folder is
// named afresh, in byte order, though it did not change.
TEST_F(ListingSnapshots, TheStoredAliasesChangingMakesTheFolderNamedAgain) {
    WriteHostFile(File("fontname2.ttf"), "2");
    EXPECT_EQ(Names({"fontname2.ttf"}), std::vector<std::string>{"FONTNA~1.TTF"});
    WriteHostFile(File("fontname1.ttf"), "1");
    EXPECT_EQ(Names({"fontname1.ttf"}), std::vector<std::string>{"FONTNA~2.TTF"});
    LetTheFolderSettle();
    Restart();
    EXPECT_EQ(Names({"fontname1.ttf", "fontname2.ttf"}), (std::vector<std::string>{"FONTNA~2.TTF", "FONTNA~1.TTF"}));
    for (const auto& entry : fs::directory_iterator(Store()))
        if (entry.path().filename().string()[0] != 'L') fs::remove(entry.path());
    Restart();
    EXPECT_EQ(Names({"fontname1.ttf", "fontname2.ttf"}), (std::vector<std::string>{"FONTNA~1.TTF", "FONTNA~2.TTF"}));
}

// Cut at every length, overwritten, or something else in its place: the
// folder is read again and named as before, without a hang or a crash.
TEST_F(ListingSnapshots, ADamagedSnapshotIsIgnored) {
    WriteHostFile(File("fontname2.ttf"), "2");
    EXPECT_EQ(Names({"fontname2.ttf"}), std::vector<std::string>{"FONTNA~1.TTF"});
    WriteHostFile(File("fontname1.ttf"), "1");
    WriteHostFile(File("Long Folder Name/a.ttf"), "a");
    const std::vector<std::string> files = {"fontname1.ttf", "fontname2.ttf", "Long Folder Name"};
    const std::vector<std::string> names = Names(files);
    EXPECT_EQ(names, (std::vector<std::string>{"FONTNA~2.TTF", "FONTNA~1.TTF", "LONGFO~1"}));
    LetTheFolderSettle();
    Restart();
    EXPECT_EQ(Names(files), names);
    std::string snapshot;
    for (const std::string& path : Snapshots())
        if (testhelp::ReadHostFile(path).find(folder + '\0') != std::string::npos) snapshot = path;
    ASSERT_FALSE(snapshot.empty());
    const std::string kept = testhelp::ReadHostFile(snapshot);
    std::vector<std::string> damages;
    for (size_t size = 0; size < kept.size(); ++size) damages.push_back(kept.substr(0, size));
    for (size_t at = 0; at < kept.size(); at += 7) {
        std::string flipped = kept;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
        damages.push_back(flipped);
    }
    for (const std::string& damage : damages) {
        WriteHostFile(snapshot, damage);
        Restart();
        ASSERT_EQ(Names(files), names) << "a snapshot of " << damage.size() << " bytes";
    }
    fs::remove(snapshot);
    ASSERT_EQ(mkfifo(snapshot.c_str(), 0600), 0);
    Restart();
    EXPECT_EQ(Names(files), names) << "a FIFO in its place";
}

}  // namespace
