#include "fonts/IsSystemDir.h"

#include "fonts/SamePath.h"
#include "support/PathSplit.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

constexpr UINT PlaceBytes = 256;

using PlaceQuery = UINT(WINAPI*)(LPSTR, UINT);
constexpr PlaceQuery SystemPlaces[] = {GetWindowsDirectory, GetSystemDirectory};

}  // namespace

bool IsSystemDir(LPCSTR path) {
    char drive[PathDriveMax + 1];
    char directory[PathDirectoryMax + 1];
    SplitPath(path, drive, directory, nullptr, nullptr);
    char where[PathDriveMax + PathDirectoryMax + 1];
    std::strcpy(where, drive);
    std::strcat(where, directory);

    for (PlaceQuery query : SystemPlaces) {
        char place[PlaceBytes + 1] = "";  // one byte spare for AddBackslash
        UINT length = query(place, PlaceBytes);
        if (length == 0 || length >= PlaceBytes) continue;
        if (SamePath(where, AddBackslash(place))) return true;
    }
    return false;
}
