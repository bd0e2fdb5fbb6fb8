#include "tests/helpers/TempMachine.h"

#include <platform_ext.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace testhelp {
namespace fs = std::filesystem;

namespace {

// A fresh folder in the host's temporary directory under a valid, lower-case
// 8.3 name ("gv" and six hex digits). Such a name is its own DOS name, so its
// DOS path stays put while parallel tests add and remove their own folders
// beside it; a long name would get an alias numbered among its neighbours.
std::string MakeTempRoot() {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        char name[16];
        std::snprintf(name, sizeof name, "gv%06x", static_cast<unsigned>(random() & 0xFFFFFF));
        std::string path = (fs::temp_directory_path() / name).string();
        if (mkdir(path.c_str(), 0700) == 0) return path;
        if (errno != EEXIST) break;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

}  // namespace

TempMachine::TempMachine(const std::string& workDir) {
    // Canonical, so that tests comparing host paths see what the platform sees.
    root_ = fs::canonical(MakeTempRoot()).string();
    oldCwd_ = fs::current_path().string();

    Remember("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", root_.c_str(), 1);
    std::vector<std::string> glyvantVars;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "GLYVANT_", 8) == 0)
            glyvantVars.push_back(std::string(*entry).substr(0, std::strcspn(*entry, "=")));
    for (const std::string& name : glyvantVars) {
        Remember(name);
        unsetenv(name.c_str());
    }
    if (!workDir.empty()) {
        MakeDirs(Host(workDir));
        fs::current_path(Host(workDir));
    }
    platform::ResetMachine();
}

TempMachine::~TempMachine() {
    std::error_code ignored;
    fs::current_path(oldCwd_, ignored);
    for (const std::string& name : unsetAtEnd_) unsetenv(name.c_str());
    for (const auto& [name, value] : savedEnv_) setenv(name.c_str(), value.c_str(), 1);
    platform::ResetMachine();
    // Folders made read-only by a test must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(root_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

std::string TempMachine::Host(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return path.empty() ? root_ : root_ + "/" + path;
}

void TempMachine::Remember(const std::string& name) {
    for (const auto& saved : savedEnv_)
        if (saved.first == name) return;
    for (const std::string& unset : unsetAtEnd_)
        if (unset == name) return;
    if (const char* value = std::getenv(name.c_str()))
        savedEnv_.emplace_back(name, value);
    else
        unsetAtEnd_.push_back(name);
}

void TempMachine::SetEnv(const std::string& name, const char* value) {
    Remember(name);
    if (value)
        setenv(name.c_str(), value, 1);
    else
        unsetenv(name.c_str());
    platform::ResetMachine();
}

void TempMachine::ChangeDir(const std::string& dir) {
    MakeDirs(Host(dir));
    fs::current_path(Host(dir));
    platform::ResetMachine();
}

void MakeDirs(const std::string& dir) {
    std::error_code ignored;
    fs::create_directories(dir, ignored);
}

void WriteHostFile(const std::string& path, const std::string& bytes) {
    MakeDirs(fs::path(path).parent_path().string());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadHostFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HostExists(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found &&
           !ignored;
}

}  // namespace testhelp
