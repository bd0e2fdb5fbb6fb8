// The DOS view of a folder after others add, remove and rename entries in
// it while its listing is held: every 8.3 name listed and every path resolved
// through it is what a fresh machine's reading of the same folder gives.
#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"
#include "tests/helpers/TempMachine.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testhelp::WriteHostFile;

// The folder as first listed: own names, an alias, two names differing in
// case (the lower-case one aliased), and the folder the fonts lie in.
const char* const kStart[] = {"a.txt", "longname.text", "B.TXT", "b.txt", "notes", ".hidden"};

// A sequence of changes to the folder; look() lets the machine take in
// those made so far, as a caller between them would.
struct Change {
    // Also becomes the test's name with each character that is not a letter or digit turned into
    // an underscore, so two labels must differ in more than punctuation.
    const char* what;
    // Gets the host folder behind C:\TMP, a second folder outside it, and look; most sequences
    // need only the first.
    std::function<void(const std::string& dir, const std::string& outside, const std::function<void()>& look)> run;
};
// The test framework finds this overload by the argument's type and prints the label, where it
// would otherwise dump the struct's bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

void Touch(const std::string& path) { WriteHostFile(path, "x"); }
// A failed ASSERT leaves only this helper, so the sequence calling it runs on; the test body
// checks for fatal failures afterwards.
void Rename(const std::string& from, const std::string& to) { ASSERT_EQ(rename(from.c_str(), to.c_str()), 0) << from; }
void Remove(const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0) << path; }
// rmdir takes only an empty folder, so the font has to go first.
void RemoveCorpus(const std::string& dir) {
    Remove(dir + "/corpus/x.ttf");
    ASSERT_EQ(rmdir((dir + "/corpus").c_str()), 0);
}

// The number of changes the host queues before it reports them lost.
int QueuedEventsMax() {
    std::ifstream in("/proc/sys/fs/inotify/max_queued_events");
    // Stays in force when the file cannot be opened, since the read then leaves max untouched.
    int max = 16384;
    in >> max;
    return max;
}

// Each entry runs on its own freshly filled folder, so none depends on another. Aliases are cut
// from the long name: longname.text and longname.textual both ask for LONGNA~1.TEX, which is how a
// newcomer can compete for a name already given out.
const Change kChanges[] = {
    {"a file added", [](auto& dir, auto&, auto&) { Touch(dir + "/new.txt"); }},
    {"a file removed", [](auto& dir, auto&, auto&) { Remove(dir + "/a.txt"); }},
    {"an aliased file removed", [](auto& dir, auto&, auto&) { Remove(dir + "/longname.text"); }},
    {"a file renamed in", [](auto& dir, auto& outside, auto&) {
         // Made outside first, so that the folder itself sees an entry arrive by rename and no
         // file being created.
         Touch(outside + "/moved.txt");
         Rename(outside + "/moved.txt", dir + "/moved.txt");
     }},
    {"a file renamed out", [](auto& dir, auto& outside, auto&) { Rename(dir + "/a.txt", outside + "/a.txt"); }},
    {"a file renamed within", [](auto& dir, auto&, auto&) { Rename(dir + "/a.txt", dir + "/c.txt"); }},
    {"a file renamed over another", [](auto& dir, auto&, auto&) { Rename(dir + "/a.txt", dir + "/notes"); }},
    {"a folder added", [](auto& dir, auto&, auto&) { ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0); }},
    {"a long name added whose alias another holds",
     [](auto& dir, auto&, auto&) { Touch(dir + "/longname.textual"); }},
    {"an own name added that an alias holds", [](auto& dir, auto&, auto&) { Touch(dir + "/LONGNA~1.TEX"); }},
    {"an own name added that an alias held", [](auto& dir, auto&, auto& look) {
         Remove(dir + "/longname.text");
         // Without this look the removal and the new file would be taken in together, and the
         // alias would never be seen as free in between.
         look();
         Touch(dir + "/LONGNA~1.TEX");
     }},
    {"a case variant of an own name added", [](auto& dir, auto&, auto&) { Touch(dir + "/A.txt"); }},
    {"a case variant of an aliased name added", [](auto& dir, auto&, auto&) { Touch(dir + "/LongName.text"); }},
    {"the own name of a case twin freed", [](auto& dir, auto&, auto&) { Remove(dir + "/B.TXT"); }},
    {"the own name of a case twin freed and taken again", [](auto& dir, auto&, auto& look) {
         Remove(dir + "/B.TXT");
         look();
         Touch(dir + "/B.TXT");
     }},
    {"the aliased case twin removed and made again", [](auto& dir, auto&, auto& look) {
         Remove(dir + "/b.txt");
         look();
         Touch(dir + "/b.txt");
     }},
    {"a link added", [](auto& dir, auto&, auto&) { ASSERT_EQ(symlink("a.txt", (dir + "/link.txt").c_str()), 0); }},
    {"a FIFO added", [](auto& dir, auto&, auto&) { ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0); }},
    {"a file added and removed", [](auto& dir, auto&, auto& look) {
         Touch(dir + "/brief.txt");
         // Lets the name enter the kept listing, so that its removal has something to take out.
         look();
         Remove(dir + "/brief.txt");
     }},
    {"the path's folder removed", [](auto& dir, auto&, auto&) { RemoveCorpus(dir); }},
    {"the path's folder renamed", [](auto& dir, auto&, auto&) { Rename(dir + "/corpus", dir + "/corpus2"); }},
    {"the path's folder renamed out", [](auto& dir, auto& outside, auto&) { Rename(dir + "/corpus", outside + "/corpus"); }},
    {"the path's folder replaced by a link", [](auto& dir, auto&, auto&) {
         Rename(dir + "/corpus", dir + "/other");
         // The link's target is relative to the folder holding it, so it leads to the renamed
         // folder and the font is still there behind it.
         ASSERT_EQ(symlink("other", (dir + "/corpus").c_str()), 0);
     }},
    {"the path's folder replaced by a file", [](auto& dir, auto&, auto&) {
         RemoveCorpus(dir);
         Touch(dir + "/corpus");
     }},
    {"the path's folder replaced by another", [](auto& dir, auto&, auto&) {
         // The old folder lives on under another name while a different one takes its path, so the
         // path's text alone cannot tell them apart.
         Rename(dir + "/corpus", dir + "/old");
         ASSERT_EQ(mkdir((dir + "/corpus").c_str(), 0755), 0);
         Touch(dir + "/corpus/x.ttf");
     }},
    {"many changes", [](auto& dir, auto&, auto& look) {
         for (int i = 0; i < 60; ++i) {
             char name[32];
             // Odd turns give names that fit 8.3, such as f01.tmp; even ones, such as "long file
             // 02.tmp", need an alias.
             std::snprintf(name, sizeof name, i % 2 ? "/f%02d.tmp" : "/long file %02d.tmp", i);
             Touch(dir + name);
             // Every third file goes at once: 20 of the 60 are removed and 40 stay, half of them
             // with long names.
             if (i % 3 == 0) Remove(dir + name);
             if (i % 7 == 0) look();
         }
         // The DOS name A.TXT is the same before and after, but the host file it must lead to is
         // now spelt differently.
         Remove(dir + "/a.txt");
         Touch(dir + "/A.TXT");
     }},
    {"more changes than the host queues", [](auto& dir, auto&, auto& look) {
         const std::string path = dir + "/churn";
         // Each turn makes one creation and one deletion, so half the limit plus one turns exceed
         // it: for 16384, 8193 turns give 16386 changes. No look comes inside the loop, as it
         // could drain the queue.
         for (int i = 0, n = QueuedEventsMax() / 2 + 1; i < n; ++i) {
             int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
             ASSERT_GE(fd, 0);
             close(fd);
             Remove(path);
         }
         Touch(dir + "/after.txt");
         look();
         // Comes after the look, so a change following the overflow has to be noticed as well.
         Remove(dir + "/a.txt");
     }},
};

class OthersChangesTest : public testhelp::MachineTest, public ::testing::WithParamInterface<Change> {
protected:
    std::string dir, outside;
    void SetUp() override {
        MachineTest::SetUp();
        dir = machine.SystemDrive() + "/tmp";
        // Under the same root as the drive, because rename cannot move an entry between file
        // systems.
        outside = machine.Root() + "/elsewhere";
        testhelp::MakeDirs(dir + "/corpus");
        testhelp::MakeDirs(outside);
        Touch(dir + "/corpus/x.ttf");
        for (const char* name : kStart) Touch(dir + "/" + name);
    }
};

// What a caller sees of the folder: each entry listed, and the host path
// each 8.3 name and the font's path resolve to (or the error).
std::vector<std::string> Seen() {
    std::vector<platform::dos::Listed> entries;
    EXPECT_EQ(platform::dos::List("C:\\TMP", entries), 0);
    std::vector<std::string> seen;
    auto resolved = [&seen](const std::string& dos) {
        platform::dos::Resolved r = platform::dos::Resolve(dos, platform::dos::Need::Existing);
        // An error is recorded as text like any answer, so a path that fails must fail with the
        // same code in both readings.
        seen.push_back(dos + " -> " + (r.error ? "error " + std::to_string(r.error) : r.host));
    };
    for (const auto& entry : entries) {
        if (entry.directory) seen.push_back(entry.name + " is a folder");
        resolved("C:\\TMP\\" + entry.name);
    }
    // Asked for whether listed or not, so that a vanished entry shows up as an error and not
    // merely as a missing line.
    resolved("C:\\TMP\\CORPUS\\X.TTF");
    resolved("C:\\TMP\\A.TXT");
    return seen;
}

TEST_P(OthersChangesTest, LeaveWhatAFreshReadingGives) {
    Seen();  // the folder listed and its names kept
    GetParam().run(dir, outside, [] { Seen(); });
    // Compares nothing when a host change itself failed, as the folder would not be in the state
    // the label names.
    if (HasFatalFailure()) return;
    const std::vector<std::string> afterChanges = Seen();
    // Must come after the first reading is stored: the reset drops what the machine has kept, so
    // the next call to Seen reads the unchanged folder from scratch.
    platform::ResetMachine();
    EXPECT_EQ(afterChanges, Seen());
}

INSTANTIATE_TEST_SUITE_P(Sequences, OthersChangesTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char may hold.
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
