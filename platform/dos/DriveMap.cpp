#include "DriveMap.h"

#include "base/AsciiCase.h"
#include "CanonicalPath.h"
#include "files/GuardedRead.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace platform::dos {
namespace {

// The deepest folders: each is made with the folders above it.
const char* const kSystemFolders[] = {"windows/system", "temp"};
const char kEnvPrefix[] = "GLYVANT_DRIVE_";
// A settings file of a few lines; anything larger is not read at all.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return "/";
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void MakeFolder(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0777);
    mkdir(path.c_str(), 0777);
}

bool Canonical(std::string& path) {
    if (path == "/") return true;
    std::string real;
    if (!CanonicalPath(path, real)) return false;
    path = std::move(real);
    return true;
}

}  // namespace

std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative or empty setting.
    std::string base = (xdg && xdg[0] == '/') ? std::string(xdg) : HomeDir() + "/.local/share";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

std::string GlyvantDataDir() { return DataHome() + "/glyvant"; }

// Drive letters are ASCII: the ASCII fold, no locale lookup, as this runs
// for every drive on every translated path.
int DriveMap::Index(char letter) {
    const char upper = AsciiUpper(letter);
    return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : -1;
}

Drive* DriveMap::Find(char letter) {
    int index = Index(letter);
    return index < 0 ? nullptr : &drives_[index];
}

void DriveMap::Build() {
    ++changes_;
    drives_ = {};
    std::string data = GlyvantDataDir();
    std::string system = data + "/c";
    // Made once; every later start finds them with one stat each.
    for (const char* folder : kSystemFolders)
        if (std::string path = system + "/" + folder; makeFolders_ && !IsFolder(path)) MakeFolder(path);
    Map('Z', "/");
    Map('H', HomeDir());
    std::string fonts = DataHome() + "/fonts";
    Map('F', fonts);
    ReadSettingsFile(data + "/drives.ini");
    ReadEnvironment();
    Map('C', system);  // the system drive holds WIN.INI: it cannot be moved
    // The user's font folder is made only where F: still names it.
    if (const Drive& f = At('F'); makeFolders_ && f.mapped && !f.canonical && f.root == fonts) {
        MakeFolder(fonts);
        Map('F', fonts);  // now canonical
    }
    current = 'C';
}

// A folder that is not an absolute path can never be found: the letter is
// mapped but not ready. An empty folder removes the letter.
void DriveMap::Map(char letter, const std::string& folder) {
    Drive* drive = Find(letter);
    if (!drive) return;
    ++changes_;
    *drive = Drive{};
    if (folder.empty()) return;
    drive->mapped = true;
    drive->root = folder;
    while (drive->root.size() > 1 && drive->root.back() == '/') drive->root.pop_back();
    drive->canonical = folder[0] == '/' && Canonical(drive->root);
}

// Lines "D=/host/folder" in section [drives]; comments start with ';'.
// Lines that do not have this form are skipped. A file that is not a regular
// one, or too large, adds nothing.
void DriveMap::ReadSettingsFile(const std::string& path) {
    std::string bytes;
    if (ReadGuarded(path, kMaxSettingsBytes, bytes) != GuardedRead::Ok) return;
    bool inDrives = false;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = Trim(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            std::string section = AsciiLower(line.substr(1, line.find(']') - 1));
            inDrives = Trim(section) == "drives";
            continue;
        }
        size_t equals = line.find('=');
        if (!inDrives || equals == std::string::npos) continue;
        std::string key = Trim(line.substr(0, equals));
        if (key.size() == 1 && Index(key[0]) >= 0) Map(key[0], Trim(line.substr(equals + 1)));
    }
}

void DriveMap::ReadEnvironment() {
    const size_t prefix = sizeof(kEnvPrefix) - 1;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        if (text.compare(0, prefix, kEnvPrefix) != 0 || text.size() < prefix + 2) continue;
        if (text[prefix + 1] != '=' || Index(text[prefix]) < 0) continue;
        Map(text[prefix], text.substr(prefix + 2));
    }
}

char DriveMap::MapNew(const std::string& hostRoot) {
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if (At(letter).mapped) continue;
        Map(letter, hostRoot);
        return letter;
    }
    return 0;
}

const std::string& DriveMap::Root(char letter) {
    static const std::string none;
    Drive* drive = Find(letter);
    if (!drive || !drive->mapped) return none;
    if (!drive->canonical && makeFolders_ && drive->root[0] == '/') {
        drive->canonical = Canonical(drive->root);
        if (drive->canonical) ++changes_;
    }
    return drive->root;
}

bool DriveMap::IsReady(char letter) {
    const std::string& root = Root(letter);
    return !root.empty() && root[0] == '/' && IsFolder(root);
}

int DriveMap::Count() const {
    for (int index = 25; index >= 0; --index)
        if (drives_[index].mapped) return index + 1;
    return 0;
}

}  // namespace platform::dos
