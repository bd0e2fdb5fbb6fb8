// Fuzzes the drive settings file: each input is drives.ini in the fuzz
// machine's data folder ("%M" in it stands for the machine's folder, which
// holds two folders, a file and a link out to /etc), read as a new run reads
// it. C: not on the system drive, a drive on a folder neither the file nor
// the defaults name (the working directory aside, which may get a drive of
// its own), a letter gone that the file does not empty, or a drive's root
// whose DOS path leads out of its folder aborts the run.
#include "fuzz/FuzzMachine.h"

#include <platform_ext.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A folder as written and as the host resolves it.
void AddFolder(std::set<std::string>& folders, std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    folders.insert(folder);
    char real[PATH_MAX];
    if (realpath(folder.c_str(), real)) folders.insert(real);
}

struct Machine {
    FuzzMachine machine{"drives.txt"};
    std::string settings = machine.root + "/glyvant/drives.ini";
    std::string system;
    Machine() {
        for (char** entry = environ; *entry;)
            if (std::string(*entry).rfind("GLYVANT_DRIVE_", 0) == 0)
                unsetenv(std::string(*entry).substr(0, std::string(*entry).find('=')).c_str());
            else
                ++entry;
        namespace fs = std::filesystem;
        fs::create_directories(machine.root + "/d/sub");
        fs::create_directories(machine.root + "/e");
        machine.Write(nullptr, 0);
        fs::create_symlink("/etc", machine.root + "/out");
        Require(chdir(machine.root.c_str()) == 0);
        system = fs::canonical(machine.root + "/glyvant/c").string();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Machine m;
    std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t at = text.find("%M"); at != std::string::npos; at = text.find("%M", at + m.machine.root.size()))
        text.replace(at, 2, m.machine.root);
    FILE* f = std::fopen(m.settings.c_str(), "wb");
    Require(f != nullptr);
    if (!text.empty()) Require(std::fwrite(text.data(), 1, text.size(), f) == text.size());
    std::fclose(f);
    platform::ResetMachine();

    // Every folder a line names, whatever its section; the defaults; the
    // working directory.
    std::set<std::string> named;
    bool emptied = false;
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string folder = Trim(line.substr(equals + 1));
        if (folder.empty()) emptied = true;
        else AddFolder(named, folder);
    }
    const char* home = std::getenv("HOME");
    std::set<std::string> defaults;
    AddFolder(defaults, "/");
    AddFolder(defaults, home && *home ? home : "/");
    AddFolder(defaults, m.machine.root + "/fonts");
    AddFolder(defaults, m.machine.root);

    Require(platform::DriveRoot('C') == m.system);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter == 'C') continue;
        const std::string root = platform::DriveRoot(letter);
        if (root.empty()) {
            Require(emptied || (letter != 'F' && letter != 'H' && letter != 'Z'));
            continue;
        }
        Require(named.count(root) || defaults.count(root));
        std::string host;
        const std::string dos = std::string(1, letter) + ":\\";
        if (platform::DosToHostPath(dos, host))
            Require(root == "/" || host == root || host.compare(0, root.size() + 1, root + "/") == 0);
    }
    return 0;
}
