// What a host folder holds: each regular file's name with its size and a
// checksum of its bytes, so that a test can state that an install changed
// nothing in a folder, or exactly what it added.
#ifndef GLYVANT_TESTS_FONTS_FOLDER_SNAPSHOT_H
#define GLYVANT_TESTS_FONTS_FOLDER_SNAPSHOT_H

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "tests/helpers/TempMachine.h"

namespace testhelp {

// FNV-1a over the bytes: enough to tell two font files apart.
inline std::string Checksum(const std::string& bytes) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return std::to_string(bytes.size()) + ":" + std::to_string(hash);
}

// Host file name -> size and checksum, for the regular files directly in dir.
inline std::map<std::string, std::string> HostFiles(const std::string& dir) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = Checksum(ReadHostFile(entry.path().string()));
    return files;
}

}  // namespace testhelp

#endif
