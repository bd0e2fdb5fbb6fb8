// Stored 8.3 aliases: an alias stays with its host file across restarts and
// processes while the file exists, a new file never takes one in use, a
// deleted file's alias is free only once the file is gone, and a damaged
// store costs nothing but the memory of the aliases.
#include <platform_ext.h>
#include <windows.h>

#include "dos/AliasStore.h"
#include "dos/StoreFile.h"
#include "tests/helpers/TempMachine.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testhelp::MachineTest;
using testhelp::WriteHostFile;
namespace fs = std::filesystem;

// The DOS name of a host file in C:\FONTS ("" when it has none).
std::string DosName(const std::string& host) {
    std::string dos;
    if (!platform::HostToDosPath(host, dos, false)) return "";
    return dos.substr(dos.rfind('\\') + 1);
}

// What a DOS path holds, read through the file calls ("" when it cannot be opened).
std::string ReadDos(const std::string& dosPath) {
    HFILE file = _lopen(dosPath.c_str(), OF_READ);
    if (file == HFILE_ERROR) return "";
    char buffer[64];
    UINT got = _lread(file, buffer, sizeof buffer);
    _lclose(file);
    return got == static_cast<UINT>(HFILE_ERROR) ? "" : std::string(buffer, got);
}

bool DeleteDos(const std::string& dosPath) {
    DOSREGS regs{0x4100, 0, 0, 0, const_cast<char*>(dosPath.c_str()), nullptr, FALSE};
    DOS3Call(&regs);
    return !regs.carry;
}

// The program starts again: a new machine, the stored aliases kept.
void Restart() { platform::ResetMachine(); }

class StoredAliases : public MachineTest {
protected:
    std::string folder = machine.SystemDrive() + "/fonts";
    std::string File(const std::string& name) const { return folder + "/" + name; }
    std::string Store() const { return machine.Host("glyvant/dosnames"); }
};

TEST_F(StoredAliases, AnInstalledReferenceFollowsItsFileAcrossARestart) {
    WriteHostFile(File("FreeSerif.ttf"), "serif");
    EXPECT_EQ(DosName(File("FreeSerif.ttf")), "FREESE~1.TTF");
    Restart();
    // Sorts before FreeSerif.ttf: named afresh, it would take ~1.
    WriteHostFile(File("FreeSe-aaa.ttf"), "aaa");
    Restart();
    EXPECT_EQ(ReadDos("C:\\FONTS\\FREESE~1.TTF"), "serif");
    EXPECT_EQ(DosName(File("FreeSe-aaa.ttf")), "FREESE~2.TTF");
    EXPECT_EQ(ReadDos("C:\\FONTS\\FREESE~2.TTF"), "aaa");
    Restart();
    EXPECT_EQ(DosName(File("FreeSerif.ttf")), "FREESE~1.TTF");
    EXPECT_EQ(DosName(File("FreeSe-aaa.ttf")), "FREESE~2.TTF");
}

// A file whose own 8.3 name is an alias in use, or a long name that would
// have taken the alias, gets the first free alias instead.
TEST_F(StoredAliases, ANewFileNeverTakesAnAliasInUse) {
    WriteHostFile(File("FreeSerif.ttf"), "serif");
    WriteHostFile(File("FreeSerifBold.ttf"), "bold");
    WriteHostFile(File("FreeSerifItalic.ttf"), "italic");
    EXPECT_EQ(DosName(File("FreeSerifItalic.ttf")), "FREESE~3.TTF");
    ASSERT_TRUE(DeleteDos("C:\\FONTS\\FREESE~2.TTF"));
    Restart();
    WriteHostFile(File("FREESE~1.TTF"), "own name");
    WriteHostFile(File("FreeSe.ttff"), "long extension");
    EXPECT_EQ(DosName(File("FREESE~1.TTF")), "FREESE~2.TTF") << "its own name is an alias in use: the first free N";
    EXPECT_EQ(DosName(File("FreeSe.ttff")), "FREESE~4.TTF");
    EXPECT_EQ(ReadDos("C:\\FONTS\\FREESE~1.TTF"), "serif");
    EXPECT_EQ(ReadDos("C:\\FONTS\\FREESE~3.TTF"), "italic");
}

TEST_F(StoredAliases, ADeletedFilesAliasIsFreedOnlyOnceItIsGone) {
    WriteHostFile(File("fontname1.ttf"), "1");
    EXPECT_EQ(DosName(File("fontname1.ttf")), "FONTNA~1.TTF");
    WriteHostFile(File("fontname0.ttf"), "0");
    EXPECT_EQ(DosName(File("fontname0.ttf")), "FONTNA~2.TTF") << "~1 is in use";
    ASSERT_TRUE(DeleteDos("C:\\FONTS\\FONTNA~1.TTF"));
    WriteHostFile(File("fontname00.ttf"), "00");
    EXPECT_EQ(DosName(File("fontname00.ttf")), "FONTNA~1.TTF") << "free once the file is gone";
    // Removed by another program while Glyvant was not running.
    Restart();
    fs::remove(File("fontname0.ttf"));
    WriteHostFile(File("fontname000.ttf"), "000");
    Restart();
    EXPECT_EQ(DosName(File("fontname000.ttf")), "FONTNA~2.TTF");
    EXPECT_EQ(ReadDos("C:\\FONTS\\FONTNA~1.TTF"), "00");
}

// A store written before stores carried their length and checksum is read
// as it always was: its aliases stay with their files.
TEST_F(StoredAliases, AStoreOfTheEarlierFormIsStillRead) {
    WriteHostFile(File("fontname1.ttf"), "1");
    WriteHostFile(File("fontname2.ttf"), "2");
    EXPECT_EQ(DosName(File("fontname1.ttf")), "FONTNA~1.TTF");
    // The magic, the folder, then alias and host name pairs, each ended by a NUL.
    std::string earlier;
    for (const std::string& text : {std::string("GVDOSNM1"), folder, std::string("FONTNA~2.TTF"),
                                    std::string("fontname1.ttf"), std::string("FONTNA~1.TTF"), std::string("fontname2.ttf")})
        earlier.append(text).push_back('\0');
    WriteHostFile(platform::dos::AliasFile(Store(), folder), earlier);
    Restart();
    EXPECT_EQ(DosName(File("fontname1.ttf")), "FONTNA~2.TTF");
    EXPECT_EQ(DosName(File("fontname2.ttf")), "FONTNA~1.TTF");
}

// Every form a store was ever written in gives the aliases it holds. Each
// holds fontname1.ttf as FONTNA~2.TTF and fontname2.ttf as FONTNA~1.TTF,
// the reverse of a first naming, and gone.ttf as GONE~1.TTF (not its own
// name; in the form with a listing, a name that listing lacked).
TEST_F(StoredAliases, AStoreOfEveryFormGivesTheAliasesItHolds) {
    auto strings = [](std::initializer_list<std::string> texts) {
        std::string bytes;
        for (const std::string& text : texts) bytes.append(text).push_back('\0');
        return bytes;
    };
    const std::string pairs = strings({"FONTNA~2.TTF", "fontname1.ttf", "FONTNA~1.TTF", "fontname2.ttf",
                                       "GONE~1.TTF", "gone.ttf"});
    // The form with the folder's listing: a stamp no folder has, so only
    // the aliases count, then the entries ('f' an entry by a stored alias,
    // 'F' one by its own name, 'A' an alias kept for a name not listed).
    std::string listing(80, '\x7F');
    const uint64_t count = 4;
    listing.append(reinterpret_cast<const char*>(&count), sizeof count);
    listing += strings({"fFONTNA~2.TTF", "fontname1.ttf", "fFONTNA~1.TTF", "fontname2.ttf", "AGONE~1.TTF",
                        "gone.ttf", "FSERIF.TTF", "serif.ttf"});
    struct Form {
        const char* what;
        std::string bytes;
    };
    const Form forms[] = {
        {"without length and checksum", strings({"GVDOSNM1", folder}) + pairs},
        {"with length and checksum", platform::dos::FramedStore("GVDOSNM2", folder, pairs)},
        {"with the folder's listing", platform::dos::FramedStore("GVDOSNM3", folder, listing)},
    };
    for (const Form& form : forms) {
        fs::remove_all(folder);
        fs::remove_all(Store());
        for (const char* name : {"fontname1.ttf", "fontname2.ttf", "serif.ttf", "gone.ttf"}) WriteHostFile(File(name), "f");
        WriteHostFile(File("gone long name.ttf"), "g");
        fs::create_directories(Store());
        WriteHostFile(platform::dos::AliasFile(Store(), folder), form.bytes);
        Restart();
        EXPECT_EQ(DosName(File("fontname1.ttf")), "FONTNA~2.TTF") << form.what;
        EXPECT_EQ(DosName(File("fontname2.ttf")), "FONTNA~1.TTF") << form.what;
        EXPECT_EQ(DosName(File("serif.ttf")), "SERIF.TTF") << form.what;
        EXPECT_EQ(DosName(File("gone.ttf")), "GONE~1.TTF") << form.what;
        EXPECT_EQ(DosName(File("gone long name.ttf")), "GONELO~1.TTF") << form.what;
    }
}

// A folder named well after its last change keeps its listing in its alias
// file: one file for it, taken by the next run while the folder is as it
// was, and left for the folder itself once it changes, the aliases kept.
TEST_F(StoredAliases, AFolderSettledKeepsItsListingWithItsAliases) {
    WriteHostFile(File("fontname2.ttf"), "2");
    WriteHostFile(File("fontname1.ttf"), "1");
    std::this_thread::sleep_for(std::chrono::milliseconds(80));  // kept only when read well after a change
    EXPECT_EQ(DosName(File("fontname1.ttf")), "FONTNA~1.TTF");
    std::vector<std::string> stores;
    for (const auto& entry : fs::directory_iterator(Store()))
        if (testhelp::ReadHostFile(entry.path().string()).find(folder + '\0') != std::string::npos)
            stores.push_back(entry.path().string());
    ASSERT_EQ(stores, std::vector<std::string>{platform::dos::AliasFile(Store(), folder)});
    EXPECT_EQ(testhelp::ReadHostFile(stores[0]).compare(0, 9, std::string("GVDOSNM3") + '\0'), 0);
    // Taken by the next run; read again once the folder changes.
    Restart();
    EXPECT_EQ(DosName(File("fontname2.ttf")), "FONTNA~2.TTF");
    WriteHostFile(File("fontname0.ttf"), "0");
    Restart();
    EXPECT_EQ(DosName(File("fontname0.ttf")), "FONTNA~3.TTF");
    EXPECT_EQ(DosName(File("fontname1.ttf")), "FONTNA~1.TTF");
    EXPECT_EQ(DosName(File("fontname2.ttf")), "FONTNA~2.TTF");
}

// Two processes naming the same new folder while the store is locked by a
// third: the one that lists first read the folder before a file sorting
// first arrived. Whichever stores first, the other adopts its names.
TEST_F(StoredAliases, TwoProcessesNamingANewFolderAtOnceAgree) {
    WriteHostFile(File("fontname2.ttf"), "2");
    // Working in the folder: the first folder a child names is this one.
    machine.ChangeDir(folder);
    fs::create_directories(Store());
    int lock = open(Store().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    auto child = [&](int pipeEnd) {
        pid_t pid = fork();
        if (pid != 0) return pid;
        alarm(10);  // never outlive a broken lock
        close(lock);  // the parent's lock, shared by the fork: not the child's to hold
        platform::ResetMachine();
        std::string names = DosName(File("fontname2.ttf")) + " " + DosName(File("fontname1.ttf"));
        (void)!write(pipeEnd, names.data(), names.size());
        _exit(0);
    };
    int first[2], second[2];
    ASSERT_EQ(pipe(first), 0);
    ASSERT_EQ(pipe(second), 0);
    pid_t a = child(first[1]);
    usleep(300 * 1000);  // a reads the folder, then waits for the lock
    WriteHostFile(File("fontname1.ttf"), "1");
    pid_t b = child(second[1]);
    usleep(300 * 1000);
    close(lock);
    auto result = [](int fds[2], pid_t pid) {
        close(fds[1]);
        char buffer[64];
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "a child did not finish";
        return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    };
    std::string namesA = result(first, a), namesB = result(second, b);
    std::string mine = DosName(File("fontname2.ttf"));
    EXPECT_EQ(namesA.substr(0, namesA.find(' ')), mine);
    EXPECT_EQ(namesB, mine + " " + DosName(File("fontname1.ttf")));
    EXPECT_NE(DosName(File("fontname1.ttf")), mine);
}

// Whatever lies where the aliases are stored, the folder is named afresh,
// in byte order, without a hang and without a crash.
struct Damage {
    const char* what;
    void (*make)(const std::string& storeFile);
    bool withListing = false;  // the store made as one that holds the folder's listing
};

// A byte of the body flipped: past the magic, the folder and the frame.
void FlipInBody(const std::string& f) {
    std::string bytes = testhelp::ReadHostFile(f);
    if (bytes.size() < 2) return;
    bytes[bytes.size() - 2] = static_cast<char>(bytes[bytes.size() - 2] ^ 0x20);
    WriteHostFile(f, bytes);
}

const Damage kDamages[] = {
    {"garbage", [](const std::string& f) { WriteHostFile(f, "not a list of names at all"); }},
    {"cut short", [](const std::string& f) {
         std::string bytes = testhelp::ReadHostFile(f);
         WriteHostFile(f, bytes.substr(0, bytes.size() - 3));
     }},
    // Where the earlier form would have read one alias fewer as a whole list.
    {"cut after a whole pair", [](const std::string& f) {
         std::string bytes = testhelp::ReadHostFile(f);
         size_t lastAlias = bytes.size() < 2 ? std::string::npos : bytes.rfind('\0', bytes.size() - 2);
         size_t pairEnd = lastAlias == std::string::npos || lastAlias == 0 ? std::string::npos : bytes.rfind('\0', lastAlias - 1);
         WriteHostFile(f, pairEnd == std::string::npos ? "" : bytes.substr(0, pairEnd + 1));
     }},
    {"empty", [](const std::string& f) { WriteHostFile(f, ""); }},
    {"too large", [](const std::string& f) { ASSERT_EQ(truncate(f.c_str(), 9L << 20), 0); }},
    {"a FIFO", [](const std::string& f) {
         fs::remove(f);
         ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
     }},
    {"a link to /dev/zero", [](const std::string& f) {
         fs::remove(f);
         fs::create_symlink("/dev/zero", f);
     }},
    {"a folder", [](const std::string& f) {
         fs::remove(f);
         fs::create_directory(f);
     }},
    {"a byte of the pairs changed", FlipInBody},
    {"with the listing, cut short", [](const std::string& f) {
         std::string bytes = testhelp::ReadHostFile(f);
         WriteHostFile(f, bytes.substr(0, bytes.size() - 3));
     }, true},
    {"with the listing, a byte changed", FlipInBody, true},
    {"with the listing, empty", [](const std::string& f) { WriteHostFile(f, ""); }, true},
};

class DamagedStore : public StoredAliases, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsIgnoredAndTheAliasesMadeAgain) {
    WriteHostFile(File("fontname2.ttf"), "2");
    EXPECT_EQ(DosName(File("fontname2.ttf")), "FONTNA~1.TTF");
    WriteHostFile(File("fontname1.ttf"), "1");
    EXPECT_EQ(DosName(File("fontname1.ttf")), "FONTNA~2.TTF");
    if (GetParam().withListing) {
        // A new file named well after the folder's change: the store is
        // replaced by one holding the listing too.
        WriteHostFile(File("fontname3.ttf"), "3");
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        Restart();
        EXPECT_EQ(DosName(File("fontname3.ttf")), "FONTNA~3.TTF");
        ASSERT_EQ(testhelp::ReadHostFile(platform::dos::AliasFile(Store(), folder)).compare(0, 8, "GVDOSNM3"), 0);
    }
    Restart();
    int stores = 0;
    for (const auto& entry : fs::directory_iterator(Store())) {
        GetParam().make(entry.path().string());
        ++stores;
    }
    ASSERT_GT(stores, 0);
    // In a child with a time-out: a blocking read would never return.
    pid_t pid = fork();
    if (pid == 0) {
        alarm(10);
        platform::ResetMachine();
        bool fresh = DosName(File("fontname1.ttf")) == "FONTNA~1.TTF" && DosName(File("fontname2.ttf")) == "FONTNA~2.TTF";
        _exit(fresh ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << GetParam().what << ": the listing hung or crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << GetParam().what << ": not named afresh";
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
